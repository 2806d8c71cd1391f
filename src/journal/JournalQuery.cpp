#include "journal/JournalQuery.h"

#include "data/Dates.h"
#include "data/Sql.h"

namespace JournalQuery {

Journal read(const QSqlDatabase& db, int fyid, const QDate& from, const QDate& to)
{
    Sql q(db, QStringLiteral(
                  "SELECT t.TranNo, t.TranDate, t.TranType, COALESCE(tt.Name, '') || ' No. ' || t.DocNo AS TranRefLong, "
                  "COALESCE(tt.short, '') || ' ' || t.DocNo AS TranRefShort, s.AccCode, s.AccName, s.\"Desc\", s.Debit, s.Credit, "
                  "t.FYID, t.Cancel "
                  "FROM TranType tt INNER JOIN (Transactions t INNER JOIN SubTransactions s ON t.TranNo = s.TranNo) "
                  "ON tt.TranType = t.TranType "
                  "WHERE t.TranDate >= :from AND t.TranDate <= :to AND (s.Debit <> 0 OR s.Credit <> 0) AND t.FYID = :fyid "
                  "ORDER BY t.TranDate, TranRefShort COLLATE NOCASE, s.Debit IS NULL, s.Debit DESC, s.Credit IS NULL, s.Credit DESC, "
                  "s.Serial"));
    q.bind(QStringLiteral(":from"), from).bind(QStringLiteral(":to"), to).bind(QStringLiteral(":fyid"), fyid).exec();
    Journal j;
    while (q.next()) {
        Row r;
        r.tranNo = q.value(0).toLongLong();
        r.tranDate = Dates::fromSql(q.value(1).toString());
        r.tranType = q.value(2).toInt();
        r.tranRefLong = q.value(3).toString();
        r.tranRefShort = q.value(4).toString();
        r.accCode = q.value(5).toLongLong();
        r.accName = q.value(6).toString();
        r.desc = q.value(7).toString();
        if (!q.value(8).isNull()) r.debit = Amount::fromVariant(q.value(8));
        if (!q.value(9).isNull()) r.credit = Amount::fromVariant(q.value(9));
        r.fyid = q.value(10).toInt();
        r.cancel = q.value(11).toInt() != 0;
        j.debits += r.debit.value_or(Amount());
        j.credits += r.credit.value_or(Amount());
        j.rows.append(std::move(r));
    }
    return j;
}

} // namespace JournalQuery
