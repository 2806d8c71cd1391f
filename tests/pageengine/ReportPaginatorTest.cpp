#include "data/Amount.h"
#include "pageengine/ReportPaginator.h"
#include "support/PageInk.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

using Values = std::initializer_list<std::pair<const char*, QVariant>>;

ReportRow row(Values values, const QList<ReportRow>& children = {})
{
    ReportRow r;
    for (const auto& [name, value] : values) r.set(QString::fromLatin1(name), value);
    r.children = children;
    return r;
}

QVariant money(const char* s) { return QVariant::fromValue(*Amount::parse(QString::fromLatin1(s))); }

// The page's texts printed by one item, top to bottom.
QStringList textsOf(const ReportPage& page, const QString& item)
{
    QStringList out;
    for (const PageText* t : page.named(item)) out.append(t->text);
    return out;
}

TEST(ReportPaginator, ThreeLevelsPrintTypeSubTypeAndAccountInOrder)
{
    ReportLayout l(QStringLiteral("Chart"));
    l.addGroup().header.set(QStringLiteral("Types"), 300).field(QStringLiteral("T1"), QStringLiteral("code"), 0, 0, 1400, 255);
    l.group(1).header.field(QStringLiteral("T2"), QStringLiteral("name"), 1500, 0, 5000, 255);
    l.addGroup().header.set(QStringLiteral("SubTypes"), 300).field(QStringLiteral("S1"), QStringLiteral("code"), 0, 0, 1400, 255);
    l.group(2).header.field(QStringLiteral("S2"), QStringLiteral("name"), 1500, 0, 5000, 255);
    l.detail.set(QStringLiteral("Accounts"), 300).field(QStringLiteral("A1"), QStringLiteral("code"), 0, 0, 1400, 255);
    l.detail.field(QStringLiteral("A2"), QStringLiteral("name"), 1500, 0, 5000, 255);

    const ReportData chart{
        row({{"code", 100}, {"name", "Cash"}},
            {row({{"code", 10001}, {"name", "Cash in Hand"}},
                 {row({{"code", 10001001}, {"name", "Petty Cash"}}), row({{"code", 10001002}, {"name", "Main Till"}})})}),
        row({{"code", 110}, {"name", "Banks"}}), // a main type with no sub-types still prints
        row({{"code", 120}, {"name", "Customers"}},
            {row({{"code", 12001}, {"name", "Trade Debtors"}}, {row({{"code", 12001001}, {"name", "Walk-in"}})}),
             row({{"code", 12002}, {"name", "Other Debtors"}})}),
    };
    const ReportDocument doc = ReportPaginator::paginate(l, chart);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.pages[0].strings(),
              (QStringList{"100", "Cash", "10001", "Cash in Hand", "10001001", "Petty Cash", "10001002", "Main Till", "110", "Banks",
                           "120", "Customers", "12001", "Trade Debtors", "12001001", "Walk-in", "12002", "Other Debtors"}));
    EXPECT_EQ(textsOf(doc.pages[0], QStringLiteral("T1")), (QStringList{"100", "110", "120"}));
    EXPECT_EQ(textsOf(doc.pages[0], QStringLiteral("A1")), (QStringList{"10001001", "10001002", "12001001"}));
    EXPECT_TRUE(doc.missingFields.isEmpty());
}

// A layout whose body holds exactly 13 rows a page: A4 (16838 high) less
// margins of 1419 and a page footer of 1000.
ReportLayout thirteenRowsAPage()
{
    ReportLayout l(QStringLiteral("Rows"));
    l.setMargins(1000, 1000, 1419, 1419);
    l.reportHeader.set(QStringLiteral("RH"), 0).label(QStringLiteral("Title"), QStringLiteral("Listing"), 0, 0, 3000, 0);
    l.detail.set(QStringLiteral("Detail"), 1000).field(QStringLiteral("No"), QStringLiteral("n"), 0, 100, 2000, 300);
    ReportBand& pf = l.pageFooter.set(QStringLiteral("PF"), 1000);
    pf.label(QStringLiteral("PageLbl"), QStringLiteral("Page  %p  of  %P"), 5000, 500, 3000, 300).right();
    l.reportFooter.set(QStringLiteral("RF"), 0).label(QStringLiteral("End"), QStringLiteral("End of listing"), 0, 0, 3000, 0);
    return l;
}

