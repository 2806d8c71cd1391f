#include "reports/SalePurchDetail.h"

#include "common/printing/PrintedQuantity.h"
#include "common/printing/PrintedRate.h"
#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"
#include "data/Columns.h"

namespace SalePurchDetail {

using namespace ReportLayoutParts;

ReportLayout layout()
{
    ReportLayout l = page(Name, QStringLiteral("Sale Report"), {PageOrientation::Portrait, 500, 300, 300, 300, 10800});
    title(l, {.bandHeight = 1155, .width = 10800});

    l.pageHeader.set(QStringLiteral("Section2"), 5);

    ReportGroup& types = l.addGroup();
    ReportBand& gh = types.header.set(QStringLiteral("Section6"), 985);
    gh.shade(QStringLiteral("Shape1"), 0, 144, 10800, 285, LightGrey);
    gh.field(QStringLiteral("Text5"), QStringLiteral("TypeName"), 144, 144, 10656, 285).size(12).bold().italic();
    const auto heading = [&](const char* name, const QString& text, int left, int width) -> ReportItem& {
        return gh.label(QString::fromLatin1(name), text, left, 576, width, 285).size(8.25).bold().italic();
    };
    heading("Label1", QStringLiteral("Invoice No."), 0, 1008).center();
    heading("Label2", QStringLiteral("Date"), 1008, 870).center();
    heading("Label3", QStringLiteral("Party Name"), 1872, 2736);
    heading("Label6", QStringLiteral("Item Description"), 4608, 2592);
    gh.shade(QStringLiteral("Shape3"), 7344, 576, 3453, 285, LightGrey);
    heading("Label8", QStringLiteral("Quantity"), 7344, 1155).center();
    heading("Label9", QStringLiteral("Rate"), 8496, 1005).right();
    heading("Label10", QStringLiteral("Amount"), 9504, 1293).right();

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 285);
    d.field(QStringLiteral("Text1"), QStringLiteral("DocNo"), 0, 0, 1005, 285).center();
    d.field(QStringLiteral("Text6"), Columns::Generic::D1, 0, 0, 1005, 285).center().hide();
    d.field(QStringLiteral("Text2"), QStringLiteral("TranDate"), 1008, 0, 870, 285).date(QStringLiteral("dd-MM-yy")).center();
    d.field(QStringLiteral("Text4"), Columns::Trade::PartyName, 1872, 0, 2592, 285).grows();
    d.field(QStringLiteral("Text18"), QStringLiteral("ItemName"), 4608, 0, 2592, 285).grows();
    d.field(QStringLiteral("Text29"), QStringLiteral("TotQty"), 7200, 0, 864, 285).number(PrintedQuantity::Plain).right();
    d.field(QStringLiteral("Text37"), QStringLiteral("Unit"), 8064, 0, 435, 285).center();
    d.field(QStringLiteral("Text30"), QStringLiteral("Rate"), 8496, 0, 1005, 285).number(PrintedRate::Decimals).right();
    // Line amounts in whole units; the totals carry the cents.
    d.field(QStringLiteral("Text31"), QStringLiteral("ItemValue"), 9504, 0, 1293, 285).number(QStringLiteral("#,##0;(#,##0)")).right();

    ReportBand& gf = types.footer.set(QStringLiteral("Section7"), 573);
    gf.shade(QStringLiteral("Shape2"), 0, 144, 10800, 285, LightGrey);
    gf.field(QStringLiteral("Text14"), QStringLiteral("TypeName"), 2880, 144, 4035, 285).right().bold().italic();
    gf.label(QStringLiteral("Label11"), QStringLiteral("Total"), 7200, 144, 1725, 285).right().bold().italic();
    gf.sum(QStringLiteral("Function3"), QStringLiteral("ItemValue"), 9504, 144, 1299, 285).number(AmountFormat).right().bold();

    pageFooter(l, {.lineWidth = 10800, .date = "Label7", .pageCount = "Label12", .pageLeft = 4032, .byLeft = 6480,
                   .byWidth = 4320});

    ReportBand& rf = l.reportFooter.set(QStringLiteral("Section5"), 432);
    rf.keepTogether = true;
    rf.shade(QStringLiteral("Shape4"), 0, 144, 10800, 285, LightGrey);
    rf.label(QStringLiteral("TLbl"), QStringLiteral("Net Total"), 6192, 144, 2730, 285).right().bold().italic();
    rf.sum(QStringLiteral("Function8"), QStringLiteral("TotExAmt"), 9360, 144, 1443, 285).number(AmountFormat).right().bold();
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const SalePurch::Wording& w)
{
    SalePurch::fillHeading(l, ctx, w, QStringLiteral(" Detail"));
    SalePurch::fillTotalCaptions(l, ctx, QStringLiteral("Label11"), QStringLiteral("-- Gross Total  "));
    SalePurch::showNumberColumn(l, w, QStringLiteral("Text1"), QStringLiteral("Text6"));
}

ReportData data(const ReportSide& side, const QList<RegisterQuery::Row>& rows)
{
    ReportData types = SalePurch::typeRows(side);
    for (ReportRow& t : types) {
        const int type = t.value(QStringLiteral("TranType")).toInt();
        for (const RegisterQuery::Row& r : rows) {
            if (r.TranType != type) continue;
            ReportRow c;
            c.set(QStringLiteral("DocNo"), r.DocNo)
                .set(Columns::Generic::D1, r.D1)
                .set(QStringLiteral("TranDate"), r.TranDate)
                .set(Columns::Employee, r.EmpID)
                .set(QStringLiteral("TranType"), r.TranType)
                .set(Columns::Trade::Party, r.PartyCode2)
                .set(Columns::Trade::PartyName, r.Text1)
                .set(Columns::Trade::PartyAddress, r.Text2)
                .set(Columns::SaleInvoice::DebitAccount, r.DebitAccount)
                .set(QStringLiteral("Serial"), r.Serial)
                .set(QStringLiteral("ItemCode"), r.ItemCode)
                .set(QStringLiteral("ItemName"), r.ItemName)
                .set(QStringLiteral("Qty"), r.Qty ? QVariant::fromValue(*r.Qty) : QVariant())
                .set(QStringLiteral("Unit"), r.Unit)
                .set(QStringLiteral("Rate"), QVariant::fromValue(r.Rate))
                .set(QStringLiteral("ItemValue"), QVariant::fromValue(r.ItemValue))
                .set(QStringLiteral("TotQty"), QVariant::fromValue(r.LineQty))
                .set(QStringLiteral("TotExAmt"), QVariant::fromValue(r.TotInAmt));
            t.children.append(c);
        }
    }
    return types;
}

ReportLayout prepared(const LoginContext& ctx, const SalePurch::Wording& wording)
{
    ReportLayout l = layout();
    SalePurchDetail::initialize(l, ctx, wording);
    return l;
}

} // namespace SalePurchDetail
