#include "reports/VoucherReportLayout.h"

#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"
#include "data/Columns.h"

namespace VoucherReportLayout {

namespace {

const QString AmountFormat = QStringLiteral("#,##0.00;(#,##0.00)");
const QColor Grey(0x80, 0x80, 0x80);
const QColor LightGrey(0xE0, 0xE0, 0xE0);
constexpr int Width = 14265;

// Some fields name their column in lower case, as the layout always has
// (fields are matched without regard to case).
QString lower(Columns::Name column) { return QString(column).toLower(); }

} // namespace

ReportLayout layout(const ReportSide& side)
{
    const bool sale = side.isSale();
    const QString title = sale ? QStringLiteral("Receipts Report") : QStringLiteral("Payments Report");
    ReportLayout l = ReportLayoutParts::page(sale ? QStringLiteral("RecReport") : QStringLiteral("PayReport"), title,
                                             {PageOrientation::Landscape, 500, 500, 300, 300, Width, 9});

    ReportBand& rh = l.reportHeader.set(QStringLiteral("Section4"), 1170);
    rh.label(QStringLiteral("CoName"), QString(), 0, 0, Width, 420).size(14.25).bold();
    rh.label(QStringLiteral("ReportLabel"), title, 0, 432, Width, 288).size(12).bold().italic();
    rh.label(QStringLiteral("ReportDate"), QString(), 0, 720, Width, 300).size(12).bold().italic();

    ReportBand& ph = l.pageHeader.set(QStringLiteral("Section2"), 400);
    ph.shade(QStringLiteral("Shape1"), 0, 0, Width, 285, LightGrey);
    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 290);
    ReportBand& rf = l.reportFooter.set(QStringLiteral("Section5"), 435);
    rf.keepTogether = true;
    rf.shade(QStringLiteral("Shape2"), 0, 144, Width, 285, LightGrey);
    rf.label(QStringLiteral("TLbl"), QStringLiteral("Total"), 4896, 144, 3700, 285).size(9).bold().italic().right();

    namespace Col = Columns::CashBank;
    struct Column {
        const char* caption;
        QString field;
        int left, width;
        TextAlign align;
        bool amount;
    };
    const Column columns[] = {
        {"Date", "trandate", 0, 1155, TextAlign::Center, false},
        {"Tran. No.", "TranRefShort", 1152, 1005, TextAlign::Center, false},
        {"Party Name", lower(Col::PartyName), 2160, 2736, TextAlign::Left, false},
        {"Cash / Bank", lower(Col::AccountName), 4896, 2304, TextAlign::Left, false},
        {"Cheque No.", Col::ChequeNo, 7200, 1440, TextAlign::Center, false},
        {sale ? "Received" : "Paid", Col::Payment, 8640, 1440, TextAlign::Right, true},
        {"W. H. Tax", Col::WithholdingTax, 10080, 1428, TextAlign::Right, true},
        {"Adv. Adj.", Col::AdvanceAdjusted, 11520, 1428, TextAlign::Right, true},
        {"Discount", Col::Discount, 12960, 1299, TextAlign::Right, true},
    };
    int n = 1;
    for (const Column& c : columns) {
        ReportItem& head = ph.label(QStringLiteral("Label%1").arg(n), QString::fromLatin1(c.caption), c.left, 0, c.width, 285).bold().italic();
        head.align = c.align;
        ReportItem& field = d.field(QStringLiteral("Text%1").arg(n), c.field, c.left, 0, c.width, 285);
        field.align = c.align;
        if (n == 1) field.date(QStringLiteral("dd-MM-yy"));
        if (c.amount) {
            field.number(AmountFormat);
            rf.sum(QStringLiteral("Function%1").arg(n), c.field, c.left, 144, c.width, 285)
                .number(AmountFormat)
                .bold()
                .right();
        }
        ++n;
    }

    ReportBand& pf = l.pageFooter.set(QStringLiteral("Section3"), 390);
    pf.line(QStringLiteral("Line1"), 0, 144, Width, 0).outline(Grey);
    pf.label(QStringLiteral("Label10"), QStringLiteral("Date %d"), 0, 144, 1725, 240).size(8.25).italic();
    pf.label(QStringLiteral("Label11"), QStringLiteral("Page  %p  of  %P"), 5904, 144, 2010, 240).size(8.25).center().italic();
    pf.label(QStringLiteral("PrintByLbl"), QString(), 9945, 144, 4305, 240).size(8.25).right().italic();
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const QString& periodLine)
{
    l.item(QStringLiteral("CoName")).text = ctx.BizName;
    l.item(QStringLiteral("TLbl")).text = QStringLiteral("Total  ") + ctx.CurrencySymbol;
    l.item(QStringLiteral("PrintByLbl")).text = QStringLiteral("Printed By: ") + ctx.UName;
    l.item(QStringLiteral("ReportDate")).text = periodLine;
    l.orientation = PageOrientation::Landscape;
}

ReportLayout prepared(const LoginContext& ctx, const ReportSide& side, const QString& periodLine)
{
    ReportLayout l = layout(side);
    initialize(l, ctx, periodLine);
    return l;
}

} // namespace VoucherReportLayout
