#include "statements/AccountBalancesQuery.h"

#include "data/Codes.h"
#include "data/Sql.h"

#include <QHash>

namespace AccountBalancesQuery {

namespace {

struct Sums {
    Amount debit;
    Amount credit;
};

// The condition on the accounts (AccLevel3 a, Employees e); every value is
// bound by bindSelection.
QString selectionClause(const Selection& s)
{
    QString where;
    switch (s.kind) {
    case Selection::Kind::All: where = QStringLiteral("a.Level1ID > 0"); break;
    case Selection::Kind::MainType: where = QStringLiteral("a.Level1ID = :id"); break;
    case Selection::Kind::SubType: where = QStringLiteral("a.Level2ID = :id"); break;
    case Selection::Kind::Range: where = QStringLiteral("a.AccCode >= :from AND a.AccCode <= :to"); break;
    case Selection::Kind::Types: {
        QStringList marks;
        for (int i = 0; i < s.types.size(); ++i) marks << QStringLiteral(":type%1").arg(i);
        where = marks.isEmpty() ? QStringLiteral("0 = 1") : QStringLiteral("a.Level1ID IN (%1)").arg(marks.join(QStringLiteral(", ")));
        break;
    }
    }
    if (s.empId) where += QStringLiteral(" AND a.EmpID = :emp");
    if (s.department) where += QStringLiteral(" AND e.Department = :dept COLLATE NOCASE");
    if (s.sectorId) where += QStringLiteral(" AND a.SectorID = :sector");
    if (s.region1Id) where += QStringLiteral(" AND a.Region1ID = :region1");
    if (s.region2Id) where += QStringLiteral(" AND a.Region2ID = :region2");
    return where;
}

void bindSelection(Sql& q, const Selection& s)
{
    switch (s.kind) {
    case Selection::Kind::All: break;
    case Selection::Kind::MainType:
    case Selection::Kind::SubType: q.bind(QStringLiteral(":id"), s.id); break;
    case Selection::Kind::Range: q.bind(QStringLiteral(":from"), s.from).bind(QStringLiteral(":to"), s.to); break;
    case Selection::Kind::Types:
        for (int i = 0; i < s.types.size(); ++i) q.bind(QStringLiteral(":type%1").arg(i), s.types.at(i));
        break;
    }
    if (s.empId) q.bind(QStringLiteral(":emp"), *s.empId);
    if (s.department) q.bind(QStringLiteral(":dept"), *s.department);
    if (s.sectorId) q.bind(QStringLiteral(":sector"), *s.sectorId);
    if (s.region1Id) q.bind(QStringLiteral(":region1"), *s.region1Id);
    if (s.region2Id) q.bind(QStringLiteral(":region2"), *s.region2Id);
}

} // namespace

QString side(Amount balance) { return balance.isNegative() ? QStringLiteral("Credit") : QStringLiteral("Debit"); }

QList<AccountBalance> read(const QSqlDatabase& db, int fyid, const QDate& from, const QDate& to, const Selection& selection,
                           RowRule rule, const std::optional<ClosingStockPosting::Pair>& closing)
{
    // Sums per account of the days before the first day (the opening
    // balance) and up to the last day (the closing balance). With a pair of
    // its own, the statement reads the stored pair's lines off in the same
    // statement (so from the same state of the file) and adds its own.
    const auto sums = [&](const QString& compare, const QDate& date) {
        QHash<qint64, Sums> out;
        QString text = QStringLiteral("SELECT AccCode, SUM(Debit) AS Dr, SUM(Credit) AS Cr FROM AccountDayTotals "
                                      "WHERE FYID = :fyid AND TranDate ") + compare + QStringLiteral(" :date GROUP BY AccCode");
        if (closing) {
            text += QStringLiteral(" UNION ALL ")
                    + ClosingStockPosting::storedLines(QStringLiteral(" AND t.TranDate ") + compare + QStringLiteral(" :date"));
        }
        Sql q(db, text);
        q.bind(QStringLiteral(":fyid"), fyid).bind(QStringLiteral(":date"), date).exec();
        while (q.next()) {
            Sums& s = out[q.integer(QStringLiteral("AccCode"))];
            s.debit += q.amount(QStringLiteral("Dr"));
            s.credit += q.amount(QStringLiteral("Cr"));
        }
        const bool counts = compare == u"<" ? closing && closing->date < date : closing && closing->date <= date;
        if (counts) {
            out[AccClosingStock].debit += closing->amount;
            out[AccClosingInventory].credit += closing->amount;
        }
        return out;
    };
    const QHash<qint64, Sums> before = sums(QStringLiteral("<"), from);
    const QHash<qint64, Sums> upTo = sums(QStringLiteral("<="), to);

    Sql q(db, QStringLiteral("SELECT a.AccCode, a.AccName, a.Level1ID, a.Level2ID, a.EmpID, e.Department, a.SectorID, "
                             "a.Region1ID, a.Region2ID FROM AccLevel3 a LEFT JOIN Employees e ON e.EmpID = a.EmpID WHERE ")
                  + selectionClause(selection) + QStringLiteral(" ORDER BY a.AccCode"));
    bindSelection(q, selection);
    q.exec();
    QList<AccountBalance> out;
    while (q.next()) {
        AccountBalance b;
        b.code = q.integer(QStringLiteral("AccCode"));
        b.name = q.text(QStringLiteral("AccName"));
        b.level1 = q.integer(QStringLiteral("Level1ID"));
        b.level2 = q.integer(QStringLiteral("Level2ID"));
        b.empId = q.integer(QStringLiteral("EmpID"));
        b.department = q.text(QStringLiteral("Department"));
        b.sectorId = q.integer(QStringLiteral("SectorID"));
        b.region1Id = q.integer(QStringLiteral("Region1ID"));
        b.region2Id = q.integer(QStringLiteral("Region2ID"));
        const Sums o = before.value(b.code);
        const Sums c = upTo.value(b.code);
        b.openingDebit = o.debit;
        b.openingCredit = o.credit;
        b.closingDebit = c.debit;
        b.closingCredit = c.credit;
        if (rule == RowRule::ClosingNotZero && b.CDiff().isZero()) continue;
        out.append(b);
    }
    return out;
}

} // namespace AccountBalancesQuery
