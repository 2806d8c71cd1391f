// What the page engine does with texts too long for their place: every rule
// on a small layout, checked on the page model and on what the painter
// draws (support/PageInk.h).

#include "data/Amount.h"
#include "pageengine/ReportPaginator.h"
#include "pageengine/ReportTextFit.h"
#include "support/PageInk.h"

#include <gtest/gtest.h>

namespace {

const QString Long = QStringLiteral("Mediterranean Wholesale Warehousing and Worldwide Merchandise Company of the Western Waterfront");

using pageink::money;
using pageink::row;

const PageText& only(const ReportDocument& doc, const char* item)
{
    const QList<const PageText*> found = doc.pages.first().named(QString::fromLatin1(item));
    EXPECT_FALSE(found.isEmpty()) << item;
    return *found.first();
}

TEST(TextFitting, EachKindOfTextStaysInsideItsColumnAsItsRuleSays)
{
    // A list's row: a name beside the code that names the row, the code, an
    // amount, a quantity and a description, each in a column too narrow for
    // it; a heading: a name in a box.
    ReportLayout l(QStringLiteral("Fit"));
    ReportBand& h = l.reportHeader.set(QStringLiteral("Head"), 800);
    h.box(QStringLiteral("Box"), 0, 0, 3000, 700);
    h.label(QStringLiteral("Party"), Long, 100, 100, 2800, 255);
    ReportBand& d = l.detail.set(QStringLiteral("Row"), 285);
    d.field(QStringLiteral("Name"), QStringLiteral("name"), 0, 0, 2000, 255).shortensBeside(QStringLiteral("Code"));
    d.field(QStringLiteral("Code"), QStringLiteral("code"), 2000, 0, 700, 255);
    d.field(QStringLiteral("Amount"), QStringLiteral("amount"), 2700, 0, 1000, 255).right().number(QStringLiteral("#,##0.00;(#,##0.00)"));
    d.field(QStringLiteral("Qty"), QStringLiteral("qty"), 3700, 0, 900, 255).right();
    d.field(QStringLiteral("Desc"), QStringLiteral("desc"), 4600, 0, 2000, 255);
    const ReportDocument doc = ReportPaginator::paginate(l, {row({{"name", Long},
                                                                  {"code", "WM-2026-0888-MW"},
                                                                  {"amount", money(-1666666666666)},
                                                                  {"qty", "(9,999,999.99)"},
                                                                  {"desc", Long}})});

    EXPECT_EQ(pageink::faults(doc), QStringList());
    // A name beside the code that names its row is cut with an ellipsis,
    // in its own size.
    const PageText& name = only(doc, "Name");
    ASSERT_EQ(name.lines.size(), 1);
    EXPECT_TRUE(name.lines.first().endsWith(ReportTextFit::Ellipsis));
    EXPECT_EQ(name.font.size, 8.25);
    // Figures are never cut: drawn whole, smaller.
    for (const char* figure : {"Amount", "Qty"}) {
        const PageText& t = only(doc, figure);
        EXPECT_EQ(t.lines, QStringList{t.text}) << figure;
        EXPECT_LT(t.font.size, 8.25) << figure;
    }
    EXPECT_EQ(only(doc, "Amount").text, QStringLiteral("(16,666,666,666.66)"));
    // A code too long for one line even in the smallest size wraps whole in
    // its own size, broken after a "-".
    const PageText& code = only(doc, "Code");
    EXPECT_EQ(code.lines.join(QString()), QStringLiteral("WM-2026-0888-MW"));
    EXPECT_GT(code.lines.size(), 1);
    EXPECT_TRUE(code.lines.first().endsWith(u'-')) << code.lines.join(u'|').toStdString();
    EXPECT_EQ(code.font.size, 8.25);
    // Words in a row that no code names wrap whole, and the row grows.
    const PageText& desc = only(doc, "Desc");
    EXPECT_EQ(desc.lines.join(u' '), Long);
    EXPECT_GE(desc.rect.height(), int(desc.lines.size()) * desc.lineHeight);
    // A heading's words wrap and the box around them grows to hold them.
    const PageText& party = only(doc, "Party");
    EXPECT_GT(party.lines.size(), 1);
    EXPECT_EQ(party.lines.join(u' '), Long);
    EXPECT_GE(doc.pages.first().boxes.first().rect.bottom(), party.rect.bottom());
}

TEST(TextFitting, AGrowingItemsWordKeepsWholeInASizeALittleSmallerWhereOneHoldsIt)
{
    // Particulars of a narrow roll: "Mediterranean" is a little wider than
    // the column in the layout's size; a word far wider than any size a
    // little smaller can hold is still broken, in its own size.
    const QString wide = QStringLiteral("Pneumonoultramicroscopicsilicovolcanoconiosis");
    ReportLayout l(QStringLiteral("Roll"));
    ReportBand& d = l.detail.set(QStringLiteral("Row"), 285);
    d.field(QStringLiteral("Near"), QStringLiteral("near"), 0, 0, 1012, 255).grows();
    d.field(QStringLiteral("Far"), QStringLiteral("far"), 1100, 0, 1012, 255).grows();
    const ReportDocument doc = ReportPaginator::paginate(l, {row({{"near", Long}, {"far", wide}})});

    const PageText& near = only(doc, "Near");
    EXPECT_LT(near.font.size, 8.25);
    EXPECT_GE(near.font.size, 8.25 * ReportTextFit::HeadingShrink);
    EXPECT_EQ(near.lines.join(u' '), Long) << near.lines.join(u'|').toStdString();
    const PageText& far = only(doc, "Far");
    EXPECT_EQ(far.font.size, 8.25);
    EXPECT_GT(far.lines.size(), 1);
    EXPECT_EQ(far.lines.join(QString()), wide);
}

TEST(TextFitting, ANameEndsCutOnlyInAListsRowWhereTheCodeBesideItPrints)
{
    // The same name marked to be shortened beside its code, in a list's
    // row and in a group's heading.
    ReportLayout l(QStringLiteral("Names"));
    ReportGroup& g = l.addGroup(QStringLiteral("grp"));
    ReportBand& gh = g.header.set(QStringLiteral("Group"), 285);
    gh.field(QStringLiteral("GroupCode"), QStringLiteral("gcode"), 0, 0, 1000, 255);
    gh.field(QStringLiteral("GroupName"), QStringLiteral("name"), 1000, 0, 2000, 255).shortensBeside(QStringLiteral("GroupCode"));
    ReportBand& d = l.detail.set(QStringLiteral("Row"), 285);
    d.field(QStringLiteral("Code"), QStringLiteral("code"), 0, 0, 1000, 255);
    d.field(QStringLiteral("Name"), QStringLiteral("name"), 1000, 0, 2000, 255).shortensBeside(QStringLiteral("Code"));
    const struct {
        const char* code;
        bool cut;
    } cases[] = {{"12001001", true}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const ReportDocument doc
            = ReportPaginator::paginate(l, {row({{"grp", "g"}, {"gcode", "1200"}, {"code", QString::fromLatin1(c.code)}, {"name", Long}})});
        EXPECT_EQ(pageink::faults(doc), QStringList());
        const PageText& name = only(doc, "Name");
        EXPECT_EQ(name.lines.last().endsWith(ReportTextFit::Ellipsis), c.cut) << name.lines.join(u'|').toStdString();
        if (!c.cut) EXPECT_EQ(name.lines.join(u' '), Long);
        // Never in a heading: a group's heading is no list's row.
        EXPECT_EQ(only(doc, "GroupName").lines.join(u' '), Long);
    }
}

TEST(TextFitting, AReferenceTakesASmallerSizeAndThenWrapsBetweenItsParts)
{
    const struct {
        const char* reference;
        int width;
        QStringList lines;
        bool smaller;
    } cases[] = {
        {"VINV-2026/000123-DXB", 1155, {QStringLiteral("VINV-2026/"), QStringLiteral("000123-DXB")}, false},
        {"PB-2026-0012", 900, {QStringLiteral("PB-2026-0012")}, true},
        // Its words whole on two lines in a smaller size, rather than one
        // broken in its own.
        {"Cheque 1042", 573, {QStringLiteral("Cheque"), QStringLiteral("1042")}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        ReportLayout l(QStringLiteral("References"));
        l.detail.set(QStringLiteral("Row"), 240).field(QStringLiteral("Ref"), QStringLiteral("ref"), 0, 0, c.width, 240).center();
        const ReportDocument doc = ReportPaginator::paginate(l, {row({{"ref", QString::fromLatin1(c.reference)}})});
        EXPECT_EQ(pageink::faults(doc), QStringList());
        const PageText& ref = only(doc, "Ref");
        EXPECT_EQ(ref.lines, c.lines);
        EXPECT_EQ(ref.font.size < 8.25, c.smaller);
    }
}

TEST(TextFitting, AColumnOfFiguresKeepsOneSizeOnItsBaseline)
{
    ReportLayout l(QStringLiteral("Column"));
    ReportBand& d = l.detail.set(QStringLiteral("Row"), 285);
    d.field(QStringLiteral("Name"), QStringLiteral("name"), 0, 0, 2000, 255);
    d.field(QStringLiteral("Amount"), QStringLiteral("amount"), 2000, 0, 1000, 255).right().number(QStringLiteral("#,##0.00"));
    const ReportDocument doc = ReportPaginator::paginate(
        l, {row({{"name", "small"}, {"amount", money(100)}}), row({{"name", "large"}, {"amount", money(99999999999999)}})});
    const QList<const PageText*> amounts = doc.pages.first().named(QStringLiteral("Amount"));
    ASSERT_EQ(amounts.size(), 2);
    EXPECT_LT(amounts[0]->font.size, 8.25);
    EXPECT_EQ(amounts[0]->font.size, amounts[1]->font.size);
    // Drawn smaller, it stands on the baseline of the name beside it.
    double nameBaseline = 0;
    double amountBaseline = 0;
    for (const pageink::Run& r : pageink::drawn(doc.pages.first())) {
        if (r.text == QStringLiteral("small")) nameBaseline = r.baseline;
        if (r.text == QStringLiteral("1.00")) amountBaseline = r.baseline;
    }
    EXPECT_GT(nameBaseline, 0);
    EXPECT_NEAR(amountBaseline, nameBaseline, 1.0);
    EXPECT_EQ(pageink::faults(doc), QStringList());
}

TEST(TextFitting, ACaptionStaysBesideItsValueAndABoxBesideKeepsItsPlaces)
{
    // Two boxes side by side; in the left one a value grows over two lines
    // and the caption and value under it move down together; the right box
    // stays as designed.
    ReportLayout l(QStringLiteral("Boxes"));
    ReportBand& h = l.reportHeader.set(QStringLiteral("Head"), 1000);
    h.box(QStringLiteral("Left"), 0, 0, 4000, 800);
    h.label(QStringLiteral("NameCaption"), QStringLiteral("To: M/s"), 100, 100, 1000, 255);
    h.label(QStringLiteral("Name"), Long, 1100, 100, 2800, 255);
    h.label(QStringLiteral("TelCaption"), QStringLiteral("Telephone"), 100, 400, 1000, 255);
    h.label(QStringLiteral("Tel"), QStringLiteral("555-0101"), 1100, 400, 2800, 255);
    h.box(QStringLiteral("Right"), 4200, 0, 3000, 800);
    h.label(QStringLiteral("DateCaption"), QStringLiteral("Date"), 4300, 400, 1000, 255);
    const ReportDocument doc = ReportPaginator::paginate(l, {row({})});
    EXPECT_EQ(pageink::faults(doc), QStringList());
    EXPECT_GT(only(doc, "Tel").rect.top(), 1440 + 400);
    EXPECT_EQ(only(doc, "TelCaption").rect.top(), only(doc, "Tel").rect.top());
    EXPECT_EQ(only(doc, "DateCaption").rect.top(), 1440 + 400);
    const QList<PageBox>& boxes = doc.pages.first().boxes;
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_GT(boxes[0].rect.height(), 800);
    EXPECT_EQ(boxes[1].rect.height(), 800);
}

TEST(TextFitting, RowsAreNeverSplitAndAContinuedGroupRepeatsItsHeadingWithoutOneLeftAlone)
{
    ReportLayout l(QStringLiteral("Ledgers"));
    l.setMargins(1000, 1000, 1000, 1000);
    ReportGroup& g = l.addGroup(QStringLiteral("acc"));
    g.header.set(QStringLiteral("Account"), 400).field(QStringLiteral("Acc"), QStringLiteral("acc"), 0, 0, 4000, 255);
    l.detail.set(QStringLiteral("Line"), 255).field(QStringLiteral("Desc"), QStringLiteral("desc"), 0, 0, 3000, 255).grows();
    ReportData rows;
    // Account A fills most of the first page with rows of three lines each;
    // account B's heading would fall at the foot of the first page.
    for (int i = 0; i < 28; ++i) rows.append(row({{"acc", "A"}, {"desc", Long + QStringLiteral(" %1").arg(i)}}));
    for (int i = 0; i < 3; ++i) rows.append(row({{"acc", "B"}, {"desc", QStringLiteral("b%1").arg(i)}}));
    int repeated = 0;
    for (int extra = 0; extra < 12; ++extra) {
        ReportData more = rows;
        for (int i = 0; i < extra; ++i) more.insert(0, row({{"acc", "A"}, {"desc", QStringLiteral("a%1").arg(i)}}));
        const ReportDocument doc = ReportPaginator::paginate(l, more);
        SCOPED_TRACE(extra);
        EXPECT_EQ(pageink::faults(doc), QStringList());
        ASSERT_GE(doc.pageCount(), 2);
        for (int p = 1; p < doc.pageCount(); ++p) {
            for (const PageText& t : doc.pages[p].texts) repeated += doc.isRepeat(t) ? 1 : 0;
            const QStringList texts = doc.pages[p].strings();
            ASSERT_FALSE(texts.isEmpty());
            EXPECT_TRUE(texts.first() == QStringLiteral("A") || texts.first() == QStringLiteral("B")) << texts.first().toStdString();
        }
        // A heading is followed on its page by a row of its own.
        for (const ReportPage& page : doc.pages) {
            const QStringList texts = page.strings();
            EXPECT_NE(texts.last(), QStringLiteral("B"));
        }
    }
    EXPECT_GT(repeated, 0);
}

TEST(TextFitting, AHeadingRepeatsOnlyOverRowsOfItsGroupAndAFootingKeepsItsLastRow)
{
    // Types of sub-types; the first sub-type's rows are more from one
    // printing to the next, so that its last row, and its footing, come to
    // every place at the foot of the first page.
    for (const bool totals : {false, true}) {
        SCOPED_TRACE(totals ? "sub-types with totals" : "sub-types without footing");
        ReportLayout l(QStringLiteral("Types"));
        l.setMargins(1000, 1000, 1000, 1000);
        ReportGroup& types = l.addGroup(QStringLiteral("type"));
        types.header.set(QStringLiteral("Type"), 400).field(QStringLiteral("TypeName"), QStringLiteral("type"), 0, 0, 4000, 255);
        types.footer.set(QStringLiteral("TypeEnd"), 0);
        ReportGroup& subTypes = l.addGroup(QStringLiteral("sub"));
        subTypes.header.set(QStringLiteral("Sub"), 400).field(QStringLiteral("SubName"), QStringLiteral("sub"), 200, 0, 4000, 255);
        ReportBand& end = subTypes.footer.set(QStringLiteral("SubEnd"), totals ? 500 : 0);
        if (totals) end.sum(QStringLiteral("SubTotal"), QStringLiteral("amount"), 4000, 100, 2000, 255).right().number(QStringLiteral("#,##0.00"));
        l.detail.set(QStringLiteral("Line"), 255).field(QStringLiteral("Desc"), QStringLiteral("desc"), 400, 0, 3000, 255);
        int repeated = 0;
        for (int first = 45; first < 75; ++first) {
            SCOPED_TRACE(first);
            ReportData rows;
            const struct {
                const char* type;
                const char* sub;
                int count;
            } groups[] = {{"A", "A1", first}, {"A", "A2", 12}, {"B", "B1", 12}};
            for (const auto& g : groups) {
                for (int i = 0; i < g.count; ++i)
                    rows.append(row({{"type", g.type}, {"sub", g.sub}, {"desc", QStringLiteral("%1 %2").arg(g.sub).arg(i)}, {"amount", money(100)}}));
            }
            const ReportDocument doc = ReportPaginator::paginate(l, rows);
            ASSERT_GE(doc.pageCount(), 2);
            EXPECT_EQ(pageink::faults(doc), QStringList());
            for (const ReportPage& page : doc.pages)
                for (const PageText& t : page.texts) repeated += doc.isRepeat(t) ? 1 : 0;
        }
        EXPECT_GT(repeated, 0);
    }
}

} // namespace
