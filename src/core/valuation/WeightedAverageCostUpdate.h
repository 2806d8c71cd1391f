#pragma once

#include "data/Amount.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>

// The unit cost of items costed by weighted average: the value of their
// stock-in lines divided by their quantity (0 when the quantity is not
// above 0), over the year's not-cancelled documents of the kinds that bring
// goods in at cost (opening balance, purchase with sales tax, purchase
// bill, production, add adjustment), and never services. Goods sent back to
// the supplier leave the average: the lines of a purchase return of goods
// count with their quantity and value taken off (a rate adjustment returns
// no goods and does not count). The cost is taken to the ten-thousandth,
// rounded half away from zero.
//
// The documents that carry the purchase price (purchase bills, purchases
// with sales tax and the goods returned on them) count whichever document
// kind the stock-movement settings make move the stock, whether they move
// it themselves or not: when inward gate passes move stock, the pass brings
// the goods in and the bill prices them, and goods billed before they pass
// the gate count as bought. A gate pass never counts (it carries no price).
// The other kinds count when they move stock (InvLedger = 0). What is in
// stock follows the settings alone (StockValuation).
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
// the year's documents that are not cancelled as t (Transactions) and
// their lines as f (StockFlow): a line's quantity and value in the average,
// NULL for a line that does not count (another kind, a document that does
// not count, no quantity on its side, dated after the date the query binds
// to cutoffParameter); SUM gives the item's quantity and value, and COUNT of
// the quantity whether it has counted lines at all.
QString countedQuantity(const QString& cutoffParameter);
QString countedValue(const QString& cutoffParameter);
// The documents such a query must read, as SQL on t: those that move stock
// and those whose lines count in the average though they move none. The
// query keeps its stock quantities to the documents that move stock.
QString movesStockOrCounts();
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
