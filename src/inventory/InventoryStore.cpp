#include "inventory/InventoryStore.h"

#include "data/MasterReferences.h"
#include "data/Sql.h"
#include "inventory/InventoryCodes.h"
#include "inventory/ItemPrices.h"

namespace InventoryStore {

namespace {

QList<MasterRow> read(const QSqlDatabase& db, const QString& text, const QString& code = QString())
{
    Sql q(db, text);
    if (text.contains(QStringLiteral(":c"))) q.bind(QStringLiteral(":c"), code);
    q.exec();
    return MasterData::rows(q);
}

void run(const QSqlDatabase& db, const QString& text, std::initializer_list<std::pair<const char*, QVariant>> values)
{
    Sql q(db, text);
    for (const auto& [name, value] : values) q.bind(QString::fromLatin1(name), value);
    q.exec();
}

} // namespace

QList<MasterRow> categories(const QSqlDatabase& db)
{
    Sql q(db, QStringLiteral("SELECT CatID, CatName FROM StockLevel1 WHERE CatID <> :s COLLATE NOCASE ORDER BY CatID"));
    q.bind(QStringLiteral(":s"), InventoryCodes::ServiceCategory).exec();
    return MasterData::rows(q);
}

QList<MasterRow> subCategories(const QSqlDatabase& db, const QString& catId)
{
    if (catId.isEmpty()) return {};
    return read(db, QStringLiteral("SELECT SubCatID, SubCatName, CatID FROM StockLevel2 WHERE CatID = :c COLLATE NOCASE ORDER BY SubCatID"),
                catId);
}

QList<MasterRow> serviceCategories(const QSqlDatabase& db) { return subCategories(db, InventoryCodes::ServiceCategory); }

QList<MasterRow> items(const QSqlDatabase& db, const QString& subCatId)
{
    if (subCatId.isEmpty()) return {};
    QList<MasterRow> rows = read(db, QStringLiteral("SELECT * FROM StockLevel3 WHERE SubCatID = :c COLLATE NOCASE ORDER BY ItemCode"), subCatId);
    for (MasterRow& row : rows) {
        for (const QString& column : AmountColumns) {
            if (row.contains(column)) row.insert(column, ItemPrices::shown(row.value(column)));
        }
    }
    return rows;
}

QList<MasterRow> brands(const QSqlDatabase& db)
{
    return read(db, QStringLiteral("SELECT BrandID, BrandName FROM Brands ORDER BY BrandName, BrandID"));
}

void addCategory(const QSqlDatabase& db, const QString& code, const QString& name)
{
    run(db, QStringLiteral("INSERT INTO StockLevel1 (CatID, CatName) VALUES (:c, :n)"), {{":c", code}, {":n", name}});
}

void renameCategory(const QSqlDatabase& db, const QString& code, const QString& name)
{
    run(db, QStringLiteral("UPDATE StockLevel1 SET CatName = :n WHERE CatID = :c COLLATE NOCASE"), {{":c", code}, {":n", name}});
}

void deleteCategory(const QSqlDatabase& db, const QString& code)
{
    run(db, QStringLiteral("DELETE FROM StockLevel1 WHERE CatID = :c COLLATE NOCASE"), {{":c", code}});
}

void addSubCategory(const QSqlDatabase& db, const QString& code, const QString& name, const QString& catId)
{
    run(db, QStringLiteral("INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES (:c, :n, :cat)"),
        {{":c", code}, {":n", name}, {":cat", catId}});
}

void renameSubCategory(const QSqlDatabase& db, const QString& code, const QString& name)
{
    run(db, QStringLiteral("UPDATE StockLevel2 SET SubCatName = :n WHERE SubCatID = :c COLLATE NOCASE"), {{":c", code}, {":n", name}});
}

void deleteSubCategory(const QSqlDatabase& db, const QString& code)
{
    run(db, QStringLiteral("DELETE FROM StockLevel2 WHERE SubCatID = :c COLLATE NOCASE"), {{":c", code}});
}

void saveServiceCategory(const QSqlDatabase& db, const QString& storedCode, const QString& code, const QString& name)
{
    if (storedCode.isEmpty()) {
        addSubCategory(db, code, name, InventoryCodes::ServiceCategory);
        return;
    }
    run(db, QStringLiteral("UPDATE StockLevel2 SET SubCatID = :c, SubCatName = :n, CatID = :cat WHERE SubCatID = :old COLLATE NOCASE"),
        {{":c", code}, {":n", name}, {":cat", InventoryCodes::ServiceCategory}, {":old", storedCode}});
    if (storedCode != code) {
        run(db, QStringLiteral("UPDATE StockLevel3 SET SubCatID = :c WHERE SubCatID = :old COLLATE NOCASE AND CatID = :cat COLLATE NOCASE"),
            {{":c", code}, {":old", storedCode}, {":cat", InventoryCodes::ServiceCategory}});
    }
}

ItemEntry serviceEntry(const QString& code, const QString& name, const QString& description, Amount sellingPrice, const QString& unit,
                       bool inactive, const QString& subCatId)
{
    ItemEntry e;
    e.code = code;
    e.name = name;
    e.description = description;
    e.brandId = 1;
    e.sellingPrice = sellingPrice;
    e.unit = unit;
    e.weightedAverage = true;
    e.inactive = inactive;
    e.catId = InventoryCodes::ServiceCategory;
    e.subCatId = subCatId;
    return e;
}

QStringList keptByProgram(const MasterRow& item)
{
    if (MasterData::number(item.value(QStringLiteral("ValuationType"))).value_or(0) == 0) return {};
    return {QStringLiteral("valuationcost1"), QStringLiteral("ValuationCost2")};
}

void saveItem(const QSqlDatabase& db, const QString& storedCode, const ItemEntry& e)
{
    const bool adding = storedCode.isEmpty();
    // A stored item costed by weighted average keeps the cost the program
    // last worked out for it (a window may show an older one); both cost
    // columns take it, as they take the typed cost of other items.
    const bool keepCost = !adding && e.weightedAverage;
    const QString costs = keepCost ? QStringLiteral("valuationcost1 = ValuationCost2")
                                   : QStringLiteral("valuationcost1 = :c1, ValuationCost2 = :c2");
    const QString text = adding
        ? QStringLiteral("INSERT INTO StockLevel3 (ItemCode, ItemName, Description, BrandID, Rack, purchaseprice, SellingPrice, "
                         "sellingprice2, sellingprice3, PackPcs, Unit, ReorderLevel, valuationcost1, ValuationCost2, ValuationType, "
                         "Status, CatID, SubCatID) VALUES (:code, :name, :desc, :brand, :rack, :pp, :sp, :sp2, :sp3, 1, :unit, :reorder, "
                         ":c1, :c2, :vt, :status, :cat, :sub)")
        : QStringLiteral("UPDATE StockLevel3 SET ItemCode = :code, ItemName = :name, Description = :desc, BrandID = :brand, "
                         "Rack = :rack, purchaseprice = :pp, SellingPrice = :sp, sellingprice2 = :sp2, sellingprice3 = :sp3, "
                         "PackPcs = 1, Unit = :unit, ReorderLevel = :reorder, %1, "
                         "ValuationType = :vt, Status = :status, CatID = :cat, SubCatID = :sub WHERE ItemCode = :old COLLATE NOCASE")
              .arg(costs);
    Sql q(db, text);
    q.bind(QStringLiteral(":code"), e.code)
        .bind(QStringLiteral(":name"), e.name)
        .bind(QStringLiteral(":desc"), e.description)
        .bind(QStringLiteral(":brand"), e.brandId)
        .bind(QStringLiteral(":rack"), e.rack)
        .bind(QStringLiteral(":pp"), e.purchasePrice)
        .bind(QStringLiteral(":sp"), e.sellingPrice)
        .bind(QStringLiteral(":sp2"), e.sellingPrice)
        .bind(QStringLiteral(":sp3"), e.sellingPrice)
        .bind(QStringLiteral(":unit"), e.unit)
        .bind(QStringLiteral(":reorder"), e.reorderLevel)
        .bind(QStringLiteral(":vt"), e.weightedAverage)
        .bind(QStringLiteral(":status"), e.inactive)
        .bind(QStringLiteral(":cat"), e.catId)
        .bind(QStringLiteral(":sub"), e.subCatId);
    if (!keepCost) q.bind(QStringLiteral(":c1"), e.valuationCost).bind(QStringLiteral(":c2"), e.valuationCost);
    if (!adding) q.bind(QStringLiteral(":old"), storedCode);
    q.exec();
    // Every row that names the item (its stock lines, the bills of
    // materials it is the product of) follows a changed code.
    if (!adding && storedCode != e.code) MasterReferences::moveKey(db, MasterReferences::Master::Item, storedCode, e.code);
}

void deleteItem(const QSqlDatabase& db, const QString& code)
{
    MasterReferences::noteMovedHere(db, MasterReferences::Master::Item, code);
    run(db, QStringLiteral("DELETE FROM StockLevel3 WHERE ItemCode = :c COLLATE NOCASE"), {{":c", code}});
}

QList<MasterRow> listedBrands(const QSqlDatabase& db)
{
    return read(db, QStringLiteral("SELECT BrandID, BrandName FROM Brands WHERE BrandID > 1 ORDER BY BrandName, BrandID"));
}

qint64 addBrand(const QSqlDatabase& db, const QString& name)
{
    Sql q(db, QStringLiteral("INSERT INTO Brands (BrandName) VALUES (:n)"));
    q.bind(QStringLiteral(":n"), name).exec();
    return q.lastInsertId();
}

void renameBrand(const QSqlDatabase& db, qint64 brandId, const QString& name)
{
    run(db, QStringLiteral("UPDATE Brands SET BrandName = :n WHERE BrandID = :b"), {{":n", name}, {":b", QVariant::fromValue<qlonglong>(brandId)}});
}

QList<MasterRow> locations(const QSqlDatabase& db)
{
    return read(db, QStringLiteral("SELECT LocationID, LocationName, Description FROM StockLocation ORDER BY LocationName, LocationID"));
}

qint64 nextLocationId(const QSqlDatabase& db)
{
    return Sql(db, QStringLiteral("SELECT COALESCE(MAX(LocationID), 0) + 1 FROM StockLocation")).scalar().toLongLong();
}

qint64 addLocation(const QSqlDatabase& db, const QString& name, const QString& description)
{
    const qint64 id = nextLocationId(db);
    run(db, QStringLiteral("INSERT INTO StockLocation (LocationID, LocationName, Description) VALUES (:id, :n, :d)"),
        {{":id", QVariant::fromValue<qlonglong>(id)}, {":n", name}, {":d", description}});
    return id;
}

void updateLocation(const QSqlDatabase& db, qint64 locationId, const QString& name, const QString& description)
{
    run(db, QStringLiteral("UPDATE StockLocation SET LocationName = :n, Description = :d WHERE LocationID = :id"),
        {{":id", QVariant::fromValue<qlonglong>(locationId)}, {":n", name}, {":d", description}});
}

} // namespace InventoryStore
