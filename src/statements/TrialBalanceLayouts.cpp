#include "statements/TrialBalanceLayouts.h"

#include "common/printing/ReportLayoutParts.h"
#include "common/reporting/ReportColumns.h"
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
    ReportLayout l = ReportLayoutParts::page(name, QStringLiteral("Trial Balance"),
                                             {PageOrientation::Portrait, 1000, 800, 720, 720, Width, 8.25});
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

ReportItem& total(ReportBand& b, const QString& name, const QString& field, int left, int width, const QString& format)
{
    return b.sum(name, field, left, 144, width, 285).number(format).right().size(9).bold();
}

// Where the code, the name, the balance and its side of a group's line
// stand: each one's left and width.
struct Places {
    int codeLeft, codeWidth;
    int nameLeft, nameWidth;
    int balanceLeft, balanceWidth;
    int sideLeft, sideWidth;
};

// The items of a group's line and the fields of its code and name.
struct GroupItems {
    const char* code;
    const char* codeField;
    const char* name;
    const char* nameField;
    const char* balance;
    const char* side;
};
const GroupItems TypeItems{"Text14", "typeid", "Text2", "type", "Text7", "Text8"};
const GroupItems SubTypeItems{"Text16", "level2id", "Text11", "l2accname", "Text12", "Text13"};

// A type's or sub-type's line: its code and name in bold italic, its
// balance to the last day and the balance's side in bold.
void groupLine(ReportBand& b, const GroupItems& items, const Places& at, int top, int height, double size)
{
    const auto name = [](const char* n) { return QString::fromLatin1(n); };
    b.field(name(items.code), name(items.codeField), at.codeLeft, top, at.codeWidth, height).size(size).bold().italic();
    b.field(name(items.name), name(items.nameField), at.nameLeft, top, at.nameWidth, height).size(size).bold().italic();
    b.field(name(items.balance), QStringLiteral("tbalance"), at.balanceLeft, top, at.balanceWidth, height)
        .number(AmountFormat).right().size(size).bold();
    b.field(name(items.side), QStringLiteral("tstatus"), at.sideLeft, top, at.sideWidth, height).center().size(size).bold();
}

// The grouped layouts' outer group: each type's line on a grey band, no
// footer.
void typeGroup(ReportLayout& l, int height, int shadeTop, const Places& at)
{
    ReportGroup& types = l.addGroup();
    ReportBand& th = types.header.set(QStringLiteral("Section6"), height);
    th.keepTogether = true;
    th.shade(QStringLiteral("Shape1"), 0, shadeTop, Width, 330, LightGrey);
    groupLine(th, TypeItems, at, shadeTop + 12, 300, 11.25);
    types.footer.set(QStringLiteral("Section7"), 0);
}

// The grouped layouts' inner group: each sub-type's line at the top of its
// header, which the layout completes with the column headings.
ReportGroup& subTypeGroup(ReportLayout& l, int height, const Places& at)
{
    ReportGroup& subTypes = l.addGroup();
    ReportBand& sh = subTypes.header.set(QStringLiteral("Section8"), height);
    sh.keepTogether = true;
    groupLine(sh, SubTypeItems, at, 0, 270, 9.75);
    return subTypes;
}

// The range layouts' page header: a grey band for the column headings.
ReportBand& rangePageHeader(ReportLayout& l)
{
    ReportBand& ph = l.pageHeader.set(QStringLiteral("Section2"), 500);
    ph.shade(QStringLiteral("Shape1"), 0, 144, Width, 285, LightGrey).outline(Grey);
    return ph;
}

// The six-column totals: the opening total's text, the sums of the debits
// and the credits, the closing total's text.
void sixColumnFooter(ReportLayout& l, int height, int openingWidth, int debitWidth, int closingWidth)
{
    ReportBand& f = reportFooter(l, height, 2160);
    f.label(QStringLiteral("OBLbl"), QString(), 3456, 144, openingWidth, 285).right().size(9).bold();
    total(f, QStringLiteral("Function1"), QStringLiteral("debits"), 5472, debitWidth, PlainFormat);
    total(f, QStringLiteral("Function2"), QStringLiteral("credits"), 6912, 1290, PlainFormat);
    f.label(QStringLiteral("CBLbl"), QString(), 8208, 144, closingWidth, 285).right().size(9).bold();
}

// The two-column totals: the sums of the debits and the credits (the empty
// side counting 0).
void twoColumnFooter(ReportLayout& l, int labelLeft, int creditWidth)
{
    ReportBand& f = reportFooter(l, 435, labelLeft);
    total(f, QStringLiteral("Function1"), QStringLiteral("debits2"), 7056, 1455, AmountFormat);
    total(f, QStringLiteral("Function2"), QStringLiteral("credits2"), 8496, creditWidth, AmountFormat);
}

