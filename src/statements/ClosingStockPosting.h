#pragma once

#include "core/valuation/WeightedAverageCostUpdate.h"
#include "data/Amount.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The stock on hand enters the books through one pair on the year's closing
// header (type 51): a debit on the closing stock account (13001001) and a
// credit of the same amount on closing inventory (50001006). No document
// writes it; each statement rewrites it for its own end date, so the pair
// holds the date and amount of the last run for the ledgers and other
// readers of the lines. The statements themselves read their balances
// without the stored pair and with their own (Pair), so a run of another
// window or login in between never changes what they show.
namespace ClosingStockPosting {

using Bound = WeightedAverageCost::Bound;

// The day a statement "to date" takes its closing stock at: the year's
// last day, whatever today is. To date counts every document of the year,
// those dated after today too, so its stock must count them as well: a bill
// dated after today would otherwise enter the costs without its goods
// entering the stock. When nothing is dated after today, the stock at the
// year's end is the stock of today.
QDate toDateDay(const QDate& fyEnd);

// The closing-stock pair of one statement run: the date it is posted for
// and the amount of each of its two lines.
struct Pair {
    QDate date;
    Amount amount;
};

// The stored closing entry's lines, each amount negated, as rows of
// (AccCode, Dr, Cr) grouped by account: added to sums over the year's lines
// they take the stored entry back out. `dates` is a further condition on
// the header's date t.TranDate (" AND t.TranDate <= :to"), bound by the
// caller with :fyid.
QString storedLines(const QString& dates);

// The value of the year's stock at the date, as every report of stock value
// gives it (StockValuation): per item and location, (in - out) over the
// stock lines of the year's documents that are not cancelled and move stock,
// at the item's unit cost as of the same date, to the cent; an item without
// a cost counts 0, services never count. Throws DbError.
Amount stockValue(const QSqlDatabase& db, int fyid, const QDate& date, Bound bound = Bound::UpTo);

// Dates the year's closing header `date` and writes `amount` into its debit
// and credit line, in one transaction. A missing header or line is added
// first (as the year window adds them, dated yearLast), so the pair always
// balances. Throws DbError (nothing is written then).
void post(const QSqlDatabase& db, int fyid, const QDate& date, Amount amount, const QDate& yearLast, int user);

// The trial balance's and the balance sheet's form: the closing value at
// the date, posted for the date. Returns the amount posted.
Amount postClosingStock(const QSqlDatabase& db, int fyid, const QDate& date, const QDate& yearLast, int user);

} // namespace ClosingStockPosting
