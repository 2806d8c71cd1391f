#pragma once

#include "core/rows/ReportData.h"

#include <QSqlDatabase>
#include <QString>

// The data of the goods window's prints: the chart of inventory (for the
// chart and the price list) and the rows of its bar code labels.
namespace ItemListData {

// What a chart or price list covers.
enum class Scope {
    AllCategories, // every category but "Service", in code order
    Category,      // one category with all its sub-categories
    SubCategory,   // one category with only one of its sub-categories
};

// Categories (every column of StockLevel1), each with its sub-categories
// (StockLevel2, in code order) as children, each of those with its items
// (every column of StockLevel3, inactive items included, in code order).
// Codes are matched exactly, without regard to case; an empty code matches
// nothing. Throws DbError.
ReportData chart(const QSqlDatabase& db, Scope scope, const QString& catId = QString(), const QString& subCatId = QString());

// The label row of the item with the code (none when there is no such
// item): ItemBarCode ("*" code "*"), ItemCode, ItemName, Description and
// SPrice (the currency symbol, a blank and the selling price with the
// decimals it has, "12.5"). Throws DbError.
ReportData labels(const QSqlDatabase& db, const QString& itemCode, const QString& currencySymbol);

} // namespace ItemListData
