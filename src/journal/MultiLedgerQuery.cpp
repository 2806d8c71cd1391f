#include "journal/MultiLedgerQuery.h"

#include "data/Dates.h"
#include "data/Sql.h"
#include "journal/LedgerQuery.h"

#include <QHash>

namespace MultiLedgerQuery {

namespace {

// The condition on AccLevel3 (alias a) of a selection, with its values.
QString accountCondition(const Selection& s)
{
    switch (s.kind) {
    case Selection::Kind::All: return QStringLiteral("1 = 1");
    case Selection::Kind::MainType: return QStringLiteral("a.Level1ID = :type");
    case Selection::Kind::SubType: return QStringLiteral("a.Level2ID = :level2");
    case Selection::Kind::Range: return QStringLiteral("a.AccCode >= :from AND a.AccCode <= :to");
    }
    return QStringLiteral("1 = 0");
}

void bindSelection(Sql& q, const Selection& s)
{
    switch (s.kind) {
    case Selection::Kind::All: break;
    case Selection::Kind::MainType: q.bind(QStringLiteral(":type"), s.typeId); break;
    case Selection::Kind::SubType: q.bind(QStringLiteral(":level2"), s.level2Id); break;
    case Selection::Kind::Range:
        q.bind(QStringLiteral(":from"), s.from);
        q.bind(QStringLiteral(":to"), s.to);
        break;
    }
}

} // namespace

QList<Account> read(const QSqlDatabase& db, int fyid, const Selection& selection, std::optional<std::pair<QDate, QDate>> period)
{
    const QString where = accountCondition(selection);
    QList<Account> accounts;
    QHash<qint64, qsizetype> index;
    {
        Sql q(db, QStringLiteral("SELECT a.AccCode, a.AccName FROM AccLevel3 a WHERE %1 ORDER BY a.AccCode").arg(where));
        bindSelection(q, selection);
        q.exec();
        while (q.next()) {
            Account a;
            a.accCode = q.value(0).toLongLong();
            a.accountName = q.value(1).toString();
            a.opStatus = LedgerQuery::side(Amount());
            index.insert(a.accCode, accounts.size());
            accounts.append(std::move(a));
        }
    }
    if (accounts.isEmpty()) return accounts;

    // The balance brought forward: every earlier line of the year, the
    // opening balances (dated before the year) included.
    if (period) {
        Sql q(db, QStringLiteral("SELECT s.AccCode, COALESCE(SUM(COALESCE(s.Debit, 0)), 0) - COALESCE(SUM(COALESCE(s.Credit, 0)), 0) "
                                 "FROM Transactions t INNER JOIN SubTransactions s ON t.TranNo = s.TranNo "
                                 "WHERE t.TranDate < :start AND t.FYID = :fyid AND t.Cancel = 0 "
                                 "AND s.AccCode IN (SELECT a.AccCode FROM AccLevel3 a WHERE %1) GROUP BY s.AccCode")
                      .arg(where));
        q.bind(QStringLiteral(":start"), period->first).bind(QStringLiteral(":fyid"), fyid);
        bindSelection(q, selection);
        q.exec();
        while (q.next()) {
            const auto at = index.constFind(q.value(0).toLongLong());
            if (at == index.constEnd()) continue;
            const Amount diff = Amount::fromVariant(q.value(1));
            Account& a = accounts[*at];
            a.opBalance = diff.abs();
            a.opStatus = LedgerQuery::side(diff);
        }
    }

    QHash<int, QString> shortNames;
    {
        Sql t(db, QStringLiteral("SELECT TranType, short FROM TranType"));
        t.exec();
        while (t.next()) shortNames.insert(t.value(0).toInt(), t.value(1).toString());
    }

    QString text = QStringLiteral(
        "SELECT s.AccCode, t.TranNo, t.TranDate, t.TranType, t.DocNo, s.\"Desc\", s.Debit, s.Credit, s.Balance, s.Status, s.Serial "
        "FROM Transactions t INNER JOIN SubTransactions s ON t.TranNo = s.TranNo "
        "WHERE (s.Debit <> 0 OR s.Credit <> 0) AND t.FYID = :fyid AND t.Cancel = 0 "
        "AND s.AccCode IN (SELECT a.AccCode FROM AccLevel3 a WHERE %1)");
    if (period) text += QStringLiteral(" AND t.TranDate >= :start AND t.TranDate <= :end");
    text += QStringLiteral(" ORDER BY s.AccCode, t.TranDate, s.Serial");
    Sql q(db, text.arg(where));
    q.bind(QStringLiteral(":fyid"), fyid);
    if (period) q.bind(QStringLiteral(":start"), period->first).bind(QStringLiteral(":end"), period->second);
    bindSelection(q, selection);
    q.exec();
    while (q.next()) {
        const auto at = index.constFind(q.value(0).toLongLong());
        if (at == index.constEnd()) continue;
        Line l;
        l.tranNo = q.value(1).toLongLong();
        l.tranDate = Dates::fromSql(q.value(2).toString());
        l.tranRefShort = shortNames.value(q.value(3).toInt()) + u' ' + q.value(4).toString();
        l.desc = q.value(5).toString();
        if (!q.value(6).isNull()) l.debit = Amount::fromVariant(q.value(6));
        if (!q.value(7).isNull()) l.credit = Amount::fromVariant(q.value(7));
        if (!q.value(8).isNull()) l.balance = Amount::fromVariant(q.value(8));
        l.status = q.value(9).toString();
        l.serial = q.value(10).toLongLong();
        accounts[*at].lines.append(std::move(l));
    }

    // The closing balance: the stored one of the last line printed. Lines
    // with both amounts zero never print and hold no balance of their own,
    // so they do not decide it.
    for (Account& a : accounts) {
        const Line* last = a.lines.isEmpty() ? nullptr : &a.lines.last();
        if (last && last->balance) {
            a.clBalance = *last->balance;
            a.clStatus = last->status;
        } else {
            a.clBalance = a.opBalance;
            a.clStatus = a.opStatus;
        }
    }
    return accounts;
}

} // namespace MultiLedgerQuery