TEST(ReportPaginator, NumbersEveryPageAndLosesNoRow)
{
    struct Case {
        int rows;
        int pages;
    };
    for (const Case c : {Case{0, 1}, Case{13, 1}, Case{14, 2}, Case{30, 3}}) {
        ReportData data;
        for (int i = 1; i <= c.rows; ++i) data.append(row({{"n", i}}));
        const ReportDocument doc = ReportPaginator::paginate(thirteenRowsAPage(), data);
        ASSERT_EQ(doc.pageCount(), c.pages) << c.rows << " rows";

        QStringList printed;
        for (int p = 0; p < doc.pageCount(); ++p) {
            const ReportPage& page = doc.pages[p];
            const QString label = QStringLiteral("Page  %1  of  %2").arg(p + 1).arg(c.pages);
            ASSERT_NE(page.find(label), nullptr) << label.toStdString();
            // The footer stands at the foot of the page, below every row.
            const int footerTop = page.find(label)->rect.top();
            EXPECT_EQ(footerTop, 16838 - 1419 - 1000 + 500);
            for (const PageText* t : page.named(QStringLiteral("No"))) {
                EXPECT_LE(t->rect.bottom(), footerTop);
                printed.append(t->text);
            }
        }
        QStringList expected;
        for (int i = 1; i <= c.rows; ++i) expected.append(QString::number(i));
        EXPECT_EQ(printed, expected) << c.rows << " rows";
        EXPECT_EQ(doc.pageOf(QStringLiteral("Listing")), 0);
        EXPECT_EQ(doc.pageOf(QStringLiteral("End of listing")), c.pages - 1);
        if (c.rows == 30) {
            EXPECT_EQ(textsOf(doc.pages[1], QStringLiteral("No")).first(), QStringLiteral("14"));
        }
    }
}

