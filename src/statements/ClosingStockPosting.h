#pragma once

#include "data/Amount.h"

#include <QDate>
#include <QSqlDatabase>

// The stock on hand enters the books through one pair on the year's closing
// header (type 51): a debit on the closing stock account (13001001) and a
// credit of the same amount on closing inventory (50001006). No document
// writes it; each statement rewrites it for its own end date before it reads
// any balance, so the pair holds the date and amount of the last run.
namespace ClosingStockPosting {

enum class Bound {
    UpTo,   // lines dated on or before the date (the closing value)
    Before, // lines dated before the date (a period's opening value)
};
enum class Cost {
    Current, // StockLevel3.ValuationCost2
    Opening, // StockLevel3.valuationcost1
};

// The value of the year's stock at the date: per item, (in - out) over the
// stock lines of the year's documents that are not cancelled and move stock,
// times the item's unit cost (an item without a cost counts 0); services
// never count. Exact; throws DbError.
Amount stockValue(const QSqlDatabase& db, int fyid, const QDate& date, Bound bound = Bound::UpTo, Cost cost = Cost::Current);

// Dates the year's closing header `date` and writes `amount` into its debit
// and credit line, in one transaction. A missing header or line is added
// first (as the year window adds them, dated yearLast), so the pair always
// balances. Throws DbError (nothing is written then).
void post(const QSqlDatabase& db, int fyid, const QDate& date, Amount amount, const QDate& yearLast, int user);

// The trial balance's form: the closing value at the date at the current
// costs, posted for the date. Returns the amount posted.
Amount postClosingStock(const QSqlDatabase& db, int fyid, const QDate& date, const QDate& yearLast, int user);

} // namespace ClosingStockPosting
