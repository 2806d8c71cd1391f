#include "statements/TrialBalanceLayouts.h"

#include "common/session/LoginContext.h"
#include "data/Dates.h"

namespace TrialBalanceLayouts {

namespace {

const QString AmountFormat = QStringLiteral("#,##0.00;(#,##0.00)");
const QString PlainFormat = QStringLiteral("0.00;(0.00)");
const QColor Grey(0x80, 0x80, 0x80);
const QColor LightGrey(0xE0, 0xE0, 0xE0);
constexpr int Width = 10080;

ReportLayout page(const QString& name)
{
    ReportLayout l(name, QStringLiteral("Trial Balance"));
    l.paper = PaperSize::A4;
    l.setMargins(1000, 800, 720, 720);
    l.width = Width;
    l.font = ReportFont{QStringLiteral("Arial"), 8.25, false, false};
    return l;
}

void reportHeader(ReportLayout& l, int height, const QString& title)
{
    ReportBand& h = l.reportHeader.set(QStringLiteral("Section4"), height);
    h.label(QStringLiteral("CoName"), QString(), 0, 0, Width, 432).size(14.25).bold();
    h.label(QStringLiteral("ReportLabel"), title, 0, 432, Width, 285).size(12).bold().italic();
    h.label(QStringLiteral("ReportDate"), QString(), 0, 720, Width, 285).size(12).bold().italic();
}

void pageFooter(ReportLayout& l, int height, const QString& lineName)
{
    ReportBand& f = l.pageFooter.set(QStringLiteral("Section3"), height);
    f.line(lineName, 0, 144, Width, 0).outline(Grey);
    f.label(QStringLiteral("Label7"), QStringLiteral("Date %d"), 0, 144, 1725, 240).italic();
    f.label(QStringLiteral("Label10"), QStringLiteral("Page  %p  of  %P"), 4032, 144, 2010, 240).italic().center();
    f.label(QStringLiteral("PrintByLbl"), QString(), 6192, 144, 3885, 240).italic().right();
}

// The report footer: a grey band and the totals label.
ReportBand& reportFooter(ReportLayout& l, int height, int labelLeft)
{
    ReportBand& f = l.reportFooter.set(QStringLiteral("Section5"), height);
    f.keepTogether = true;
    f.shade(QStringLiteral("Shape2"), 0, 144, Width, 285, LightGrey).outline(Grey);
    f.label(QStringLiteral("TtlLbl"), QStringLiteral("Totals"), labelLeft, 144, 1290, 285).right().size(9).bold().italic();
    return f;
}

ReportItem& heading(ReportBand& b, const QString& name, const QString& caption, int left, int top, int width)
{
    return b.label(name, caption, left, top, width, 255).italic().fill(LightGrey);
}

ReportItem& total(ReportBand& b, const QString& name, const QString& field, int left, int width, const QString& format)
{
    return b.sum(name, field, left, 144, width, 285).number(format).right().size(9).bold();
}

} // namespace

ReportLayout AccBalRpt()
{
    ReportLayout l = page(QStringLiteral("AccBalRpt"));
    reportHeader(l, 1005, QStringLiteral("Trial Balance"));
    l.pageHeader.set(QStringLiteral("Section2"), 0);

    // Each type on a grey band with its balance to the last day.
    ReportGroup& types = l.addGroup();
    ReportBand& th = types.header.set(QStringLiteral("Section6"), 700);
    th.keepTogether = true;
    th.shade(QStringLiteral("Shape1"), 0, 288, Width, 330, LightGrey);
    th.field(QStringLiteral("Text14"), QStringLiteral("typeid"), 40, 300, 864, 300).size(11.25).bold().italic();
    th.field(QStringLiteral("Text2"), QStringLiteral("type"), 1008, 300, 6192, 300).size(11.25).bold().italic();
    th.field(QStringLiteral("Text7"), QStringLiteral("tbalance"), 7200, 300, 2163, 300).number(AmountFormat).right().size(11.25).bold();
    th.field(QStringLiteral("Text8"), QStringLiteral("tstatus"), 9360, 300, 720, 300).center().size(11.25).bold();
    types.footer.set(QStringLiteral("Section7"), 0);

    // Each sub-type with its balance, and the column headings over its accounts.
    ReportGroup& subTypes = l.addGroup();
    ReportBand& sh = subTypes.header.set(QStringLiteral("Section8"), 575);
    sh.keepTogether = true;
    sh.field(QStringLiteral("Text16"), QStringLiteral("level2id"), 0, 0, 1005, 270).size(9.75).bold().italic();
    sh.field(QStringLiteral("Text11"), QStringLiteral("l2accname"), 1008, 0, 6768, 270).size(9.75).bold().italic();
    sh.field(QStringLiteral("Text12"), QStringLiteral("tbalance"), 7776, 0, 1584, 270).number(AmountFormat).right().size(9.75).bold();
    sh.field(QStringLiteral("Text13"), QStringLiteral("tstatus"), 9360, 0, 720, 270).center().size(9.75).bold();
    heading(sh, QStringLiteral("Label3"), QStringLiteral("Acc Code"), 0, 288, 1005);
    heading(sh, QStringLiteral("Label2"), QStringLiteral("Account Name"), 1008, 288, 2580);
    heading(sh, QStringLiteral("Label1"), QStringLiteral("Opening Balance"), 3744, 288, 1725).right();
    heading(sh, QStringLiteral("Lbl1"), QStringLiteral("Debit"), 5616, 288, 1290).right();
    heading(sh, QStringLiteral("Lbl2"), QStringLiteral("Credit"), 6912, 288, 1290).right();
    heading(sh, QStringLiteral("Lbl3"), QStringLiteral("Closing Balance"), 8208, 288, 1725).right();
    subTypes.footer.set(QStringLiteral("Section9"), 0);

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 285);
    d.field(QStringLiteral("Text15"), QStringLiteral("acccode"), 0, 15, 1005, 255);
    d.field(QStringLiteral("Text1"), QStringLiteral("accname"), 1008, 15, 2736, 255);
    d.field(QStringLiteral("Text9"), QStringLiteral("obalance"), 3744, 15, 1152, 255).number(AmountFormat).right();
    d.field(QStringLiteral("Text10"), QStringLiteral("ostatus"), 4896, 15, 720, 255).center();
    d.field(QStringLiteral("Text3"), QStringLiteral("debits"), 5616, 15, 1296, 255).number(AmountFormat).right();
    d.field(QStringLiteral("Text5"), QStringLiteral("credits"), 6912, 15, 1296, 255).number(AmountFormat).right();
    d.field(QStringLiteral("Text4"), QStringLiteral("cbalance"), 8208, 15, 1152, 255).number(AmountFormat).right();
    d.field(QStringLiteral("Text6"), QStringLiteral("cstatus"), 9360, 15, 720, 255).center();

