#include "reports/SalePurchParty.h"

#include "common/session/LoginContext.h"

namespace SalePurchParty {

namespace {

const QString AmountFormat = QStringLiteral("#,##0.00;(#,##0.00)");
const QColor Grey(0x80, 0x80, 0x80);
const QColor LightGrey(0xE0, 0xE0, 0xE0);

} // namespace

ReportLayout layout()
{
    ReportLayout l(Name, QStringLiteral("Sale Report"));
    l.paper = PaperSize::A4;
    l.orientation = PageOrientation::Portrait;
    l.setMargins(600, 600, 300, 300);
    l.width = 10095;
    l.font = ReportFont{QStringLiteral("Arial"), 9, false, false};

    ReportBand& rh = l.reportHeader.set(QStringLiteral("Section4"), 1155);
    rh.label(QStringLiteral("CoName"), QString(), 0, 0, 10080, 432).size(14.25).bold();
    rh.label(QStringLiteral("ReportLabel"), QStringLiteral("Report"), 0, 432, 10080, 288).size(12).bold().italic();
    rh.label(QStringLiteral("ReportDate"), QString(), 0, 720, 10080, 288).size(12).bold().italic();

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
    d.field(QStringLiteral("Text4"), QStringLiteral("Text1"), 0, 0, 3600, 285).grows();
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

    ReportBand& pf = l.pageFooter.set(QStringLiteral("Section3"), 390);
    pf.line(QStringLiteral("Line5"), 0, 100, 10080, 0).outline(Grey);
    pf.label(QStringLiteral("Label7"), QStringLiteral("Date %d"), 0, 144, 1725, 240).size(8.25).italic();
    pf.label(QStringLiteral("Label5"), QStringLiteral("Page  %p  of  %P"), 4176, 144, 1725, 240).center().size(8.25).italic();
    pf.label(QStringLiteral("PrintByLbl"), QString(), 6192, 144, 3885, 240).right().size(8.25).italic().grows();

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
    l.item(QStringLiteral("CoName")).text = ctx.BizName;
    l.item(QStringLiteral("Label4")).text = QStringLiteral("Gross Total  ") + ctx.CurrencySymbol;
    l.item(QStringLiteral("TLbl")).text = QStringLiteral("Net Total  ") + ctx.CurrencySymbol;
    l.item(QStringLiteral("PrintByLbl")).text = QStringLiteral("Printed By: ") + ctx.UName;
    l.caption = w.title;
    l.item(QStringLiteral("ReportLabel")).text = w.title + QStringLiteral(" - Party Summary");
    l.item(QStringLiteral("ReportDate")).text = w.periodLine;
}

} // namespace SalePurchParty
