#include "statements/StatementLayouts.h"

#include "common/session/LoginContext.h"

namespace StatementLayouts {

namespace {

const QString AmountFormat = QStringLiteral("#,##0;(#,##0)");
const QColor Grey(0x80, 0x80, 0x80);
const QColor LightGrey(0xC0, 0xC0, 0xC0);
constexpr int Width = 8640;

ReportLayout page(const QString& name, const QString& caption)
{
    ReportLayout l(name, caption);
    l.paper = PaperSize::A4;
    l.width = Width;
    l.font = ReportFont{QStringLiteral("Arial"), 8.25, false, false};
    return l;
}

// The company, the title, the date heading, a grey bar and the amount
// column's heading.
void heading(ReportBand& b, const QString& title, const QString& dateName, int ttlWidth)
{
    b.label(QStringLiteral("CoName"), QString(), 0, 0, Width, 400).center().size(14.25).bold();
    b.label(QStringLiteral("Label1"), title, 0, 432, Width, 300).center().size(12).bold().italic();
    b.label(dateName, QString(), 0, 720, Width, 300).center().size(12).bold().italic();
    b.shade(QStringLiteral("HeadLine"), 0, 1152, Width, 45, Grey);
    b.label(QStringLiteral("Ttl"), QStringLiteral("Rupees"), 6336, 1584, ttlWidth, 270).right().size(9.75).bold().italic();
}

void pageFooter(ReportLayout& l, int height)
{
    ReportBand& f = l.pageFooter.set(QStringLiteral("Section3"), height);
    f.line(QStringLiteral("Line1"), 0, 60, Width, 0).outline(Grey);
    f.label(QStringLiteral("Label7"), QStringLiteral("Date %d"), 0, 100, 1725, 240).size(8.25).italic();
    f.label(QStringLiteral("Label10"), QStringLiteral("Page  %p  of  %P"), 2016, 100, 2010, 240).size(8.25).italic().center();
    f.label(QStringLiteral("PrintByLbl"), QString(), 4032, 100, 4605, 240).size(8.25).italic().right();
}

} // namespace

ReportLayout BalSheet()
{
    ReportLayout l = page(QStringLiteral("BalSheet"), QStringLiteral("Balance Sheet"));
    heading(l.pageHeader.set(QStringLiteral("Section2"), 1875), QStringLiteral("Balance Sheet"), QStringLiteral("BSDate"), 2295);

    ReportGroup& side = l.addGroup();
    side.header.set(QStringLiteral("Section6"), 700);
    side.header.field(QStringLiteral("FSType"), QStringLiteral("FSType"), 0, 144, 5760, 400).size(14.25).bold().italic();
    ReportGroup& nature = l.addGroup();
    nature.header.set(QStringLiteral("Section8"), 550);
    nature.header.field(QStringLiteral("AccNatureTop"), QStringLiteral("AccNatureTop"), 288, 144, 5472, 330).size(12).bold().italic();

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 330);
    d.field(QStringLiteral("Type"), QStringLiteral("Type"), 432, 0, 5475, 285).size(9.75).italic();
    d.field(QStringLiteral("Balance"), QStringLiteral("Balance"), 6480, 0, 2160, 285).size(9.75).right().number(AmountFormat);

    ReportBand& nf = nature.footer.set(QStringLiteral("Section9"), 590);
    nf.line(QStringLiteral("Line2"), 6768, 100, 1875, 0).outline(Grey);
    nf.sum(QStringLiteral("Function1"), QStringLiteral("Balance"), 6480, 144, 2160, 300).size(11.25).bold().right().number(AmountFormat);

