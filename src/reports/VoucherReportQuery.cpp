#include "reports/VoucherReportQuery.h"

#include "data/Dates.h"
#include "data/Sql.h"

namespace VoucherReportQuery {

ReportData vouchers(const QSqlDatabase& db, int fyid, const ReportSide& side, const FilterValues& filters)
{
    FilterClauses::Columns columns;
    columns.party = QStringLiteral("t.PartyCode");
    columns.typeAsCodeRange = true;
    const FilterClauses clauses(side, filters, columns);
    Sql q(db, QStringLiteral("SELECT t.TranNo, t.DocNo, t.TranDate, t.Nature, COALESCE(y.short, '') || ' ' || t.DocNo AS TranRefShort, "
                             "t.PartyCode, t.PartyCode2, t.EmpID, COALESCE(t.Text1, '') AS Text1, COALESCE(t.Text2, '') AS Text2, "
                             "COALESCE(t.D1, '') AS D1, t.D1Date, t.Text4, t.\"Desc\", t.TranType, t.Received, t.Carriage, t.Tax1, t.Tax2, "
                             "t.AdditionalTax, t.Discount, t.TrAmount, t.FYID, COALESCE(e.EmpName, '') AS EmpName "
                             "FROM Transactions t INNER JOIN TranType y ON y.TranType = t.TranType "
                             "LEFT JOIN Employees e ON e.EmpID = t.EmpID "
                             "WHERE (t.TranType = :bank OR t.TranType = :cash) AND t.Cancel = 0 AND t.FYID = :fyid")
                  + clauses.text() + QStringLiteral(" ORDER BY t.DocNo, t.TranType, t.TranNo"));
    q.bind(QStringLiteral(":bank"), side.voucherTypes.value(0)).bind(QStringLiteral(":cash"), side.voucherTypes.value(1)).bind(QStringLiteral(":fyid"), fyid);
    clauses.bind(q);
    q.exec();
    ReportData rows = ReportRows::read(q, {QStringLiteral("Received"), QStringLiteral("Carriage"), QStringLiteral("Tax1"), QStringLiteral("Tax2"),
                                           QStringLiteral("AdditionalTax"), QStringLiteral("Discount"), QStringLiteral("TrAmount")});
    for (ReportRow& r : rows) {
        r.set(QStringLiteral("TranDate"), Dates::fromSql(r.value(QStringLiteral("TranDate"))));
        r.set(QStringLiteral("D1Date"), Dates::fromSql(r.value(QStringLiteral("D1Date"))));
    }
    return rows;
}

} // namespace VoucherReportQuery
