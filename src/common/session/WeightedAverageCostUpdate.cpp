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
    // One grouped pass over the counted stock-in lines gives each item's
    // quantity and value; value / quantity is taken in ten-thousandths,
    // rounded half away from zero: (2·v·10000 ± q) / (2·q), integer division.
    const QString text = QStringLiteral(
        "UPDATE StockLevel3 SET %1 = c.Cost FROM ("
        "SELECT f.ItemCode AS ItemCode, CASE WHEN SUM(f.StockIn) > 0 THEN "
        "(CASE WHEN SUM(COALESCE(f.ItemValue,0)) >= 0 "
        "THEN (2 * SUM(COALESCE(f.ItemValue,0)) * 10000 + SUM(f.StockIn)) / (2 * SUM(f.StockIn)) "
        "ELSE -((-2 * SUM(COALESCE(f.ItemValue,0)) * 10000 + SUM(f.StockIn)) / (2 * SUM(f.StockIn))) END) "
        "ELSE 0 END AS Cost "
        "FROM Transactions t INNER JOIN StockFlow f ON f.TranNo = t.TranNo "
        "WHERE t.FYID = :fyid AND t.Cancel = 0 AND t.InvLedger = 0 "
        "AND t.TranType IN (%2, %3, %4, %5, %6) AND t.TranDate %7 :cutoff AND f.StockIn IS NOT NULL "
        "GROUP BY f.ItemCode) AS c "
        "WHERE c.ItemCode = StockLevel3.ItemCode AND StockLevel3.ValuationType = 1 AND %8")
        .arg(column)
        .arg(int(TranOpeningBalance))
        .arg(int(TranSalesTaxPurchase))
        .arg(int(TranPurchaseBill))
        .arg(int(TranProduction))
        .arg(int(TranAddAdjustment))
        .arg(bound == Bound::UpTo ? QStringLiteral("<=") : QStringLiteral("<"))
        .arg(DocumentRules::Filter::notService(QStringLiteral("StockLevel3")));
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
