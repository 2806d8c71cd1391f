/*
 * Tests the ways a user finds a stock item: the find window opened from the goods window, and the
 * item search opened directly or from the dashboard. Both list items that match a text in their
 * code, name, category, sub-category or brand, and choosing one moves the goods window to it. The
 * find window filters as the user types, whereas the item search takes its text from the session
 * context when it opens. The tests therefore set that text first and open a new search for each
 * one, then read grid columns and the codes shown in the goods window.
 */
#include "app/Registrations.h"
#include "frame/Navigation.h"
#include "inventory/ChartofInventory.h"
#include "inventory/InventoryWindows.h"
#include "inventory/ModifyInventory.h"
#include "inventory/SearchItem.h"
#include "support/UserSettingsSandbox.h"
#include "InventoryTestData.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QTableView>
#include <QTest>

namespace {

// Reads one column from top to bottom as displayed, so the result reflects the current filter and
// sort.
QStringList column(QTableView* grid, int c)
{
    QStringList out;
    for (int r = 0; r < ui::rowCount(grid); ++r) out.append(ui::cell(grid, r, c));
    return out;
}

using ui::currentText;

// Where the goods window stands: category, sub-category and item codes.
QString position(ModifyInventory* w) { return w->CatCode->text() + u'/' + w->SubCatCode->text() + u'/' + w->InvTxt[0]->text(); }

class FindWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerInventoryWindows(*s.host);
        inv::catalogue(s.db());
        const qint64 acme = build::brand(s.db(), QStringLiteral("Acme"));
        Sql brand(s.db(), QStringLiteral("UPDATE StockLevel3 SET BrandID = :b WHERE ItemCode = 'P-1'"));
        brand.bind(QStringLiteral(":b"), acme).exec();
        // Makes B-12 inactive; the searches below are expected to list it all the same.
        Sql::run(s.db(), QStringLiteral("UPDATE StockLevel3 SET Status = 1 WHERE ItemCode = 'B-12'"));
    }

    // Modal by default, so the window is the first entry in modalOpened when a test checks that
    // list.
    ModifyInventory* openGoods(OpenMode mode = OpenMode::Modal)
    {
        auto* w = qobject_cast<ModifyInventory*>(s.host->open(QStringLiteral("ModifyInventory"), mode));
        EXPECT_NE(w, nullptr);
        return w;
    }

    // The find window as the goods window's Find button opens it.
    ChartofInventory* openFind(ModifyInventory* goods)
    {
        ui::click(goods, QStringLiteral("FindBttn"));
        auto* w = qobject_cast<ChartofInventory*>(s.host->find(QStringLiteral("ChartofInventory")));
        EXPECT_NE(w, nullptr);
        if (w) {
            // Key presses and focus need an active window, so the window is activated before a
            // test types into it.
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    // Adds to the text already in the box; a test that wants a fresh search has to erase the old
    // one first.
    static void search(ChartofInventory* w, const QString& text)
    {
        w->SearchBox->setFocus();
        ui::keys(w->SearchBox, text);
    }

    static void backspace(ChartofInventory* w, int times)
    {
        for (int i = 0; i < times; ++i) ui::key(w->SearchBox, Qt::Key_Backspace);
    }

    // Sends a real click to the header's viewport, which is the widget that receives the mouse.
    // The point lies 5 pixels inside the section, since a press close to its border may be taken
    // as a resize.
    static void clickHeader(QTableView* grid, int section)
    {
        QHeaderView* header = grid->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
        ui::settle();
    }

    // Declared before the session, so it is constructed first and destroyed last and covers the
    // session's whole life.
    UserSettingsSandbox settings;
    TestSession s;
};

} // namespace