    pageFooter(l, 390, QStringLiteral("Line1"));
    ReportBand& f = reportFooter(l, 435, 2160);
    f.label(QStringLiteral("OBLbl"), QString(), 3456, 144, 2004, 285).right().size(9).bold();
    total(f, QStringLiteral("Function1"), QStringLiteral("debits"), 5472, 1449, PlainFormat);
    total(f, QStringLiteral("Function2"), QStringLiteral("credits"), 6912, 1290, PlainFormat);
    f.label(QStringLiteral("CBLbl"), QString(), 8208, 144, 1860, 285).right().size(9).bold();
    return l;
}

ReportLayout AccBalRpt2()
{
    ReportLayout l = page(QStringLiteral("AccBalRpt2"));
    reportHeader(l, 1005, QStringLiteral("Trial Balance"));
    l.pageHeader.set(QStringLiteral("Section2"), 0);

    ReportGroup& types = l.addGroup();
    ReportBand& th = types.header.set(QStringLiteral("Section6"), 570);
    th.keepTogether = true;
    th.shade(QStringLiteral("Shape1"), 0, 144, Width, 330, LightGrey);
    th.field(QStringLiteral("Text14"), QStringLiteral("typeid"), 40, 156, 870, 300).size(11.25).bold().italic();
    th.field(QStringLiteral("Text2"), QStringLiteral("type"), 1008, 156, 6195, 300).size(11.25).bold().italic();
    th.field(QStringLiteral("Text7"), QStringLiteral("tbalance"), 6912, 156, 2160, 300).number(AmountFormat).right().size(11.25).bold();
    th.field(QStringLiteral("Text8"), QStringLiteral("tstatus"), 9072, 156, 870, 300).center().size(11.25).bold();
    types.footer.set(QStringLiteral("Section7"), 0);

    ReportGroup& subTypes = l.addGroup();
    ReportBand& sh = subTypes.header.set(QStringLiteral("Section8"), 573);
    sh.keepTogether = true;
    sh.field(QStringLiteral("Text16"), QStringLiteral("level2id"), 144, 0, 1005, 270).size(9.75).bold().italic();
    sh.field(QStringLiteral("Text11"), QStringLiteral("l2accname"), 1152, 0, 5760, 270).size(9.75).bold().italic();
    sh.field(QStringLiteral("Text12"), QStringLiteral("tbalance"), 6912, 0, 2166, 270).number(AmountFormat).right().size(9.75).bold();
    sh.field(QStringLiteral("Text13"), QStringLiteral("tstatus"), 9072, 0, 864, 270).center().size(9.75).bold();
    heading(sh, QStringLiteral("Label3"), QStringLiteral("Acc Code"), 144, 288, 1005);
    heading(sh, QStringLiteral("Label2"), QStringLiteral("Account Name"), 1152, 288, 2580);
    heading(sh, QStringLiteral("Lbl1"), QStringLiteral("Debit"), 7056, 288, 1440).right();
    heading(sh, QStringLiteral("Lbl2"), QStringLiteral("Credit"), 8496, 288, 1440).right();
    // Each sub-type's sums of its accounts, the empty side counting 0.
    ReportBand& sf = subTypes.footer.set(QStringLiteral("Section9"), 285);
    sf.sum(QStringLiteral("Function3"), QStringLiteral("debits2"), 7056, 15, 1455, 255).number(AmountFormat).right().bold();
    sf.sum(QStringLiteral("Function4"), QStringLiteral("credits2"), 8496, 15, 1440, 255).number(AmountFormat).right().bold();

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 285);
    d.field(QStringLiteral("Text15"), QStringLiteral("acccode"), 144, 15, 1005, 255);
    d.field(QStringLiteral("Text1"), QStringLiteral("accname"), 1152, 15, 5760, 255);
    d.field(QStringLiteral("Text3"), QStringLiteral("debits"), 7056, 15, 1440, 255).number(AmountFormat).right();
    d.field(QStringLiteral("Text5"), QStringLiteral("credits"), 8496, 15, 1455, 255).number(AmountFormat).right();

    pageFooter(l, 384, QStringLiteral("Line1"));
    ReportBand& f = reportFooter(l, 435, 5616);
    total(f, QStringLiteral("Function1"), QStringLiteral("debits2"), 7056, 1455, AmountFormat);
    total(f, QStringLiteral("Function2"), QStringLiteral("credits2"), 8496, 1440, AmountFormat);
    return l;
}

