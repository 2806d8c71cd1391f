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
    // Sums per account of the days before the first day (the opening
    // balance) and up to the last day (the closing balance).
    const auto sums = [&](const QString& compare, const QDate& date) {
        QHash<qint64, Sums> out;
        Sql q(db, QStringLiteral("SELECT AccCode, SUM(Debit) AS Dr, SUM(Credit) AS Cr FROM AccountDayTotals "
                                 "WHERE FYID = :fyid AND TranDate ") + compare + QStringLiteral(" :date GROUP BY AccCode"));
        q.bind(QStringLiteral(":fyid"), fyid).bind(QStringLiteral(":date"), date).exec();
        while (q.next()) out.insert(q.integer(QStringLiteral("AccCode")), {q.amount(QStringLiteral("Dr")), q.amount(QStringLiteral("Cr"))});
        return out;
    };
    const QHash<qint64, Sums> before = sums(QStringLiteral("<"), from);
    const QHash<qint64, Sums> upTo = sums(QStringLiteral("<="), to);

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
        const Sums o = before.value(b.code);
        const Sums c = upTo.value(b.code);
        b.openingDebit = o.debit;
        b.openingCredit = o.credit;
        b.closingDebit = c.debit;
        b.closingCredit = c.credit;
        out.append(b);
    }
    return out;
}

} // namespace AccountBalancesQuery
