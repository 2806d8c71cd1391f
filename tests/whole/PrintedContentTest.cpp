// Printed pages hold what they print: every layout of the program, filled
// with the widest content it accepts (names at their longest, the largest
// amounts, totals of twelve digits, rows enough for several pages), draws no
// text over another, none running into its neighbour, none outside its
// column, box or paper, no figure cut, no row split between pages, no group
// continued without its heading, and wherever its rows end, no heading or
// footing left alone on a page. It is measured on what the painter draws
// (support/PageInk.h); the placement of the columns themselves is checked
// apart (LayoutPlacesTest).

#include "pageengine/ReportPaginator.h"
#include "support/LayoutDump.h"
#include "support/PageInk.h"
#include "support/WidestContent.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <string>
#include <vector>

namespace {

using layoutdump::Content;

std::vector<std::string> layoutNames()
{
    std::vector<std::string> names;
    for (const layoutdump::Entry& e : layoutdump::entries(Content::Widest)) names.push_back(e.name.toStdString());
    return names;
}

std::string testName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string n = info.param;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

class PrintedContent : public ::testing::TestWithParam<std::string> {};

TEST_P(PrintedContent, TheWidestContentStaysInsideItsColumnsBoxesAndPaperOnEveryPage)
{
    layoutdump::Company company(Content::Widest);
    for (const layoutdump::Entry& e : layoutdump::entries(Content::Widest)) {
        if (e.name.toStdString() != GetParam()) continue;
        const ReportLayout layout = layoutdump::built(e, company);
        const ReportDocument doc = ReportPaginator::paginate(layout, widest::rows(layout), layoutdump::Day);
        // Each fault once, whatever pages it is on.
        QStringList faults;
        for (QString f : pageink::faults(doc)) {
            f.remove(QRegularExpression(QStringLiteral("^page \\d+: ")));
            if (!faults.contains(f)) faults << f;
        }
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
        return;
    }
    FAIL() << "no layout " << GetParam();
}

TEST_P(PrintedContent, NoPageHoldsAHeadingOrAFootingAloneWhereverTheRowsEnd)
{
    // The rows of each innermost group one more from one printing to the
    // next, until they take two pages more than one row did (their end has
    // then moved over a whole page): the report's footing, each group's
    // footing and the next group's heading come to every place at the foot
    // of a page. Then the same with short rows (as short as a row prints)
    // in the first innermost group alone and one row in each group after
    // it: a group of one row comes with its heading and its footing to
    // every place that a row's height tells apart.
    layoutdump::Company company(Content::Widest);
    for (const layoutdump::Entry& e : layoutdump::entries(Content::Widest)) {
        if (e.name.toStdString() != GetParam()) continue;
        const ReportLayout layout = layoutdump::built(e, company);
        QStringList faults;
        int pages = 0;
        for (int rows = 1; rows <= 40; ++rows) {
            const ReportDocument doc = ReportPaginator::paginate(layout, widest::rows(layout, rows), layoutdump::Day);
            if (rows == 1) pages = doc.pageCount();
            for (const QString& f : pageink::placing(doc)) faults << QStringLiteral("%1 rows: %2").arg(rows).arg(f);
            if (doc.pageCount() > pages + 1) break;
        }
        for (int rows = 1; layout.groupCount() > 0 && rows <= 300; ++rows) {
            const ReportDocument doc = ReportPaginator::paginate(layout, widest::oneRowGroupsAfter(layout, rows), layoutdump::Day);
            if (rows == 1) pages = doc.pageCount();
            for (const QString& f : pageink::placing(doc)) faults << QStringLiteral("%1 short rows first: %2").arg(rows).arg(f);
            if (doc.pageCount() > pages + 1) break;
        }
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.mid(0, 20).join(u'\n').toStdString();
        return;
    }
    FAIL() << "no layout " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, PrintedContent, ::testing::ValuesIn(layoutNames()), testName);

// --- the check itself: one planted page of each kind of fault ----------------

PageText text(const QString& name, const QString& s, QRect rect, TextAlign align = TextAlign::Left)
{
    PageText t;
    t.name = name;
    t.rect = rect;
    t.cell = rect;
    t.text = s;
    t.lines = {s};
    t.font = ReportFont{QStringLiteral("Arial"), 8.25, false, false};
    t.lineHeight = 190;
    t.align = align;
    return t;
}

ReportPage a4()
{
    ReportPage p;
    p.width = PaperTwips::A4Width;
    p.height = PaperTwips::A4Height;
    return p;
}

ReportDocument oneOf(const ReportPage& page)
{
    ReportDocument d;
    d.pages = {page};
    d.bodyHeight = 14000;
    return d;
}

struct Planted {
    const char* fault;
    ReportDocument doc;
    QString expected; // a fault holding this text is found
};

QList<Planted> planted()
{
    QList<Planted> out;
    {
        // A supplier's name printed through the opening balance beside it.
        ReportPage p = a4();
        p.texts << text("Name", "Mediterranean Wholesale Warehousing Company", QRect(1000, 2000, 5000, 255))
                << text("Opening", "171,050,804.50", QRect(3000, 2000, 1500, 255), TextAlign::Right);
        out.append({"names overprint figures", oneOf(p), QStringLiteral("overprints")});
    }
    {
        // Credit and closing balance read as one string "0.00171,050,804.50".
        ReportPage p = a4();
        p.texts << text("Credit", "0.00", QRect(3000, 2000, 1500, 255), TextAlign::Right)
                << text("Closing", "171,050,804.50", QRect(4500, 2000, 1500, 255));
        out.append({"amounts run together", oneOf(p), QStringLiteral("runs into")});
    }
    {
        // A long name run past the last column and off the page.
        ReportPage p = a4();
        p.texts << text("Name", "Mediterranean Wholesale Warehousing Company of the Western Waterfront", QRect(9000, 2000, 2400, 255));
        out.append({"off the paper", oneOf(p), QStringLiteral("leaves the paper")});
    }
    {
        // "Terms of Payment" out of its box: the border strikes it through.
        ReportPage p = a4();
        p.boxes << PageBox{QStringLiteral("TermsBox"), QRect(1000, 2000, 1500, 400), Qt::black, QColor(), 15};
        p.texts << text("Terms", "Terms of Payment: thirty days", QRect(1100, 2100, 3000, 255));
        out.append({"out of its box", oneOf(p), QStringLiteral("struck through by TermsBox")});
    }
    {
        // A text drawn wider than the place it was given.
        ReportPage p = a4();
        p.texts << text("Item", "Mediterranean Wholesale", QRect(1000, 2000, 600, 255));
        out.append({"out of its column", oneOf(p), QStringLiteral("leaves its column")});
    }
    {
        // An amount cut short.
        ReportPage p = a4();
        PageText t = text("Amount", "9,999,999.99", QRect(1000, 2000, 1500, 255), TextAlign::Right);
        t.lines = {QStringLiteral("9,999,9\u2026")};
        p.texts << t;
        out.append({"a figure cut", oneOf(p), QStringLiteral("is cut")});
    }
    {
        // An invoice line whose description wraps, half on each page.
        ReportDocument d;
        d.bodyHeight = 14000;
        d.bands = {PrintedBand{BandKind::Detail, 0, {}, 600, false}};
        ReportPage first = a4();
        ReportPage second = a4();
        PageText upper = text("Desc", "Mediterranean Wholesale", QRect(1000, 15000, 3000, 190));
        PageText lower = text("Desc", "Warehousing Company", QRect(1000, 1440, 3000, 190));
        upper.band = lower.band = 0;
        first.texts << upper;
        second.texts << lower;
        d.pages = {first, second};
        out.append({"a row split between pages", d, QStringLiteral("split across pages 1 and 2")});
    }
    {
        // A ledger continued on the next page without its heading.
        ReportDocument d;
        d.bodyHeight = 14000;
        d.bands = {PrintedBand{BandKind::GroupHeader, 1, {7}, 400, false}, PrintedBand{BandKind::Detail, 0, {7}, 255, false},
                   PrintedBand{BandKind::Detail, 0, {7}, 255, false}};
        ReportPage first = a4();
        ReportPage second = a4();
        PageText heading = text("Account", "12001001 Harbour Stores", QRect(1000, 1440, 4000, 255));
        heading.band = 0;
        PageText row1 = text("Desc", "Invoice 1", QRect(1000, 1900, 3000, 255));
        row1.band = 1;
        PageText row2 = text("Desc", "Invoice 2", QRect(1000, 1440, 3000, 255));
        row2.band = 2;
        first.texts << heading << row1;
        second.texts << row2;
        d.pages = {first, second};
        out.append({"a group continued without its heading", d, QStringLiteral("continues on page 2 without its heading")});
    }
    {
        ReportPage p = a4();
        PageText t = text("Total", "999,999,999,999.99", QRect(1000, 2000, 1500, 255), TextAlign::Right);
        t.font.size = 3;
        p.texts << t;
        out.append({"a figure too small to read", oneOf(p), QStringLiteral("too small to read")});
    }
    {
        // A group heading and a vendor's invoice number cut with an
        // ellipsis, and a name cut short without one.
        ReportPage p = a4();
        PageText heading = text("AccNatureTop", "Administrative Expenses", QRect(1000, 2000, 2580, 330));
        heading.lines = {QStringLiteral("Administrative Expen\u2026")};
        PageText reference = text("Text8", "VINV-2026/000123-DXB", QRect(1000, 2400, 1155, 240));
        reference.lines = {QStringLiteral("VINV-2026/00012\u2026")};
        PageText name = text("Text11", "Acme Retail Limited Partnership", QRect(1000, 2800, 3000, 240));
        name.lines = {QStringLiteral("Acme Retail Limited")};
        p.texts << heading << reference << name;
        for (const PageText& t : p.texts)
            out.append({"a text cut", oneOf(p), QStringLiteral("\u00ab%1\u00bb (%2) ends cut").arg(t.text, t.name)});
    }
    {
        // A name cut beside a code, but in a group's heading, not a list's row.
        ReportDocument d = oneOf(a4());
        d.bands = {PrintedBand{BandKind::GroupHeader, 1, {7}, 400, false}};
        PageText code = text("Code", "12001001", QRect(1000, 2000, 1000, 255));
        PageText name = text("Name", "Mediterranean Wholesale Warehousing", QRect(2000, 2000, 1500, 255));
        name.lines = {QStringLiteral("Mediterranean\u2026")};
        name.namedBy = QStringLiteral("Code");
        code.band = name.band = 0;
        d.pages.first().texts << code << name;
        out.append({"a name cut outside a list's row", d, QStringLiteral("ends cut outside a list's row")});
    }
    {
        // A sub-type whose last account ended page 1 heads page 2 again,
        // over the next sub-type's heading and accounts.
        ReportDocument d;
        d.bodyHeight = 14000;
        d.bands = {PrintedBand{BandKind::GroupHeader, 1, {7}, 400, false}, PrintedBand{BandKind::Detail, 0, {7}, 255, false},
                   PrintedBand{BandKind::GroupHeader, 1, {7}, 400, true}, PrintedBand{BandKind::GroupHeader, 1, {8}, 400, false},
                   PrintedBand{BandKind::Detail, 0, {8}, 255, false}};
        ReportPage first = a4();
        ReportPage second = a4();
        const QStringList texts{"Current Assets", "12001001 Harbour Stores", "Current Assets", "Fixed Assets", "13001001 Vans"};
        const int tops[] = {1440, 1900, 1440, 1900, 2360};
        for (int b = 0; b < texts.size(); ++b) {
            PageText t = text("Text", texts[b], QRect(1000, tops[b], 4000, 255));
            t.band = b;
            (b < 2 ? first : second).texts << t;
        }
        d.pages = {first, second};
        out.append({"a heading repeated over no row of its group", d,
                    QStringLiteral("heading \u00abCurrent Assets\u00bb of a group of level 1 is repeated on page 2 with no row of its group under it")});
    }
    {
        // A group's totals alone at the top of page 2 under its heading
        // printed again, its last row left on page 1.
        ReportDocument d;
        d.bodyHeight = 14000;
        d.bands = {PrintedBand{BandKind::GroupHeader, 1, {7}, 400, false}, PrintedBand{BandKind::Detail, 0, {7}, 255, false},
                   PrintedBand{BandKind::GroupHeader, 1, {7}, 400, true}, PrintedBand{BandKind::GroupFooter, 1, {7}, 400, false}};
        ReportPage first = a4();
        ReportPage second = a4();
        const QStringList texts{"Blue Pen", "SI 12", "Blue Pen", "Totals"};
        const int tops[] = {1440, 1900, 1440, 1900};
        for (int b = 0; b < texts.size(); ++b) {
            PageText t = text("Text", texts[b], QRect(1000, tops[b], 4000, 255));
            t.band = b;
            (b < 2 ? first : second).texts << t;
        }
        d.pages = {first, second};
        out.append({"a group's footing without a row of its group", d,
                    QStringLiteral("footing \u00abTotals\u00bb of a group of level 1 stands on page 2 without a row of its group")});
    }
    {
        // A type's heading at the foot of page 1, its sub-type and accounts
        // on page 2 under the heading printed again.
        ReportDocument d;
        d.bodyHeight = 14000;
        d.bands = {PrintedBand{BandKind::GroupHeader, 1, {7}, 400, false}, PrintedBand{BandKind::Detail, 0, {7}, 255, false},
                   PrintedBand{BandKind::GroupHeader, 1, {8}, 400, false}, PrintedBand{BandKind::GroupHeader, 1, {8}, 400, true},
                   PrintedBand{BandKind::Detail, 0, {8}, 255, false}};
        ReportPage first = a4();
        ReportPage second = a4();
        const QStringList texts{"Equity", "32001001 Capital", "Income", "Income", "40001001 Sales"};
        const int tops[] = {1440, 1900, 15000, 1440, 1900};
        for (int b = 0; b < texts.size(); ++b) {
            PageText t = text("Text", texts[b], QRect(1000, tops[b], 4000, 255));
            t.band = b;
            (b < 3 ? first : second).texts << t;
        }
        d.pages = {first, second};
        out.append({"a heading ending a page", d,
                    QStringLiteral("heading \u00abIncome\u00bb of a group of level 1 ends page 1 with nothing of its group under it")});
    }
    {
        // An invoice's totals on a page of their own under the column
        // captions, its lines all on page 1.
        ReportDocument d;
        d.bodyHeight = 14000;
        d.bands = {PrintedBand{BandKind::PageHeader, 0, {}, 800, false}, PrintedBand{BandKind::Detail, 0, {}, 310, false},
                   PrintedBand{BandKind::Detail, 0, {}, 310, false}, PrintedBand{BandKind::PageHeader, 0, {}, 800, false},
                   PrintedBand{BandKind::ReportFooter, 0, {}, 3459, false}};
        ReportPage first = a4();
        ReportPage second = a4();
        const QStringList texts{"Particulars", "Walnut Chair", "Oak Table", "Particulars", "Totals"};
        const int tops[] = {1000, 1800, 2110, 1000, 1800};
        for (int b = 0; b < texts.size(); ++b) {
            PageText t = text("Text", texts[b], QRect(1000, tops[b], 4000, 255));
            t.band = b;
            (b < 3 ? first : second).texts << t;
        }
        d.pages = {first, second};
        out.append({"a page of captions and totals", d, QStringLiteral("report's footing \u00abTotals\u00bb stands on page 2 without a row above it")});
    }
    return out;
}

TEST(PrintedContentCheck, FindsEachKindOfFaultPlantedOnAPageAndNothingOnACleanOne)
{
    for (const Planted& p : planted()) {
        SCOPED_TRACE(p.fault);
        const QStringList found = pageink::faults(p.doc);
        EXPECT_TRUE(found.join(u'\n').contains(p.expected)) << found.join(u'\n').toStdString();
    }
    // Two columns apart, inside the paper, a box around its text, a
    // reference wrapped whole over two lines, and in a list's row a name cut
    // beside the code that names the row: clean.
    ReportPage p = a4();
    p.boxes << PageBox{QStringLiteral("Box"), QRect(900, 1900, 9000, 500), Qt::black, QColor(), 15};
    p.texts << text("Name", "Harbour Stores", QRect(1000, 2000, 3000, 255))
            << text("Amount", "1,234.50", QRect(4000, 2000, 2000, 255), TextAlign::Right);
    PageText reference = text("Ref", "VINV-2026/000123-DXB", QRect(6500, 2000, 1155, 380));
    reference.lines = {QStringLiteral("VINV-2026/"), QStringLiteral("000123-DXB")};
    p.texts << reference;
    PageText code = text("Code", "12001001", QRect(1000, 3000, 1000, 255));
    PageText name = text("AccName", "Mediterranean Wholesale Warehousing", QRect(2100, 3000, 1500, 255));
    name.lines = {QStringLiteral("Mediterranean\u2026")};
    name.namedBy = QStringLiteral("Code");
    code.band = name.band = 0;
    p.texts << code << name;
    ReportDocument clean = oneOf(p);
    clean.bands = {PrintedBand{BandKind::Detail, 0, {}, 255, false}};
    EXPECT_EQ(pageink::faults(clean), QStringList());
}

} // namespace
