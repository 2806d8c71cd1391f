#include "core/valuation/StockValuation.h"

#include "data/DocumentRules.h"
#include "data/Shares.h"
#include "data/Sql.h"

#include <algorithm>
#include <optional>

namespace StockValuation {

namespace {

QString key(const QString& code) { return code.trimmed().toCaseFolded(); }

// Up to this many stock locations a pass sums each in its own columns.
constexpr int MaxLocationColumns = 8;

// The sums one pass takes of an item's lines at one location.
struct Sums {
    qint64 location = 0;
    bool present = false; // the item has lines there
    Amount quantity;
    Amount in;
    Amount out;
    Amount openingIn;
    Amount openingOut;
};

// What one pass gathers of an item: its sums at each location it has lines
// at, and what its weighted-average cost needs.
struct ItemLines {
    QString code;
    bool averaged = false;
    bool service = false;
    Amount stored;
    qint64 costLines = 0;
    Amount costQuantity;
    Amount costValue;
    QList<Sums> at;
};

// Whether a pass reads lines after the date (a period whose first day comes
// after its last), and so must keep them out of the closing side.
bool beyondCutoff(const QDate& cutoff, const std::optional<QDate>& first) { return first && first->addDays(-1) > cutoff; }

// The sums of the stock lines that meet `where` (a condition on f, or empty
// for every line), as columns named with the suffix: the quantity up to the
// date; with a period the in and out up to :cutoff and before :first. Only
// the lines of documents that move stock are held; a pass reads the others
// for the weighted average alone. A sum over no line is NULL, which tells
// where an item has stock lines.
QString sums(const QString& where, const QString& suffix, const QDate& cutoff, const std::optional<QDate>& first)
{
    // The location first: a line fails the other locations' columns at once.
    const QString moves = DocumentRules::Filter::movesStock(QStringLiteral("t"));
    const QString held = where.isEmpty() ? moves : where + QStringLiteral(" AND ") + moves;
    if (!first) {
        // The pass reads the lines up to the date alone.
        return QStringLiteral("SUM(CASE WHEN %1 THEN COALESCE(f.StockIn, 0) - COALESCE(f.StockOut, 0) END) AS Q%2").arg(held, suffix);
    }
    const QString upTo = beyondCutoff(cutoff, first) ? held + QStringLiteral(" AND t.TranDate <= :cutoff") : held;
    return QStringLiteral("SUM(CASE WHEN %1 THEN COALESCE(f.StockIn, 0) END) AS InQ%3, "
                          "SUM(CASE WHEN %1 THEN COALESCE(f.StockOut, 0) END) AS OutQ%3, "
                          "SUM(CASE WHEN %2 AND t.TranDate < :first THEN COALESCE(f.StockIn, 0) END) AS OpIn%3, "
                          "SUM(CASE WHEN %2 AND t.TranDate < :first THEN COALESCE(f.StockOut, 0) END) AS OpOut%3")
        .arg(upTo, held, suffix);
}

Sums sumsOf(const Sql& q, const QString& suffix, bool period)
{
    Sums s;
    if (!period) {
        s.present = !q.isNull(QStringLiteral("Q") + suffix);
        s.quantity = q.amount(QStringLiteral("Q") + suffix);
        return s;
    }
    s.present = !q.isNull(QStringLiteral("InQ") + suffix) || !q.isNull(QStringLiteral("OpIn") + suffix);
    s.in = q.amount(QStringLiteral("InQ") + suffix);
    s.out = q.amount(QStringLiteral("OutQ") + suffix);
    s.openingIn = q.amount(QStringLiteral("OpIn") + suffix);
    s.openingOut = q.amount(QStringLiteral("OpOut") + suffix);
    s.quantity = s.in - s.out;
    return s;
}

// A pass over the year's lines up to :last of the documents that move stock
// or count in the weighted average, grouped by item (and by the location
// too, byLocation): the item's own columns, what its cost needs up to
// :cutoff (WeightedAverageCost), and `columns`. The lines are
// walked in item order from the item index, which holds the quantities,
// location and value, so the stock lines' table is not visited; CROSS JOIN
// keeps the lines the outer loop (each document is then found by its key).
Sql pass(const QSqlDatabase& db, const QString& columns, bool byLocation)
{
    const QString location = QStringLiteral("COALESCE(f.LocationID, 0)");
    return Sql(db, QStringLiteral("SELECT s.ItemCode AS ItemCode, CASE WHEN %1 THEN 1 ELSE 0 END AS Averaged, "
                                  "CASE WHEN %2 THEN 0 ELSE 1 END AS Service, COALESCE(s.ValuationCost2, 0) AS Stored, x.* "
                                  "FROM StockLevel3 s INNER JOIN (SELECT f.ItemCode AS Code%3, "
                                  "COUNT(%4) AS CostLines, SUM(%4) AS CostQuantity, SUM(%5) AS CostValue, %6 "
                                  "FROM StockFlow f CROSS JOIN Transactions t ON t.TranNo = f.TranNo "
                                  "WHERE t.FYID = :fyid AND t.Cancel = 0 AND %9 AND t.TranDate <= :last "
                                  "GROUP BY f.ItemCode%7) x ON x.Code = s.ItemCode ORDER BY s.ItemCode%8")
                       .arg(WeightedAverageCost::averaged(QStringLiteral("s")), DocumentRules::Filter::notService(QStringLiteral("s")),
                            byLocation ? QStringLiteral(", %1 AS Location").arg(location) : QString(),
                            WeightedAverageCost::countedQuantity(QStringLiteral(":cutoff")),
                            WeightedAverageCost::countedValue(QStringLiteral(":cutoff")), columns,
                            byLocation ? QStringLiteral(", ") + location : QString(),
                            byLocation ? QStringLiteral(", x.Location") : QString(), WeightedAverageCost::movesStockOrCounts()));
}

void bindDates(Sql& q, int fyid, const QDate& cutoff, const std::optional<QDate>& first)
{
    // The pass reaches the later of the closing side and the opening side.
    const QDate last = first ? std::max(cutoff, first->addDays(-1)) : cutoff;
    q.bind(QStringLiteral(":fyid"), fyid).bind(QStringLiteral(":cutoff"), cutoff).bind(QStringLiteral(":last"), last);
    if (first) q.bind(QStringLiteral(":first"), *first);
}

ItemLines itemOf(const Sql& q)
{
    ItemLines i;
    i.code = q.text(QStringLiteral("ItemCode"));
    i.averaged = q.integer(QStringLiteral("Averaged")) == 1;
    i.service = q.integer(QStringLiteral("Service")) == 1;
    i.stored = q.amount(QStringLiteral("Stored"));
    i.costLines = q.integer(QStringLiteral("CostLines"));
    i.costQuantity = q.amount(QStringLiteral("CostQuantity"));
    i.costValue = q.amount(QStringLiteral("CostValue"));
    return i;
}

// One row per item, its sums at each stock location in columns of their
// own: the grouping follows the item index and needs no sort. None when a
// line names a location that is not on the list (none, or one since gone),
// and for a list so long that its columns would cost more than the sort.
std::optional<QList<ItemLines>> byListedLocation(const QSqlDatabase& db, int fyid, const QDate& cutoff,
                                                 const std::optional<QDate>& first)
{
    QList<qint64> locations;
    Sql list(db, QStringLiteral("SELECT LocationID FROM StockLocation WHERE LocationID IS NOT NULL ORDER BY LocationID"));
    list.exec();
    while (list.next()) locations.append(list.value(0).toLongLong());
    if (locations.size() > MaxLocationColumns) return std::nullopt;
    // The stock lines at no listed location, counted in one column.
    QStringList listed;
    for (int i = 0; i < locations.size(); ++i) listed << QStringLiteral(":l%1").arg(i);
    const QString moves = DocumentRules::Filter::movesStock(QStringLiteral("t"));
    QString columns = listed.isEmpty() ? QStringLiteral("SUM(CASE WHEN %1 THEN 1 ELSE 0 END) AS Unlisted").arg(moves)
                                       : QStringLiteral("SUM(CASE WHEN f.LocationID IN (%1) THEN 0 WHEN %2 THEN 1 ELSE 0 END) AS Unlisted")
                                             .arg(listed.join(QStringLiteral(", ")), moves);
    for (int i = 0; i < locations.size(); ++i)
        columns += QStringLiteral(", ") + sums(QStringLiteral("f.LocationID = :l%1").arg(i), QString::number(i), cutoff, first);
    Sql q = pass(db, columns, false);
    bindDates(q, fyid, cutoff, first);
    for (int i = 0; i < locations.size(); ++i) q.bind(QStringLiteral(":l%1").arg(i), locations[i]);
    q.exec();
    QList<ItemLines> items;
    while (q.next()) {
        if (q.integer(QStringLiteral("Unlisted")) != 0) return std::nullopt;
        ItemLines item = itemOf(q);
        for (int i = 0; i < locations.size(); ++i) {
            Sums s = sumsOf(q, QString::number(i), first.has_value());
            if (!s.present) continue;
            s.location = locations[i];
            item.at.append(s);
        }
        items.append(std::move(item));
    }
    return items;
}

// The same grouped by item and location, whatever the location names (the
// grouping then sorts the lines).
QList<ItemLines> byAnyLocation(const QSqlDatabase& db, int fyid, const QDate& cutoff, const std::optional<QDate>& first)
{
    Sql q = pass(db, sums(QString(), QString(), cutoff, first), true);
    bindDates(q, fyid, cutoff, first);
    q.exec();
    QList<ItemLines> items;
    while (q.next()) {
        const ItemLines row = itemOf(q);
        if (items.isEmpty() || key(items.last().code) != key(row.code)) {
            items.append(row);
        } else {
            ItemLines& item = items.last();
            item.costLines += row.costLines;
            item.costQuantity += row.costQuantity;
            item.costValue += row.costValue;
        }
        Sums s = sumsOf(q, QString(), first.has_value());
        if (!s.present) continue; // lines that count in the average alone
        s.location = q.integer(QStringLiteral("Location"));
        items.last().at.append(s);
    }
    return items;
}

} // namespace

Valuation Valuation::asOf(const QSqlDatabase& db, int fyid, const QDate& date, Bound bound)
{
    // Dates are whole days: "before the date" is "on or before the day
    // before".
    return read(db, fyid, bound == Bound::UpTo ? date : date.addDays(-1), std::nullopt);
}

Valuation Valuation::forPeriod(const QSqlDatabase& db, int fyid, const QDate& first, const QDate& last)
{
    return read(db, fyid, last, first);
}

Valuation Valuation::read(const QSqlDatabase& db, int fyid, const QDate& cutoff, const std::optional<QDate>& first)
{
    // One pass over the year's lines gives each item's quantities at each
    // location and the lines that count in its weighted-average cost, so no
    // second pass computes the costs.
    std::optional<QList<ItemLines>> items = byListedLocation(db, fyid, cutoff, first);
    if (!items) items = byAnyLocation(db, fyid, cutoff, first);

    Valuation v;
    for (const ItemLines& item : *items) {
        // The average where it applies and the item has counted lines,
        // otherwise the cost the item holds.
        const Amount cost = item.averaged && item.costLines > 0 ? WeightedAverageCost::unitCost(item.costQuantity, item.costValue)
                                                                : item.stored;
        const QString k = key(item.code);
        v.m_costs.insert(k, cost);
        QList<int>& indexes = v.m_byItem[k];
        for (const Sums& s : item.at) {
            Holding h;
            h.itemCode = item.code;
            h.locationId = s.location;
            h.quantity = s.quantity;
            h.value = Shares::atPrice(h.quantity, cost);
            h.service = item.service;
            h.openingIn = s.openingIn;
            h.openingOut = s.openingOut;
            h.in = s.in;
            h.out = s.out;
            indexes.append(int(v.m_holdings.size()));
            v.m_holdings.append(std::move(h));
        }
    }
    return v;
}

Amount Valuation::cost(const QString& itemCode) const { return m_costs.value(key(itemCode)); }

Amount Valuation::itemValue(const QString& itemCode, std::optional<qint64> location) const
{
    Amount sum;
    for (const Holding& h : holdingsOf(itemCode, location)) sum += h.value;
    return sum;
}

QList<Holding> Valuation::holdingsOf(const QString& itemCode, std::optional<qint64> location) const
{
    QList<Holding> out;
    for (const int i : m_byItem.value(key(itemCode))) {
        const Holding& h = m_holdings.at(i);
        if (!location || h.locationId == *location) out.append(h);
    }
    return out;
}

Amount Valuation::total(std::optional<qint64> location) const
{
    Amount sum;
    for (const Holding& h : m_holdings)
        if (!h.service && (!location || h.locationId == *location)) sum += h.value;
    return sum;
}

} // namespace StockValuation
