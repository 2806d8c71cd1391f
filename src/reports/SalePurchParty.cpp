#include "reports/SalePurchParty.h"

#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"
#include "data/Columns.h"

namespace SalePurchParty {

using namespace ReportLayoutParts;

ReportLayout layout()
{
    ReportLayout l = page(Name, QStringLiteral("Sale Report"), {PageOrientation::Portrait, 600, 600, 300, 300, 10095});
    title(l, {.bandHeight = 1155, .width = 10080});

    l.pageHeader.set(QStringLiteral("Section2"), 0);

    ReportGroup& types = l.addGroup();
    ReportBand& gh = types.header.set(QStringLiteral("Section6"), 1011);
    gh.shade(QStringLiteral("Shape2"), 0, 144, 10080, 285, LightGrey);
    gh.field(QStringLiteral("Text5"), QStringLiteral("TypeName"), 144, 144, 9936, 285).size(12).bold().italic();
    const auto heading = [&](const char* name, const QString& text, int left, int width) -> ReportItem& {
        return gh.label(QString::fromLatin1(name), text, left, 576, width, 285).bold().italic();
    };
    heading("Label2", QStringLiteral("Party"), 0, 2160);
    heading("Label3", QStringLiteral("No of Inv."), 3600, 1005).center();
    heading("Label6", QStringLiteral("Gross Total"), 4752, 1290).right();
    heading("Label1", QStringLiteral("Discount"), 6048, 1293).right();
    heading("Label10", QStringLiteral("Carriage"), 7344, 1293).right();
    heading("Lbl6", QStringLiteral("Net Total"), 8784, 1305).right();

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 285);
    d.field(QStringLiteral("Text4"), Columns::Trade::PartyName, 0, 0, 3600, 285).grows();
    d.field(QStringLiteral("Text1"), QStringLiteral("TotInvoices"), 3600, 0, 1005, 285).center();
    d.field(QStringLiteral("Text8"), QStringLiteral("TotExcAmount"), 4608, 0, 1440, 285).number(AmountFormat).right();
    d.field(QStringLiteral("Text3"), QStringLiteral("TtlDiscount"), 6048, 0, 1290, 285).number(AmountFormat).right();
    d.field(QStringLiteral("Text2"), QStringLiteral("TtlCarriage"), 7344, 0, 1290, 285).number(AmountFormat).right();
    d.field(QStringLiteral("Text12"), QStringLiteral("TotIncAmount"), 8640, 0, 1440, 285).number(AmountFormat).right();

    ReportBand& gf = types.footer.set(QStringLiteral("Section7"), 435);
    gf.label(QStringLiteral("Label4"), QStringLiteral("Total"), 0, 72, 3312, 285).right().bold().italic();
    gf.sum(QStringLiteral("Function7"), QStringLiteral("TotInvoices"), 3600, 72, 1008, 285).center().bold();
    gf.sum(QStringLiteral("Function5"), QStringLiteral("TotExcAmount"), 4608, 72, 1440, 285).number(AmountFormat).right().bold();
    gf.sum(QStringLiteral("Function3"), QStringLiteral("TtlDiscount"), 6048, 72, 1296, 285).number(AmountFormat).right().bold();
    gf.sum(QStringLiteral("Function2"), QStringLiteral("TtlCarriage"), 7344, 72, 1296, 285).number(AmountFormat).right().bold();
    gf.sum(QStringLiteral("Function1"), QStringLiteral("TotIncAmount"), 8640, 72, 1440, 285).number(AmountFormat).right().bold();

    pageFooter(l, {.line = "Line5", .lineWidth = 10080, .date = "Label7", .pageCount = "Label5", .pageLeft = 4176,
                   .pageWidth = 1725, .byLeft = 6192, .byWidth = 3885});

    ReportBand& rf = l.reportFooter.set(QStringLiteral("Section5"), 429);
    rf.keepTogether = true;
    rf.shade(QStringLiteral("Shape3"), 0, 144, 10080, 285, LightGrey);
    rf.label(QStringLiteral("TLbl"), QStringLiteral("Net Total"), 288, 144, 3024, 285).right().bold().italic();
    rf.sum(QStringLiteral("Function11"), QStringLiteral("TotExTax"), 4608, 144, 1440, 285).number(AmountFormat).right().bold();
    rf.sum(QStringLiteral("Function4"), QStringLiteral("TotDiscount"), 6048, 144, 1305, 285).number(AmountFormat).right().bold();
    rf.sum(QStringLiteral("Function8"), QStringLiteral("TotCarriage"), 7344, 144, 1296, 285).number(AmountFormat).right().bold();
    rf.sum(QStringLiteral("Function6"), QStringLiteral("TotTrAmount"), 8640, 144, 1425, 285).number(AmountFormat).right().bold();
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const SalePurch::Wording& w)
{
    SalePurch::fillHeading(l, ctx, w, QStringLiteral(" - Party Summary"));
    SalePurch::fillTotalCaptions(l, ctx, QStringLiteral("Label4"), QStringLiteral("Gross Total  "));
}

ReportLayout prepared(const LoginContext& ctx, const SalePurch::Wording& wording)
{
    ReportLayout l = layout();
    SalePurchParty::initialize(l, ctx, wording);
    return l;
}

} // namespace SalePurchParty
