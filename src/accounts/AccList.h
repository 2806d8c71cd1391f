#pragma once

#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"

#include <QSqlDatabase>

class LoginContext;

// The chart of accounts print: the layout `AccList` over the three-level
// chart (main types, their sub-types, their accounts), as the "Chart"
// buttons of the chart, customers, suppliers and bank-accounts windows
// print it through ctx.CARst.
namespace AccList {

// What a "Chart" button prints (its index).
enum class Scope {
    All = 0,     // every main type, sub-type and account
    Type = 1,    // one main type with all its sub-types and accounts
    SubType = 2, // one main type with only one of its sub-types and its accounts
};

// The chart for a scope: main-type rows (all columns of AccLevel1) in code
// order, each with its sub-type rows (AccLevel2) as children in code order,
// each with its account rows (AccLevel3) as children in code order. typeId
// is the main type of scopes Type and SubType, level2Id the sub-type of
// scope SubType. Throws DbError.
ReportData chartData(const QSqlDatabase& db, Scope scope, qint64 typeId = 0, qint64 level2Id = 0);

// The layout as designed, before its initialisation.
ReportLayout layout();

// Shows the chart held in ctx.CARst: initialises the layout (company name,
// "Printed By: " line), previews it modally and empties ctx.CARst after.
void show(LoginContext& ctx);

// The "Chart" button: refills ctx.CARst for the scope and shows AccList.
// A failure while reading the chart is shown and nothing is printed;
// returns false then.
bool printChart(LoginContext& ctx, Scope scope, qint64 typeId = 0, qint64 level2Id = 0);

} // namespace AccList
