/*
 * Prints the item charts, the price list and the bar code labels, then inspects the report
 * documents that result. Most tests click the print buttons of the goods window, while the one for
 * odd codes hands rows from ItemListData straight to BarCodesPrint. Either way shownDocument
 * fetches the document from the viewer window, and its strings are compared in their order. Bars
 * are read back by decodeBars, which measures the printed boxes and looks the widths up in the
 * table that code39 builds.
 */
#include "common/printing/ReportHandOver.h"
#include "common/session/WindowNames.h"
#include "inventory/BarCodesPrint.h"
#include "inventory/InventoryWindows.h"
#include "inventory/ItemListData.h"
#include "inventory/ModifyInventory.h"
#include "pageengine/ReportViewer.h"
#include "support/UserSettingsSandbox.h"
#include "InventoryTestData.h"

#include <gtest/gtest.h>

#include <QHash>

#include <algorithm>

namespace {

// Code 39 as its structure gives it, written apart from the program's table:
// the characters come in four rows of ten; within a row the two wide bars
// (of five) follow one order, and each row has its own wide space (of
// four). The last four characters have three wide spaces and no wide bar.
QHash<QString, QChar> code39()
{
    // The column in a row picks the wide bars, counted from 0 to 4. A and K share the pair 0 and 4
    // and differ by the wide space of their rows.
    const int wideBars[10][2] = {{0, 4}, {1, 4}, {0, 1}, {2, 4}, {0, 2}, {1, 2}, {3, 4}, {0, 3}, {1, 3}, {2, 3}};
    const char* const rows[4] = {"1234567890", "ABCDEFGHIJ", "KLMNOPQRST", "UVWXYZ-. *"};
    const int wideSpace[4] = {1, 2, 3, 0};
    QHash<QString, QChar> table;
    const auto add = [&table](QChar c, std::initializer_list<int> bars, std::initializer_list<int> spaces) {
        // Nine elements, with bars at the even places and spaces at the odd ones. A has wide bars
        // 0 and 4 and wide space 2, so places 0, 8 and 5 turn wide: wnnnnwnnw.
        QString p(9, u'n');
        for (const int b : bars) p[2 * b] = u'w';
        for (const int s : spaces) p[2 * s + 1] = u'w';
        table.insert(p, c);
    };
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 10; ++i) add(QChar::fromLatin1(rows[r][i]), {wideBars[i][0], wideBars[i][1]}, {wideSpace[r]});
    add(u'$', {}, {0, 1, 2});
    add(u'/', {}, {0, 1, 3});
    add(u'+', {}, {0, 2, 3});
    add(u'%', {}, {1, 2, 3});
    return table;
}

