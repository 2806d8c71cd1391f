#include "support/YearTotalsRecount.h"

#include "data/Sql.h"

namespace recount {

// The totals as the reading rules compute them from the lines, beside the
// kept totals, both as "fyid/code:debit/credit" texts (zero rows left out).
QStringList recomputedAccounts(const QSqlDatabase& db)
{
    QStringList out;
    Sql q(db, QStringLiteral("SELECT t.FYID, s.AccCode, SUM(COALESCE(s.Debit,0)), SUM(COALESCE(s.Credit,0)) "
                             "FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo WHERE t.Cancel = 0 "
                             "GROUP BY t.FYID, s.AccCode HAVING SUM(COALESCE(s.Debit,0)) <> 0 OR SUM(COALESCE(s.Credit,0)) <> 0 "
                             "ORDER BY 1, 2"));
    q.exec();
    while (q.next()) out << QStringLiteral("%1/%2:%3/%4").arg(q.value(0).toString(), q.value(1).toString(),
                                                               q.value(2).toString(), q.value(3).toString());
    return out;
}

QStringList keptAccounts(const QSqlDatabase& db)
{
    QStringList out;
    Sql q(db, QStringLiteral("SELECT FYID, AccCode, Debit, Credit FROM AccountYearTotals "
                             "WHERE Debit <> 0 OR Credit <> 0 ORDER BY 1, 2"));
    q.exec();
    while (q.next()) out << QStringLiteral("%1/%2:%3/%4").arg(q.value(0).toString(), q.value(1).toString(),
                                                               q.value(2).toString(), q.value(3).toString());
    return out;
}

QStringList recomputedStock(const QSqlDatabase& db)
{
    QStringList out;
    Sql q(db, QStringLiteral("SELECT t.FYID, UPPER(f.ItemCode), SUM(COALESCE(f.StockIn,0)), SUM(COALESCE(f.StockOut,0)), COUNT(*) "
                             "FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
                             "WHERE t.Cancel = 0 AND t.InvLedger = 0 GROUP BY t.FYID, UPPER(f.ItemCode) ORDER BY 1, 2"));
    q.exec();
    while (q.next()) out << QStringLiteral("%1/%2:%3/%4/%5").arg(q.value(0).toString(), q.value(1).toString(),
                                                                  q.value(2).toString(), q.value(3).toString(),
                                                                  q.value(4).toString());
    return out;
}

QStringList keptStock(const QSqlDatabase& db)
{
    QStringList out;
    Sql q(db, QStringLiteral("SELECT FYID, UPPER(ItemCode), StockIn, StockOut, Lines FROM ItemYearStock "
                             "WHERE Lines <> 0 OR StockIn <> 0 OR StockOut <> 0 ORDER BY 1, 2"));
    q.exec();
    while (q.next()) out << QStringLiteral("%1/%2:%3/%4/%5").arg(q.value(0).toString(), q.value(1).toString(),
                                                                  q.value(2).toString(), q.value(3).toString(),
                                                                  q.value(4).toString());
    return out;
}

namespace {

QStringList rows(const QSqlDatabase& db, const QString& sql)
{
    QStringList out;
    Sql q(db, sql);
    q.exec();
    while (q.next()) out << QStringLiteral("%1/%2/%3:%4/%5").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                                                  q.value(3).toString(), q.value(4).toString());
    return out;
}

} // namespace

QStringList recomputedDayAccounts(const QSqlDatabase& db)
{
    return rows(db, QStringLiteral("SELECT t.FYID, COALESCE(t.TranDate, ''), s.AccCode, SUM(COALESCE(s.Debit,0)), "
                                   "SUM(COALESCE(s.Credit,0)) FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                                   "WHERE t.Cancel = 0 GROUP BY 1, 2, 3 "
                                   "HAVING SUM(COALESCE(s.Debit,0)) <> 0 OR SUM(COALESCE(s.Credit,0)) <> 0 ORDER BY 1, 2, 3"));
}

QStringList keptDayAccounts(const QSqlDatabase& db)
{
    return rows(db, QStringLiteral("SELECT FYID, TranDate, AccCode, Debit, Credit FROM AccountDayTotals "
                                   "WHERE Debit <> 0 OR Credit <> 0 ORDER BY 1, 2, 3"));
}

QStringList recomputedDayStock(const QSqlDatabase& db)
{
    return rows(db, QStringLiteral("SELECT t.FYID, COALESCE(t.TranDate, ''), UPPER(f.ItemCode), SUM(COALESCE(f.StockIn,0)), "
                                   "SUM(COALESCE(f.StockOut,0)) FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
                                   "WHERE t.Cancel = 0 AND t.InvLedger = 0 GROUP BY 1, 2, 3 "
                                   "HAVING SUM(COALESCE(f.StockIn,0)) <> 0 OR SUM(COALESCE(f.StockOut,0)) <> 0 ORDER BY 1, 2, 3"));
}

QStringList keptDayStock(const QSqlDatabase& db)
{
    return rows(db, QStringLiteral("SELECT FYID, TranDate, UPPER(ItemCode), StockIn, StockOut FROM ItemDayStock "
                                   "WHERE StockIn <> 0 OR StockOut <> 0 ORDER BY 1, 2, 3"));
}

} // namespace recount
