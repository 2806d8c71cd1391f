#include "inventory/ItemListData.h"

#include "data/Amount.h"
#include "data/Sql.h"
#include "inventory/InventoryCodes.h"
#include "inventory/InventoryStore.h"

namespace ItemListData {

ReportData chart(const QSqlDatabase& db, Scope scope, const QString& catId, const QString& subCatId)
{
    const bool one = scope != Scope::AllCategories;
    Sql categories(db, one ? QStringLiteral("SELECT * FROM StockLevel1 WHERE CatID = :c COLLATE NOCASE ORDER BY CatID")
                           : QStringLiteral("SELECT * FROM StockLevel1 WHERE CatID <> :c COLLATE NOCASE ORDER BY CatID"));
    categories.bind(QStringLiteral(":c"), one ? catId : InventoryCodes::ServiceCategory).exec();
    ReportData level1 = ReportRows::read(categories);

    const bool oneSub = scope == Scope::SubCategory;
    Sql subs(db, oneSub ? QStringLiteral("SELECT * FROM StockLevel2 WHERE SubCatID = :s COLLATE NOCASE ORDER BY SubCatID")
                        : QStringLiteral("SELECT * FROM StockLevel2 ORDER BY SubCatID"));
    if (oneSub) subs.bind(QStringLiteral(":s"), subCatId);
    subs.exec();
    ReportData level2 = ReportRows::read(subs);

    Sql items(db, QStringLiteral("SELECT * FROM StockLevel3 ORDER BY ItemCode"));
    items.exec();
    const ReportData level3 = ReportRows::read(items, InventoryStore::AmountColumns);

    ReportRows::relate(level2, level3, QStringLiteral("SubCatID"), QStringLiteral("SubCatID"));
    ReportRows::relate(level1, level2, QStringLiteral("CatID"), QStringLiteral("CatID"));
    return level1;
}

ReportData labels(const QSqlDatabase& db, const QString& itemCode, const QString& currencySymbol)
{
    Sql q(db, QStringLiteral("SELECT ItemCode, ItemName, Description, SellingPrice FROM StockLevel3 WHERE ItemCode = :c"));
    q.bind(QStringLiteral(":c"), itemCode).exec();
    ReportData rows;
    while (q.next()) {
        const QString code = q.text(QStringLiteral("ItemCode"));
        // A price the item has not got prints as the symbol alone.
        const QString price = q.isNull(QStringLiteral("SellingPrice")) ? QString() : q.amount(QStringLiteral("SellingPrice")).toPlain();
        ReportRow row;
        row.set(QStringLiteral("ItemBarCode"), QStringLiteral("*") + code + QStringLiteral("*"));
        row.set(QStringLiteral("ItemCode"), code);
        row.set(QStringLiteral("ItemName"), q.text(QStringLiteral("ItemName")));
        row.set(QStringLiteral("Description"), q.text(QStringLiteral("Description")));
        row.set(QStringLiteral("SPrice"), currencySymbol + QStringLiteral(" ") + price);
        rows.append(row);
    }
    return rows;
}

} // namespace ItemListData