// Reads the bars the item printed on the page back as Code 39; fails the
// test where they are not well formed.
QString decodeBars(const ReportPage& page, const QString& itemName)
{
    QList<QRect> bars;
    for (const PageBox& b : page.boxes) {
        if (b.name == itemName) bars.append(b.rect);
    }
    // Without bars the result is a null string, which equals the empty text expected for codes
    // printed without bars. Leaving here also keeps bars.first() below from being called on an
    // empty list.
    if (bars.isEmpty()) return QString();
    // Gaps are measured between neighbours, so the bars must stand from left to right whatever the
    // order of the boxes on the page.
    std::sort(bars.begin(), bars.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    // The thinnest bar is the unit, so the reading does not depend on the scale of the label. With
    // a unit of 2, a width of 4 or more is wide. It works because each Code 39 character has at
    // least three narrow bars.
    int narrow = INT_MAX;
    for (const QRect& r : bars) narrow = std::min(narrow, r.width());
    const auto kind = [narrow](int width) { return width >= 2 * narrow ? u'w' : u'n'; };
    EXPECT_EQ(bars.size() % 5, 0) << "bars of " << itemName.toStdString();
    const QHash<QString, QChar> table = code39();
    QString text;
    // Five bars and the four gaps between them make one character, so *B-10* takes 30 bars. The
    // gap after a fifth bar only separates characters: it must be narrow and stays out of the
    // pattern. The very last bar has no neighbour, hence the break.
    for (qsizetype c = 0; c + 5 <= bars.size(); c += 5) {
        QString pattern;
        for (int k = 0; k < 5; ++k) {
            const QRect& bar = bars[c + k];
            EXPECT_EQ(bar.top(), bars.first().top());
            EXPECT_EQ(bar.height(), bars.first().height());
            pattern += kind(bar.width());
            const qsizetype next = c + k + 1;
            if (next >= bars.size()) break;
            const int gap = bars[next].left() - (bar.left() + bar.width());
            if (k < 4) pattern += kind(gap);
            else EXPECT_EQ(kind(gap), u'n') << "space between characters";
        }
        // A pattern that is not in the table reads as ?, so the caller's comparison fails and
        // shows which character was wrong.
        text += table.value(pattern, u'?');
    }
    return text;
}

const ReportDocument& shownDocument(TestSession& s)
{
    auto* viewer = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
    static const ReportDocument none;
    EXPECT_NE(viewer, nullptr);
    return viewer ? viewer->document() : none;
}

// The strings from the first that reads so, as many as wanted.
QStringList from(const QStringList& all, const QString& first, qsizetype count)
{
    // If the first string is missing, indexOf gives -1 and mid returns at most count - 1 strings,
    // so a comparison with a list of count strings still fails.
    return all.mid(all.indexOf(first), count);
}

void setColumn(const QSqlDatabase& db, const QString& item, const QString& column, const QVariant& value)
{
    // A column name cannot be bound as a parameter, so it goes into the statement text; the value
    // and the item code are bound.
    Sql q(db, QStringLiteral("UPDATE StockLevel3 SET %1 = :v WHERE ItemCode = :i").arg(column));
    q.bind(QStringLiteral(":v"), value).bind(QStringLiteral(":i"), item).exec();
}

class ItemListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerInventoryWindows(*s.host);
        inv::catalogue(s.db());
        s.ctx.CurrencySymbol = QStringLiteral("$");
    }
    ModifyInventory* openGoods()
    {
        auto* w = qobject_cast<ModifyInventory*>(s.host->open(WindowNames::ModifyInventory, OpenMode::Modal));
        // ASSERT macros need a function that returns void, so the failure is only recorded here
        // and the tests stop on the null themselves.
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }
    // Members are built in this order and destroyed in reverse, so the sandbox is there before the
    // session starts and until it has ended.
    UserSettingsSandbox settings;
    TestSession s;
};

} // namespace