ReportLayout AccBalRptRange()
{
    ReportLayout l = page(QStringLiteral("AccBalRptRange"));
    reportHeader(l, 1155, QStringLiteral("Accounts Balances"));

    ReportBand& ph = l.pageHeader.set(QStringLiteral("Section2"), 500);
    ph.shade(QStringLiteral("Shape1"), 0, 144, Width, 285, LightGrey).outline(Grey);
    heading(ph, QStringLiteral("Label3"), QStringLiteral("AccCode"), 40, 159, 864);
    heading(ph, QStringLiteral("Label2"), QStringLiteral("Account Name"), 1008, 159, 2580);
    heading(ph, QStringLiteral("Label1"), QStringLiteral("Opening Balance"), 3744, 159, 1725).right();
    heading(ph, QStringLiteral("Lbl1"), QStringLiteral("Debit"), 5616, 159, 1290).right();
    heading(ph, QStringLiteral("Lbl2"), QStringLiteral("Credit"), 6912, 159, 1290).right();
    heading(ph, QStringLiteral("Lbl3"), QStringLiteral("Closing Balance"), 8208, 159, 1725).right();

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 285);
    d.field(QStringLiteral("Text15"), QStringLiteral("acccode"), 0, 15, 1005, 255);
    d.field(QStringLiteral("Text1"), QStringLiteral("accname"), 1008, 15, 2730, 255);
    d.field(QStringLiteral("Text9"), QStringLiteral("obalance"), 3744, 15, 1155, 255).number(AmountFormat).right();
    d.field(QStringLiteral("Text10"), QStringLiteral("ostatus"), 4896, 15, 720, 255).center();
    d.field(QStringLiteral("Text3"), QStringLiteral("debits"), 5616, 15, 1290, 255).number(AmountFormat).right();
    d.field(QStringLiteral("Text5"), QStringLiteral("credits"), 6912, 15, 1305, 255).number(AmountFormat).right();
    d.field(QStringLiteral("Text4"), QStringLiteral("cbalance"), 8208, 15, 1155, 255).number(AmountFormat).right();
    d.field(QStringLiteral("Text6"), QStringLiteral("cstatus"), 9360, 15, 720, 255).center();

    pageFooter(l, 390, QStringLiteral("Line2"));
    ReportBand& f = reportFooter(l, 432, 2160);
    f.label(QStringLiteral("OBLbl"), QString(), 3456, 144, 2010, 285).right().size(9).bold();
    total(f, QStringLiteral("Function1"), QStringLiteral("debits"), 5472, 1455, PlainFormat);
    total(f, QStringLiteral("Function2"), QStringLiteral("credits"), 6912, 1290, PlainFormat);
    f.label(QStringLiteral("CBLbl"), QString(), 8208, 144, 1728, 285).right().size(9).bold();
    return l;
}

