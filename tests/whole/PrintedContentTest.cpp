// Printed pages hold what they print: every layout of the program, filled
// with the widest content it accepts (names at their longest, the largest
// amounts, totals of twelve digits, rows enough for several pages), draws no
// text over another, none running into its neighbour, none outside its
// column, box or paper, no figure cut, no row split between pages and no
// group continued without its heading. It is measured on what the painter
// draws (support/PageInk.h); the placement of the columns themselves is
// checked apart (LayoutPlacesTest).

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
    return out;
}

TEST(PrintedContentCheck, FindsEachKindOfFaultPlantedOnAPageAndNothingOnACleanOne)
{
    for (const Planted& p : planted()) {
        SCOPED_TRACE(p.fault);
        const QStringList found = pageink::faults(p.doc);
        EXPECT_TRUE(found.join(u'\n').contains(p.expected)) << found.join(u'\n').toStdString();
    }
    // Two columns apart, inside the paper, a box around its text: clean.
    ReportPage p = a4();
    p.boxes << PageBox{QStringLiteral("Box"), QRect(900, 1900, 6000, 500), Qt::black, QColor(), 15};
    p.texts << text("Name", "Harbour Stores", QRect(1000, 2000, 3000, 255))
            << text("Amount", "1,234.50", QRect(4000, 2000, 2000, 255), TextAlign::Right);
    EXPECT_EQ(pageink::faults(oneOf(p)), QStringList());
}

} // namespace
