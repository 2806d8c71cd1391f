#pragma once

#include "data/Amount.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>

// The unit cost of items costed by weighted average: the value of their
// stock-in lines divided by their quantity (0 when the quantity is not
// above 0), over the year's not-cancelled documents that move stock, of the
// kinds that bring goods in at cost (opening balance, purchase with sales
// tax, purchase bill, production, add adjustment), and never services.
// Goods sent back to the supplier leave the average: the lines of a
// purchase return that moves stock count with their quantity and value
// taken off. The cost is taken to the ten-thousandth, rounded half away
// from zero.
//
// Items with manual costing, and items without such a line, cost what
// StockLevel3.ValuationCost2 holds. That column is the cost as of the
// year's last day, and only the timer's update writes it; a report that
// values stock to another date reads Costs::asOf for its own date (through
// StockValuation, which values stock by one rule) and stores nothing, so it
// never changes what another window or login shows.
namespace WeightedAverageCost {

enum class Bound {
    UpTo,   // lines dated on or before the date (the cost at the end of that day)
    Before, // lines dated before the date (the cost a period opens with)
};

// Every item's unit cost as of a date, read in one pass.
class Costs {
public:
    // Throws DbError.
    static Costs asOf(const QSqlDatabase& db, int fyid, const QDate& date, Bound bound = Bound::UpTo);

    // The cost of an item (its code in any letter case); 0 for a code that
    // is not on record.
    Amount of(const QString& itemCode) const;
    int size() const { return int(m_costs.size()); }

private:
    QHash<QString, Amount> m_costs;
};

// The same average for a query that walks the stock lines itself, with
// the year's documents that are not cancelled and move stock as t
// (Transactions) and their lines as f (StockFlow): a line's quantity and
// value in the average, NULL for a line that does not count (another kind,
// no quantity on its side, dated after the date the query binds to
// cutoffParameter); SUM gives the item's quantity and value, and COUNT of
// the quantity whether it has counted lines at all.
QString countedQuantity(const QString& cutoffParameter);
QString countedValue(const QString& cutoffParameter);
// Whether the average applies to the item of alias (StockLevel3), as SQL.
QString averaged(const QString& alias);
// The unit cost of summed quantity and value: value ÷ quantity to the
// ten-thousandth, rounded half away from zero; 0 when the quantity is not
// above 0.
Amount unitCost(const Amount& quantity, const Amount& value);

// Writes the cost as of the year's last day into StockLevel3.ValuationCost2
// of every weighted-average item that has counted lines; the others keep
// theirs. All items or none, in one transaction. Returns the number of
// items written. Throws DbError.
int update(const QSqlDatabase& db, int fyid, const QDate& yearEnd);

} // namespace WeightedAverageCost