    ReportBand& sf = side.footer.set(QStringLiteral("Section7"), 765);
    sf.pageBreakAfter = true;
    sf.keepTogether = true;
    sf.label(QStringLiteral("Label2"), QStringLiteral("Total"), 1296, 0, 735, 285).right().size(12).bold().italic();
    sf.field(QStringLiteral("FSType1"), QStringLiteral("FSType"), 2160, 0, 2880, 285).size(12).bold().italic();
    sf.sum(QStringLiteral("Function2"), QStringLiteral("Balance"), 6480, 0, 2160, 285).size(12).bold().right().number(AmountFormat);
    sf.line(QStringLiteral("Line3"), 0, 288, Width, 0).outline(Grey);
    sf.shade(QStringLiteral("Shape1"), 0, 576, Width, 45, LightGrey);

    pageFooter(l, 384);
    return l;
}

ReportLayout IncStatement()
{
    ReportLayout l = page(QStringLiteral("IncStatement"), QStringLiteral("Income Statement"));
    heading(l.reportHeader.set(QStringLiteral("Section4"), 1875), QStringLiteral("Income Statement"), QStringLiteral("PLSDate"), 2310);
    l.pageHeader.set(QStringLiteral("Section2"), 0);

    ReportGroup& section = l.addGroup();
    section.header.set(QStringLiteral("Section8"), 0);
    ReportGroup& nature = l.addGroup();
    nature.header.set(QStringLiteral("Section6"), 495);
    nature.header.field(QStringLiteral("AccNatureTop"), QStringLiteral("AccNatureTop"), 0, 144, 2580, 330).size(11.25).bold().italic();
    nature.footer.set(QStringLiteral("Section7"), 0);

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 330);
    d.field(QStringLiteral("Type"), QStringLiteral("Type"), 288, 0, 5760, 285).size(9.75).italic();
    d.field(QStringLiteral("Diff"), QStringLiteral("Diff"), 6336, 0, 2301, 285).size(9.75).right().number(AmountFormat);

    ReportBand& sf = section.footer.set(QStringLiteral("Section9"), 600);
    sf.line(QStringLiteral("Line2"), 6768, 100, 1875, 0).outline(Grey);
    sf.field(QStringLiteral("FSType"), QStringLiteral("FSType"), 144, 144, 5616, 330).right().size(12).bold().italic();
    sf.sum(QStringLiteral("Function1"), QStringLiteral("Diff"), 6336, 144, 2310, 300).size(9.75).bold().right().number(AmountFormat);

    pageFooter(l, 390);

    ReportBand& rf = l.reportFooter.set(QStringLiteral("Section5"), 621);
    rf.keepTogether = true;
    rf.line(QStringLiteral("Line3"), 0, 288, Width, 0).outline(Grey);
    rf.label(QStringLiteral("Label2"), QStringLiteral("Net Profit / (Loss) for the Period"), 144, 288, 5616, 285)
        .right()
        .size(12)
        .bold()
        .italic();
    rf.sum(QStringLiteral("Function2"), QStringLiteral("Diff"), 6336, 288, 2307, 285).size(12).bold().right().number(AmountFormat);
    rf.shade(QStringLiteral("Shape1"), 0, 576, Width, 45, LightGrey);
    return l;
}

void initialize(ReportLayout& layout, const LoginContext& ctx, const QString& dateHeading)
{
    layout.item(QStringLiteral("CoName")).text = ctx.BizName;
    if (ReportItem* d = layout.findItem(QStringLiteral("BSDate"))) d->text = dateHeading;
    if (ReportItem* d = layout.findItem(QStringLiteral("PLSDate"))) d->text = dateHeading;
    layout.item(QStringLiteral("Ttl")).text = QStringLiteral("Amount ") + ctx.CurrencySymbol;
    layout.item(QStringLiteral("PrintByLbl")).text = QStringLiteral("Printed By: ") + ctx.UName;
}

ReportLayout preparedBalSheet(const LoginContext& ctx, const QString& dateHeading)
{
    ReportLayout l = BalSheet();
    initialize(l, ctx, dateHeading);
    return l;
}

ReportLayout preparedIncStatement(const LoginContext& ctx, const QString& dateHeading)
{
    ReportLayout l = IncStatement();
    initialize(l, ctx, dateHeading);
    return l;
}

} // namespace StatementLayouts
