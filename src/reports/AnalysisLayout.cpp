#include "reports/AnalysisLayout.h"

#include "common/printing/PrintedQuantity.h"
#include "common/printing/PrintedRate.h"
#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"
#include "data/Columns.h"
#include "data/Dates.h"

namespace AnalysisLayout {

namespace {

const QString AmountFormat = QStringLiteral("#,##0.00;(#,##0.00)");
const QColor Grey(0x80, 0x80, 0x80);
const QColor LightGrey(0xE0, 0xE0, 0xE0);
constexpr int Width = 13680;

} // namespace

ReportLayout layout()
{
    ReportLayout l = ReportLayoutParts::page(QStringLiteral("PurchSaleAnalysis"), QStringLiteral("Analysis"),
                                             {PageOrientation::Landscape, 720, 500, 500, 500, Width, 9});

    ReportBand& rh = l.reportHeader.set(QStringLiteral("Section4"), 1155);
    rh.label(QStringLiteral("CoName"), QString(), 0, 0, Width, 432).size(14.25).bold();
    rh.label(QStringLiteral("ReportLabel"), QStringLiteral("Report"), 0, 432, Width, 288).size(12).bold().italic();
    rh.label(QStringLiteral("ReportDate"), QString(), 0, 720, Width, 288).size(12).bold().italic();

    ReportBand& ph = l.pageHeader.set(QStringLiteral("Section2"), 435);
    ph.shade(QStringLiteral("Shape1"), 0, 0, Width, 285, LightGrey);
    const auto heading = [&](const char* name, const QString& text, int left, int width) -> ReportItem& {
        return ph.label(QString::fromLatin1(name), text, left, 0, width, 285).size(8.25).bold().italic().fill(LightGrey);
    };
    heading("Label1", QStringLiteral("Invoice No."), 0, 1005).center();
    heading("Label2", QStringLiteral("Date"), 1008, 1152).center();
    heading("PName", QStringLiteral("Party Name"), 2160, 3024);
    heading("Label4", QStringLiteral("Quantity"), 6912, 1308).center();
    heading("Label5", QStringLiteral("Rate"), 8208, 1299).right();
    heading("Label6", QStringLiteral("Gross Amount"), 9504, 1449).right();
    heading("Label7", QStringLiteral("DIscount"), 10944, 1158).right();
    heading("Label8", QStringLiteral("Net Amount"), 12096, 1434).right();

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 285);
    d.field(QStringLiteral("Text2"), QStringLiteral("TranRefShort"), 0, 0, 1005, 285).center();
    d.field(QStringLiteral("Text11"), Columns::Generic::D1, 0, 0, 1005, 285).center().hide();
    d.field(QStringLiteral("Text3"), QStringLiteral("TranDate"), 1008, 0, 1152, 285).center().date(QStringLiteral("dd-MM-yy"));
    d.field(QStringLiteral("Text1"), Columns::Trade::PartyName, 2160, 0, 4176, 285);
    d.field(QStringLiteral("Text4"), QStringLiteral("Quantity"), 6480, 0, 1149, 285).right().number(PrintedQuantity::Decimals);
    d.field(QStringLiteral("Text5"), QStringLiteral("Unit"), 7632, 0, 579, 285).center();
    d.field(QStringLiteral("Text6"), QStringLiteral("Rate"), 8208, 0, 1299, 285).right().number(PrintedRate::Decimals);
    d.field(QStringLiteral("Text7"), QStringLiteral("GrossAmount"), 9504, 0, 1449, 285).right().number(AmountFormat);
    d.field(QStringLiteral("Text8"), QStringLiteral("DiscAmount"), 10944, 0, 1158, 285).right().number(AmountFormat);
    d.field(QStringLiteral("Text9"), QStringLiteral("AmtExclTax"), 12096, 0, 1434, 285).right().number(AmountFormat);

    ReportBand& pf = l.pageFooter.set(QStringLiteral("Section3"), 390);
    pf.line(QStringLiteral("Line1"), 0, 144, Width, 0).outline(Grey);
    pf.label(QStringLiteral("Label9"), QStringLiteral("Date %d"), 0, 144, 1725, 240).size(8.25).italic();
    pf.label(QStringLiteral("Label10"), QStringLiteral("Page  %p  of  %P"), 5760, 144, 2010, 240).size(8.25).center().italic();
    // The analysis prints no by-line: the box stays empty.
    pf.label(QStringLiteral("Text10"), QString(), 9360, 144, 4305, 240).size(8.25).right().italic();

    ReportBand& rf = l.reportFooter.set(QStringLiteral("Section5"), 432);
    rf.keepTogether = true;
    rf.shade(QStringLiteral("Shape2"), 0, 144, Width, 288, LightGrey);
    rf.label(QStringLiteral("TLbl"), QStringLiteral("Totals"), 4752, 144, 1290, 285).size(9).bold().italic().right();
    rf.sum(QStringLiteral("Function1"), QStringLiteral("Quantity"), 6192, 144, 1440, 285).number(PrintedQuantity::Decimals).bold().right();
    rf.sum(QStringLiteral("Function2"), QStringLiteral("GrossAmount"), 9504, 144, 1434, 285).number(AmountFormat).bold().right();
    rf.sum(QStringLiteral("Function3"), QStringLiteral("DiscAmount"), 10944, 144, 1143, 285).number(AmountFormat).bold().right();
    rf.sum(QStringLiteral("Function4"), QStringLiteral("AmtExclTax"), 12096, 144, 1449, 285).number(AmountFormat).bold().right();
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const Heading& h)
{
    l.item(QStringLiteral("CoName")).text = ctx.BizName;
    l.orientation = PageOrientation::Landscape;
    l.item(QStringLiteral("TLbl")).text = QStringLiteral("Totals  ") + ctx.CurrencySymbol;
    QString caption, label, party;
    bool reference = true;
    switch (h.saleOrPurchase) {
    case 1:
        caption = QStringLiteral("Purchase Analysis -- ") + h.itemName;
        label = QStringLiteral("Purchase Analysis of ") + h.itemName;
        party = QStringLiteral("Purchased From");
        reference = false;
        break;
    case 3:
        caption = QStringLiteral("Sale Analysis -- ") + h.itemName;
        label = QStringLiteral("Sale Analysis of ") + h.itemName;
        party = QStringLiteral("Sold To");
        break;
    case 5:
        caption = QStringLiteral("Service Analysis");
        label = QStringLiteral("Service Analysis of ") + h.itemName;
        party = QStringLiteral("Customer");
        break;
    default:
        return;
    }
    l.caption = caption;
    l.item(QStringLiteral("Text2")).visible = reference;
    l.item(QStringLiteral("Text11")).visible = !reference;
    l.item(QStringLiteral("ReportLabel")).text = label;
    l.item(QStringLiteral("PName")).text = party;
    l.item(QStringLiteral("ReportDate")).text =
        h.period ? QStringLiteral("For The Period From  ") + Dates::headingFormat(h.from) + QStringLiteral("  To  ") + Dates::headingFormat(h.to)
                 : QStringLiteral("For The Period Ended On  ") + Dates::headingFormat(h.today);
}

ReportLayout prepared(const LoginContext& ctx, const Heading& heading)
{
    ReportLayout l = layout();
    initialize(l, ctx, heading);
    return l;
}

} // namespace AnalysisLayout