TEST_F(FindWindowsTest, TheFindWindowListsEveryGoodsItemAndNarrowsAsTheUserTypes)
{
    // An item whose brand row is missing cannot be shown with its brand.
    build::item(s.db(), QStringLiteral("W-1"), QStringLiteral("Washer"), QStringLiteral("HW"), QStringLiteral("HW02"));
    Sql::run(s.db(), QStringLiteral("UPDATE StockLevel3 SET BrandID = 99 WHERE ItemCode = 'W-1'"));
    ModifyInventory* goods = openGoods();
    ChartofInventory* w = openFind(goods);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Chart of Inventory"));
    EXPECT_EQ(s.modalOpened, (QStringList{"ModifyInventory", "ChartofInventory"}));
    // Services are left out, inactive items kept.
    EXPECT_EQ(column(w->InvGrid, 0), (QStringList{"B-10", "B-12", "P-1"}));
    EXPECT_EQ(column(w->InvGrid, 3), (QStringList{"Hardware", "Hardware", "Plumbing"}));
    EXPECT_EQ(column(w->InvGrid, 6), (QStringList{"None", "None", "Acme"}));
    EXPECT_TRUE(w->InvGrid->isColumnHidden(2));
    EXPECT_TRUE(w->InvGrid->isColumnHidden(4));
    // This hidden field follows the current row, and the loop below uses it to check which item is
    // selected.
    EXPECT_FALSE(w->InvCode->isVisibleTo(w));
    EXPECT_EQ(w->InvCode->text(), QStringLiteral("B-10"));

    // A step continues from the text the previous one left: first the characters are erased, then
    // the new ones are typed.
    struct Step {
        const char* typed; // appended to the box
        int erased;        // characters taken off before
        QStringList codes;
    };
    // Upper and lower case do not matter, as "PLUMB" finds Plumbing. Near the end the box holds
    // "bo", then "box" with no match, and one Backspace makes it "bo" again, which must bring the
    // rows back.
    const Step steps[] = {
        {"bolt", 0, {"B-10", "B-12"}}, // name
        {"", 4, {"B-10", "B-12", "P-1"}}, // emptied: every item again
        {"PLUMB", 0, {"P-1"}},         // category name
        {"", 5, {"B-10", "B-12", "P-1"}},
        {"acm", 0, {"P-1"}},           // brand name
        {"", 3, {"B-10", "B-12", "P-1"}},
        {"nuts", 0, {}},               // a sub-category without items
        {"", 4, {"B-10", "B-12", "P-1"}},
        {"bo", 0, {"B-10", "B-12"}},   // a sub-category name and a code part
        {"x", 0, {}},                  // nothing matches ...
        {"", 1, {"B-10", "B-12"}},     // ... and the next text filters again
    };
    for (const Step& step : steps) {
        backspace(w, step.erased);
        search(w, QString::fromLatin1(step.typed));
        EXPECT_EQ(column(w->InvGrid, 0), step.codes) << w->SearchBox->text().toStdString();
        // value(0) on an empty list gives an empty string, so the code field has to be empty when
        // no row matches.
        EXPECT_EQ(w->InvCode->text(), step.codes.value(0)) << w->SearchBox->text().toStdString();
    }

    // Refresh empties the box and shows every item.
    ui::click(w, QStringLiteral("RefBttn"));
    // The box still holds "bo" from the last step, so Refresh really has something to clear.
    EXPECT_EQ(w->SearchBox->text(), QString());
    EXPECT_EQ(column(w->InvGrid, 0), (QStringList{"B-10", "B-12", "P-1"}));
    s.messages.expectNone();
}

