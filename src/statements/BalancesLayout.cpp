#include "statements/BalancesLayout.h"

#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"
#include "data/Dates.h"

namespace BalancesLayout {

namespace {

const QString AmountFormat = QStringLiteral("#,##0.00;(#,##0.00)");
const QColor Grey(0x80, 0x80, 0x80);
const QColor LightGrey(224, 224, 224);

} // namespace

ReportLayout layout(const Design& design)
{
    ReportLayout l = ReportLayoutParts::page(design.name, design.title,
                                             {PageOrientation::Portrait, 1000, 300, 500, 300, 10080, 8.25});

    ReportBand& rh = l.reportHeader.set(QStringLiteral("Section4"), 1150);
    rh.label(QStringLiteral("CoName"), QString(), 0, 0, 10080, 432).size(14.25).bold();
    rh.label(QStringLiteral("ReportLabel"), design.title, 0, 432, 10080, 285).size(12).bold().italic();
    rh.label(QStringLiteral("ReportDate"), QString(), 0, 720, 10080, 285).size(12).bold().italic();

    ReportBand& ph = l.pageHeader.set(QStringLiteral("Section2"), 400);
    ph.shade(QStringLiteral("Shape1"), 0, 0, 10080, 285, LightGrey);
    const auto heading = [&](const char* name, const QString& text, int left, int width) -> ReportItem& {
        return ph.label(QString::fromLatin1(name), text, left, 0, width, 285).size(9).bold().italic().fill(LightGrey);
    };
    heading("Label3", QStringLiteral("Acc Code"), 40, 968);
    heading("Label2", design.nameCaption, 1008, 2571);
    heading("Label1", QStringLiteral("Opening Balance"), 3744, 1725).right();
    heading("Lbl1", QStringLiteral("Debit"), 5616, 1290).right();
    heading("Lbl2", QStringLiteral("Credit"), 6912, 1290).right();
    heading("Lbl3", QStringLiteral("Closing Balance"), 8208, 1725).right();

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 285);
    d.field(QStringLiteral("Text2"), QStringLiteral("acccode"), 0, 0, 1005, 285);
    d.field(QStringLiteral("Text1"), QStringLiteral("accname"), 1008, 0, 2736, 285);
    d.field(QStringLiteral("Text9"), QStringLiteral("obalance"), 3744, 0, 1155, 285).number(AmountFormat).right();
    d.field(QStringLiteral("Text10"), QStringLiteral("ostatus"), 4896, 0, 720, 285).center();
    d.field(QStringLiteral("Text3"), QStringLiteral("debits"), 5616, 0, 1290, 285).number(AmountFormat).right();
    d.field(QStringLiteral("Text5"), QStringLiteral("credits"), 6912, 0, 1305, 285).number(AmountFormat).right();
    d.field(QStringLiteral("Text4"), QStringLiteral("cbalance"), 8208, 0, 1155, 285).number(AmountFormat).right();
    d.field(QStringLiteral("Text6"), QStringLiteral("cstatus"), 9360, 0, 720, 285).center();

    ReportBand& pf = l.pageFooter.set(QStringLiteral("Section3"), design.pageFooterHeight);
    pf.line(QStringLiteral("Line1"), 0, 144, 10080, 0).outline(Grey);
    pf.label(QStringLiteral("Label7"), QStringLiteral("Date %d"), 0, 144, 1725, 240).italic();
    pf.label(QStringLiteral("Label10"), QStringLiteral("Page  %p  of  %P"), 4032, 144, 2010, 240).center().italic();
    pf.label(QStringLiteral("PrintByLbl"), QString(), 6192, 144, 3885, 240).right().italic();

    ReportBand& rf = l.reportFooter.set(QStringLiteral("Section5"), design.reportFooterHeight);
    rf.keepTogether = true;
    rf.shade(QStringLiteral("Shape2"), 0, 144, 10080, 285, LightGrey);
    rf.label(QStringLiteral("TtlLbl"), QStringLiteral("Totals"), 2160, 144, 1290, 285).size(9).bold().italic().right();
    rf.label(QStringLiteral("OBLbl"), QString(), 3456, 144, 2010, 285).size(9).bold().right();
    rf.sum(QStringLiteral("Function1"), QStringLiteral("debits"), 5472, 144, 1455, 285).number(QStringLiteral("0.00;(0.00)")).size(9).bold().right();
    rf.sum(QStringLiteral("Function2"), QStringLiteral("credits"), 6912, 144, 1290, 285).number(QStringLiteral("0.00;(0.00)")).size(9).bold().right();
    rf.label(QStringLiteral("CBLbl"), QString(), 8208, 144, 1860, 285).size(9).bold().right();
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const Snapshot& shown)
{
    l.item(QStringLiteral("CoName")).text = ctx.BizName;
    l.item(QStringLiteral("ReportDate")).text = QStringLiteral("From  ") + Dates::headingFormat(shown.from) + QStringLiteral("  To  ")
                                                + Dates::headingFormat(shown.to);
    l.item(QStringLiteral("TtlLbl")).text = QStringLiteral("Totals  ") + ctx.CurrencySymbol;
    l.item(QStringLiteral("OBLbl")).text = shown.OpenBalance;
    l.item(QStringLiteral("CBLbl")).text = shown.CloseBalance;
    l.item(QStringLiteral("PrintByLbl")).text = QStringLiteral("Printed By: ") + ctx.UName;
}

} // namespace BalancesLayout
