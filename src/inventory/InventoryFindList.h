#pragma once

#include "data/Amount.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The rows of the inventory find window and of the item search: items with
// their category, sub-category and brand, found by a text that their code,
// name, category name, sub-category name or brand name contains.
namespace InventoryFindList {

struct Row {
    QString ItemCode;
    QString ItemName;
    QString CatID;
    QString CatName;
    QString SubCatID;
    QString SubCatName;
    QString BrandName;
    // Read by the item search only.
    QString Rack;
    Amount SellingPrice;
    std::optional<Amount> SumOfBal; // none: no stock line in the year
    QString Unit;
};

// Every goods item (services left out, inactive items included) whose
// category, sub-category and brand rows exist, in item-code order. Throws
// DbError.
QList<Row> goods(const QSqlDatabase& db);

// The items and services that match the text, in item-code order, each with
// its stock balance in the year: stock in less stock out over the lines of
// the year's documents that are not cancelled and move stock, all locations
// together. Throws DbError.
QList<Row> search(const QSqlDatabase& db, int fyid, const QString& text);

// Whether the row's code, name, category name, sub-category name or brand
// name contains the text, letter case ignored; every character means
// itself. An empty text keeps every row.
bool matches(const Row& row, const QString& text);

// The orders of the find window's column headers.
enum class SortBy { ItemCode, ItemName, CategoryThenCode };
void sort(QList<Row>& rows, SortBy by);

} // namespace InventoryFindList
