#pragma once

#include "data/Amount.h"
#include "core/rows/ReportData.h"
#include "reports/FilterClauses.h"

#include <QSqlDatabase>

// Trade per item: one row per catalogue item with lines on the year's
// invoices (bills) and returns that are not cancelled and pass the filters,
// by item code. Services count like any item, and so do documents that did
// not move stock. The sale side lists documents whose customer account
// exists and knows the document's employee; the purchase side reads the
// documents, their lines and the items alone.
namespace ItemQuery {

struct Row {
    QString ItemCode, ItemName, CatID, SubCatID, Unit;
    Amount Quantity;   // out less taken back on a sale, in less sent back on a purchase (a rate adjustment takes none)
    Amount MinRate, MaxRate;
    Amount AvgRate;    // the plain mean of the line rates, returns included, to the ten-thousandth
    Amount ItemValues; // the lines' values, returns negated
};

// The grid's rows (boxes 8 and 9 narrow them by the item's own category
// and sub-category). Throws DbError.
QList<Row> read(const QSqlDatabase& db, int fyid, const ReportSide& side, const FilterValues& filters);

// The print's three levels: the categories (every one but services, or the
// one of box 8), each with its sub-categories (every one, or the one of box
// 9), each with the items of the grid's query without boxes 8 and 9 whose
// sub-category it is. Fields CatID, CatName; SubCatID, SubCatName, CatID;
// ItemCode, ItemName, CatID, SubCatID, Quantity, Unit, MinRate, MaxRate,
// AvgRate, ItemValues. Throws DbError.
ReportData printData(const QSqlDatabase& db, int fyid, const ReportSide& side, const FilterValues& filters);

} // namespace ItemQuery
