#pragma once

#include "core/valuation/WeightedAverageCostUpdate.h"
#include "data/Amount.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The value of stock on hand at a date, by one rule for every figure that
// shows or books it: the statements and the closing entry they post, the
// stock balances at one location or at all, the item-wise profit's cost and
// the carry-forward to another year.
//
// A quantity is valued at its item's unit cost as of the date
// (WeightedAverageCost::Costs::asOf), the exact product rounded once to the
// cent, half away from zero (Shares::atPrice, as a line's gross). Stock is
// valued per item and location: an item's value over every location, a
// location's total and the whole are sums of those cents, so the parts
// always add up to the whole and every report of one date shows the same
// figure to the penny.
namespace StockValuation {

using Bound = WeightedAverageCost::Bound;

// One item's stock at one location.
struct Holding {
    QString itemCode; // as the item list holds it
    qint64 locationId = 0;
    Amount quantity;  // in less out
    Amount value;     // the quantity at the item's unit cost
    bool service = false;
    // Of a period's valuation (Valuation::forPeriod): what came in and went
    // out before its first day, and up to its last.
    Amount openingIn;
    Amount openingOut;
    Amount in;
    Amount out;
};

// The stock of a year at a date: per item (on the item list) and location,
// the quantity of the lines of the year's documents that are not cancelled
// and move stock, dated on or before the date (before it, Bound::Before),
// and its value. Every item with such lines has a holding per location it
// has lines at, whatever its quantity there.
class Valuation {
public:
    // Throws DbError.
    static Valuation asOf(const QSqlDatabase& db, int fyid, const QDate& date, Bound bound = Bound::UpTo);
    // The stock at the end of the last day, with each holding's movements
    // before the first day and up to the last (a first day after the last
    // day is taken as it is). Throws DbError.
    static Valuation forPeriod(const QSqlDatabase& db, int fyid, const QDate& first, const QDate& last);

    // The unit cost as of the date of an item with holdings (or with lines
    // that count in its weighted average), as
    // WeightedAverageCost::Costs::asOf gives it; 0 for any other code.
    Amount cost(const QString& itemCode) const;
    // The item's value at one location, or over every location.
    Amount itemValue(const QString& itemCode, std::optional<qint64> location = std::nullopt) const;
    // The value of the stock outside the services category, at one location
    // or at all: the closing stock of the books.
    Amount total(std::optional<qint64> location = std::nullopt) const;
    // By item code, then location.
    const QList<Holding>& holdings() const { return m_holdings; }
    // The item's holdings (its code in any letter case), at one location or
    // at every location.
    QList<Holding> holdingsOf(const QString& itemCode, std::optional<qint64> location = std::nullopt) const;

private:
    static Valuation read(const QSqlDatabase& db, int fyid, const QDate& cutoff, const std::optional<QDate>& first);

    QHash<QString, Amount> m_costs;      // folded code -> unit cost
    QList<Holding> m_holdings;
    QHash<QString, QList<int>> m_byItem; // folded code -> indexes into m_holdings
};

} // namespace StockValuation
