#include "reports/PartyActivityQuery.h"

#include "data/Columns.h"
#include "data/Sql.h"

namespace PartyActivityQuery {

ReportData parties(const QSqlDatabase& db, int fyid, const ReportSide& side, const FilterValues& filters)
{
    const bool sale = side.isSale();
    FilterClauses::Columns columns;
    columns.party = QStringLiteral("o.PartyCode");
    columns.date = QStringLiteral("o.TranDate2");
    const QString documentEmployee = QStringLiteral("t.%1").arg(Columns::Employee);
    columns.employee = sale ? QStringLiteral("a.EmpID") : documentEmployee;
    columns.typeAsCodeRange = true;
    const FilterClauses clauses(side, filters, columns);
    // The employee of a row: the customer's salesman, or the employee of
    // the vendor's document (0 when none).
    const QString emp = QStringLiteral("COALESCE(%1, 0)").arg(columns.employee);
    Sql q(db, QStringLiteral("SELECT o.PartyCode, a.AccName, %1 AS EmpID, COALESCE(e.EmpName, '') AS EmpName, "
                             "SUM(COALESCE(o.TrAmount, 0)) AS TrAmounts, SUM(COALESCE(o.\"Return\", 0)) AS Returns, "
                             "SUM(COALESCE(o.Payment, 0)) AS Payments, SUM(COALESCE(o.WHTax, 0)) AS WHTaxs, "
                             "SUM(COALESCE(o.AdvAdj, 0)) AS AdvAdjs, SUM(COALESCE(o.Discount, 0)) AS Discounts, "
                             "SUM(COALESCE(o.TotPayment, 0)) AS TotPayments, "
                             "SUM(COALESCE(o.TrAmount, 0)) - SUM(COALESCE(o.TotPayment, 0)) AS TotBalance "
                             "FROM %2 o INNER JOIN Transactions t ON t.TranNo = o.TranNo "
                             "INNER JOIN AccLevel3 a ON a.AccCode = o.PartyCode "
                             "LEFT JOIN Employees e ON e.EmpID = %1 "
                             "WHERE o.FYID = :fyid AND t.Cancel = 0 AND o.PartyCode > 0")
                  .arg(emp, side.openItemTable)
              + clauses.text()
              + QStringLiteral(" GROUP BY o.PartyCode, a.AccName, %1, e.EmpName ORDER BY a.AccName, o.PartyCode, %1").arg(emp));
    q.bind(QStringLiteral(":fyid"), fyid);
    clauses.bind(q);
    q.exec();
    return ReportRows::read(q, {QStringLiteral("TrAmounts"), QStringLiteral("Returns"), QStringLiteral("Payments"), QStringLiteral("WHTaxs"),
                                QStringLiteral("AdvAdjs"), QStringLiteral("Discounts"), QStringLiteral("TotPayments"),
                                QStringLiteral("TotBalance")});
}

} // namespace PartyActivityQuery
