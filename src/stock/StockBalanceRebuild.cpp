#include "stock/StockBalanceRebuild.h"

#include "data/Sql.h"
#include "data/WriteTransaction.h"

namespace StockBalanceRebuild {

int run(const QSqlDatabase& db, int fyid)
{
    WriteTransaction tx(db);
    // One statement computes every line's running quantity per item (a
    // window over the year's counted lines) and writes those that differ.
    Sql u(db, QStringLiteral(
                  "UPDATE StockFlow SET Balance = r.Running "
                  "FROM (SELECT f.FlowId AS Id, "
                  "SUM(COALESCE(f.StockIn, 0) - COALESCE(f.StockOut, 0)) OVER "
                  "(PARTITION BY f.ItemCode ORDER BY t.TranDate, f.FlowId ROWS UNBOUNDED PRECEDING) AS Running "
                  "FROM StockFlow f INNER JOIN Transactions t ON t.TranNo = f.TranNo "
                  "WHERE t.FYID = :fyid AND t.Cancel = 0 AND t.InvLedger = 0) AS r "
                  "WHERE StockFlow.FlowId = r.Id AND StockFlow.Balance IS NOT r.Running"));
    u.bind(QStringLiteral(":fyid"), fyid).exec();
    const int changed = u.rowsAffected();
    tx.commit();
    return changed;
}

} // namespace StockBalanceRebuild