// The range prints draw the columns a few twips apart from the grouped
// ones, and head the six columns' codes "AccCode".
QList<ReportColumn> rangePlaces(QList<ReportColumn> columns, bool six)
{
    using ReportColumns::column;
    if (six) {
        ReportColumn::Printed& code = column(columns, QStringLiteral("acccode")).print;
        code.heading = QStringLiteral("AccCode");
        code.headingLeft = 40;
        code.headingWidth = 864;
        column(columns, QStringLiteral("accname")).print.width = 2730;
        column(columns, QStringLiteral("obalance")).print.width = 1155;
        column(columns, QStringLiteral("debits")).print.width = 1290;
        column(columns, QStringLiteral("credits")).print.width = 1305;
        column(columns, QStringLiteral("cbalance")).print.width = 1155;
    } else {
        column(columns, QStringLiteral("acccode")).print.headingWidth = 975;
        column(columns, QStringLiteral("accname")).print.width = 5616;
        column(columns, QStringLiteral("debits")).print.width = 1434;
        column(columns, QStringLiteral("credits")).print.width = 1440;
    }
    return columns;
}

const ReportColumns::HeadingLook Headings{0, false, LightGrey};

} // namespace

ReportLayout AccBalRpt(const QList<ReportColumn>& columns)
{
    ReportLayout l = page(QStringLiteral("AccBalRpt"));
    reportHeader(l, 1005, QStringLiteral("Trial Balance"));
    l.pageHeader.set(QStringLiteral("Section2"), 0);

    // Each type on a grey band with its balance to the last day.
    typeGroup(l, 700, 288, {40, 864, 1008, 6192, 7200, 2163, 9360, 720});

    // Each sub-type with its balance, and the column headings over its accounts.
    ReportGroup& subTypes = subTypeGroup(l, 575, {0, 1005, 1008, 6768, 7776, 1584, 9360, 720});
    ReportColumns::headings(subTypes.header, columns, l, 288, 255, Headings);
    subTypes.footer.set(QStringLiteral("Section9"), 0);

    ReportColumns::fields(l.detail.set(QStringLiteral("Section1"), 285), columns, l, 15, 255);
    pageFooter(l, 390, QStringLiteral("Line1"));
    sixColumnFooter(l, 435, 2004, 1449, 1860);
    return l;
}

ReportLayout AccBalRpt2(const QList<ReportColumn>& columns)
{
    ReportLayout l = page(QStringLiteral("AccBalRpt2"));
    reportHeader(l, 1005, QStringLiteral("Trial Balance"));
    l.pageHeader.set(QStringLiteral("Section2"), 0);

    typeGroup(l, 570, 144, {40, 870, 1008, 5904, 6912, 2160, 9072, 870});

    ReportGroup& subTypes = subTypeGroup(l, 573, {144, 1005, 1152, 5760, 6912, 2166, 9072, 864});
    ReportColumns::headings(subTypes.header, columns, l, 288, 255, Headings);
    // Each sub-type's sums of its accounts, the empty side counting 0.
    ReportBand& sf = subTypes.footer.set(QStringLiteral("Section9"), 285);
    sf.sum(QStringLiteral("Function3"), QStringLiteral("debits2"), 7056, 15, 1455, 255).number(AmountFormat).right().bold();
    sf.sum(QStringLiteral("Function4"), QStringLiteral("credits2"), 8496, 15, 1440, 255).number(AmountFormat).right().bold();

    ReportColumns::fields(l.detail.set(QStringLiteral("Section1"), 285), columns, l, 15, 255);
    pageFooter(l, 384, QStringLiteral("Line1"));
    twoColumnFooter(l, 5616, 1440);
    return l;
}

ReportLayout AccBalRptRange(const QList<ReportColumn>& columns)
{
    ReportLayout l = page(QStringLiteral("AccBalRptRange"));
    reportHeader(l, 1155, QStringLiteral("Accounts Balances"));
    const QList<ReportColumn> placed = rangePlaces(columns, true);
    ReportColumns::headings(rangePageHeader(l), placed, l, 159, 255, Headings);

    ReportColumns::fields(l.detail.set(QStringLiteral("Section1"), 285), placed, l, 15, 255);
    pageFooter(l, 390, QStringLiteral("Line2"));
    sixColumnFooter(l, 432, 2010, 1455, 1728);
    return l;
}

ReportLayout AccBalRptRange2(const QList<ReportColumn>& columns)
{
    ReportLayout l = page(QStringLiteral("AccBalRptRange2"));
    reportHeader(l, 1149, QStringLiteral("Accounts Balances"));
    const QList<ReportColumn> placed = rangePlaces(columns, false);
    ReportColumns::headings(rangePageHeader(l), placed, l, 159, 255, {9, true, LightGrey});

    ReportColumns::fields(l.detail.set(QStringLiteral("Section1"), 288), placed, l, 15, 255);
    pageFooter(l, 388, QStringLiteral("Line2"));
    twoColumnFooter(l, 2160, 1434);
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

ReportLayout prepared(const LoginContext& ctx, bool range, bool six, const Heading& heading, const QList<ReportColumn>& columns)
{
    ReportLayout l = range ? (six ? AccBalRptRange(columns) : AccBalRptRange2(columns)) : (six ? AccBalRpt(columns) : AccBalRpt2(columns));
    initialize(l, ctx, heading);
    return l;
}

} // namespace TrialBalanceLayouts
