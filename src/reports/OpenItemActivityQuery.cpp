#include "reports/OpenItemActivityQuery.h"

#include "data/Columns.h"
#include "data/Dates.h"
#include "data/NamedDocuments.h"
#include "data/Sql.h"

namespace OpenItemActivityQuery {

namespace {

// Dates come back as ISO text; the grids and layouts take them as dates.
void readDates(ReportData& rows, const QStringList& fields)
{
    for (ReportRow& r : rows) {
        for (const QString& f : fields) r.set(f, Dates::fromSql(r.value(f)));
    }
}

} // namespace

const QStringList& sumFields()
{
    static const QStringList f = {QStringLiteral("TrAmounts"),   QStringLiteral("Returns"),   QStringLiteral("Payments"),
                                  QStringLiteral("WHTaxs"),      QStringLiteral("AdvAdjs"),   QStringLiteral("Discounts"),
                                  QStringLiteral("TotPayments"), QStringLiteral("BalAmt")};
    return f;
}

const QStringList& rowFields()
{
    static const QStringList f = {QStringLiteral("TrAmount"), QStringLiteral("Return"),   QStringLiteral("Payment"),
                                  QStringLiteral("WHTax"),    QStringLiteral("AdvAdj"),   QStringLiteral("Discount"),
                                  QStringLiteral("TotPayment")};
    return f;
}

ReportData invoices(const QSqlDatabase& db, int fyid, const ReportSide& side, const FilterValues& filters)
{
    const QString& table = side.openItemTable;
    const bool bills = !side.isSale();
    FilterClauses::Columns columns;
    columns.party = QStringLiteral("o.PartyCode");
    columns.date = QStringLiteral("o.TranDate");
    columns.employee = QStringLiteral("t.%1").arg(Columns::Employee);
    columns.typeAsCodeRange = true;
    const FilterClauses clauses(side, filters, columns);
    // The sums of every row of a key; bills are grouped by their serial as
    // well but joined back on the key alone, so a key shared by two serials
    // lists its bill row once per serial.
    const QString group = bills ? QStringLiteral("x.DocNo, x.VendorInvNo, x.TranDate, x.PartyCode")
                                : QStringLiteral("x.DocNo, x.TranDate, x.PartyCode");
    const QString join = bills ? QStringLiteral("s.VendorInvNo = o.VendorInvNo") : QStringLiteral("s.DocNo = o.DocNo");
    Sql q(db,
          QStringLiteral("SELECT o.TranNo, o.TranType, o.DocNo, %1 o.TranDate, o.PartyCode, s.TrAmounts, s.Returns, s.Payments, "
                         "s.WHTaxs, s.AdvAdjs, s.Discounts, s.TotPayments, s.TrAmounts - s.TotPayments AS BalAmt, a.AccName, "
                         "COALESCE(e.EmpName, '') AS EmpName, t.Cancel "
                         "FROM %2 o INNER JOIN Transactions t ON t.TranNo = o.TranNo "
                         "LEFT JOIN Employees e ON e.EmpID = t.%6 "
                         "INNER JOIN AccLevel3 a ON a.AccCode = o.PartyCode "
                         "INNER JOIN (SELECT %3, SUM(COALESCE(x.TrAmount, 0)) AS TrAmounts, SUM(COALESCE(x.\"Return\", 0)) AS Returns, "
                         "SUM(COALESCE(x.Payment, 0)) AS Payments, SUM(COALESCE(x.WHTax, 0)) AS WHTaxs, "
                         "SUM(COALESCE(x.AdvAdj, 0)) AS AdvAdjs, SUM(COALESCE(x.Discount, 0)) AS Discounts, "
                         "SUM(COALESCE(x.TotPayment, 0)) AS TotPayments "
                         "FROM %2 x INNER JOIN Transactions xt ON xt.TranNo = x.TranNo "
                         "WHERE xt.Cancel = 0 AND x.FYID = :sumyear GROUP BY %3) s "
                         "ON s.PartyCode = o.PartyCode AND s.TranDate = o.TranDate AND %4 "
                         "WHERE o.TranType IN (%5) AND o.FYID = :fyid AND t.Cancel = 0")
                  .arg(bills ? QStringLiteral("o.VendorInvNo,") : QString(), table, group, join, NamedDocuments::typeList(side.invoiceTypes()),
                       Columns::Employee)
              + clauses.text()
              + (bills ? QStringLiteral(" ORDER BY o.TranDate, o.VendorInvNo, o.Serial") : QStringLiteral(" ORDER BY o.TranDate, o.DocNo, o.Serial")));
    q.bind(QStringLiteral(":fyid"), fyid).bind(QStringLiteral(":sumyear"), fyid);
    clauses.bind(q);
    q.exec();
    ReportData rows = ReportRows::read(q, sumFields());
    readDates(rows, {QStringLiteral("TranDate")});
    return rows;
}

Key keyOf(const ReportSide& side, const ReportRow& invoice)
{
    Key k;
    k.number = invoice.value(side.openItemKey);
    k.date = invoice.value(QStringLiteral("TranDate")).toDate();
    k.party = invoice.value(QStringLiteral("PartyCode")).toLongLong();
    return k;
}

ReportData settlements(const QSqlDatabase& db, int fyid, const ReportSide& side, const Key& key)
{
    Sql q(db, QStringLiteral("SELECT o.TranNo, %1 o.TranType, y.Name, COALESCE(y.short, '') || ' ' || COALESCE(o.DocNo2, '') AS DocRef, "
                             "o.DocNo2, o.TranDate2, o.TrAmount, o.\"Return\", o.Payment, o.WHTax, o.AdvAdj, o.Discount, o.TotPayment "
                             "FROM %2 o INNER JOIN Transactions t ON t.TranNo = o.TranNo "
                             "INNER JOIN TranType y ON y.TranType = o.TranType "
                             "WHERE o.%3 = :number AND o.TranDate = :date AND o.PartyCode = :party AND o.FYID = :fyid AND t.Cancel = 0 "
                             "ORDER BY o.TranDate2, o.TranNo")
                  .arg(side.isSale() ? QString() : QStringLiteral("o.VendorInvNo,"), side.openItemTable, side.openItemKey));
    q.bind(QStringLiteral(":number"), side.isSale() ? QVariant(key.number.toLongLong()) : QVariant(key.number.toString()))
        .bind(QStringLiteral(":date"), key.date)
        .bind(QStringLiteral(":party"), key.party)
        .bind(QStringLiteral(":fyid"), fyid);
    q.exec();
    ReportData rows = ReportRows::read(q, rowFields());
    readDates(rows, {QStringLiteral("TranDate2")});
    return rows;
}

} // namespace OpenItemActivityQuery
