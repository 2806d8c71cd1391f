#include "statements/BalancesLayout.h"

#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"
#include "data/Dates.h"
#include "statements/TrialBalancePrint.h"

namespace BalancesLayout {

namespace {

const QColor Grey(0x80, 0x80, 0x80);
const QColor LightGrey(224, 224, 224);

} // namespace

QList<ReportColumn> columns(const QString& nameCaption)
{
    using ReportColumns::column;
    QList<ReportColumn> c = TrialBalancePrint::columns(TrialBalancePrint::Form::Six);
    ReportColumn::Printed& code = column(c, QStringLiteral("acccode")).print;
    code.item = QStringLiteral("Text2");
    code.headingLeft = 40;
    code.headingWidth = 968;
    ReportColumn::Printed& name = column(c, QStringLiteral("accname")).print;
    name.heading = nameCaption;
    name.headingWidth = 2571;
    column(c, QStringLiteral("obalance")).print.width = 1155;
    column(c, QStringLiteral("debits")).print.width = 1290;
    column(c, QStringLiteral("credits")).print.width = 1305;
    column(c, QStringLiteral("cbalance")).print.width = 1155;
    return c;
}

ReportLayout layout(const Design& design, const QList<ReportColumn>& columns)
{
    ReportLayout l = ReportLayoutParts::page(design.name, design.title,
                                             {PageOrientation::Portrait, 1000, 300, 500, 300, 10080, 8.25});

    ReportBand& rh = l.reportHeader.set(QStringLiteral("Section4"), 1150);
    rh.label(QStringLiteral("CoName"), QString(), 0, 0, 10080, 432).size(14.25).bold();
    rh.label(QStringLiteral("ReportLabel"), design.title, 0, 432, 10080, 285).size(12).bold().italic();
    rh.label(QStringLiteral("ReportDate"), QString(), 0, 720, 10080, 285).size(12).bold().italic();

    ReportBand& ph = l.pageHeader.set(QStringLiteral("Section2"), 400);
    ph.shade(QStringLiteral("Shape1"), 0, 0, 10080, 285, LightGrey);
    ReportColumns::headings(ph, columns, l, 0, 285, {9, true, LightGrey});

    ReportColumns::fields(l.detail.set(QStringLiteral("Section1"), 285), columns, l, 0, 285);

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
