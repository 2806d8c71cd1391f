#include "journal/LedgerQuery.h"

#include "data/Dates.h"
#include "data/Sql.h"

#include <QHash>

#include <algorithm>

namespace LedgerQuery {

namespace {

const QString Format = QStringLiteral("0.00;(0.00)");

} // namespace

QString side(Amount balance) { return balance >= Amount() ? QStringLiteral("Debit") : QStringLiteral("Credit"); }

Ledger read(const QSqlDatabase& db, int fyid, qint64 accCode, std::optional<std::pair<QDate, QDate>> period)
{
    Ledger l;
    l.accCode = accCode;
    l.period = period.has_value();
    Amount balance;
    if (period) {
        l.from = period->first;
        l.to = period->second;
        // Every earlier line of the year, the opening balances included
        // (they are dated before the year's first day).
        Sql b(db, QStringLiteral("SELECT COUNT(*), COALESCE(SUM(COALESCE(s.Debit, 0)), 0) - COALESCE(SUM(COALESCE(s.Credit, 0)), 0) "
                                 "FROM Transactions t INNER JOIN SubTransactions s ON t.TranNo = s.TranNo "
                                 "WHERE s.AccCode = :acc AND t.TranDate < :from AND t.Cancel = 0 AND t.FYID = :fyid"));
        b.bind(QStringLiteral(":acc"), accCode).bind(QStringLiteral(":from"), l.from).bind(QStringLiteral(":fyid"), fyid).exec();
        if (b.next() && b.value(0).toLongLong() > 0) {
            balance = Amount::fromVariant(b.value(1));
            l.OBLbl1 = QStringLiteral("Balance Brought Forward  ");
            l.OBLbl2 = balance.abs().format(u"0.00");
            l.OBLbl3 = side(balance);
        }
    }

    // The names of the document types, for the references.
    QHash<int, std::pair<QString, QString>> types;
    {
        Sql t(db, QStringLiteral("SELECT TranType, Name, short FROM TranType"));
        t.exec();
        while (t.next()) types.insert(t.value(0).toInt(), {t.value(1).toString(), t.value(2).toString()});
    }

    // The lines are read as they come and ordered here, by date and within a
    // date by Serial: cheaper than a sort inside the query on a large ledger.
    QString text = QStringLiteral(
        "SELECT t.TranNo, t.TranDate, t.TranType, t.D1, t.DocNo, s.\"Desc\", s.Debit, s.Credit, s.Serial "
        "FROM SubTransactions s INNER JOIN Transactions t ON t.TranNo = s.TranNo "
        "WHERE s.AccCode = :acc AND (s.Debit <> 0 OR s.Credit <> 0) AND t.FYID = :fyid AND t.Cancel = 0");
    if (period) text += QStringLiteral(" AND t.TranDate >= :from AND t.TranDate <= :to");
    Sql q(db, text);
    q.bind(QStringLiteral(":acc"), accCode).bind(QStringLiteral(":fyid"), fyid);
    if (period) q.bind(QStringLiteral(":from"), l.from).bind(QStringLiteral(":to"), l.to);
    q.exec();
    QHash<QString, QDate> dates;
    while (q.next()) {
        LedgerRow r;
        r.tranNo = q.value(0).toLongLong();
        const QString day = q.value(1).toString();
        auto known = dates.constFind(day);
        if (known == dates.constEnd()) known = dates.insert(day, Dates::fromSql(day));
        r.tranDate = *known;
        r.tranType = q.value(2).toInt();
        r.d1 = q.value(3).toString();
        const QString docNo = q.value(4).toString();
        const std::pair<QString, QString>& type = types[r.tranType];
        r.tranRefLong = type.first + QStringLiteral(" No. ") + docNo;
        r.tranRefShort = type.second + u' ' + docNo;
        r.accCode = accCode;
        r.desc = q.value(5).toString();
        const QVariant dr = q.value(6);
        const QVariant cr = q.value(7);
        if (!dr.isNull()) r.debit = Amount::fromVariant(dr);
        if (!cr.isNull()) r.credit = Amount::fromVariant(cr);
        r.serial = q.value(8).toLongLong();
        l.rows.append(std::move(r));
    }
    std::sort(l.rows.begin(), l.rows.end(), [](const LedgerRow& a, const LedgerRow& b) {
        if (a.tranDate != b.tranDate) return a.tranDate < b.tranDate;
        return a.serial < b.serial;
    });
    for (LedgerRow& r : l.rows) {
        const Amount d = r.debit.value_or(Amount());
        const Amount c = r.credit.value_or(Amount());
        balance += d - c;
        r.balance = balance.abs();
        r.status = side(balance);
        l.debits += d;
        l.credits += c;
    }
    l.closing = balance;
    l.TotalDr = l.debits.format(Format);
    l.TotalCr = l.credits.format(Format);
    l.Balance = balance.abs().format(Format);
    l.Status = l.rows.isEmpty() ? QString() : l.rows.last().status;
    return l;
}

} // namespace LedgerQuery
