#include "stock/StockBinRptMulti.h"

#include "common/printing/PrintedQuantity.h"
#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"

namespace StockBinRptMulti {

namespace {

using ReportLayoutParts::Grey;
using ReportLayoutParts::LightGrey;

QVariant quantity(const std::optional<Amount>& a) { return a ? QVariant::fromValue(*a) : QVariant(); }

} // namespace

ReportLayout layout()
{
    ReportLayout l = ReportLayoutParts::page(Name, QStringLiteral("Print Inventory Ledgers"),
                                             {PageOrientation::Portrait, 1000, 500, 300, 200, 10095});

    ReportBand& ph = l.pageHeader.set(QStringLiteral("Section2"), 400);
    ph.label(QStringLiteral("CoName"), QString(), 0, 0, 10080, 330).right().size(12).bold();

    ReportGroup& item = l.addGroup();
    ReportBand& h = item.header.set(QStringLiteral("GroupHeader0"), 1296);
    h.keepTogether = true;
    h.shade(QStringLiteral("Shape3"), 0, 0, 10080, 645, LightGrey).outline(Grey);
    h.field(QStringLiteral("Text8"), QStringLiteral("InvName"), 144, 50, 9936, 300).size(12).bold().italic();
    h.label(QStringLiteral("DateLbl"), QString(), 144, 350, 9936, 260).size(9.75).bold().italic();
    const struct {
        const char* name;
        const char* caption;
        int left;
        int width;
        TextAlign align;
    } captions[] = {
        {"Label7", "Date", 0, 1152, TextAlign::Center},     {"Label1", "Tran. No.", 1152, 1005, TextAlign::Center},
        {"Label2", "Party Name", 2304, 2016, TextAlign::Left}, {"Label4", "Qty In", 5184, 1440, TextAlign::Right},
        {"Label3", "Qty Out", 6624, 1440, TextAlign::Right}, {"Label5", "Balance", 8064, 1440, TextAlign::Right},
        {"Label11", "Unit", 9504, 570, TextAlign::Center},
    };
    for (const auto& c : captions) {
        ReportItem& i = h.label(QString::fromLatin1(c.name), QString::fromLatin1(c.caption), c.left, 720, c.width, 270)
                            .bold().italic().fill(LightGrey);
        i.align = c.align;
    }
    h.label(QStringLiteral("BBF1"), QStringLiteral("Balance Brought Forward ..."), 2160, 1008, 2445, 260).italic();
    // The item's opening; on a page its card continues on, the quantity of
    // its last line on the page before.
    h.field(QStringLiteral("BBF2"), QStringLiteral("opbalance"), 8064, 1008, 1455, 260).number(PrintedQuantity::Decimals).right()
        .carries(QStringLiteral("balance"));

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 288);
    d.field(QStringLiteral("Text7"), QStringLiteral("trandate"), 0, 0, 1152, 260).date(QStringLiteral("dd-MM-yy")).center();
    d.field(QStringLiteral("Text2"), QStringLiteral("tranrefshort"), 1152, 0, 1008, 260).center();
    d.field(QStringLiteral("Text1"), QStringLiteral("text1"), 2160, 0, 3024, 260).grows();
    d.field(QStringLiteral("Text3"), QStringLiteral("stockin"), 5184, 0, 1440, 260).number(PrintedQuantity::Decimals).right();
    d.field(QStringLiteral("Text5"), QStringLiteral("stockout"), 6624, 0, 1452, 260).number(PrintedQuantity::Decimals).right();
    d.field(QStringLiteral("Text4"), QStringLiteral("balance"), 8064, 0, 1455, 260).number(PrintedQuantity::Decimals).right();
    d.field(QStringLiteral("Text10"), QStringLiteral("unit"), 9504, 0, 570, 260).center();

    ReportBand& f = item.footer.set(QStringLiteral("GroupFooter0"), 700);
    f.keepTogether = true;
    f.label(QStringLiteral("Ttl"), QStringLiteral("Totals"), 3744, 144, 1290, 270).right().bold().italic();
    f.sum(QStringLiteral("Function1"), QStringLiteral("stockin"), 5184, 144, 1440, 270).number(PrintedQuantity::Decimals).right().bold();
    f.sum(QStringLiteral("Function2"), QStringLiteral("stockout"), 6624, 144, 1440, 270).number(PrintedQuantity::Decimals).right().bold();
    f.field(QStringLiteral("Text12"), QStringLiteral("ClBalance"), 8064, 144, 1440, 270).number(PrintedQuantity::Decimals).right().bold();

    ReportLayoutParts::pageFooter(l, {.height = 391, .line = "Line6", .lineTop = 144, .lineWidth = 10080, .date = "Label8",
                                      .pageCount = "Label6", .pageLeft = 4176, .byLeft = 6480, .byWidth = 3600,
                                      .textHeight = 225});
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const Options& o, const QDate& today)
{
    ReportLayoutParts::companyAndByLine(l, ctx);
    fillManyLedgers(l, o, today, QStringLiteral("DateLbl"), {QStringLiteral("BBF1"), QStringLiteral("BBF2")});
}

ReportData data(const QList<MultiBinQuery::Card>& cards)
{
    ReportData rows;
    rows.reserve(cards.size());
    for (const MultiBinQuery::Card& c : cards) {
        ReportRow card;
        card.set(QStringLiteral("ItemCode"), c.itemCode)
            .set(QStringLiteral("ItemName"), c.itemName)
            .set(QStringLiteral("InvName"), c.invName)
            .set(QStringLiteral("OpBalance"), QVariant::fromValue(c.opBalance))
            .set(QStringLiteral("ClBalance"), QVariant::fromValue(c.clBalance));
        for (const MultiBinQuery::Line& l : c.lines) {
            ReportRow line;
            line.set(QStringLiteral("TranNo"), l.tranNo)
                .set(QStringLiteral("TranDate"), l.tranDate)
                .set(QStringLiteral("TranRefShort"), l.tranRefShort)
                .set(QStringLiteral("Text1"), l.text1)
                .set(QStringLiteral("ItemCode"), c.itemCode)
                .set(QStringLiteral("StockIn"), quantity(l.stockIn))
                .set(QStringLiteral("StockOut"), quantity(l.stockOut))
                .set(QStringLiteral("Unit"), l.unit)
                .set(QStringLiteral("Balance"), quantity(l.balance))
                .set(QStringLiteral("LocationName"), l.locationName);
            card.children.append(line);
        }
        rows.append(card);
    }
    return rows;
}

ReportLayout prepared(const LoginContext& ctx, const Options& options, const QDate& today)
{
    ReportLayout l = layout();
    initialize(l, ctx, options, today);
    return l;
}

} // namespace StockBinRptMulti
