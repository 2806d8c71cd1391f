#include "journal/AccountTotalsQuery.h"

#include "data/Dates.h"
#include "data/Sql.h"

namespace AccountTotalsQuery {

namespace {

QString statement(bool period)
{
    QString s = QStringLiteral(
        "SELECT SubTransactions.AccCode, SubTransactions.AccName, SUM(SubTransactions.Debit), SUM(SubTransactions.Credit), "
        "COALESCE(SUM(SubTransactions.Debit), 0) - COALESCE(SUM(SubTransactions.Credit), 0) AS balance "
        "FROM Transactions INNER JOIN SubTransactions ON Transactions.TranNo = SubTransactions.TranNo "
        "WHERE Transactions.Cancel = 0");
    // Every year's documents that stand, as every ledger and balance reads
    // them: a cancelled document's lines stay stored but count nowhere.
    if (period) s += QStringLiteral(" AND Transactions.TranDate >= :from AND Transactions.TranDate <= :to");
    // One row per account and stored name, names compared without regard to
    // case; the rows come in the grouping's order, as a grouping gives them.
    s += QStringLiteral(" GROUP BY SubTransactions.AccCode, SubTransactions.AccName COLLATE NOCASE "
                        "ORDER BY SubTransactions.AccCode, SubTransactions.AccName COLLATE NOCASE");
    return s;
}

} // namespace

QString statementText(const Period& period)
{
    QString s = statement(period.has_value());
    if (period) {
        s.replace(QStringLiteral(":from"), u'\'' + Dates::toSql(period->first) + u'\'');
        s.replace(QStringLiteral(":to"), u'\'' + Dates::toSql(period->second) + u'\'');
    }
    return s;
}

QList<Row> read(const QSqlDatabase& db, const Period& period)
{
    Sql q(db, statement(period.has_value()));
    if (period) q.bind(QStringLiteral(":from"), period->first).bind(QStringLiteral(":to"), period->second);
    q.exec();
    QList<Row> rows;
    while (q.next()) {
        Row r;
        r.accCode = q.value(0).toLongLong();
        r.accName = q.value(1).toString();
        r.debit = Amount::fromVariant(q.value(2));
        r.credit = Amount::fromVariant(q.value(3));
        r.balance = Amount::fromVariant(q.value(4));
        rows.append(std::move(r));
    }
    return rows;
}

} // namespace AccountTotalsQuery
