#include "journal/RunningBalances.h"

#include "data/Amount.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "journal/LedgerQuery.h"

#include <QList>

namespace RunningBalances {

namespace {

struct Line {
    qint64 serial = 0;
    Amount balance;
    QString status;
};

} // namespace

int rebuild(const QSqlDatabase& db, int fyid)
{
    WriteTransaction tx(db);
    // Read inside the write transaction, so no other program changes a line
    // between the read and the write.
    Sql q(db, QStringLiteral("SELECT s.Serial, s.AccCode, COALESCE(s.Debit, 0), COALESCE(s.Credit, 0), s.Balance, "
                             "COALESCE(s.Status, '') "
                             "FROM Transactions t INNER JOIN SubTransactions s ON t.TranNo = s.TranNo "
                             "WHERE (s.Debit <> 0 OR s.Credit <> 0) AND t.FYID = :fyid AND t.Cancel = 0 "
                             "ORDER BY s.AccCode, t.TranDate, s.Serial"));
    q.bind(QStringLiteral(":fyid"), fyid).exec();
    QList<Line> changed;
    bool first = true;
    QVariant account;
    Amount sum;
    while (q.next()) {
        const QVariant code = q.value(1);
        // The sum restarts with every account (a line without an account is
        // an account of its own).
        if (first || code != account) sum = Amount();
        first = false;
        account = code;
        sum += Amount::fromVariant(q.value(2)) - Amount::fromVariant(q.value(3));
        const Amount balance = sum.abs();
        const QString status = LedgerQuery::side(sum);
        const QVariant stored = q.value(4);
        if (stored.isNull() || Amount::fromVariant(stored) != balance || q.value(5).toString() != status)
            changed.append({q.value(0).toLongLong(), balance, status});
    }
    Sql u(db, QStringLiteral("UPDATE SubTransactions SET Balance = :balance, Status = :status WHERE Serial = :serial"));
    for (const Line& l : std::as_const(changed))
        u.bind(QStringLiteral(":balance"), l.balance).bind(QStringLiteral(":status"), l.status).bind(QStringLiteral(":serial"), l.serial).exec();
    tx.commit();
    return int(changed.size());
}

} // namespace RunningBalances