TEST_F(FindWindowsTest, HeadingsSortTheShownRowsByCodeNameOrCategory)
{
    // Has the lowest code, the last name and the second category, so sorting by code, by name and
    // by category gives three different orders.
    build::item(s.db(), QStringLiteral("A-9"), QStringLiteral("Zinc Anchor"), QStringLiteral("PL"), QStringLiteral("PL01"));
    ModifyInventory* goods = openGoods();
    ChartofInventory* w = openFind(goods);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(column(w->InvGrid, 0), (QStringList{"A-9", "B-10", "B-12", "P-1"}));

    clickHeader(w->InvGrid, 1);
    EXPECT_EQ(column(w->InvGrid, 1), (QStringList{"Bolt 10mm", "Bolt 12mm", "Copper Pipe", "Zinc Anchor"}));
    clickHeader(w->InvGrid, 3);
    // Within Plumbing, A-9 comes before P-1, so equal categories are ordered by code. The name
    // order left by the previous click would have put Copper Pipe first.
    EXPECT_EQ(column(w->InvGrid, 0), (QStringList{"B-10", "B-12", "A-9", "P-1"}));
    // Other headings leave the order as it is.
    clickHeader(w->InvGrid, 5);
    clickHeader(w->InvGrid, 6);
    EXPECT_EQ(column(w->InvGrid, 0), (QStringList{"B-10", "B-12", "A-9", "P-1"}));
    // The sort holds while the text narrows the rows.
    search(w, QStringLiteral("o"));
    // All four names contain an "o", so no row drops out and only the order is tested.
    EXPECT_EQ(column(w->InvGrid, 0), (QStringList{"B-10", "B-12", "A-9", "P-1"}));
    clickHeader(w->InvGrid, 0);
    EXPECT_EQ(column(w->InvGrid, 0), (QStringList{"A-9", "B-10", "B-12", "P-1"}));
}

