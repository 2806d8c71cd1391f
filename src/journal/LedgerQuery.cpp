#include "journal/LedgerQuery.h"

#include "data/Columns.h"
#include "data/Dates.h"
#include "data/Sql.h"

#include <QHash>
#include <QStringBuilder>

#include <algorithm>
#include <iterator>

namespace LedgerQuery {

namespace {

const QString Format = QStringLiteral("0.00;(0.00)");

// Writes a type's words followed by the document's number ("JV " and 12
// make "JV 12") into a line's reference. A reference that was read before
// and is not shared keeps its memory, so reading a ledger again writes its
// two references for each line without allocating.
void writeReference(QString& into, const QString& words, const QVariant& docNo)
{
    if (docNo.typeId() != QMetaType::LongLong) {
        into = words % docNo.toString();
        return;
    }
    const qint64 n = docNo.toLongLong();
    quint64 rest = n < 0 ? 0 - quint64(n) : quint64(n);
    char16_t digits[24];
    qsizetype at = std::size(digits);
    do {
        digits[--at] = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (n < 0) digits[--at] = u'-';
    const QStringView number(digits + at, std::size(digits) - at);
    into.resize(0);
    into.reserve(words.size() + number.size());
    into.append(words).append(number);
}

} // namespace

QString side(Amount balance) { return balance >= Amount() ? QStringLiteral("Debit") : QStringLiteral("Credit"); }

Ledger read(const QSqlDatabase& db, int fyid, qint64 accCode, std::optional<std::pair<QDate, QDate>> period)
{
    Ledger l;
    read(l, db, fyid, accCode, period);
    return l;
}

void read(Ledger& l, const QSqlDatabase& db, int fyid, qint64 accCode, std::optional<std::pair<QDate, QDate>> period)
{
    l.accCode = accCode;
    l.period = period.has_value();
    l.from = period ? period->first : QDate();
    l.to = period ? period->second : QDate();
    l.OBLbl1.clear();
    l.OBLbl2.clear();
    l.OBLbl3.clear();
    l.debits = Amount();
    l.credits = Amount();
    Amount balance;
    if (period) {
        // Every earlier line of the year, the opening balances included
        // (they are dated before the year's first day).
        Sql b(db, QStringLiteral("SELECT COUNT(*), COALESCE(SUM(COALESCE(s.Debit, 0)), 0) - COALESCE(SUM(COALESCE(s.Credit, 0)), 0) "
                                 "FROM Transactions t INNER JOIN SubTransactions s ON t.TranNo = s.TranNo "
                                 "WHERE s.AccCode = :acc AND t.TranDate < :from AND t.Cancel = 0 AND t.FYID = :fyid"));
        b.bind(QStringLiteral(":acc"), accCode).bind(QStringLiteral(":from"), l.from).bind(QStringLiteral(":fyid"), fyid).exec();
        if (b.next() && b.value(0).toLongLong() > 0) {
            balance = Amount::fromVariant(b.value(1));
            l.OBLbl1 = BroughtForward;
            l.OBLbl2 = balance.abs().format(u"0.00");
            l.OBLbl3 = side(balance);
        }
    }

    // The leading words of each document type's references ("General
    // Journal No. ", "JV "), built once rather than once per line. A type
    // missing from TranType gets the words of an empty name.
    struct Prefixes {
        QString refLong;
        QString refShort;
    };
    const auto prefixes = [](const QString& name, const QString& shortName) {
        return Prefixes{name + QStringLiteral(" No. "), shortName + u' '};
    };
    QHash<int, Prefixes> types;
    {
        Sql t(db, QStringLiteral("SELECT TranType, Name, short FROM TranType"));
        t.exec();
        while (t.next()) types.insert(t.value(0).toInt(), prefixes(t.value(1).toString(), t.value(2).toString()));
    }
    const Prefixes unknownType = prefixes(QString(), QString());

    // The lines are read as they come and ordered here, by date and within a
    // date by Serial: cheaper than a sort inside the query on a large ledger.
    QString text = QStringLiteral(
        "SELECT t.TranNo, t.TranDate, t.TranType, t.%1, t.DocNo, s.\"Desc\", s.Debit, s.Credit, s.Serial "
        "FROM SubTransactions s INNER JOIN Transactions t ON t.TranNo = s.TranNo "
        "WHERE s.AccCode = :acc AND (s.Debit <> 0 OR s.Credit <> 0) AND t.FYID = :fyid AND t.Cancel = 0")
        .arg(Columns::Generic::D1);
    if (period) text += QStringLiteral(" AND t.TranDate >= :from AND t.TranDate <= :to");
    Sql q(db, text);
    q.bind(QStringLiteral(":acc"), accCode).bind(QStringLiteral(":fyid"), fyid);
    if (period) q.bind(QStringLiteral(":from"), l.from).bind(QStringLiteral(":to"), l.to);
    q.exec();
    // Lines mostly come in the order they were entered, which is usually the
    // ledger's order already: the running balance is kept as they are read,
    // and worked out again after a sort only when one came out of order.
    const auto before = [](const LedgerRow& a, const LedgerRow& b) {
        if (a.tranDate != b.tranDate) return a.tranDate < b.tranDate;
        return a.serial < b.serial;
    };
    const auto addUp = [&](LedgerRow& r) {
        const Amount d = r.debit.value_or(Amount());
        const Amount c = r.credit.value_or(Amount());
        balance += d - c;
        r.balance = balance.abs();
        r.status = side(balance);
        l.debits += d;
        l.credits += c;
    };
    const Amount broughtForward = balance;
    bool ordered = true;
    // Lines of one day follow each other, so the last day read is usually
    // the next line's day too.
    QString lastDay;
    QDate lastDate;
    // The rows already in the ledger are written over, field by field, and
    // the ones left over dropped at the end: a ledger read again keeps its
    // list and reuses the memory of its texts instead of taking fresh memory
    // for every line.
    qsizetype used = 0;
    while (q.next()) {
        LedgerRow& r = used < l.rows.size() ? l.rows[used] : l.rows.emplaceBack();
        ++used;
        r.tranNo = q.value(0).toLongLong();
        const QString day = q.value(1).toString();
        if (day != lastDay) {
            lastDate = Dates::fromSql(day);
            lastDay = day;
        }
        r.tranDate = lastDate;
        r.tranType = q.value(2).toInt();
        r.d1 = q.value(3).toString();
        const QVariant docNo = q.value(4);
        const auto type = types.constFind(r.tranType);
        const Prefixes& words = type == types.constEnd() ? unknownType : *type;
        writeReference(r.tranRefLong, words.refLong, docNo);
        writeReference(r.tranRefShort, words.refShort, docNo);
        r.accCode = accCode;
        r.desc = q.value(5).toString();
        const QVariant dr = q.value(6);
        const QVariant cr = q.value(7);
        r.debit = dr.isNull() ? std::nullopt : std::optional(Amount::fromVariant(dr));
        r.credit = cr.isNull() ? std::nullopt : std::optional(Amount::fromVariant(cr));
        r.serial = q.value(8).toLongLong();
        if (ordered) {
            if (used > 1 && !before(l.rows[used - 2], r)) ordered = false;
            else addUp(r);
        }
    }
    l.rows.resize(used);
    if (!ordered) {
        std::sort(l.rows.begin(), l.rows.end(), before);
        balance = broughtForward;
        l.debits = Amount();
        l.credits = Amount();
        for (LedgerRow& r : l.rows) addUp(r);
    }
    l.closing = balance;
    l.TotalDr = l.debits.format(Format);
    l.TotalCr = l.credits.format(Format);
    l.Balance = balance.abs().format(Format);
    l.Status = l.rows.isEmpty() ? QString() : l.rows.last().status;
}

} // namespace LedgerQuery
