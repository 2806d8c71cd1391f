#include "reports/ActivityParty.h"

#include "common/printing/ReportLayoutParts.h"
#include "reports/ActivityInvoice.h"

namespace ActivityParty {

using ReportLayoutParts::AmountFormat;
using ReportLayoutParts::LightGrey;

namespace {

constexpr int Width = 14688;

} // namespace

ReportLayout layout(const ReportSide& side)
{
    const bool sale = side.isSale();
    const QString title = sale ? QStringLiteral("Sale Activity Report - Party Wise") : QStringLiteral("Purchase Activity Report - Party Wise");
    ReportLayout l = ReportLayoutParts::page(sale ? QStringLiteral("SaleActivityParty") : QStringLiteral("PurchaseActivityParty"), title,
                                             {PageOrientation::Landscape, 400, 400, 300, 300, Width, 8.25});
    ReportLayoutParts::title(l, {.bandHeight = 1170, .width = Width, .nameHeight = 420, .dateHeight = 300}, title);

    ReportBand& ph = l.pageHeader.set(QStringLiteral("Section2"), 429);
    ph.shade(QStringLiteral("Shape1"), 0, 0, Width, 285, LightGrey);
    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 291);
    ReportBand& rf = l.reportFooter.set(QStringLiteral("Section5"), sale ? 429 : 434);
    rf.keepTogether = true;
    rf.shade(QStringLiteral("Shape2"), 0, 144, Width, 285, LightGrey);
    rf.label(QStringLiteral("TLbl"), QStringLiteral("Totals"), sale ? 432 : 2448, 144, 2730, 285).size(9).bold().italic().right();

    struct Column {
        const char* caption;
        int headLeft, headWidth;
        const char* field;
        int left, width;
        bool amount;
    };
    const Column columns[] = {
        {"Party Name", 0, sale ? 2592 : 2580, "accname", 0, 3168, false},
        {"Employee", 3312, 2004, "EmpName", 3312, 2004, false},
        {"Invoice Amt", 5328, 1290, "tramounts", 5328, 1305, true},
        {sale ? "Amt Received" : "Amt Paid", 6624, 1305, "payments", 6624, 1290, true},
        {sale ? "Sale Return" : "Pur. Return", 7920, 1155, "returns", 7920, 1155, true},
        {"W.H.Tax", 9072, 1020, "whtaxs", 9072, 1005, true},
        {"Adv. Adj.", 10080, 1020, "advadjs", 10080, 1020, true},
        {"Discount", 11088, 1020, "discounts", 11088, 1020, true},
        {"Total Realized", 12096, 1245, "totpayments", 12096, 1290, true},
        {"Balance", 13392, 1245, "totbalance", 13392, 1290, true},
    };
    int n = 1;
    for (const Column& c : columns) {
        ReportItem& head = ph.label(QStringLiteral("Label%1").arg(n), QString::fromLatin1(c.caption), c.headLeft, 0, c.headWidth, 285).italic();
        ReportItem& field = d.field(QStringLiteral("Text%1").arg(n), QString::fromLatin1(c.field), c.left, 0, c.width, 285);
        if (c.amount) {
            head.right();
            field.number(AmountFormat).right();
            rf.sum(QStringLiteral("Function%1").arg(n), QString::fromLatin1(c.field), c.left, 144, c.width, 285)
                .number(AmountFormat)
                .size(9)
                .bold()
                .right();
        }
        ++n;
    }

    ReportLayoutParts::pageFooter(l, {.lineTop = 144, .lineWidth = Width, .date = "Label11", .pageCount = "Label12",
                                      .pageLeft = 5904, .byLeft = 10368, .byWidth = 4305, .size = 0, .byGrows = false});
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const QDate& today)
{
    ActivityInvoice::initialize(l, ctx, today);
}

ReportLayout prepared(const LoginContext& ctx, const ReportSide& side, const QDate& today)
{
    ReportLayout l = layout(side);
    initialize(l, ctx, today);
    return l;
}

} // namespace ActivityParty
