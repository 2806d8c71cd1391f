#include "common/session/StockValuation.h"

#include "data/DocumentRules.h"
#include "data/Sql.h"

#include <limits>

namespace StockValuation {

namespace {

QString key(const QString& code) { return code.trimmed().toCaseFolded(); }

} // namespace

Amount value(Amount quantity, Amount unitCost)
{
    // The product is in hundred-millionths; a cent is a million of them.
    const __int128 product = (__int128)quantity.raw() * unitCost.raw();
    constexpr __int128 cent = 1'000'000;
    const __int128 magnitude = product < 0 ? -product : product;
    const __int128 cents = (magnitude + cent / 2) / cent;
    if (cents > std::numeric_limits<std::int64_t>::max() / 100) throw AmountOverflow();
    return Amount::fromCents(product < 0 ? -std::int64_t(cents) : std::int64_t(cents));
}

Valuation Valuation::asOf(const QSqlDatabase& db, int fyid, const QDate& date, Bound bound)
{
    Valuation v;
    v.m_costs = WeightedAverageCost::Costs::asOf(db, fyid, date, bound);
    // One row per item and location: the year's headers are found by year
    // and date from their index, their lines by document.
    const QString compare = bound == Bound::UpTo ? QStringLiteral("<=") : QStringLiteral("<");
    Sql q(db, QStringLiteral("SELECT s.ItemCode AS ItemCode, COALESCE(f.LocationID, 0) AS LocationID, "
                             "COALESCE(SUM(f.StockIn), 0) - COALESCE(SUM(f.StockOut), 0) AS Quantity, "
                             "CASE WHEN %1 THEN 0 ELSE 1 END AS Service "
                             "FROM Transactions t INNER JOIN StockFlow f ON f.TranNo = t.TranNo "
                             "INNER JOIN StockLevel3 s ON s.ItemCode = f.ItemCode "
                             "WHERE t.FYID = :fyid AND t.Cancel = 0 AND t.InvLedger = 0 AND t.TranDate %2 :date "
                             "GROUP BY s.ItemCode, COALESCE(f.LocationID, 0) ORDER BY s.ItemCode, COALESCE(f.LocationID, 0)")
                  .arg(DocumentRules::Filter::notService(QStringLiteral("s")), compare));
    q.bind(QStringLiteral(":fyid"), fyid).bind(QStringLiteral(":date"), date).exec();
    while (q.next()) {
        Holding h;
        h.itemCode = q.text(QStringLiteral("ItemCode"));
        h.locationId = q.integer(QStringLiteral("LocationID"));
        h.quantity = q.amount(QStringLiteral("Quantity"));
        h.value = value(h.quantity, v.m_costs.of(h.itemCode));
        h.service = q.integer(QStringLiteral("Service")) != 0;
        v.m_byItem[key(h.itemCode)].append(int(v.m_holdings.size()));
        v.m_holdings.append(std::move(h));
    }
    return v;
}

Amount Valuation::itemValue(const QString& itemCode, std::optional<qint64> location) const
{
    Amount sum;
    for (const int i : m_byItem.value(key(itemCode))) {
        const Holding& h = m_holdings.at(i);
        if (!location || h.locationId == *location) sum += h.value;
    }
    return sum;
}

Amount Valuation::total(std::optional<qint64> location) const
{
    Amount sum;
    for (const Holding& h : m_holdings)
        if (!h.service && (!location || h.locationId == *location)) sum += h.value;
    return sum;
}

} // namespace StockValuation
