#include "statements/AccountBalancesQuery.h"

#include "data/Sql.h"

#include <QHash>

namespace AccountBalancesQuery {

namespace {

struct Sums {
    Amount debit;
    Amount credit;
};

QString selectionClause(const Selection& s)
{
    switch (s.kind) {
    case Selection::Kind::All: return QStringLiteral("Level1ID > 0");
    case Selection::Kind::MainType: return QStringLiteral("Level1ID = :id");
    case Selection::Kind::SubType: return QStringLiteral("Level2ID = :id");
    case Selection::Kind::Range: return QStringLiteral("AccCode >= :from AND AccCode <= :to");
    }
    return QStringLiteral("0");
}

} // namespace

QString side(Amount balance) { return balance.isNegative() ? QStringLiteral("Credit") : QStringLiteral("Debit"); }

QList<AccountBalance> read(const QSqlDatabase& db, int fyid, const QDate& from, const QDate& to, const Selection& selection)
{
    // The year's totals per account.
    QHash<qint64, Sums> year;
    {
        Sql q(db, QStringLiteral("SELECT AccCode, Debit, Credit FROM AccountYearTotals WHERE FYID = :fyid"));
        q.bind(QStringLiteral(":fyid"), fyid).exec();
        while (q.next()) year.insert(q.integer(QStringLiteral("AccCode")), {q.amount(QStringLiteral("Debit")), q.amount(QStringLiteral("Credit"))});
    }

    // The lines outside the period: before its first day (the opening
    // balance) and after its last day (taken off the year's totals).
    QHash<qint64, Sums> before;
    QHash<qint64, Sums> after;
    {
        Sql q(db, QStringLiteral(
                      "SELECT s.AccCode, "
                      "SUM(CASE WHEN t.TranDate < :from1 THEN COALESCE(s.Debit, 0) ELSE 0 END) AS BDr, "
                      "SUM(CASE WHEN t.TranDate < :from2 THEN COALESCE(s.Credit, 0) ELSE 0 END) AS BCr, "
                      "SUM(CASE WHEN t.TranDate > :to1 THEN COALESCE(s.Debit, 0) ELSE 0 END) AS ADr, "
                      "SUM(CASE WHEN t.TranDate > :to2 THEN COALESCE(s.Credit, 0) ELSE 0 END) AS ACr "
                      "FROM Transactions t INNER JOIN SubTransactions s ON s.TranNo = t.TranNo "
                      "WHERE (t.TranDate < :from3 OR t.TranDate > :to3) AND t.FYID = :fyid AND t.Cancel = 0 "
                      "GROUP BY s.AccCode"));
        for (const char* p : {":from1", ":from2", ":from3"}) q.bind(QString::fromLatin1(p), from);
        for (const char* p : {":to1", ":to2", ":to3"}) q.bind(QString::fromLatin1(p), to);
        q.bind(QStringLiteral(":fyid"), fyid).exec();
        while (q.next()) {
            const qint64 code = q.integer(QStringLiteral("AccCode"));
            before.insert(code, {q.amount(QStringLiteral("BDr")), q.amount(QStringLiteral("BCr"))});
            after.insert(code, {q.amount(QStringLiteral("ADr")), q.amount(QStringLiteral("ACr"))});
        }
    }

    Sql q(db, QStringLiteral("SELECT AccCode, AccName, Level1ID, Level2ID FROM AccLevel3 WHERE ") + selectionClause(selection)
                  + QStringLiteral(" ORDER BY AccCode"));
    if (selection.kind == Selection::Kind::Range)
        q.bind(QStringLiteral(":from"), selection.from).bind(QStringLiteral(":to"), selection.to);
    else if (selection.kind != Selection::Kind::All)
        q.bind(QStringLiteral(":id"), selection.id);
    q.exec();
    QList<AccountBalance> out;
    while (q.next()) {
        AccountBalance b;
        b.code = q.integer(QStringLiteral("AccCode"));
        b.name = q.text(QStringLiteral("AccName"));
        b.level1 = q.integer(QStringLiteral("Level1ID"));
        b.level2 = q.integer(QStringLiteral("Level2ID"));
        const Sums y = year.value(b.code);
        const Sums bf = before.value(b.code);
        const Sums af = after.value(b.code);
        b.openingDebit = bf.debit;
        b.openingCredit = bf.credit;
        b.closingDebit = y.debit - af.debit;
        b.closingCredit = y.credit - af.credit;
        out.append(b);
    }
    return out;
}

} // namespace AccountBalancesQuery