TEST(ReportPaginator, GroupAndReportSumsEqualTheSumsOfTheirRows)
{
    ReportLayout l(QStringLiteral("Sales"));
    ReportGroup& g = l.addGroup(QStringLiteral("Party"));
    g.header.set(QStringLiteral("GH"), 300).field(QStringLiteral("PartyName"), QStringLiteral("party"), 0, 0, 3000, 255);
    g.header.sum(QStringLiteral("HeadSum"), QStringLiteral("amount"), 6000, 0, 2000, 255).number(QStringLiteral("#,##0.00"));
    l.detail.set(QStringLiteral("D"), 300).field(QStringLiteral("Amt"), QStringLiteral("AMOUNT"), 6000, 0, 2000, 255).number(QStringLiteral("#,##0.00"));
    g.footer.set(QStringLiteral("GF"), 300).sum(QStringLiteral("GroupSum"), QStringLiteral("Amount"), 6000, 0, 2000, 255).number(QStringLiteral("#,##0.00;(#,##0.00)"));
    g.footer.count(QStringLiteral("GroupCount"), 0, 0, 1000, 255);
    l.reportFooter.set(QStringLiteral("RF"), 300).sum(QStringLiteral("Total"), QStringLiteral("amount"), 6000, 0, 2000, 255).number(QStringLiteral("#,##0.00"));
    l.reportFooter.count(QStringLiteral("Lines"), 0, 0, 1000, 255);

    // Amounts, whole numbers and text that holds a number all add up exactly;
    // text that is no number adds nothing.
    const ReportData rows{
        row({{"party", "Alpha"}, {"amount", money("1000.10")}}),
        row({{"party", "alpha"}, {"amount", 5}}), // keys match without regard to case
        row({{"party", "Alpha"}, {"amount", "1,234.56"}}),
        row({{"party", "Beta"}, {"amount", money("-0.30")}}),
        row({{"party", "Beta"}, {"amount", "n/a"}}),
        row({{"party", "Alpha"}, {"amount", money("0.01")}}), // a new run of Alpha is a new group
    };
    const ReportDocument doc = ReportPaginator::paginate(l, rows);
    ASSERT_EQ(doc.pageCount(), 1);
    const ReportPage& p = doc.pages[0];
    EXPECT_EQ(textsOf(p, QStringLiteral("PartyName")), (QStringList{"Alpha", "Beta", "Alpha"}));
    EXPECT_EQ(textsOf(p, QStringLiteral("HeadSum")), (QStringList{"2,239.66", "-0.30", "0.01"}));
    EXPECT_EQ(textsOf(p, QStringLiteral("GroupSum")), (QStringList{"2,239.66", "(0.30)", "0.01"}));
    EXPECT_EQ(textsOf(p, QStringLiteral("GroupCount")), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(textsOf(p, QStringLiteral("Total")), QStringList{"2,239.37"});
    EXPECT_EQ(textsOf(p, QStringLiteral("Lines")), QStringList{"6"});
}

TEST(ReportPaginator, SumsGoOverTheNamedLevelOfNestedRows)
{
    // Sub-type footers sum the accounts under them; the report footer sums
    // the sub-type rows' own balances and also every account.
    ReportLayout l(QStringLiteral("Balances"));
    ReportGroup& sub = l.addGroup();
    sub.header.set(QStringLiteral("GH"), 300).field(QStringLiteral("Sub"), QStringLiteral("name"), 0, 0, 3000, 255);
    sub.footer.set(QStringLiteral("GF"), 300).sum(QStringLiteral("SubDebits"), QStringLiteral("debit"), 6000, 0, 2000, 255).number(QStringLiteral("0.00"));
    l.detail.set(QStringLiteral("D"), 300).field(QStringLiteral("Acc"), QStringLiteral("name"), 0, 0, 3000, 255);
    l.reportFooter.set(QStringLiteral("RF"), 300).sum(QStringLiteral("AllBalances"), QStringLiteral("balance"), 6000, 0, 2000, 255).over(1).number(QStringLiteral("0.00"));
    l.reportFooter.sum(QStringLiteral("AllDebits"), QStringLiteral("debit"), 3000, 0, 2000, 255).number(QStringLiteral("0.00"));

    const ReportData rows{
        row({{"name", "Cash"}, {"balance", money("10")}}, {row({{"name", "Till"}, {"debit", money("4")}}), row({{"name", "Safe"}, {"debit", money("6.5")}})}),
        row({{"name", "Banks"}, {"balance", money("2.25")}}),
    };
    const ReportDocument doc = ReportPaginator::paginate(l, rows);
    const ReportPage& p = doc.pages[0];
    EXPECT_EQ(textsOf(p, QStringLiteral("SubDebits")), (QStringList{"10.50", "0.00"}));
    EXPECT_EQ(textsOf(p, QStringLiteral("AllBalances")), QStringList{"12.25"});
    EXPECT_EQ(textsOf(p, QStringLiteral("AllDebits")), QStringList{"10.50"});
}

TEST(ReportPaginator, PaperAndOrientationGiveThePageSize)
{
    struct Case {
        PaperSize paper;
        PageOrientation orientation;
        int width;
        int height;
    };
    const Case cases[] = {
        {PaperSize::A4, PageOrientation::Portrait, 11906, 16838},
        {PaperSize::A4, PageOrientation::Landscape, 16838, 11906},
        {PaperSize::A5, PageOrientation::Portrait, 8391, 11906},
        {PaperSize::A5, PageOrientation::Landscape, 11906, 8391},
    };
    for (const Case& c : cases) {
        ReportLayout l;
        l.paper = c.paper;
        l.orientation = c.orientation;
        const ReportDocument doc = ReportPaginator::paginate(l, {});
        EXPECT_EQ(doc.pages[0].width, c.width);
        EXPECT_EQ(doc.pages[0].height, c.height);
    }

    // A roll is as long as what it prints, with no page breaks.
    ReportLayout roll;
    roll.paper = PaperSize::Roll80mm;
    roll.setMargins(10, 10, 200, 200);
    roll.reportHeader.set(QStringLiteral("RH"), 2160);
    roll.detail.set(QStringLiteral("D"), 291).pageBreakAfter = true;
    roll.detail.field(QStringLiteral("N"), QStringLiteral("n"), 0, 0, 1000, 285);
    roll.reportFooter.set(QStringLiteral("RF"), 2157);
    ReportData rows;
    for (int i = 0; i < 100; ++i) rows.append(row({{"n", i}}));
    const ReportDocument doc = ReportPaginator::paginate(roll, rows);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.pages[0].width, 4535);
    EXPECT_EQ(doc.pages[0].height, 200 + 2160 + 100 * 291 + 2157 + 200);
}

