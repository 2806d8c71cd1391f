#include "statements/StatementBalances.h"

#include "data/Codes.h"
#include "data/Sql.h"

namespace StatementBalances {

QList<TypeBalance> read(const QSqlDatabase& db, int fyid, const std::optional<QDate>& from, const std::optional<QDate>& to,
                        const std::optional<ClosingStockPosting::Pair>& closing)
{
    // The totals per account and day (kept by the database over the year's
    // documents that are not cancelled) give the same sums as the lines.
    // With a pair of its own, the statement reads the stored closing entry
    // off in the same statement and adds its own pair (bound amounts).
    const auto dates = [&](const QString& column) {
        QString text;
        if (from) text += QStringLiteral(" AND %1 >= :from").arg(column);
        if (to) text += QStringLiteral(" AND %1 <= :to").arg(column);
        return text;
    };
    const bool ownPair = closing && (!from || closing->date >= *from) && (!to || closing->date <= *to);
    QString lines = QStringLiteral("SELECT d.AccCode AS AccCode, d.Debit AS Dr, d.Credit AS Cr FROM AccountDayTotals d "
                                   "WHERE d.FYID = :fyid") + dates(QStringLiteral("d.TranDate"));
    if (closing) lines += QStringLiteral(" UNION ALL ") + ClosingStockPosting::storedLines(dates(QStringLiteral("t.TranDate")));
    if (ownPair) {
        lines += QStringLiteral(" UNION ALL SELECT :stockAcc, :pair, 0 UNION ALL SELECT :inventoryAcc, 0, :pair");
    }
    Sql q(db, QStringLiteral("SELECT l.TypeID, l.NatureID, l.Type, n.FSID, COALESCE(b.Dif, 0) AS Dif "
                             "FROM FSNature n INNER JOIN AccLevel1 l ON n.NatureID = l.NatureID "
                             "LEFT JOIN (SELECT a.Level1ID, SUM(x.Cr) - SUM(x.Dr) AS Dif FROM (")
                  + lines
                  + QStringLiteral(") AS x INNER JOIN AccLevel3 a ON a.AccCode = x.AccCode "
                                   "GROUP BY a.Level1ID) b ON b.Level1ID = l.TypeID ORDER BY l.TypeID"));
    q.bind(QStringLiteral(":fyid"), fyid);
    if (from) q.bind(QStringLiteral(":from"), *from);
    if (to) q.bind(QStringLiteral(":to"), *to);
    if (ownPair) {
        q.bind(QStringLiteral(":stockAcc"), qint64(AccClosingStock))
            .bind(QStringLiteral(":inventoryAcc"), qint64(AccClosingInventory))
            .bind(QStringLiteral(":pair"), closing->amount);
    }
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
