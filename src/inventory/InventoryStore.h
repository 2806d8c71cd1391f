#pragma once

#include "core/rows/MasterData.h"
#include "data/Amount.h"

#include <QSqlDatabase>
#include <QString>

// Reading and writing the chart of inventory: categories (StockLevel1),
// sub-categories and service categories (StockLevel2), items and services
// (StockLevel3), brands and stock locations. Rows for the windows' lists come
// as MasterRow with their amount columns as the boxes show them (see
// ItemPrices::shown). The writers run inside the caller's write transaction;
// they check nothing (the refusals are InventoryRefusals'). All functions
// throw DbError.
namespace InventoryStore {

// The amount columns of StockLevel3.
inline const QStringList AmountColumns = {
    QStringLiteral("purchaseprice"), QStringLiteral("SellingPrice"),   QStringLiteral("sellingprice2"),
    QStringLiteral("sellingprice3"), QStringLiteral("ReorderLevel"),   QStringLiteral("valuationcost1"),
    QStringLiteral("ValuationCost2"),
};

// Goods categories ("Service" left out), in code order.
QList<MasterRow> categories(const QSqlDatabase& db);
// The sub-categories of a category, in code order.
QList<MasterRow> subCategories(const QSqlDatabase& db, const QString& catId);
// The service categories, in code order.
QList<MasterRow> serviceCategories(const QSqlDatabase& db);
// The items (active and inactive) of a sub-category, in code order.
QList<MasterRow> items(const QSqlDatabase& db, const QString& subCatId);
// Every brand, the no-brand row 1 included, in name order.
QList<MasterRow> brands(const QSqlDatabase& db);

void addCategory(const QSqlDatabase& db, const QString& code, const QString& name);
void renameCategory(const QSqlDatabase& db, const QString& code, const QString& name);
void deleteCategory(const QSqlDatabase& db, const QString& code);

void addSubCategory(const QSqlDatabase& db, const QString& code, const QString& name, const QString& catId);
void renameSubCategory(const QSqlDatabase& db, const QString& code, const QString& name);
void deleteSubCategory(const QSqlDatabase& db, const QString& code);

// Writes a service category; storedCode is empty for a new one. A changed
// code is carried to the services of the category, so they stay in it.
void saveServiceCategory(const QSqlDatabase& db, const QString& storedCode, const QString& code, const QString& name);

// An item or service as it is written (every column of StockLevel3).
struct ItemEntry {
    QString code;
    QString name;
    QString description;
    qint64 brandId = 1;
    QString rack;
    Amount purchasePrice;
    Amount sellingPrice; // also written as the second and third price
    QString unit;
    Amount reorderLevel;
    Amount valuationCost; // written as both cost columns
    bool weightedAverage = true;
    bool inactive = false;
    QString catId;
    QString subCatId;
};

// A service: the boxes the services window has, every other column fixed
// (no brand, no rack, no purchase price, no re-order level, no cost,
// weighted-average costing, category "Service").
ItemEntry serviceEntry(const QString& code, const QString& name, const QString& description, Amount sellingPrice, const QString& unit,
                       bool inactive, const QString& subCatId);

// The columns of a stored item that the program keeps itself: the costs of
// an item costed by weighted average, which the cost update rewrites (the
// cost of an item with manual costing is the user's). None for other rows.
QStringList keptByProgram(const MasterRow& item);

// Writes an item or service; storedCode is empty for a new one. A stored
// item costed by weighted average keeps its stored cost (entry.valuationCost
// is written for a new item and for manual costing). A changed code is
// carried to every row that names the item (MasterReferences), so its
// history and its bills of materials stay with it; the documents holding
// those rows count as changed.
void saveItem(const QSqlDatabase& db, const QString& storedCode, const ItemEntry& entry);
void deleteItem(const QSqlDatabase& db, const QString& code);

// --- brands and stock locations ----------------------------------------------
// The brands the brands window lists (not the no-brand row 1), by name.
QList<MasterRow> listedBrands(const QSqlDatabase& db);
// A new brand; returns the BrandID the database gave it.
qint64 addBrand(const QSqlDatabase& db, const QString& name);
void renameBrand(const QSqlDatabase& db, qint64 brandId, const QString& name);

// Every stock location, by name.
QList<MasterRow> locations(const QSqlDatabase& db);
// The number a new location gets: the highest stored number plus 1 (1 for
// the first).
qint64 nextLocationId(const QSqlDatabase& db);
// A new location under the next number; returns it.
qint64 addLocation(const QSqlDatabase& db, const QString& name, const QString& description);
void updateLocation(const QSqlDatabase& db, qint64 locationId, const QString& name, const QString& description);

} // namespace InventoryStore