TEST(ReportPaginator, GrowingTextPushesTheItemsBelowItDown)
{
    ReportLayout l(QStringLiteral("Lines"));
    ReportBand& d = l.detail.set(QStringLiteral("D"), 310);
    d.field(QStringLiteral("Name"), QStringLiteral("itemname"), 720, 50, 1500, 250).grows();
    d.field(QStringLiteral("Amount"), QStringLiteral("amount"), 6000, 50, 1400, 250).right();
    // Serial numbers stand under the name with no height of their own.
    d.field(QStringLiteral("Serials"), QStringLiteral("serials"), 864, 310, 1400, 0).grows();

    const ReportData rows{
        row({{"itemname", "Pen"}, {"amount", "1.00"}}),
        row({{"itemname", "A very long description of an item that needs several lines"}, {"amount", "2.00"}, {"serials", "SN1 SN2"}}),
        row({{"itemname", "Ink"}, {"amount", "3.00"}}),
    };
    const ReportDocument doc = ReportPaginator::paginate(l, rows);
    const ReportPage& p = doc.pages[0];
    const auto names = p.named(QStringLiteral("Name"));
    const auto amounts = p.named(QStringLiteral("Amount"));
    ASSERT_EQ(names.size(), 3);
    ASSERT_EQ(amounts.size(), 3);

    // A short name keeps its design height and its row's height.
    EXPECT_EQ(names[0]->rect.height(), 250);
    EXPECT_EQ(names[1]->rect.top() - names[0]->rect.top(), 310);

    // The long name grows; the amount beside it stays on its first line.
    const int growth = names[1]->rect.height() - 250;
    EXPECT_GT(names[1]->lines.size(), 1);
    EXPECT_GT(growth, 0);
    EXPECT_EQ(amounts[1]->rect.top(), names[1]->rect.top());

    // The serials print under the grown name, and the next row follows them.
    const auto serials = p.named(QStringLiteral("Serials"));
    ASSERT_EQ(serials.size(), 1);
    EXPECT_EQ(serials[0]->rect.top(), names[1]->rect.top() - 50 + 310 + growth);
    const int serialsGrowth = serials[0]->rect.height();
    EXPECT_GT(serialsGrowth, 0);
    EXPECT_EQ(names[2]->rect.top() - names[1]->rect.top(), 310 + growth + serialsGrowth);
}

// The heading rule of the document layouts: the logo when its file can be
// read, else the company lines centred across the whole width.
ReportLayout heading(const QString& logoFile)
{
    ReportLayout l(QStringLiteral("Heading"));
    l.setMargins(1000, 500, 300, 200);
    ReportBand& h = l.pageHeader.set(QStringLiteral("Section2"), 1600);
    h.image(QStringLiteral("Logo"), 0, 0, 2595, 1590);
    h.label(QStringLiteral("CoName"), QStringLiteral("Alpha Traders"), 2592, 0, 7485, 435).right();
    h.label(QStringLiteral("CoAdd"), QStringLiteral("1 Quay Street"), 2592, 432, 7485, 285).right();
    h.label(QStringLiteral("TRN"), QStringLiteral("TRN : 100200"), 2592, 1296, 7485, 285).right();
    if (!l.item(QStringLiteral("Logo")).loadImage(logoFile)) l.centreAcross({QStringLiteral("CoName"), QStringLiteral("CoAdd")}, 10080);
    return l;
}