TEST_F(FindWindowsTest, ChoosingARowShowsTheItemInTheGoodsWindowAndCloses)
{
    ModifyInventory* goods = openGoods();
    ASSERT_NE(goods, nullptr);
    // Nuts has no items, which gives a starting position with an empty item code, "HW/HW02/".
    ui::pickText(goods, QStringLiteral("L2List"), QStringLiteral("Nuts"));

    // With no row shown a double-click does nothing.
    ChartofInventory* w = openFind(goods);
    ASSERT_NE(w, nullptr);
    search(w, QStringLiteral("nothing like it"));
    // The window may be deleted when it closes, so it is watched through a QPointer and not
    // through w, which could dangle.
    QPointer<ChartofInventory> guard(w);
    // With no row there is nothing to click, so the signal is sent by hand with an invalid index.
    emit w->InvGrid->doubleClicked(QModelIndex());
    ui::settle();
    ASSERT_FALSE(guard.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(position(goods), QStringLiteral("HW/HW02/"));

    // A double-click on an item of another category.
    ui::click(w, QStringLiteral("RefBttn"));
    // Row 2 is P-1, the third item in code order.
    ui::doubleClickCell(w->InvGrid, 2, 1);
    ui::settle();
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
    EXPECT_EQ(position(goods), QStringLiteral("PL/PL01/P-1"));
    EXPECT_EQ(currentText(goods->L1List), QStringLiteral("Plumbing"));
    EXPECT_EQ(currentText(goods->L2List), QStringLiteral("Pipes"));
    EXPECT_EQ(currentText(goods->L3List), QStringLiteral("Copper Pipe"));
    EXPECT_EQ(goods->InvTxt[1]->text(), QStringLiteral("Copper Pipe"));

    // Enter on a row, while the goods window held an unsaved new item: the
    // new item is dropped and the chosen one shown.
    ASSERT_TRUE(ui::showActive(goods));
    ui::click(goods, QStringLiteral("AddBttn3"));
    ui::type(goods, QStringLiteral("InvTxt0"), QStringLiteral("P-2"));
    EXPECT_FALSE(goods->FindBttn->isEnabled());
    // The Find button is disabled while an item is being added, so the test calls showItem
    // directly. It must give up the unsaved P-2 and then move to B-12.
    goods->showItem(QStringLiteral("HW"), QStringLiteral("HW01"), QStringLiteral("B-12"));
    EXPECT_EQ(goods->ItemMode(), 0);
    EXPECT_EQ(position(goods), QStringLiteral("HW/HW01/B-12"));
    w = openFind(goods);
    ASSERT_NE(w, nullptr);
    search(w, QStringLiteral("pipe"));
    w->InvGrid->setFocus();
    // "pipe" leaves P-1 as the only row, so Enter needs no selection before it.
    ui::key(w->InvGrid, Qt::Key_Return);
    ui::settle();
    EXPECT_EQ(position(goods), QStringLiteral("PL/PL01/P-1"));
    // The frame must be usable again after the abandoned new item.
    EXPECT_TRUE(goods->L1Frame->isEnabled());
    EXPECT_EQ(inv::scalar(s.db(), QStringLiteral("SELECT COUNT(*) FROM StockLevel3 WHERE ItemCode = 'P-2'")).toInt(), 0);
    s.messages.expectNone();
}

TEST_F(FindWindowsTest, TheItemSearchListsMatchesWithTheYearsStockBalance)
{
    const QDate inYear = build::yearStart(s.db()).addDays(3);
    Sql::run(s.db(), QStringLiteral("UPDATE StockLevel3 SET Rack = 'R-2', SellingPrice = 12345000 WHERE ItemCode = 'B-10'"));
    const auto doc = [&](const QString& item, Amount in, Amount out, int fyid, bool cancelled, bool invLedger) {
        build::Document d;
        // Documents of another year get this date too, so what sets them apart is fyid and not the
        // date.
        d.date = inYear;
        d.fyid = fyid;
        d.cancelled = cancelled;
        d.invLedger = invLedger;
        d.stock = {{item, in, out, Amount()}};
        build::document(s.db(), d);
    };
    doc(QStringLiteral("B-10"), Amount::fromUnits(10), Amount(), 1, false, false);
    // Written in lower case on purpose: the 3 units must still be taken off B-10, giving 10 - 3 =
    // 7.
    doc(QStringLiteral("b-10"), Amount(), Amount::fromUnits(3), 1, false, false);
    doc(QStringLiteral("B-10"), Amount::fromUnits(100), Amount(), 1, true, false); // cancelled
    doc(QStringLiteral("B-10"), Amount::fromUnits(100), Amount(), 1, false, true); // moves no stock
    doc(QStringLiteral("B-10"), Amount::fromUnits(100), Amount(), 2, false, false); // another year
    doc(QStringLiteral("P-1"), Amount(), Amount::fromUnits(4), 1, false, false);

    // codes are the expected items in code order; services are part of this search, unlike in the
    // find window.
    struct Case {
        const char* text;
        QStringList codes;
    };
    const Case cases[] = {
        {"", {"B-10", "B-12", "INST", "P-1", "REP"}},
        {"B-1", {"B-10", "B-12"}},     // code
        {"pipe", {"P-1"}},             // name
        {"hardware", {"B-10", "B-12"}}, // category name
        {"FITT", {"INST", "REP"}},     // sub-category name: services too
        {"acme", {"P-1"}},             // brand name
        {"B_1", {}},                   // no pattern: '_' is itself
    };
    for (const Case& c : cases) {
        // Must be set before the window is opened, as the text reaches the search only through the
        // context.
        s.ctx.ItemSearchText = QString::fromLatin1(c.text);
        auto* w = qobject_cast<SearchItem*>(s.host->open(QStringLiteral("SearchItem"), OpenMode::Modal));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(column(w->ItemGrid, 0), c.codes) << c.text;
        if (QString::fromLatin1(c.text) == QStringLiteral("B-1")) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Search Item"));
            // B-10: 10 in, 3 out in the year; B-12 (inactive) has no line.
            EXPECT_EQ(column(w->ItemGrid, 7), (QStringList{"7.00", ""}));
            EXPECT_EQ(column(w->ItemGrid, 6), (QStringList{"1,234.50", "0.00"}));
            EXPECT_EQ(column(w->ItemGrid, 5), (QStringList{"R-2", ""}));
            EXPECT_EQ(column(w->ItemGrid, 8), (QStringList{"Pcs", "Pcs"}));
            EXPECT_EQ(column(w->ItemGrid, 2), (QStringList{"Hardware", "Hardware"}));
            EXPECT_EQ(column(w->ItemGrid, 3), (QStringList{"Bolts", "Bolts"}));
            EXPECT_EQ(column(w->ItemGrid, 4), (QStringList{"None", "None"}));
        }
        if (QString::fromLatin1(c.text) == QStringLiteral("pipe")) {
            // Only 4 units out in the year, so the balance is -4 and shown in parentheses.
            EXPECT_EQ(column(w->ItemGrid, 7), QStringList{"(4.00)"});
        }
        // Closed and settled before the next round, so the next text starts with a newly opened
        // window.
        w->close();
        ui::settle();
    }
    s.messages.expectNone();
}

