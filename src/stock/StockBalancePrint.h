#pragma once

#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"
#include "stock/InventoryBalanceQuery.h"

#include <QSqlDatabase>

class LoginContext;

// The printed stock balances, in four layouts: grouped by category and
// sub-category (all items or one category) or a flat code range, each with
// quantities only or with unit costs and values.
namespace StockBalancePrint {

enum class Shape { Grouped, Range };

// "StockBalRpt", "StockBalRpt2", "StockBalRptRange", "StockBalRptRange2".
QString layoutName(Shape shape, bool values);
ReportLayout layout(Shape shape, bool values);

// What the headings take from the balances window.
struct Headings {
    QDate from;
    QDate to;
    bool brand = false;
    QString brandName;    // the brand list's text
    bool location = false;
    QString locationName; // the location list's text
};
void initialize(ReportLayout& layout, const LoginContext& ctx, const Headings& headings);

// One row of an item balance as the layouts read it.
ReportRow itemRow(const InventoryBalanceQuery::Row& row);

// The grouped data: the categories of the selection (every one but the
// services, or the chosen one) by code, each with its sub-categories (all,
// or the chosen one) by code, each with the listed items of that
// sub-category by code; a category or sub-category without items keeps its
// place. Without a brand, items whose brand id is not above 0 are left out.
// Throws DbError.
ReportData groupedData(const QSqlDatabase& db, int fyid, const InventoryBalanceQuery::Selection& selection);

// The range data: the listed items by code. Throws DbError.
ReportData rangeData(const QSqlDatabase& db, int fyid, const InventoryBalanceQuery::Selection& selection);

// The layout built and filled as the window prints it.
ReportLayout prepared(const LoginContext& ctx, Shape shape, bool values, const Headings& headings);

} // namespace StockBalancePrint