TEST(ReportPaginator, LogoPrintsWhenItsFileIsThereElseTheCompanyLinesAreCentred)
{
    QTemporaryDir dir;
    const QString logo = dir.filePath(QStringLiteral("mylogo.jpg"));
    const QString broken = dir.filePath(QStringLiteral("broken.jpg"));
    QImage picture(400, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(logo, "JPG"));
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }

    struct Case {
        QString file;
        bool logo;
    };
    for (const Case& c : {Case{logo, true}, Case{dir.filePath(QStringLiteral("absent.jpg")), false}, Case{broken, false}}) {
        const ReportPage p = ReportPaginator::paginate(heading(c.file), {}).pages[0];
        const PageText* name = p.find(QStringLiteral("Alpha Traders"));
        const PageText* address = p.find(QStringLiteral("1 Quay Street"));
        const PageText* trn = p.find(QStringLiteral("TRN : 100200"));
        ASSERT_TRUE(name && address && trn);
        EXPECT_EQ(p.hasImage(QStringLiteral("Logo")), c.logo) << c.file.toStdString();
        for (const PageText* line : {name, address}) {
            EXPECT_EQ(line->rect.left(), c.logo ? 1000 + 2592 : 1000);
            EXPECT_EQ(line->rect.width(), c.logo ? 7485 : 10080);
            EXPECT_EQ(line->align, c.logo ? TextAlign::Right : TextAlign::Center);
        }
        // The TRN line keeps its place and alignment either way.
        EXPECT_EQ(trn->rect.left(), 1000 + 2592);
        EXPECT_EQ(trn->align, TextAlign::Right);
        if (c.logo) {
            // Fitted into its box with its proportions kept.
            const QRect r = p.images[0].rect;
            EXPECT_EQ(r.topLeft(), QPoint(1000, 300));
            EXPECT_EQ(r.width(), 2595);
            EXPECT_NEAR(r.height(), 2595 / 4, 1);
        }
    }
}

TEST(ReportPaginator, ForcedBreaksAndKeepTogether)
{
    // A break after each group footer starts every group on a page of its
    // own, with no blank page after the last.
    ReportLayout byGroup(QStringLiteral("Ledgers"));
    ReportGroup& g = byGroup.addGroup(QStringLiteral("acc"));
    g.header.set(QStringLiteral("GH"), 300).field(QStringLiteral("Acc"), QStringLiteral("acc"), 0, 0, 2000, 255);
    g.footer.set(QStringLiteral("GF"), 300).pageBreakAfter = true;
    byGroup.detail.set(QStringLiteral("D"), 300).field(QStringLiteral("Line"), QStringLiteral("line"), 2000, 0, 2000, 255);
    const ReportData lines{row({{"acc", "A"}, {"line", "a1"}}), row({{"acc", "A"}, {"line", "a2"}}), row({{"acc", "B"}, {"line", "b1"}}),
                           row({{"acc", "C"}, {"line", "c1"}})};
    const ReportDocument doc = ReportPaginator::paginate(byGroup, lines);
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(doc.pages[0].strings(), (QStringList{"A", "a1", "a2"}));
    EXPECT_EQ(doc.pages[1].strings(), (QStringList{"B", "b1"}));
    EXPECT_EQ(doc.pages[2].strings(), (QStringList{"C", "c1"}));

    // A two-row footer that reaches past the page: kept together it moves
    // whole to the next page; otherwise it splits between its rows.
    for (const bool keep : {true, false}) {
        ReportLayout l(QStringLiteral("Voucher"));
        l.setMargins(1000, 1000, 1000, 1000); // a body of 14838
        l.detail.set(QStringLiteral("D"), 14000).label(QStringLiteral("Lines"), QStringLiteral("lines"), 0, 0, 2000, 255);
        ReportBand& f = l.reportFooter.set(QStringLiteral("F"), 1500);
        f.label(QStringLiteral("Totals"), QStringLiteral("Totals"), 0, 100, 2000, 255);
        f.label(QStringLiteral("Signed"), QStringLiteral("Prepared By"), 0, 1000, 2000, 255);
        f.keepTogether = keep;
        const ReportDocument d = ReportPaginator::paginate(l, {row({{"x", 1}})});
        ASSERT_EQ(d.pageCount(), 2);
        EXPECT_EQ(d.pageOf(QStringLiteral("Totals")), keep ? 1 : 0);
        EXPECT_EQ(d.pageOf(QStringLiteral("Prepared By")), 1);
    }
}

