#include "inventory/ItemSettingsStore.h"

#include "data/DbError.h"
#include "data/Shares.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "inventory/InventoryCodes.h"

namespace ItemSettingsStore {

namespace {

std::optional<Amount> optionalAmount(const Sql& q, const QString& column)
{
    if (q.isNull(column)) return std::nullopt;
    return q.amount(column);
}

QVariant stored(const std::optional<Amount>& a) { return a ? a->toVariant() : QVariant(); }
QVariant stored(const std::optional<bool>& b) { return b ? QVariant(*b ? 1 : 0) : QVariant(); }

// Sets one column of an item when it still holds the value it was listed
// with; anything else means another user changed or deleted it meanwhile.
void update(const QSqlDatabase& db, const QString& column, const QString& itemCode, const QVariant& listed, const QVariant& edited)
{
    const QString text = QStringLiteral("UPDATE StockLevel3 SET %1 = :new WHERE ItemCode = :code AND %1 IS :old").arg(column);
    Sql q(db, text);
    q.bind(QStringLiteral(":new"), edited).bind(QStringLiteral(":code"), itemCode).bind(QStringLiteral(":old"), listed).exec();
    if (q.rowsAffected() != 1) {
        throw DbError(DbError::Kind::Other,
                      QStringLiteral("The item %1 was changed or deleted by another user after it was listed. Nothing was saved; "
                                     "press Cancel to list the items again.")
                          .arg(itemCode),
                      text);
    }
}

} // namespace

QList<Row> read(const QSqlDatabase& db, Kind kind, const Selection& selection)
{
    QString columns;
    switch (kind) {
    case Kind::ReorderLevels: columns = QStringLiteral("ItemCode, ItemName, Unit, ReorderLevel"); break;
    case Kind::Prices: columns = QStringLiteral("ItemCode, ItemName, Unit, purchaseprice, SellingPrice"); break;
    case Kind::Valuation: columns = QStringLiteral("ItemCode, ItemName, ValuationType"); break;
    }
    QString filter;
    switch (selection.by) {
    case Selection::By::AllItems: break;
    case Selection::By::Category: filter = QStringLiteral("CatID = :cat COLLATE NOCASE AND "); break;
    case Selection::By::Brand: filter = QStringLiteral("BrandID = :brand AND "); break;
    }
    Sql q(db, QStringLiteral("SELECT %1 FROM StockLevel3 WHERE %2CatID <> :service COLLATE NOCASE ORDER BY ItemCode").arg(columns, filter));
    if (selection.by == Selection::By::Category) q.bind(QStringLiteral(":cat"), selection.catId);
    if (selection.by == Selection::By::Brand) q.bind(QStringLiteral(":brand"), selection.brandId);
    q.bind(QStringLiteral(":service"), InventoryCodes::ServiceCategory).exec();

    QList<Row> rows;
    while (q.next()) {
        Row r;
        r.ItemCode = q.text(QStringLiteral("ItemCode"));
        r.ItemName = q.text(QStringLiteral("ItemName"));
        switch (kind) {
        case Kind::ReorderLevels:
            r.Unit = q.text(QStringLiteral("Unit"));
            r.ReorderLevel = optionalAmount(q, QStringLiteral("ReorderLevel"));
            break;
        case Kind::Prices:
            r.Unit = q.text(QStringLiteral("Unit"));
            r.purchaseprice = optionalAmount(q, QStringLiteral("purchaseprice"));
            r.SellingPrice = optionalAmount(q, QStringLiteral("SellingPrice"));
            break;
        case Kind::Valuation:
            if (!q.isNull(QStringLiteral("ValuationType"))) r.ValuationType = q.yes(QStringLiteral("ValuationType"));
            break;
        }
        rows.append(r);
    }
    return rows;
}

QList<QPair<QString, QString>> categories(const QSqlDatabase& db)
{
    Sql q(db, QStringLiteral("SELECT CatID, CatName FROM StockLevel1 WHERE CatID <> :s COLLATE NOCASE ORDER BY CatName, CatID"));
    q.bind(QStringLiteral(":s"), InventoryCodes::ServiceCategory).exec();
    QList<QPair<QString, QString>> out;
    while (q.next()) out.append({q.text(QStringLiteral("CatID")), q.text(QStringLiteral("CatName"))});
    return out;
}

QList<QPair<qint64, QString>> brands(const QSqlDatabase& db)
{
    Sql q(db, QStringLiteral("SELECT BrandID, BrandName FROM Brands ORDER BY BrandName, BrandID"));
    q.exec();
    QList<QPair<qint64, QString>> out;
    while (q.next()) out.append({q.integer(QStringLiteral("BrandID")), q.text(QStringLiteral("BrandName"))});
    return out;
}

void save(const QSqlDatabase& db, Kind kind, const QList<Change>& changes)
{
    WriteTransaction tx(db);
    for (const Change& c : changes) {
        const Row& a = c.listed;
        const Row& b = c.edited;
        switch (kind) {
        case Kind::ReorderLevels:
            if (a.ReorderLevel != b.ReorderLevel) update(db, QStringLiteral("ReorderLevel"), a.ItemCode, stored(a.ReorderLevel), stored(b.ReorderLevel));
            break;
        case Kind::Prices:
            if (a.purchaseprice != b.purchaseprice)
                update(db, QStringLiteral("purchaseprice"), a.ItemCode, stored(a.purchaseprice), stored(b.purchaseprice));
            if (a.SellingPrice != b.SellingPrice)
                update(db, QStringLiteral("SellingPrice"), a.ItemCode, stored(a.SellingPrice), stored(b.SellingPrice));
            break;
        case Kind::Valuation:
            if (a.ValuationType != b.ValuationType)
                update(db, QStringLiteral("ValuationType"), a.ItemCode, stored(a.ValuationType), stored(b.ValuationType));
            break;
        }
    }
    tx.commit();
}

std::optional<Amount> cellValue(const QString& typed)
{
    if (typed.trimmed().isEmpty()) return std::nullopt;
    const std::optional<Amount> value = Amount::parse(typed);
    if (!value || *value > MaxCellValue) return std::nullopt;
    return value;
}

std::optional<Amount> margin(const QString& typed)
{
    if (typed.trimmed().isEmpty()) return std::nullopt;
    return Amount::parse(typed);
}

std::optional<Amount> priceWithMargin(std::optional<Amount> purchasePrice, Amount margin)
{
    if (!purchasePrice) return std::nullopt;
    return *purchasePrice + Shares::exactly(*purchasePrice, margin, Shares::Hundred);
}

} // namespace ItemSettingsStore
