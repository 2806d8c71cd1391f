#include "common/session/WeightedAverageCostUpdate.h"

#include "common/session/LoginContext.h"
#include "data/Codes.h"
#include "data/DocumentRules.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"

namespace WeightedAverageCost {

int update(const QSqlDatabase& db, int fyid, const QDate& cutOff, Bound bound, Target target)
{
    const QString column = target == Target::CurrentCost ? QStringLiteral("ValuationCost2") : QStringLiteral("valuationcost1");
    // One grouped pass over the counted lines gives each item's quantity and
    // value: the stock-in lines of the kinds that bring goods in at cost, less
    // the lines of purchase returns, which send goods back at the value they
    // are returned at. Value / quantity is taken in ten-thousandths, rounded
    // half away from zero: (2·v·10000 ± q) / (2·q), integer division.
    const QString text = QStringLiteral(
        "UPDATE StockLevel3 SET %1 = c.Cost FROM ("
        "SELECT s.ItemCode AS ItemCode, CASE WHEN s.Quantity > 0 THEN "
        "(CASE WHEN s.ItemValues >= 0 THEN (2 * s.ItemValues * 10000 + s.Quantity) / (2 * s.Quantity) "
        "ELSE -((-2 * s.ItemValues * 10000 + s.Quantity) / (2 * s.Quantity)) END) "
        "ELSE 0 END AS Cost FROM ("
        "SELECT f.ItemCode AS ItemCode, "
        "SUM(CASE WHEN t.TranType = %9 THEN -f.StockOut ELSE f.StockIn END) AS Quantity, "
        "SUM(CASE WHEN t.TranType = %9 THEN -COALESCE(f.ItemValue,0) ELSE COALESCE(f.ItemValue,0) END) AS ItemValues "
        "FROM Transactions t INNER JOIN StockFlow f ON f.TranNo = t.TranNo "
        "WHERE t.FYID = :fyid AND t.Cancel = 0 AND t.InvLedger = 0 AND t.TranDate %7 :cutoff "
        "AND ((t.TranType IN (%2, %3, %4, %5, %6) AND f.StockIn IS NOT NULL) "
        "OR (t.TranType = %9 AND f.StockOut IS NOT NULL)) "
        "GROUP BY f.ItemCode) AS s) AS c "
        "WHERE c.ItemCode = StockLevel3.ItemCode AND StockLevel3.ValuationType = 1 AND %8")
        .arg(column)
        .arg(int(TranOpeningBalance))
        .arg(int(TranSalesTaxPurchase))
        .arg(int(TranPurchaseBill))
        .arg(int(TranProduction))
        .arg(int(TranAddAdjustment))
        .arg(bound == Bound::UpTo ? QStringLiteral("<=") : QStringLiteral("<"))
        .arg(DocumentRules::Filter::notService(QStringLiteral("StockLevel3")))
        .arg(int(TranPurchaseReturn));
    WriteTransaction tx(db);
    Sql q(db, text);
    q.bind(QStringLiteral(":fyid"), fyid).bind(QStringLiteral(":cutoff"), cutOff).exec();
    const int written = q.rowsAffected();
    tx.commit();
    return written;
}

} // namespace WeightedAverageCost

void WeightedAverageCostUpdate(LoginContext& ctx)
{
    WeightedAverageCost::update(ctx.ZELKconn, ctx.FYID, ctx.FYEnd);
}