TEST_F(FindWindowsTest, TheDashboardSearchShowsTheChosenItemInTheGoodsWindow)
{
    // The dashboard and the windows it opens are not all inventory windows, so the fixture's
    // registration is not enough here.
    registerAllWindows(*s.host);
    // Two categories of one name: the item is found by its codes.
    build::category(s.db(), QStringLiteral("AA"), QStringLiteral("Hardware"));
    build::subCategory(s.db(), QStringLiteral("AA01"), QStringLiteral("Bolts"), QStringLiteral("AA"));
    auto* nav = qobject_cast<Navigation*>(s.host->open(Navigation::Name, OpenMode::Child));
    ASSERT_NE(nav, nullptr);
    ASSERT_TRUE(ui::showActive(nav));
    nav->SearchBox->setFocus();
    ui::keys(nav->SearchBox, QStringLiteral("bolt"));
    // One Enter opens two windows: the goods window without blocking, and the search as a modal
    // one.
    ui::key(nav->SearchBox, Qt::Key_Return);

    auto* goods = qobject_cast<ModifyInventory*>(s.host->find(QStringLiteral("ModifyInventory")));
    auto* search = qobject_cast<SearchItem*>(s.host->find(QStringLiteral("SearchItem")));
    ASSERT_NE(goods, nullptr);
    ASSERT_NE(search, nullptr);
    EXPECT_FALSE(s.modalOpened.contains(QStringLiteral("ModifyInventory"))); // modeless
    EXPECT_EQ(s.modalOpened, QStringList{"SearchItem"});
    // The goods window starts on the new category AA, which has no items. Looking the chosen item
    // up by the names Hardware and Bolts could leave it here, while the codes lead to HW/HW01.
    EXPECT_EQ(position(goods), QStringLiteral("AA/AA01/"));
    EXPECT_EQ(column(search->ItemGrid, 0), (QStringList{"B-10", "B-12"}));

    // A click on a row shows that item and closes the search.
    QPointer<SearchItem> guard(search);
    // Row 1 is B-12, the inactive item, which can be chosen like any other.
    ui::pickRow(search, QStringLiteral("ItemGrid"), 1);
    ui::settle();
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
    EXPECT_EQ(position(goods), QStringLiteral("HW/HW01/B-12"));
    EXPECT_EQ(currentText(goods->L3List), QStringLiteral("Bolt 12mm"));

    // Enter on a service, or with no row, leaves the goods window as it is.
    for (const char* text : {"install", "no such thing"}) {
        s.ctx.ItemSearchText = QString::fromLatin1(text);
        search = qobject_cast<SearchItem*>(s.host->open(QStringLiteral("SearchItem"), OpenMode::Modal));
        ASSERT_NE(search, nullptr);
        ASSERT_TRUE(ui::showActive(search));
        search->ItemGrid->setFocus();
        ui::key(search->ItemGrid, Qt::Key_Return);
        // Where Enter chooses nothing, the search has to stay open, so the test closes it itself
        // before the next text.
        EXPECT_TRUE(search->isVisible()) << text;
        EXPECT_EQ(position(goods), QStringLiteral("HW/HW01/B-12")) << text;
        search->close();
        ui::settle();
    }
    s.messages.expectNone();
}