// The detail rows printed on a page, by their "n".
QStringList rowsOf(const ReportPage& page) { return textsOf(page, QStringLiteral("No")); }

// A list whose body holds exactly 14 rows a page: A4 less margins of 1000
// and column captions of 838 on every page, rows of 1000.
ReportLayout fourteenRowsAPage()
{
    ReportLayout l(QStringLiteral("Lines"));
    l.setMargins(1000, 1000, 1000, 1000);
    l.pageHeader.set(QStringLiteral("PH"), 838).label(QStringLiteral("Caption"), QStringLiteral("Particulars"), 0, 0, 3000, 255);
    l.detail.set(QStringLiteral("D"), 1000).field(QStringLiteral("No"), QStringLiteral("n"), 0, 100, 2000, 255);
    return l;
}

TEST(ReportPaginator, AFootingGoesToANewPageOnlyWithTheLastRowOfWhatItFoots)
{
    struct Case {
        const char* what;
        int rows;
        int subtotal;      // the height of a group footing under the rows, 0 for none
        bool splittable;   // the report's footing may be split
        QStringList lastPage; // the rows on the page of the totals
    };
    const Case cases[] = {
        {"all fit with the totals", 11, 0, false, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
        {"the totals do not fit under the last row", 12, 0, false, {"12"}},
        {"the last row ends a full page", 14, 0, false, {"14"}},
        {"the totals fit under the rows of the next page", 15, 0, false, {"15"}},
        {"a group's footing and the totals do not fit", 11, 1000, false, {"11"}},
        {"a footing that may be split starts under the last row", 12, 0, true, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportLayout l = fourteenRowsAPage();
        if (c.subtotal > 0) {
            ReportGroup& g = l.addGroup(QStringLiteral("g"));
            g.footer.set(QStringLiteral("GF"), c.subtotal).label(QStringLiteral("Subtotal"), QStringLiteral("Subtotal"), 0, 0, 2000, 255);
        }
        ReportBand& f = l.reportFooter.set(QStringLiteral("RF"), 3000);
        f.label(QStringLiteral("Totals"), QStringLiteral("Totals"), 0, 100, 2000, 255);
        f.label(QStringLiteral("Signed"), QStringLiteral("Authorized Signatures"), 0, 2500, 3000, 255);
        f.keepTogether = !c.splittable;
        ReportData data;
        for (int i = 1; i <= c.rows; ++i) data.append(row({{"n", i}, {"g", "A"}}));
        const ReportDocument doc = ReportPaginator::paginate(l, data);
        const int totals = doc.pageOf(QStringLiteral("Totals"));
        ASSERT_GE(totals, 0);
        EXPECT_EQ(rowsOf(doc.pages[totals]), c.lastPage);
        if (c.subtotal > 0) {
            EXPECT_EQ(doc.pageOf(QStringLiteral("Subtotal")), totals);
        }
        // No row is lost on the way.
        QStringList printed;
        for (const ReportPage& p : doc.pages) printed += rowsOf(p);
        EXPECT_EQ(printed.size(), c.rows);
    }

    // Where the last row and the totals are together taller than a page,
    // the totals start the next page as before.
    ReportLayout l = fourteenRowsAPage();
    l.reportFooter.set(QStringLiteral("RF"), 13500).label(QStringLiteral("Totals"), QStringLiteral("Totals"), 0, 100, 2000, 255);
    const ReportDocument doc = ReportPaginator::paginate(l, {row({{"n", 1}}), row({{"n", 2}})});
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(rowsOf(doc.pages[0]), (QStringList{"1", "2"}));
    EXPECT_EQ(doc.pageOf(QStringLiteral("Totals")), 1);
}

TEST(ReportPaginator, AGroupHeadingNeverEndsAPage)
{
    // Types of sub-types, each heading as tall as a row: type A's one
    // sub-type has so many rows that type B's heading, or its heading and
    // its sub-type's, come to the foot of page 1.
    struct Case {
        const char* what;
        int rows; // in A1
        const char* pageOneEnds; // the last text on page 1
    };
    const Case cases[] = {
        {"B's heading fits, its sub-type's does not", 11, "11"},
        {"B's and B1's headings fit, their first row does not", 10, "10"},
        {"the page ends with A1's last row", 12, "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportLayout l = fourteenRowsAPage();
        ReportGroup& types = l.addGroup(QStringLiteral("type"));
        types.header.set(QStringLiteral("Type"), 1000).field(QStringLiteral("TypeName"), QStringLiteral("type"), 0, 100, 2000, 255);
        ReportGroup& subs = l.addGroup(QStringLiteral("sub"));
        subs.header.set(QStringLiteral("Sub"), 1000).field(QStringLiteral("SubName"), QStringLiteral("sub"), 200, 100, 2000, 255);
        ReportData data;
        for (int i = 1; i <= c.rows; ++i) data.append(row({{"type", "A"}, {"sub", "A1"}, {"n", i}}));
        for (int i = 1; i <= 3; ++i) data.append(row({{"type", "B"}, {"sub", "B1"}, {"n", 100 + i}}));
        const ReportDocument doc = ReportPaginator::paginate(l, data);
        ASSERT_EQ(doc.pageCount(), 2);
        EXPECT_EQ(doc.pages[0].strings().last(), QString::fromLatin1(c.pageOneEnds));
        // Page 2 opens with B's heading in its turn, not printed again.
        EXPECT_EQ(doc.pages[1].strings(), (QStringList{"Particulars", "B", "B1", "101", "102", "103"}));
        for (const PageText& t : doc.pages[1].texts) EXPECT_FALSE(doc.isRepeat(t)) << t.text.toStdString();
    }
}

TEST(ReportPaginator, AGroupOfOneRowKeepsItsHeadingWhereItsFootingTakesTheRowAlong)
{
    // Sub-groups with a footing (and, nested, types above them), headings,
    // rows and footings each as tall as a row: A1's rows bring B1, whose one
    // row ends its group, to the foot of page 1, where its row cannot keep
    // its footings and goes with them to page 2. The headings go along.
    struct Case {
        const char* what;
        int rows;           // in A1
        bool types;         // types above the sub-groups
        bool totals;        // the report's footing
        QStringList pageTwo; // empty where all fits page 1
    };
    const Case cases[] = {
        {"B1's heading, row and footing fit", 9, false, false, {}},
        {"B1's footing does not fit under its row", 10, false, false, {"Particulars", "B1", "101", "Subtotal"}},
        {"the report's footing does not fit under B1's", 9, false, true, {"Particulars", "B1", "101", "Subtotal", "Totals"}},
        {"B's and B1's headings go with B1's row", 8, true, false, {"Particulars", "B", "B1", "101", "Subtotal"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportLayout l = fourteenRowsAPage();
        if (c.types) {
            ReportGroup& types = l.addGroup(QStringLiteral("type"));
            types.header.set(QStringLiteral("Type"), 1000).field(QStringLiteral("TypeName"), QStringLiteral("type"), 0, 100, 2000, 255);
        }
        ReportGroup& subs = l.addGroup(QStringLiteral("sub"));
        subs.header.set(QStringLiteral("Sub"), 1000).field(QStringLiteral("SubName"), QStringLiteral("sub"), 200, 100, 2000, 255);
        subs.footer.set(QStringLiteral("SubEnd"), 1000).label(QStringLiteral("Subtotal"), QStringLiteral("Subtotal"), 200, 100, 2000, 255);
        if (c.totals) {
            l.reportFooter.set(QStringLiteral("RF"), 1000).label(QStringLiteral("Totals"), QStringLiteral("Totals"), 0, 100, 2000, 255);
        }
        ReportData data;
        for (int i = 1; i <= c.rows; ++i) data.append(row({{"type", "A"}, {"sub", "A1"}, {"n", i}}));
        data.append(row({{"type", "B"}, {"sub", "B1"}, {"n", 101}}));
        const ReportDocument doc = ReportPaginator::paginate(l, data);
        ASSERT_EQ(doc.pageCount(), c.pageTwo.isEmpty() ? 1 : 2);
        EXPECT_EQ(pageink::placing(doc), QStringList());
        if (c.pageTwo.isEmpty()) continue;
        EXPECT_EQ(doc.pages[0].strings().last(), QStringLiteral("Subtotal"));
        // Page 2 opens with B1's heading in its turn, not printed again.
        EXPECT_EQ(doc.pages[1].strings(), c.pageTwo);
        for (const PageText& t : doc.pages[1].texts) EXPECT_FALSE(doc.isRepeat(t)) << t.text.toStdString();
    }
}

TEST(ReportPaginator, TextLongerThanAPageContinuesOnTheNextPages)
{
    ReportLayout l(QStringLiteral("Notes"));
    l.pageHeader.set(QStringLiteral("PH"), 400).label(QStringLiteral("Head"), QStringLiteral("Notes"), 0, 0, 2000, 255);
    l.detail.set(QStringLiteral("D"), 300).field(QStringLiteral("Text"), QStringLiteral("text"), 0, 0, 6000, 255).grows();
    l.pageFooter.set(QStringLiteral("PF"), 300).label(QStringLiteral("No"), QStringLiteral("%p"), 0, 0, 2000, 255);
    QStringList lines;
    for (int i = 1; i <= 300; ++i) lines.append(QStringLiteral("line %1").arg(i));
    const ReportDocument doc = ReportPaginator::paginate(l, {row({{"text", lines.join(u'\n')}})});
    ASSERT_GT(doc.pageCount(), 2);
    QStringList printed;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const ReportPage& page = doc.pages[p];
        EXPECT_TRUE(page.contains(QStringLiteral("Notes")));
        EXPECT_TRUE(page.contains(QString::number(p + 1)));
        for (const PageText* t : page.named(QStringLiteral("Text"))) {
            EXPECT_GE(t->rect.top(), 1440 + 400);
            EXPECT_LE(t->rect.bottom(), 16838 - 1440 - 300);
            printed += t->lines;
        }
    }
    EXPECT_EQ(printed, lines);
}

TEST(ReportPaginator, RunTimeChangesAndPrintDate)
{
    ReportLayout l(QStringLiteral("Invoice"));
    ReportBand& h = l.reportHeader.set(QStringLiteral("RH"), 1000);
    h.label(QStringLiteral("VLabel"), QStringLiteral("TAX INVOICE"), 5000, 0, 4000, 435);
    h.label(QStringLiteral("CLbl"), QStringLiteral("CANCELLED"), 0, 500, 10000, 400);
    h.label(QStringLiteral("DateLbl"), QStringLiteral("Date %d"), 0, 0, 3000, 255);
    l.detail.set(QStringLiteral("D"), 300).field(QStringLiteral("Rate"), QStringLiteral("rate"), 5000, 0, 1000, 255);
    l.detail.field(QStringLiteral("Odd"), QStringLiteral("nosuchfield"), 7000, 0, 1000, 255);

    l.item(QStringLiteral("VLabel")).text = QStringLiteral("SERVICE INVOICE");
    l.item(QStringLiteral("clbl")).hide(); // names are found without regard to case
    l.item(QStringLiteral("Rate")).hide();
    l.item(QStringLiteral("VLabel")).moveTo(100, 600);
    l.topMargin = 2000;
    EXPECT_THROW(l.item(QStringLiteral("Missing")), std::out_of_range);

    const ReportDocument doc = ReportPaginator::paginate(l, {row({{"rate", 5}})}, QDate(2019, 3, 5));
    const ReportPage& p = doc.pages[0];
    EXPECT_EQ(p.strings(), (QStringList{"Date 05-03-2019", "SERVICE INVOICE"}));
    EXPECT_EQ(p.find(QStringLiteral("SERVICE INVOICE"))->rect.topLeft(), QPoint(1440 + 100, 2000 + 600));
    EXPECT_EQ(doc.missingFields, QStringList{"nosuchfield"});
}

} // namespace
