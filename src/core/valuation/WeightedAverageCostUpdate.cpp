#include "core/valuation/WeightedAverageCostUpdate.h"

#include "core/documents/ReturnNature.h"

#include "data/Codes.h"
#include "data/DocumentRules.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"

namespace WeightedAverageCost {

namespace {

// The kinds whose lines count, and a line's signed quantity and value:
// purchase returns send goods back at the value they are returned at.
QString countedKinds()
{
    return QStringLiteral("%1, %2, %3, %4, %5, %6")
        .arg(int(TranOpeningBalance))
        .arg(int(TranSalesTaxPurchase))
        .arg(int(TranPurchaseBill))
        .arg(int(TranProduction))
        .arg(int(TranAddAdjustment))
        .arg(int(TranPurchaseReturn));
}
// The kinds that carry the purchase price.
QString pricedKinds()
{
    return QStringLiteral("%1, %2, %3").arg(int(TranSalesTaxPurchase)).arg(int(TranPurchaseBill)).arg(int(TranPurchaseReturn));
}
// Whether the lines of document t count, as SQL terms joined by AND (the
// kind first, which an index on the kind serves). The bills carry the price
// the goods were bought at, so they count whichever document kind the
// stock-movement settings make move the stock: under inward gate passes the
// bill moves none (the pass brings the goods in at the item's old cost and
// never counts), yet its price is what the average is for, and goods billed
// before they pass the gate count as bought. Goods sent back to the
// supplier leave the average likewise, whatever document takes them out; a
// rate adjustment returns no goods and does not count. The other counted
// kinds (opening balance, production, add adjustment) count when they move
// stock. A line of any other kind fails at the first term.
QString countedDocument()
{
    return QStringLiteral("t.TranType IN (%1) AND (t.TranType IN (%2, %3) OR (t.TranType = %4 AND NOT (%5)) "
                          "OR (t.TranType NOT IN (%6) AND t.InvLedger = 0))")
        .arg(countedKinds())
        .arg(int(TranSalesTaxPurchase))
        .arg(int(TranPurchaseBill))
        .arg(int(TranPurchaseReturn))
        .arg(ReturnNature::rateAdjustment(QStringLiteral("t")))
        .arg(pricedKinds());
}
QString lineQuantity()
{
    return QStringLiteral("(CASE WHEN t.TranType = %1 THEN -f.StockOut ELSE f.StockIn END)").arg(int(TranPurchaseReturn));
}
QString lineValue()
{
    return QStringLiteral("(CASE WHEN t.TranType = %1 THEN -COALESCE(f.ItemValue, 0) ELSE COALESCE(f.ItemValue, 0) END)")
        .arg(int(TranPurchaseReturn));
}

// One grouped pass over the counted lines of the year up to the bound
// (:fyid, :cutoff) gives each item's quantity and value. The headers are
// found by year, kind and date from their index. Value ÷ quantity is taken
// in ten-thousandths, rounded half away from zero: (2·v·10000 ± q) / (2·q),
// integer division (as unitCost). Columns ItemCode and Cost.
QString countedCosts(Bound bound)
{
    return QStringLiteral(
               "SELECT s.ItemCode AS ItemCode, CASE WHEN s.Quantity > 0 THEN "
               "(CASE WHEN s.ItemValues >= 0 THEN (2 * s.ItemValues * 10000 + s.Quantity) / (2 * s.Quantity) "
               "ELSE -((-2 * s.ItemValues * 10000 + s.Quantity) / (2 * s.Quantity)) END) "
               "ELSE 0 END AS Cost FROM ("
               "SELECT f.ItemCode AS ItemCode, SUM(%1) AS Quantity, SUM(%2) AS ItemValues "
               "FROM Transactions t INNER JOIN StockFlow f ON f.TranNo = t.TranNo "
               "WHERE t.FYID = :fyid AND %3 AND t.TranDate %4 :cutoff "
               "AND t.Cancel = 0 AND %1 IS NOT NULL "
               "GROUP BY f.ItemCode) AS s")
        .arg(lineQuantity(), lineValue(), countedDocument(), bound == Bound::UpTo ? QStringLiteral("<=") : QStringLiteral("<"));
}

// The condition under which a line counts, up to the date bound to
// cutoffParameter.
QString counts(const QString& cutoffParameter)
{
    return QStringLiteral("%1 AND t.TranDate <= %2 AND %3 IS NOT NULL").arg(countedDocument(), cutoffParameter, lineQuantity());
}

QString key(const QString& code) { return code.trimmed().toCaseFolded(); }

} // namespace

QString countedQuantity(const QString& cutoffParameter)
{
    return QStringLiteral("(CASE WHEN %1 THEN %2 END)").arg(counts(cutoffParameter), lineQuantity());
}

QString countedValue(const QString& cutoffParameter)
{
    return QStringLiteral("(CASE WHEN %1 THEN %2 END)").arg(counts(cutoffParameter), lineValue());
}

QString movesStockOrCounts()
{
    return QStringLiteral("(t.InvLedger = 0 OR t.TranType IN (%1))").arg(pricedKinds());
}

// Where the average applies: items costed by weighted average outside the
// services category.
QString averaged(const QString& alias)
{
    return QStringLiteral("%1.ValuationType = 1 AND %2").arg(alias, DocumentRules::Filter::notService(alias));
}

Amount unitCost(const Amount& quantity, const Amount& value)
{
    return quantity > Amount() ? value.dividedBy(quantity) : Amount();
}

Costs Costs::asOf(const QSqlDatabase& db, int fyid, const QDate& date, Bound bound)
{
    Sql q(db, QStringLiteral("SELECT i.ItemCode, CASE WHEN c.ItemCode IS NOT NULL AND %1 THEN c.Cost "
                             "ELSE COALESCE(i.ValuationCost2, 0) END AS Cost "
                             "FROM StockLevel3 i LEFT JOIN (%2) AS c ON c.ItemCode = i.ItemCode")
                  .arg(averaged(QStringLiteral("i")), countedCosts(bound)));
    q.bind(QStringLiteral(":fyid"), fyid).bind(QStringLiteral(":cutoff"), date).exec();
    Costs costs;
    while (q.next()) costs.m_costs.insert(key(q.text(QStringLiteral("ItemCode"))), q.amount(QStringLiteral("Cost")));
    return costs;
}

Amount Costs::of(const QString& itemCode) const { return m_costs.value(key(itemCode)); }

int update(const QSqlDatabase& db, int fyid, const QDate& yearEnd)
{
    WriteTransaction tx(db);
    Sql q(db, QStringLiteral("UPDATE StockLevel3 SET ValuationCost2 = c.Cost FROM (%1) AS c "
                             "WHERE c.ItemCode = StockLevel3.ItemCode AND %2")
                  .arg(countedCosts(Bound::UpTo), averaged(QStringLiteral("StockLevel3"))));
    q.bind(QStringLiteral(":fyid"), fyid).bind(QStringLiteral(":cutoff"), yearEnd).exec();
    const int written = q.rowsAffected();
    tx.commit();
    return written;
}

} // namespace WeightedAverageCost
