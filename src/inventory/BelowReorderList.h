#pragma once

#include "data/Amount.h"
#include "core/rows/ReportData.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The items whose stock in a financial year is at or below their re-order
// level. An item's stock is stock in less stock out over the lines of the
// year's documents that are not cancelled and move stock (the opening stock
// counts like any other line), all locations together. An item without any
// such line in the year is never listed, nor is an inactive item, a
// service, or an item without a re-order level. Throws DbError.
namespace BelowReorderList {

struct Row {
    QString ItemCode;
    QString ItemName;
    QString Unit;
    QString CatID;
    Amount ReorderLevel;
    Amount TBal;
};

// The listed items in item-code order; aboveZeroOnly leaves out items whose
// re-order level is 0 or less.
QList<Row> rows(const QSqlDatabase& db, int fyid, bool aboveZeroOnly);

// The print's data: every category but "Service" (every column of
// StockLevel1) in code order, each with its listed items (itemcode,
// itemname, unit, reorderlevel, tbal, catid) as children in item-code order.
ReportData printData(const QSqlDatabase& db, int fyid, bool aboveZeroOnly);

} // namespace BelowReorderList
