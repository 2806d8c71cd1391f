#include "production/JobLedgerQuery.h"

#include "data/Columns.h"
#include "data/Sql.h"

namespace JobLedgerQuery {

JobLedger read(const QSqlDatabase& db, int fyid, qint64 jobId)
{
    Sql q(db, QStringLiteral(
                  "SELECT t.TranNo, t.TranDate, COALESCE(tt.Name, '') || ' No. ' || CAST(t.DocNo AS TEXT), "
                  "COALESCE(tt.short, '') || ' ' || CAST(t.DocNo AS TEXT), a.AccCode, a.AccName, s.\"Desc\", s.Debit, s.Credit, "
                  "t.TranType "
                  "FROM SubTransactions s "
                  "INNER JOIN Transactions t ON t.TranNo = s.TranNo "
                  "INNER JOIN TranType tt ON tt.TranType = t.TranType "
                  "INNER JOIN AccLevel3 a ON a.AccCode = s.AccCode "
                  "INNER JOIN AccLevel1 m ON m.TypeID = a.Level1ID "
                  "WHERE (s.Debit <> 0 OR s.Credit <> 0) AND t.%1 = :job AND m.NatureID >= 40 AND t.FYID = :fyid "
                  "AND t.Cancel = 0 "
                  "ORDER BY t.TranDate, s.Serial")
                  .arg(Columns::JobFrom));
    q.bind(QStringLiteral(":job"), jobId).bind(QStringLiteral(":fyid"), fyid).exec();
    JobLedger l;
    while (q.next()) {
        JobLedgerRow r;
        r.tranNo = q.value(0).toLongLong();
        r.tranDate = q.date(QStringLiteral("TranDate"));
        r.tranRefLong = q.value(2).toString();
        r.tranRefShort = q.value(3).toString();
        r.accCode = q.value(4).toLongLong();
        r.accName = q.value(5).toString();
        r.desc = q.value(6).toString();
        if (!q.value(7).isNull()) r.debit = Amount::fromVariant(q.value(7));
        if (!q.value(8).isNull()) r.credit = Amount::fromVariant(q.value(8));
        r.tranType = q.value(9).toInt();
        const Amount d = r.debit.value_or(Amount());
        const Amount c = r.credit.value_or(Amount());
        l.balance += c - d;
        r.balance = l.balance;
        l.debits += d;
        l.credits += c;
        l.rows.append(std::move(r));
    }
    l.TotalDr = l.debits.format(u"0.00;(0.00)");
    l.TotalCr = l.credits.format(u"0.00;(0.00)");
    l.Balance = l.balance.format(u"0.00;(0.00)");
    return l;
}

} // namespace JobLedgerQuery
