#include "statements/StatementBalances.h"

#include "data/Codes.h"
#include "data/Sql.h"

namespace StatementBalances {

QList<TypeBalance> read(const QSqlDatabase& db, int fyid, const std::optional<QDate>& from, const std::optional<QDate>& to)
{
    // The totals per account and day (kept by the database over the year's
    // documents that are not cancelled) give the same sums as the lines.
    QString dates;
    if (from) dates += QStringLiteral(" AND d.TranDate >= :from");
    if (to) dates += QStringLiteral(" AND d.TranDate <= :to");
    Sql q(db, QStringLiteral("SELECT l.TypeID, l.NatureID, l.Type, n.FSID, COALESCE(b.Dif, 0) AS Dif "
                             "FROM FSNature n INNER JOIN AccLevel1 l ON n.NatureID = l.NatureID "
                             "LEFT JOIN (SELECT a.Level1ID, SUM(d.Credit) - SUM(d.Debit) AS Dif "
                             "FROM AccountDayTotals d INNER JOIN AccLevel3 a ON a.AccCode = d.AccCode "
                             "WHERE d.FYID = :fyid")
                  + dates
                  + QStringLiteral(" GROUP BY a.Level1ID) b ON b.Level1ID = l.TypeID ORDER BY l.TypeID"));
    q.bind(QStringLiteral(":fyid"), fyid);
    if (from) q.bind(QStringLiteral(":from"), *from);
    if (to) q.bind(QStringLiteral(":to"), *to);
    q.exec();
    QList<TypeBalance> out;
    while (q.next()) {
        TypeBalance b;
        b.typeId = q.integer(QStringLiteral("TypeID"));
        b.natureId = q.integer(QStringLiteral("NatureID"));
        b.fsid = int(q.integer(QStringLiteral("FSID")));
        b.type = q.text(QStringLiteral("Type"));
        b.dif = q.amount(QStringLiteral("Dif"));
        out.append(b);
    }
    return out;
}

Amount profit(const QList<TypeBalance>& balances)
{
    Amount total;
    for (const TypeBalance& b : balances) {
        if (b.fsid >= FSIncomeSection3) total += b.dif;
    }
    return total;
}

ReportData sides(const QSqlDatabase& db, const QList<int>& fsids)
{
    ReportData out;
    Sql fs(db, QStringLiteral("SELECT FSID, FSType FROM FS ORDER BY FSID"));
    fs.exec();
    while (fs.next()) {
        if (!fsids.contains(int(fs.integer(QStringLiteral("FSID"))))) continue;
        ReportRow r;
        r.set(QStringLiteral("FSID"), fs.integer(QStringLiteral("FSID")));
        r.set(QStringLiteral("FSType"), fs.text(QStringLiteral("FSType")));
        out.append(r);
    }
    Sql n(db, QStringLiteral("SELECT NatureID, AccNatureTop, FSID FROM FSNature ORDER BY NatureID"));
    n.exec();
    const ReportData natures = ReportRows::read(n);
    ReportRows::relate(out, natures, QStringLiteral("FSID"), QStringLiteral("FSID"));
    return out;
}

void placeUnderNatures(ReportData& sides, const ReportData& lines)
{
    for (ReportRow& side : sides) ReportRows::relate(side.children, lines, QStringLiteral("NatureID"), QStringLiteral("NatureID"));
}

} // namespace StatementBalances
