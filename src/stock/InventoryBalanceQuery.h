#pragma once

#include "data/Amount.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The stock balances of many items over a period of the financial year:
// for each item of a selection, its balance before the first day, the
// quantities in and out during the period, its balance at the end of the
// last day and that balance's value at the item's unit cost as of the last
// day, as every report of stock value gives it (StockValuation; nothing is
// stored). Only the year's
// lines of documents that are not cancelled and move stock count (at one
// location or at all); an item is listed when its closing balance is not
// zero. No widgets; failures throw DbError.
namespace InventoryBalanceQuery {

struct Selection {
    enum class Kind {
        All,         // every item outside the services category
        Category,    // one category
        SubCategory, // one sub-category
        Range,       // item codes from..to, compared as text (services too)
        Every,       // every item, services too (the grouped print relates
                     // them to the sub-categories it prints)
    };
    Kind kind = Kind::All;
    QString catId;
    QString subCatId;
    QString codeFrom;
    QString codeTo;
    std::optional<qint64> brand;    // one brand
    std::optional<qint64> location; // one location; none: every location
    QDate from;
    QDate to;
};

struct Row {
    QString ItemCode;
    QString ItemName;
    QString CatID;
    QString SubCatID;
    qint64 BrandID = 0;
    Amount OpBal;
    Amount QtyIn;
    Amount QtyOut;
    Amount ClBal;
    QString Unit;
    Amount ValuationCost2; // the unit cost as of the last day; 0 when the item has none
    Amount ItemValues;     // ClBal x ValuationCost2: each location's to the cent, summed
};

// The listed items by item code.
QList<Row> read(const QSqlDatabase& db, int fyid, const Selection& selection);

// The sum of the rows' values.
Amount totalValue(const QList<Row>& rows);

} // namespace InventoryBalanceQuery