ReportLayout AccBalRptRange2()
{
    ReportLayout l = page(QStringLiteral("AccBalRptRange2"));
    reportHeader(l, 1149, QStringLiteral("Accounts Balances"));

    ReportBand& ph = l.pageHeader.set(QStringLiteral("Section2"), 500);
    ph.shade(QStringLiteral("Shape1"), 0, 144, Width, 285, LightGrey).outline(Grey);
    heading(ph, QStringLiteral("Label3"), QStringLiteral("Acc Code"), 144, 159, 975).size(9).bold();
    heading(ph, QStringLiteral("Label2"), QStringLiteral("Account Name"), 1152, 159, 2580).size(9).bold();
    heading(ph, QStringLiteral("Lbl1"), QStringLiteral("Debit"), 7056, 159, 1434).right().size(9).bold();
    heading(ph, QStringLiteral("Lbl2"), QStringLiteral("Credit"), 8496, 159, 1440).right().size(9).bold();

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 288);
    d.field(QStringLiteral("Text15"), QStringLiteral("acccode"), 144, 15, 1005, 255);
    d.field(QStringLiteral("Text1"), QStringLiteral("accname"), 1152, 15, 5616, 255);
    d.field(QStringLiteral("Text3"), QStringLiteral("debits"), 7056, 15, 1434, 255).number(AmountFormat).right();
    d.field(QStringLiteral("Text5"), QStringLiteral("credits"), 8496, 15, 1440, 255).number(AmountFormat).right();

    pageFooter(l, 388, QStringLiteral("Line2"));
    ReportBand& f = reportFooter(l, 435, 2160);
    total(f, QStringLiteral("Function1"), QStringLiteral("debits2"), 7056, 1455, AmountFormat);
    total(f, QStringLiteral("Function2"), QStringLiteral("credits2"), 8496, 1434, AmountFormat);
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const Heading& h)
{
    l.item(QStringLiteral("CoName")).text = ctx.BizName;
    if (!h.allAccounts) l.item(QStringLiteral("ReportLabel")).text = QStringLiteral("Accounts Balances");
    l.item(QStringLiteral("ReportDate")).text =
        QStringLiteral("From  ") + Dates::headingFormat(h.from) + QStringLiteral("  To  ") + Dates::headingFormat(h.to);
    l.item(QStringLiteral("TtlLbl")).text = QStringLiteral("Totals  ") + ctx.CurrencySymbol;
    if (ReportItem* ob = l.findItem(QStringLiteral("OBLbl"))) ob->text = h.OpenBalance;
    if (ReportItem* cb = l.findItem(QStringLiteral("CBLbl"))) cb->text = h.CloseBalance;
    l.item(QStringLiteral("PrintByLbl")).text = QStringLiteral("Printed By: ") + ctx.UName;
}

} // namespace TrialBalanceLayouts
