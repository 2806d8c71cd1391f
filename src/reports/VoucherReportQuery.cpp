#include "reports/VoucherReportQuery.h"

#include "data/Columns.h"
#include "data/Dates.h"
#include "data/Sql.h"

namespace VoucherReportQuery {

ReportData vouchers(const QSqlDatabase& db, int fyid, const ReportSide& side, const FilterValues& filters)
{
    FilterClauses::Columns columns;
    columns.party = QStringLiteral("t.%1").arg(Columns::CashBank::PartyAccount);
    columns.typeAsCodeRange = true;
    const FilterClauses clauses(side, filters, columns);
    using namespace Columns::CashBank;
    Sql q(db, QStringLiteral("SELECT t.TranNo, t.DocNo, t.TranDate, t.%1, COALESCE(y.short, '') || ' ' || t.DocNo AS TranRefShort, "
                             "t.%2, t.%3, t.%4, COALESCE(t.%5, '') AS %5, COALESCE(t.%6, '') AS %6, "
                             "COALESCE(t.%7, '') AS %7, t.%8, t.%9, t.\"%10\", t.TranType, t.%11, t.%12, t.%13, t.%14, "
                             "t.%15, t.%16, t.TrAmount, t.FYID, COALESCE(e.EmpName, '') AS EmpName "
                             "FROM Transactions t INNER JOIN TranType y ON y.TranType = t.TranType "
                             "LEFT JOIN Employees e ON e.EmpID = t.%4 "
                             "WHERE (t.TranType = :bank OR t.TranType = :cash) AND t.Cancel = 0 AND t.FYID = :fyid")
                      .arg(Nature, PartyAccount, Account, Columns::Employee, PartyName, AccountName, ChequeNo, ChequeDate,
                           ChequeBank, Columns::Remarks, Payment, WithholdingTax, Columns::Generic::Tax1,
                           Columns::Generic::Tax2, AdvanceAdjusted, Discount)
                  + clauses.text() + QStringLiteral(" ORDER BY t.DocNo, t.TranType, t.TranNo"));
    q.bind(QStringLiteral(":bank"), side.voucherTypes.value(0)).bind(QStringLiteral(":cash"), side.voucherTypes.value(1)).bind(QStringLiteral(":fyid"), fyid);
    clauses.bind(q);
    q.exec();
    ReportData rows = ReportRows::read(q, {Payment, WithholdingTax, Columns::Generic::Tax1, Columns::Generic::Tax2,
                                           AdvanceAdjusted, Discount, QStringLiteral("TrAmount")});
    for (ReportRow& r : rows) {
        r.set(QStringLiteral("TranDate"), Dates::fromSql(r.value(QStringLiteral("TranDate"))));
        r.set(ChequeDate, Dates::fromSql(r.value(ChequeDate)));
    }
    return rows;
}

} // namespace VoucherReportQuery
