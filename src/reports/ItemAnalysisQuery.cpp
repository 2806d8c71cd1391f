#include "reports/ItemAnalysisQuery.h"

#include "core/documents/ReturnNature.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/Sql.h"

#include <QStringList>

namespace ItemAnalysisQuery {

Kind sales() { return {{TranSalesTaxInvoice, TranSaleInvoice, TranSaleReturn}, TranSaleReturn}; }

Kind purchases()
{
    return {{TranSalesTaxPurchase, TranPurchaseBill, TranPurchaseReturn}, TranPurchaseReturn, true, Kind::Order::DateThenVendorInvoice};
}

Kind services()
{
    Kind k = sales();
    k.order = Kind::Order::ReferenceThenDate;
    return k;
}

ReportData read(const QSqlDatabase& db, const Kind& kind, const Selection& s)
{
    // The type list holds fixed numbers from the program, never input.
    QStringList types;
    for (const int t : kind.types) types << QString::number(t);
    const QString ref = QStringLiteral("COALESCE(TT.short, '') || ' ' || COALESCE(T.DocNo, '')");
    const QString ret = QString::number(kind.returnType);
    const auto signedColumn = [&ret](const QString& column, const QString& otherwise, const QString& name) {
        return QStringLiteral("CASE WHEN T.TranType = %1 THEN -COALESCE(S.%2, 0) ELSE COALESCE(S.%3, 0) END AS %4")
            .arg(ret, column, otherwise, name);
    };
    QString text = QStringLiteral("SELECT T.TranNo, T.TranType, ") + ref
                   + QStringLiteral(" AS TranRefShort, T.%1, T.TranDate, T.%2, E.EmpName, E.Department, "
                                    "A.Region1ID, A.Region2ID, A.SectorID, S.ItemCode, S.ItemName, ")
                         .arg(Columns::Generic::D1, Columns::Trade::PartyName)
                   // A return's quantity is what it takes back: none on a
                   // rate adjustment, which lowers only the amounts.
                   + (kind.purchase ? ReturnNature::netQuantity(QStringLiteral("T"), kind.returnType, QStringLiteral("S.StockIn"),
                                                                QStringLiteral("S.StockOut"))
                                    : ReturnNature::netQuantity(QStringLiteral("T"), kind.returnType, QStringLiteral("S.StockOut"),
                                                                QStringLiteral("S.StockIn")))
                   + QStringLiteral(" AS Quantity, S.Unit, COALESCE(S.Rate, 0) AS Rate, ")
                   + signedColumn(QStringLiteral("GrossAmt"), QStringLiteral("GrossAmt"), QStringLiteral("GrossAmount")) + QStringLiteral(", ")
                   + signedColumn(QStringLiteral("DiscAmt"), QStringLiteral("DiscAmt"), QStringLiteral("DiscAmount")) + QStringLiteral(", ")
                   + signedColumn(QStringLiteral("ItemValue"), QStringLiteral("ItemValue"), QStringLiteral("AmtExclTax"))
                   + QStringLiteral(" FROM Transactions T"
                                    " INNER JOIN TranType TT ON TT.TranType = T.TranType"
                                    " INNER JOIN StockFlow S ON S.TranNo = T.TranNo"
                                    " LEFT JOIN Employees E ON E.EmpID = T.%1")
                         .arg(Columns::Employee)
                   + (kind.purchase ? QStringLiteral(" LEFT JOIN") : QStringLiteral(" INNER JOIN"))
                   + QStringLiteral(" AccLevel3 A ON A.AccCode = T.%1"
                                    " WHERE S.ItemCode = :item COLLATE NOCASE AND T.TranType IN (")
                         .arg(Columns::Trade::Party)
                   + types.join(QLatin1Char(',')) + QStringLiteral(") AND T.Cancel = 0 AND T.FYID = :fy");
    if (s.party) text += QStringLiteral(" AND T.%1 = :party").arg(Columns::Trade::Party);
    if (s.region1Id) text += QStringLiteral(" AND A.Region1ID = :r1");
    if (s.region2Id) text += QStringLiteral(" AND A.Region2ID = :r2");
    if (s.sectorId) text += QStringLiteral(" AND A.SectorID = :sector");
    if (s.department) text += QStringLiteral(" AND E.Department = :dept");
    if (s.empId) text += QStringLiteral(" AND T.%1 = :emp").arg(Columns::Employee);
    if (s.from && s.to) text += QStringLiteral(" AND T.TranDate >= :from AND T.TranDate <= :to");
    if (s.jobId) text += QStringLiteral(" AND T.%1 = :job").arg(Columns::JobFrom);
    switch (kind.order) {
    case Kind::Order::DateThenReference: text += QStringLiteral(" ORDER BY T.TranDate, ") + ref; break;
    case Kind::Order::DateThenVendorInvoice: text += QStringLiteral(" ORDER BY T.TranDate, CAST(T.%1 AS TEXT)").arg(Columns::Purchase::VendorInvoice); break;
    case Kind::Order::ReferenceThenDate: text += QStringLiteral(" ORDER BY ") + ref + QStringLiteral(", T.TranDate"); break;
    }

    Sql q(db, text);
    q.bind(QStringLiteral(":item"), s.itemCode).bind(QStringLiteral(":fy"), s.fyid);
    if (s.party) q.bind(QStringLiteral(":party"), *s.party);
    if (s.region1Id) q.bind(QStringLiteral(":r1"), *s.region1Id);
    if (s.region2Id) q.bind(QStringLiteral(":r2"), *s.region2Id);
    if (s.sectorId) q.bind(QStringLiteral(":sector"), *s.sectorId);
    if (s.department) q.bind(QStringLiteral(":dept"), *s.department);
    if (s.empId) q.bind(QStringLiteral(":emp"), *s.empId);
    if (s.from && s.to) q.bind(QStringLiteral(":from"), *s.from).bind(QStringLiteral(":to"), *s.to);
    if (s.jobId) q.bind(QStringLiteral(":job"), *s.jobId);
    q.exec();
    ReportData rows = ReportRows::read(q, {QStringLiteral("Quantity"), QStringLiteral("Rate"), QStringLiteral("GrossAmount"),
                                           QStringLiteral("DiscAmount"), QStringLiteral("AmtExclTax")});
    for (ReportRow& r : rows) r.set(QStringLiteral("TranDate"), QDate::fromString(r.value(QStringLiteral("TranDate")).toString(), Qt::ISODate));
    return rows;
}

} // namespace ItemAnalysisQuery