TEST_F(ItemListsTest, ChartButtonsPrintTheirFramesScopeWithTheItemCountPerCategory)
{
    ModifyInventory* w = openGoods();
    ASSERT_NE(w, nullptr);
    // The count closes a category and covers that category alone: HW ends with 2 and PL with 1,
    // not 3. HW02 is printed although it has no items.
    const QStringList hardwareAll = {"HW",   "Hardware",  "HW01", "Bolts", "B-10", "Bolt 10mm", "B-12", "Bolt 12mm",
                                     "HW02", "Nuts",      "Total Number of Items :-",   "2"};
    const QStringList hardwareBolts = {"HW", "Hardware", "HW01", "Bolts", "B-10", "Bolt 10mm", "B-12", "Bolt 12mm",
                                       "Total Number of Items :-", "2"};
    const QStringList plumbing = {"PL", "Plumbing", "PL01", "Pipes", "P-1", "Copper Pipe", "Total Number of Items :-", "1"};
    struct Case {
        const char* button;
        QStringList printed;
        QStringList absent;
    };
    // The second and third buttons print the category and the sub-category on show. The window
    // opens on B-10, which makes them HW and HW01.
    const Case cases[] = {
        {"PrintBttn0", hardwareAll + plumbing, {"Service", "SV01", "INST"}},
        {"PrintBttn2", hardwareAll, {"PL", "INST"}},
        {"PrintBttn4", hardwareBolts, {"HW02", "Nuts", "PL"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ui::click(w, QString::fromLatin1(c.button));
        const ReportDocument& doc = shownDocument(s);
        EXPECT_EQ(doc.name, QStringLiteral("StockList1"));
        EXPECT_EQ(doc.title, QStringLiteral("Chart of Inventory Items"));
        const QStringList all = doc.strings();
        EXPECT_TRUE(all.contains(QStringLiteral("Chart of Inventory Items")));
        EXPECT_TRUE(all.contains(QStringLiteral("Printed By: ") + s.ctx.UName));
        // The strings are compared as one unbroken run, so a wrong order or an extra string in
        // between fails as well as a missing one.
        EXPECT_EQ(from(all, c.printed.first(), c.printed.size()), c.printed);
        for (const QString& gone : c.absent) EXPECT_FALSE(all.contains(gone)) << gone.toStdString();
        // Each print lets its data go when it ends; the next starts afresh.
        EXPECT_TRUE(w->CIRst.isEmpty());
    }
}

TEST_F(ItemListsTest, PriceListShowsEveryItemWithItsPriceAndNoCount)
{
    setColumn(s.db(), QStringLiteral("B-10"), QStringLiteral("SellingPrice"), Amount::fromCents(123450).toVariant());
    // A negative price prints in brackets, and an inactive item, which has Status 1, stays on the
    // list.
    setColumn(s.db(), QStringLiteral("B-12"), QStringLiteral("SellingPrice"), Amount::fromUnits(-5).toVariant());
    setColumn(s.db(), QStringLiteral("B-12"), QStringLiteral("Status"), 1);
    ModifyInventory* w = openGoods();
    ASSERT_NE(w, nullptr);
    ui::click(w, QStringLiteral("PrintBttn3"));
    const ReportDocument& doc = shownDocument(s);
    EXPECT_EQ(doc.title, QStringLiteral("Inventory Price List"));
    const QStringList all = doc.strings();
    EXPECT_TRUE(all.contains(QStringLiteral("Chart of Inventory Items - Price List")));
    const QStringList expected = {"HW",   "Hardware", "HW01", "Bolts", "Price", "$", "B-10", "Bolt 10mm", "$", "1,234.50",
                                  "B-12", "Bolt 12mm", "$",   "(5.00)", "HW02", "Nuts"};
    EXPECT_EQ(from(all, QStringLiteral("HW"), expected.size()), expected);
    EXPECT_FALSE(all.contains(QStringLiteral("Total Number of Items :-")));
}

TEST_F(ItemListsTest, LabelBarsDecodeAsCode39OfTheItemCodeOnBothLayouts)
{
    setColumn(s.db(), QStringLiteral("B-10"), QStringLiteral("SellingPrice"), Amount::fromCents(1250).toVariant());
    ModifyInventory* w = openGoods();
    ASSERT_NE(w, nullptr);
    // The labels are for the item on show, so the expectations below hold only if the window
    // starts on B-10.
    ASSERT_EQ(w->InvTxt[0]->text(), QStringLiteral("B-10"));

    ui::click(w, QStringLiteral("PrintBttn6"));
    const ReportDocument& small = shownDocument(s);
    EXPECT_EQ(small.name, QStringLiteral("BarCodesPrint"));
    EXPECT_EQ(small.title, QStringLiteral("Bar Codes"));
    ASSERT_EQ(small.pageCount(), 1);
    const ReportPage& label = small.pages[0];
    // The asterisk is the start and stop character of Code 39. It is printed as bars, while the
    // text below the bars goes without it.
    EXPECT_EQ(decodeBars(label, QStringLiteral("BarCode")), QStringLiteral("*B-10*"));
    // The label drops the closing zero of 12.50, unlike the price list with its two decimals.
    EXPECT_EQ(label.strings(), (QStringList{"B-10", "Bolt 10mm", "$ 12.5"}));
    // The bars stay within the label, above its text.
    for (const PageBox& bar : label.boxes) {
        EXPECT_GE(bar.rect.left(), 50);
        EXPECT_LE(bar.rect.right(), 50 + BarCodesPrint::LabelWidth);
        EXPECT_LE(bar.rect.bottom(), label.find(QStringLiteral("B-10"))->rect.top());
    }

    ui::click(w, QStringLiteral("PrintBttn7"));
    const ReportDocument& sheet = shownDocument(s);
    EXPECT_EQ(sheet.name, QStringLiteral("BarCodesPrint2"));
    ASSERT_EQ(sheet.pageCount(), 1);
    // The bars of each label have a box name of their own, from BarCode1 to BarCode24. Decoding by
    // name keeps neighbouring labels from running into one another.
    for (int k = 1; k <= 24; ++k) EXPECT_EQ(decodeBars(sheet.pages[0], QStringLiteral("BarCode%1").arg(k)), QStringLiteral("*B-10*")) << k;
    EXPECT_EQ(sheet.pages[0].named(QStringLiteral("SPrice24")).size(), 1);
    EXPECT_EQ(sheet.strings().count(QStringLiteral("$ 12.5")), 24);
    EXPECT_TRUE(w->CIRst.isEmpty());

    // A new item not saved yet has no label to print.
    ui::click(w, QStringLiteral("AddBttn3"));
    ui::type(w, QStringLiteral("InvTxt0"), QStringLiteral("B-99"));
    // Counted after the typing and just before the click, so an equal number afterwards means that
    // the click opened no viewer.
    const qsizetype shown = s.modalOpened.size();
    ui::click(w, QStringLiteral("PrintBttn7"));
    EXPECT_EQ(s.modalOpened.size(), shown);
}

TEST_F(ItemListsTest, CodesOutsideCode39PrintAsTextAndQuotesDoNotBreakThePrint)
{
    struct Case {
        QString code;
        QString bars; // empty: no bars, the code printed as text
    };
    // Code 39 has no small letters, so ab-1 gets the bars of AB-1 while its text stays as it is.
    // The quote and the underscore are not in the set, so those two codes get no bars.
    const Case cases[] = {
        {QStringLiteral("ab-1"), QStringLiteral("*AB-1*")},
        // Every character of the set.
        {QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"), QStringLiteral("*0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*")},
        {QStringLiteral("O'RING"), QString()},
        {QStringLiteral("A_1"), QString()},
    };
    // The items stay in the database from pass to pass, and the check after the loop needs the A_1
    // added by the last one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        build::item(s.db(), c.code, QStringLiteral("Odd"), QStringLiteral("HW"), QStringLiteral("HW02"));
        s.ctx.CARst = ItemListData::labels(s.db(), c.code, s.ctx.CurrencySymbol);
        ASSERT_EQ(s.ctx.CARst.size(), 1);
        BarCodesPrint::show(s.ctx, s.ctx.CARst);
        const ReportPage& page = shownDocument(s).pages[0];
        EXPECT_EQ(decodeBars(page, QStringLiteral("BarCode")), c.bars);
        // Bars and the code between asterisks exclude each other: *O'RING* is printed as text,
        // *ab-1* is not. The plain code is on the label in both cases.
        EXPECT_EQ(page.contains(QStringLiteral("*") + c.code + QStringLiteral("*")), c.bars.isEmpty());
        EXPECT_TRUE(page.contains(c.code));
    }
    // A pattern character in a code means itself: "A_1" finds no "AX1".
    build::item(s.db(), QStringLiteral("AX1"), QStringLiteral("Other"), QStringLiteral("HW"), QStringLiteral("HW02"));
    EXPECT_EQ(ItemListData::labels(s.db(), QStringLiteral("A_1"), QString()).size(), 1);
}
