#include "reports/OrderTrackingLayout.h"

#include "common/printing/PrintedQuantity.h"
#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"

namespace OrderTrackingLayout {

namespace {

const QColor Grey(0x80, 0x80, 0x80);
const QColor LightGrey(0xE0, 0xE0, 0xE0);
constexpr int Width = 13680;

} // namespace

ReportLayout layout(const ReportSide& side)
{
    const bool sale = side.isSale();
    ReportLayout l = ReportLayoutParts::page(sale ? QStringLiteral("SOTrack") : QStringLiteral("POTrack"),
                                             sale ? QStringLiteral("Sale Order Tracking") : QStringLiteral("Purchase Order Tracking"),
                                             {PageOrientation::Landscape, 1000, 500, 300, 300, Width, 8.25});

    ReportBand& rh = l.reportHeader.set(QStringLiteral("Section4"), 861);
    rh.label(QStringLiteral("CoName"), QString(), 0, 0, sale ? 10080 : Width, sale ? 420 : 432).size(14.25).bold();
    rh.label(QStringLiteral("ReportLabel"), sale ? QStringLiteral("Detail of Sale Order") : QStringLiteral("Detail of Purchase Order"), 0, 432,
             sale ? 10080 : Width, 285)
        .size(12)
        .bold();

    ReportBand& ph = l.pageHeader.set(QStringLiteral("Section2"), 400);
    ph.box(QStringLiteral("Shape1"), 0, 0, Width, sale ? 285 : 288).outline(Grey).fill(LightGrey);
    struct Column {
        const char* caption;
        int left, headWidth;
        const char* field;
        int width;
        TextAlign align;
    };
    const Column columns[] = {
        {"Order No.", 0, 1440, sale ? "d1" : "doc2", 1440, TextAlign::Center},
        {"Date", 1440, sale ? 1005 : 1008, "trandate", 1020, TextAlign::Center},
        {"Party", 2448, 1440, "text1", sale ? 2730 : 2736, TextAlign::Left},
        {"Item Code", 5184, 1155, "itemcode", sale ? 1152 : 1155, TextAlign::Center},
        {"Item Name", 6336, 3465, "itemname", sale ? 3456 : 3465, TextAlign::Left},
        {"Qty Ordered", 9792, 1290, "qtyorder", sale ? 1296 : 1290, TextAlign::Center},
        {"Qty Supplied", 11088, 1290, "qtyout", sale ? 1296 : 1290, TextAlign::Center},
        {"Balance", 12384, 1290, "bal", sale ? 1296 : 1290, TextAlign::Center},
    };
    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 285);
    int n = 1;
    for (const Column& c : columns) {
        ReportItem& head = ph.label(QStringLiteral("Label%1").arg(n), QString::fromLatin1(c.caption), c.left, 0, c.headWidth, 300).size(9).bold();
        head.align = c.align;
        ReportItem& field = d.field(QStringLiteral("Text%1").arg(n), QString::fromLatin1(c.field), c.left, 0, c.width, 285);
        field.align = c.align;
        ++n;
    }
    l.item(QStringLiteral("Text2")).date(QStringLiteral("dd-MM-yy"));
    // The quantities ordered, supplied and left print as held.
    for (const char* quantity : {"Text6", "Text7", "Text8"}) l.item(QString::fromLatin1(quantity)).number(PrintedQuantity::Decimals);

    ReportBand& pf = l.pageFooter.set(QStringLiteral("Section3"), 390);
    pf.line(QStringLiteral("Line1"), 0, 144, sale ? Width : 12960, 0).outline(Grey);
    pf.label(QStringLiteral("Label9"), QStringLiteral("Date %d"), 0, 144, 1725, 240);
    pf.label(QStringLiteral("Label10"), QStringLiteral("Page  %p  of  %P"), 5472, 144, 2010, 240).center();
    pf.label(QStringLiteral("PrintByLbl"), QString(), sale ? 10080 : 9360, 144, 3600, 240).right();

    l.reportFooter.set(QStringLiteral("Section5"), 0);
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx)
{
    l.item(QStringLiteral("CoName")).text = ctx.BizName;
    l.item(QStringLiteral("PrintByLbl")).text = QStringLiteral("Printed By: ") + ctx.UName;
    l.orientation = PageOrientation::Landscape;
}

ReportLayout prepared(const LoginContext& ctx, const ReportSide& side)
{
    ReportLayout l = layout(side);
    initialize(l, ctx);
    return l;
}

} // namespace OrderTrackingLayout
