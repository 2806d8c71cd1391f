#include "reports/SalePurchItems.h"

#include "common/printing/PrintedQuantity.h"
#include "common/printing/PrintedRate.h"
#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"

namespace SalePurchItems {

using namespace ReportLayoutParts;

namespace {

// The detail's columns, which the captions and sums share.
constexpr int QtyLeft = 5472, QtyWidth = 1290;
constexpr int AmountLeft = 7344, AmountWidth = 1440;

} // namespace

ReportLayout layout()
{
    ReportLayout l = page(Name, QStringLiteral("Sale Report"), {PageOrientation::Landscape, 720, 500, 500, 500, 13248});
    title(l, {.bandHeight = 1155, .width = 13248});

    l.pageHeader.set(QStringLiteral("Section2"), 0);

    ReportGroup& cat = l.addGroup();
    ReportBand& ch = cat.header.set(QStringLiteral("Section6"), 430);
    ch.shade(QStringLiteral("Shape1"), 0, 72, 13248, 300, LightGrey);
    ch.field(QStringLiteral("Text1"), QStringLiteral("CatID"), 0, 72, 1440, 300).center().size(11.25).bold().italic();
    ch.field(QStringLiteral("Text2"), QStringLiteral("CatName"), 1440, 72, 11808, 300).size(11.25).bold().italic();

    ReportGroup& sub = l.addGroup();
    ReportBand& sh = sub.header.set(QStringLiteral("Section8"), 600);
    sh.field(QStringLiteral("Text3"), QStringLiteral("SubCatID"), 0, 30, 1440, 270).center().size(9.75).bold().italic();
    sh.field(QStringLiteral("Text4"), QStringLiteral("SubCatName"), 1440, 30, 11808, 270).size(9.75).bold().italic();
    const auto caption = [&](const char* name, const QString& text, int left, int width) -> ReportItem& {
        return sh.label(QString::fromLatin1(name), text, left, 315, width, 270).size(8.25).italic();
    };
    caption("Label1", QStringLiteral("Item Code"), 0, 1440).center();
    caption("Label2", QStringLiteral("Item Name"), 1440, 3888);
    caption("Label3", QStringLiteral("Quantity"), QtyLeft, QtyWidth).right();
    caption("Label4", QStringLiteral("Amount"), AmountLeft, AmountWidth).right();
    caption("Label5", QStringLiteral("Min. Rate"), 8928, 1440).right();
    caption("Label6", QStringLiteral("Max. Rate"), 10368, 1440).right();
    caption("Label8", QStringLiteral("Avg. Rate"), 11808, 1440).right();

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 270);
    d.field(QStringLiteral("Text5"), QStringLiteral("ItemCode"), 0, 0, 1440, 270).center();
    d.field(QStringLiteral("Text6"), QStringLiteral("ItemName"), 1440, 0, 3888, 270);
    d.field(QStringLiteral("Text7"), QStringLiteral("Quantity"), QtyLeft, 0, QtyWidth, 270).number(PrintedQuantity::Decimals).right();
    d.field(QStringLiteral("Text8"), QStringLiteral("Unit"), 6768, 0, 576, 270).center();
    d.field(QStringLiteral("Text9"), QStringLiteral("ItemValues"), AmountLeft, 0, AmountWidth, 270).number(AmountFormat).right();
    d.field(QStringLiteral("Text10"), QStringLiteral("MinRate"), 8928, 0, 1440, 270).number(PrintedRate::Decimals).right();
    d.field(QStringLiteral("Text11"), QStringLiteral("MaxRate"), 10368, 0, 1440, 270).number(PrintedRate::Decimals).right();
    d.field(QStringLiteral("Text12"), QStringLiteral("AvgRate"), 11808, 0, 1440, 270).number(PrintedRate::Decimals).right();

    ReportBand& sf = sub.footer.set(QStringLiteral("Section9"), 330);
    sf.line(QStringLiteral("Line2"), QtyLeft, 20, AmountLeft + AmountWidth - QtyLeft, 0).outline(Grey);
    sf.sum(QStringLiteral("Function1"), QStringLiteral("Quantity"), QtyLeft, 40, QtyWidth, 270).number(PrintedQuantity::Decimals).right().bold();
    sf.sum(QStringLiteral("Function2"), QStringLiteral("ItemValues"), AmountLeft, 40, AmountWidth, 270).number(AmountFormat).right().bold();

    ReportBand& cf = cat.footer.set(QStringLiteral("Section7"), 400);
    cf.label(QStringLiteral("Label9"), QStringLiteral("Gross Total"), 1440, 60, QtyLeft - 1440 - 72, 270).right().bold().italic();
    cf.sum(QStringLiteral("Function3"), QStringLiteral("Quantity"), QtyLeft, 60, QtyWidth, 270).number(PrintedQuantity::Decimals).right().bold();
    cf.sum(QStringLiteral("Function4"), QStringLiteral("ItemValues"), AmountLeft, 60, AmountWidth, 270).number(AmountFormat).right().bold();

    pageFooter(l, {.lineWidth = 13248, .date = "Label10", .dateWidth = 2000, .pageCount = "Label11", .pageLeft = 5624,
                   .pageWidth = 2000, .byLeft = 8928, .byWidth = 4320});

    ReportBand& rf = l.reportFooter.set(QStringLiteral("Section5"), 430);
    rf.keepTogether = true;
    rf.shade(QStringLiteral("Shape2"), 0, 72, 13248, 300, LightGrey);
    rf.label(QStringLiteral("Label12"), QStringLiteral("Grand Total"), 1440, 72, QtyLeft - 1440 - 72, 300).right().size(9.75).bold().italic();
    rf.sum(QStringLiteral("Function5"), QStringLiteral("ItemValues"), AmountLeft, 72, AmountWidth, 300).number(AmountFormat).right().size(9.75).bold();
    // An item name too long for its column is shortened: the code beside it
    // names the item.
    l.item(QStringLiteral("Text6")).shortensBeside(QStringLiteral("Text5"));
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const SalePurch::Wording& w)
{
    const QString symbol = ctx.CurrencySymbol;
    SalePurch::fillHeading(l, ctx, w, QStringLiteral(" - Item Details"));
    l.item(QStringLiteral("Label4")).text = QStringLiteral("Amount ") + symbol;
    l.item(QStringLiteral("Label5")).text = QStringLiteral("Min. Rate ") + symbol;
    l.item(QStringLiteral("Label6")).text = QStringLiteral("Max. Rate ") + symbol;
    l.item(QStringLiteral("Label8")).text = QStringLiteral("Avg. Rate ") + symbol;
    l.item(QStringLiteral("Label9")).text = QStringLiteral("Gross Total  ") + symbol;
    l.item(QStringLiteral("Label12")).text = QStringLiteral("Grand Total  ") + symbol;
    l.orientation = PageOrientation::Landscape;
}

ReportLayout prepared(const LoginContext& ctx, const SalePurch::Wording& wording)
{
    ReportLayout l = layout();
    SalePurchItems::initialize(l, ctx, wording);
    return l;
}

} // namespace SalePurchItems
