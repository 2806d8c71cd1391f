#include "reports/SummaryQuery.h"

#include "data/Columns.h"
#include "data/Sql.h"

namespace SummaryQuery {

Summary read(const QSqlDatabase& db, int fyid, const ReportSide& side, const FilterValues& filters)
{
    const FilterClauses clauses(side, filters);
    // The sale side lists documents whose customer account exists; the
    // purchase side does not join the account.
    const QString account = side.isSale() ? QStringLiteral(" INNER JOIN AccLevel3 a ON a.AccCode = t.%1").arg(Columns::Trade::Party) : QString();
    const QString order = side.isSale() ? QStringLiteral(" ORDER BY t.TranDate, t.DocNo")
                                        : QStringLiteral(" ORDER BY t.TranDate, CAST(COALESCE(t.%1, '') AS TEXT)").arg(Columns::Purchase::VendorInvoice);
    Sql q(db, QStringLiteral("SELECT t.TranNo, t.TranType, t.TranDate, COALESCE(y.short, '') || ' ' || t.DocNo AS TranRefShort, "
                             "COALESCE(t.%1, '') AS %1, COALESCE(t.%2, '') AS %2, COALESCE(e.EmpName, '') AS EmpName, "
                             "COALESCE(t.TrAmount, 0) AS TrAmount, COALESCE(t.%3, 0) AS %3, "
                             "COALESCE(t.%4, 0) AS %4 "
                             "FROM Transactions t INNER JOIN TranType y ON y.TranType = t.TranType "
                             "LEFT JOIN Employees e ON e.EmpID = t.%5")
                      .arg(Columns::Generic::D1, Columns::Trade::PartyName, Columns::Trade::Vat, Columns::Trade::Discount,
                           Columns::Employee)
                  + account
                  + QStringLiteral(" WHERE (t.TranType = :doc OR t.TranType = :ret) AND t.Cancel = 0 AND t.FYID = :fyid")
                  + clauses.text() + order);
    q.bind(QStringLiteral(":doc"), side.documentType).bind(QStringLiteral(":ret"), side.returnType).bind(QStringLiteral(":fyid"), fyid);
    clauses.bind(q);
    q.exec();
    Summary s;
    while (q.next()) {
        Row r;
        r.TranNo = q.integer(QStringLiteral("TranNo"));
        r.TranType = int(q.integer(QStringLiteral("TranType")));
        r.TranDate = q.date(QStringLiteral("TranDate"));
        r.TranRefShort = q.text(QStringLiteral("TranRefShort"));
        r.D1 = q.text(Columns::Generic::D1);
        r.Text1 = q.text(Columns::Trade::PartyName);
        r.EmpName = q.text(QStringLiteral("EmpName"));
        r.TrAmount = q.amount(QStringLiteral("TrAmount"));
        r.Carriage = q.amount(Columns::Trade::Vat);
        r.Discount = q.amount(Columns::Trade::Discount);
        const bool back = r.TranType == side.returnType;
        const auto sign = [back](Amount a) { return back ? -a : a; };
        r.TotAmount = sign(r.TrAmount);
        r.TotCarriage = sign(r.Carriage);
        r.TotExTax = sign(r.TrAmount - r.Carriage);
        r.TotDiscount = sign(r.Discount);
        r.TotGross = sign(r.TrAmount - r.Carriage + r.Discount);
        s.totals.TotAmount += r.TotAmount;
        s.totals.TotCarriage += r.TotCarriage;
        s.totals.TotExTax += r.TotExTax;
        s.totals.TotDiscount += r.TotDiscount;
        s.totals.TotGross += r.TotGross;
        s.rows.append(r);
    }
    return s;
}

} // namespace SummaryQuery
