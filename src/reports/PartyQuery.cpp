#include "reports/PartyQuery.h"

#include "data/Columns.h"
#include "data/Sql.h"
#include "reports/SalePurch.h"

namespace PartyQuery {

namespace {

// The document's amounts as the reports read them: an empty stored amount
// counts 0.
const QString Net = QStringLiteral("COALESCE(t.TrAmount, 0)");
const QString Vat = QStringLiteral("COALESCE(t.%1, 0)").arg(Columns::Trade::Vat);
const QString Disc = QStringLiteral("COALESCE(t.%1, 0)").arg(Columns::Trade::Discount);
const QString ExTax = QStringLiteral("(COALESCE(t.TrAmount, 0) - COALESCE(t.%1, 0))").arg(Columns::Trade::Vat);
const QString Gross = QStringLiteral("(COALESCE(t.TrAmount, 0) - COALESCE(t.%1, 0) + COALESCE(t.%2, 0))")
                          .arg(Columns::Trade::Vat, Columns::Trade::Discount);

// The party columns the report groups by: the party, its name and address,
// and the account a paid sale invoice debits (empty on the other kinds).
const QString PartyColumns = QStringLiteral("t.%1, t.%2, t.%3, t.%4")
                                 .arg(Columns::Trade::Party, Columns::Trade::PartyName, Columns::Trade::PartyAddress,
                                      Columns::SaleInvoice::DebitAccount);
const QString ByName = QStringLiteral(" ORDER BY t.%1 COLLATE NOCASE").arg(Columns::Trade::PartyName);

QString signedSum(const ReportSide& side, const QString& value, const QString& alias)
{
    return QStringLiteral("COALESCE(SUM(CASE WHEN t.TranType = %1 THEN -%2 ELSE %2 END), 0) AS %3").arg(side.returnType).arg(value, alias);
}

QString plainSum(const QString& value, const QString& alias) { return QStringLiteral("COALESCE(SUM(%1), 0) AS %2").arg(value, alias); }

} // namespace

QList<Row> read(const QSqlDatabase& db, int fyid, const ReportSide& side, const FilterValues& filters)
{
    const TradeDocuments documents(side, filters);
    Sql q(db, QStringLiteral("SELECT %1, COUNT(t.DocNo) AS TotInvoices, ").arg(PartyColumns)
                  + QStringList{signedSum(side, Net, QStringLiteral("TotTrAmount")), signedSum(side, Vat, QStringLiteral("TotCarriage")),
                                signedSum(side, ExTax, QStringLiteral("TotExTax")), signedSum(side, Disc, QStringLiteral("TotDiscount")),
                                signedSum(side, Gross, QStringLiteral("TotGross"))}
                        .join(QStringLiteral(", "))
                  + documents.from()
                  + QStringLiteral(" GROUP BY %1").arg(PartyColumns) + ByName);
    documents.bind(q, fyid);
    q.exec();
    QList<Row> rows;
    while (q.next()) {
        Row r;
        r.PartyCode2 = q.integer(Columns::Trade::Party);
        r.Text1 = q.text(Columns::Trade::PartyName);
        r.Text2 = q.text(Columns::Trade::PartyAddress);
        r.DebitAccount = q.text(Columns::SaleInvoice::DebitAccount);
        r.TotInvoices = q.integer(QStringLiteral("TotInvoices"));
        r.TotGross = q.amount(QStringLiteral("TotGross"));
        r.TotDiscount = q.amount(QStringLiteral("TotDiscount"));
        r.TotExTax = q.amount(QStringLiteral("TotExTax"));
        r.TotCarriage = q.amount(QStringLiteral("TotCarriage"));
        r.TotTrAmount = q.amount(QStringLiteral("TotTrAmount"));
        rows.append(r);
    }
    return rows;
}

ReportData printData(const QSqlDatabase& db, int fyid, const ReportSide& side, const FilterValues& filters)
{
    const TradeDocuments documents(side, filters);
    Sql q(db, QStringLiteral("SELECT %1, COUNT(t.DocNo) AS TotInvoices, ").arg(PartyColumns)
                  + QStringList{plainSum(Net, QStringLiteral("TotIncAmount")),
                                plainSum(Vat, QStringLiteral("TtlCarriage")),
                                plainSum(Disc, QStringLiteral("TtlDiscount")),
                                plainSum(Gross, QStringLiteral("TotExcAmount")),
                                signedSum(side, Net, QStringLiteral("TotTrAmount")),
                                signedSum(side, Vat, QStringLiteral("TotCarriage")),
                                signedSum(side, Disc, QStringLiteral("TotDiscount")),
                                signedSum(side, Gross, QStringLiteral("TotExTax"))}
                        .join(QStringLiteral(", "))
                  + QStringLiteral(", t.TranType") + documents.from()
                  + QStringLiteral(" GROUP BY %1, t.TranType").arg(PartyColumns) + ByName);
    documents.bind(q, fyid);
    q.exec();
    const ReportData groups =
        ReportRows::read(q, {QStringLiteral("TotIncAmount"), QStringLiteral("TtlCarriage"), QStringLiteral("TtlDiscount"),
                             QStringLiteral("TotExcAmount"), QStringLiteral("TotTrAmount"), QStringLiteral("TotCarriage"),
                             QStringLiteral("TotDiscount"), QStringLiteral("TotExTax")});
    ReportData types = SalePurch::typeRows(side);
    ReportRows::relate(types, groups, QStringLiteral("TranType"), QStringLiteral("TranType"));
    return types;
}

} // namespace PartyQuery
