/*
 * Drives the settings windows for re-order levels, prices and costing methods through the grid
 * they share and compares its cells with the StockLevel3 table. SetUp fills a new session for each
 * test, and open shows a window by its name. Typing, bulk buttons and double clicks change the
 * grid alone; SaveBttn writes the changes, while CancelBttn or a new selection lists the stored
 * values again. So the tests look at both sides, through column for the cells and stored for the
 * table. In the full list, rows 0 to 3 are B-10, B-12, B-20 and P-1.
 */
#include "common/session/WindowNames.h"
#include "inventory/InvPrices.h"
#include "inventory/InvReorderSettings.h"
#include "inventory/InvValuation.h"
#include "inventory/InventoryWindows.h"
#include "inventory/ItemSettingsGrid.h"
#include "inventory/ItemSettingsModel.h"
#include "support/DbFaults.h"
#include "InventoryTestData.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

namespace {

void setColumn(const QSqlDatabase& db, const QString& item, const QString& column, const QVariant& value)
{
    // The column name is put into the text because SQL parameters can stand for values but not for
    // names.
    Sql q(db, QStringLiteral("UPDATE StockLevel3 SET %1 = :v WHERE ItemCode = :i").arg(column));
    q.bind(QStringLiteral(":v"), value).bind(QStringLiteral(":i"), item).exec();
}

QVariant stored(const QSqlDatabase& db, const QString& item, const QString& column)
{
    // Reads the table past the window, so an edit that is not saved yet does not show up here.
    Sql q(db, QStringLiteral("SELECT %1 FROM StockLevel3 WHERE ItemCode = :i").arg(column));
    q.bind(QStringLiteral(":i"), item);
    return q.scalar();
}

// The table holds amounts as whole numbers of ten-thousandths, so 12.50 is stored as 125000.
qlonglong raw(Amount a) { return a.raw(); }

// The catalogue's goods (B-10, B-12, P-1) and an inactive bolt B-20; P-1
// carries the brand "Acme", the others none. Purchase prices: B-10 80,
// B-12 none, P-1 12.50; levels B-10 5, P-1 2; P-1 uses manual cost.
class ItemSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerInventoryWindows(*s.host);
        const QSqlDatabase db = s.db();
        inv::catalogue(db);
        build::item(db, QStringLiteral("B-20"), QStringLiteral("Bolt 20mm"), QStringLiteral("HW"), QStringLiteral("HW01"));
        setColumn(db, QStringLiteral("B-20"), QStringLiteral("Status"), 1);
        setColumn(db, QStringLiteral("P-1"), QStringLiteral("BrandID"), build::brand(db, QStringLiteral("Acme")));
        setColumn(db, QStringLiteral("B-10"), QStringLiteral("purchaseprice"), raw(Amount::fromUnits(80)));
        // An empty QVariant stores NULL, which differs from a price of zero: the margin test
        // expects a blank selling price for B-12 but 0.00 for B-20.
        setColumn(db, QStringLiteral("B-12"), QStringLiteral("purchaseprice"), QVariant());
        setColumn(db, QStringLiteral("P-1"), QStringLiteral("purchaseprice"), raw(Amount::fromCents(1250)));
        // The 7 is a marker: the margin test checks that saving the selling prices leaves this
        // column as it was.
        for (const char* item : {"B-10", "B-12", "B-20", "P-1"}) {
            setColumn(db, QString::fromLatin1(item), QStringLiteral("sellingprice2"), raw(Amount::fromUnits(7)));
        }
        setColumn(db, QStringLiteral("B-10"), QStringLiteral("ReorderLevel"), raw(Amount::fromUnits(5)));
        setColumn(db, QStringLiteral("P-1"), QStringLiteral("ReorderLevel"), raw(Amount::fromUnits(2)));
        // 0 stands for Manual Cost and 1 for Weighted Average Cost, which the other items have
        // without being set here.
        setColumn(db, QStringLiteral("P-1"), QStringLiteral("ValuationType"), 0);
    }

    template <class W>
    W* open(const QString& name)
    {
        // A window of another class than W gives null just like one that did not open. The failure
        // is recorded here, and the tests stop on the null before they use the window.
        auto* w = qobject_cast<W*>(s.host->open(name, OpenMode::Modal));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    TestSession s;
};

QStringList column(QTableView* grid, int c)
{
    QStringList out;
    // Takes the text as the grid shows it, so the formatting is tested along with the value, such
    // as (5.00) for -5 and a blank for NULL.
    for (int r = 0; r < ui::rowCount(grid); ++r) out.append(ui::cell(grid, r, c));
    return out;
}

} // namespace

TEST_F(ItemSettingsTest, EachWindowOpensOnEveryGoodsItemInCodeOrder)
{
    struct Case {
        QString window;
        QString caption;
        QString heading;
        QStringList headers;
        QStringList lastColumn;
    };
    const Case cases[] = {
        {WindowNames::InvReorderSettings, QStringLiteral("Re-Order Quantity Level Settings"), QStringLiteral("Inventory Re-Order Levels"),
         {"Item Code", "Item Name", "Unit", "Re-Order Level Quantity"},
         {"5.00", "0.00", "0.00", "2.00"}},
        {WindowNames::InvPrices, QStringLiteral("Inventory Price Settings"), QStringLiteral("Inventory Price Settings"),
         {"Item Code", "Item Name", "Unit", "Purchase Price", "Selling Price"},
         {"0.00", "0.00", "0.00", "0.00"}},
        {WindowNames::InvValuation, QStringLiteral("Inventory Cost Valuation Method"), QStringLiteral("Inventory Cost Valuation Method"),
         {"Item Code", "Item Name", "Method of Cost Valuation"},
         {"Weighted Average Cost", "Weighted Average Cost", "Weighted Average Cost", "Manual Cost"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        // The base class is enough here, because the title label, the options and the grid are
        // members the windows have in common.
        auto* w = open<ItemSettingsGrid>(c.window);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), c.caption);
        EXPECT_EQ(w->TitleLbl->text(), c.heading);
        QStringList headers;
        for (int i = 0; i < w->Grid->model()->columnCount(); ++i) headers.append(w->Grid->model()->headerData(i, Qt::Horizontal).toString());
        EXPECT_EQ(headers, c.headers);
        EXPECT_TRUE(w->ItemOpt[0]->isChecked());
        // Services are never listed; the inactive B-20 is.
        EXPECT_EQ(column(w->Grid, 0), (QStringList{"B-10", "B-12", "B-20", "P-1"}));
        // The setting tested is in the last column, whose index differs by window: 3 for the
        // levels, 4 for the prices and 2 for the costing method.
        EXPECT_EQ(column(w->Grid, int(c.headers.size()) - 1), c.lastColumn);
        w->close();
    }
    s.messages.expectNone();
}

TEST_F(ItemSettingsTest, LevelCellsTakeOnlyNumbersUpToTheLimitAndSaveStoresThem)
{
    auto* w = open<InvReorderSettings>(WindowNames::InvReorderSettings);
    ASSERT_NE(w, nullptr);
    struct Case {
        const char* typed;
        const char* shown; // what the cell shows after
    };
    // The cases build on each other in one cell, so their order matters. A refused text leaves the
    // value of the case before: 100000000, 12abc and the empty text still show 99999999.00. The
    // last case leaves 0, which the save below must store for B-10 in place of its level of 5.
    const Case cases[] = {
        {"99999999", "99999999.00"}, {"100000000", "99999999.00"}, {"12abc", "99999999.00"}, {"", "99999999.00"},
        {"-5", "(5.00)"},            {"1,234.5", "1234.50"},       {"0", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ui::typeCell(w->Grid, 0, 3, QString::fromLatin1(c.typed));
        EXPECT_EQ(ui::cell(w->Grid, 0, 3), QString::fromLatin1(c.shown));
    }
    // Code, name and unit are never typed into.
    for (const int locked : {0, 1, 2}) {
        // The column number also picks the text expected for B-12, so the cell must still read as
        // it did when listed.
        ui::typeCell(w->Grid, 1, locked, QStringLiteral("X"));
        EXPECT_EQ(column(w->Grid, locked).at(1), (QStringList{"B-12", "Bolt 12mm", "Pcs"}).at(locked));
    }
    ui::typeCell(w->Grid, 3, 3, QStringLiteral("-5"));
    // The -5 is in the grid alone so far, and the table keeps 2 until SaveBttn is clicked.
    EXPECT_EQ(stored(s.db(), QStringLiteral("P-1"), QStringLiteral("ReorderLevel")).toLongLong(), raw(Amount::fromUnits(2)));
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(stored(s.db(), QStringLiteral("B-10"), QStringLiteral("ReorderLevel")).toLongLong(), 0);
    EXPECT_EQ(stored(s.db(), QStringLiteral("P-1"), QStringLiteral("ReorderLevel")).toLongLong(), raw(Amount::fromUnits(-5)));
    // The grid keeps its rows; Cancel now shows the same stored values.
    ui::click(w, QStringLiteral("CancelBttn"));
    // Cancel reads the table again, so a save that had stored nothing would bring 5.00 and 2.00
    // back here.
    EXPECT_EQ(column(w->Grid, 3), (QStringList{"0.00", "0.00", "0.00", "(5.00)"}));
    s.messages.expectNone();
}

TEST_F(ItemSettingsTest, EnterMovesToTheNextCellAndOnToTheNextRow)
{
    auto* w = open<InvPrices>(WindowNames::InvPrices);
    ASSERT_NE(w, nullptr);
    ui::typeCell(w->Grid, 0, 3, QStringLiteral("90"));
    // Ending the entry in column 3 leads to column 4 of the same row.
    EXPECT_EQ(w->Grid->currentIndex(), w->Grid->model()->index(0, 4));
    // The selling price cell is open for typing at once.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // With the present price selected, the typed 120 replaces it instead of being added to its
    // digits.
    editor->selectAll();
    ui::keys(editor, QStringLiteral("120"));
    ui::key(editor, Qt::Key_Return);
    // Column 4 is the last one, so Return goes on to the first column of the next row.
    EXPECT_EQ(w->Grid->currentIndex(), w->Grid->model()->index(1, 0));
    EXPECT_EQ(ui::cell(w->Grid, 0, 3), QStringLiteral("90.00"));
    EXPECT_EQ(ui::cell(w->Grid, 0, 4), QStringLiteral("120.00"));
    // Outside an editor too.
    ui::key(w->Grid, Qt::Key_Return);
    EXPECT_EQ(w->Grid->currentIndex(), w->Grid->model()->index(1, 1));
}

TEST_F(ItemSettingsTest, SelectionListsTheChosenItemsAndDropsUnsavedEdits)
{
    auto* w = open<InvReorderSettings>(WindowNames::InvReorderSettings);
    ASSERT_NE(w, nullptr);
    const QStringList all = {"B-10", "B-12", "B-20", "P-1"};
    ui::typeCell(w->Grid, 0, 3, QStringLiteral("9"));

    // Picking in a list while its option is not chosen changes nothing.
    ui::pick(w, QStringLiteral("CatList"), QStringLiteral("Plumbing"));
    ui::pick(w, QStringLiteral("BrandList"), QStringLiteral("Acme"));
    EXPECT_EQ(column(w->Grid, 0), all);
    EXPECT_EQ(ui::cell(w->Grid, 0, 3), QStringLiteral("9.00"));

    // "Category" lists the category picked (the edit is dropped unsaved).
    ui::tick(w, QStringLiteral("ItemOpt1"));
    EXPECT_TRUE(w->CatList->isEnabled());
    EXPECT_FALSE(w->BrandList->isEnabled());
    EXPECT_EQ(column(w->Grid, 0), QStringList{"P-1"});
    ui::pick(w, QStringLiteral("CatList"), QStringLiteral("Hardware"));
    EXPECT_EQ(column(w->Grid, 0), (QStringList{"B-10", "B-12", "B-20"}));
    // The stored 5.00 in place of the typed 9.00 shows that the rows were read again and not
    // merely hidden for a while.
    EXPECT_EQ(ui::cell(w->Grid, 0, 3), QStringLiteral("5.00"));

    // "Brand": the no-brand row lists the items without a brand.
    ui::tick(w, QStringLiteral("ItemOpt2"));
    EXPECT_EQ(column(w->Grid, 0), QStringList{"P-1"});
    ui::pick(w, QStringLiteral("BrandList"), QStringLiteral("None"));
    EXPECT_EQ(column(w->Grid, 0), (QStringList{"B-10", "B-12", "B-20"}));

    ui::tick(w, QStringLiteral("ItemOpt0"));
    EXPECT_EQ(column(w->Grid, 0), all);
    EXPECT_FALSE(w->CatList->isEnabled());
    // SaveBttn was not clicked in this test, so dropping the edit must not have written it either.
    EXPECT_EQ(stored(s.db(), QStringLiteral("B-10"), QStringLiteral("ReorderLevel")).toLongLong(), raw(Amount::fromUnits(5)));
}

TEST_F(ItemSettingsTest, CategoryOptionWithoutAPickedCategoryKeepsTheGrid)
{
    auto* w = open<InvReorderSettings>(WindowNames::InvReorderSettings);
    ASSERT_NE(w, nullptr);
    ui::typeCell(w->Grid, 0, 3, QStringLiteral("9"));
    // No category has been picked, so the option has nothing to list. The rows and the unsaved
    // 9.00 must stay instead of giving way to an empty grid.
    ui::tick(w, QStringLiteral("ItemOpt1"));
    EXPECT_EQ(column(w->Grid, 0), (QStringList{"B-10", "B-12", "B-20", "P-1"}));
    EXPECT_EQ(ui::cell(w->Grid, 0, 3), QStringLiteral("9.00"));
}

TEST_F(ItemSettingsTest, MarginSetsSellingPricesOfTheListedItemsUntilSaved)
{
    auto* w = open<InvPrices>(WindowNames::InvPrices);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ProfitLbl->text(), QStringLiteral("Set                  % Profit Margin on Purchase Price of all Items."));

    for (const char* bad : {"abc", "", "1..5"}) {
        SCOPED_TRACE(bad);
        ui::type(w, QStringLiteral("ProfitTxt"), QString::fromLatin1(bad));
        // An empty text has no key to press, so erase adds the Backspace that removes the abc left
        // by the pass before.
        if (QString::fromLatin1(bad).isEmpty()) inv::erase(w, QStringLiteral("ProfitTxt"));
        ui::click(w, QStringLiteral("UpdateBttn"));
        s.messages.expectInformation(QStringLiteral("Enter profit margin in numeric."), QStringLiteral("Cannot Update"));
        EXPECT_EQ(QApplication::focusWidget(), w->ProfitTxt);
        // A refused margin must leave the prices alone, besides the message and the focus going
        // back to its box.
        EXPECT_EQ(column(w->Grid, 4), (QStringList{"0.00", "0.00", "0.00", "0.00"}));
    }

    // 25% on 80 is 100; no purchase price, no selling price.
    ui::type(w, QStringLiteral("ProfitTxt"), QStringLiteral("25"));
    ui::click(w, QStringLiteral("UpdateBttn"));
    // B-10 gets 80 x 1.25 = 100. B-12 has no purchase price and goes blank, while the zero of B-20
    // stays 0.00. P-1 gets 12.50 x 1.25 = 15.625, rounded up to 15.63.
    EXPECT_EQ(column(w->Grid, 4), (QStringList{"100.00", "", "0.00", "15.63"}));
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_EQ(column(w->Grid, 4), (QStringList{"0.00", "0.00", "0.00", "0.00"}));

    // Only the listed items change, and only when saved.
    ui::tick(w, QStringLiteral("ItemOpt1"));
    ui::pick(w, QStringLiteral("CatList"), QStringLiteral("Hardware"));
    // A negative margin is taken as well and gives a price below the purchase price: 80 x 0.90 =
    // 72.
    ui::type(w, QStringLiteral("ProfitTxt"), QStringLiteral("-10"));
    ui::click(w, QStringLiteral("UpdateBttn"));
    EXPECT_EQ(column(w->Grid, 4), (QStringList{"72.00", "", "0.00"}));
    EXPECT_EQ(stored(s.db(), QStringLiteral("B-10"), QStringLiteral("SellingPrice")).toLongLong(), 0);
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(stored(s.db(), QStringLiteral("B-10"), QStringLiteral("SellingPrice")).toLongLong(), raw(Amount::fromUnits(72)));
    // The blank cell is stored as NULL in place of the zero B-12 had before. P-1 was not listed,
    // so it keeps its zero.
    EXPECT_TRUE(stored(s.db(), QStringLiteral("B-12"), QStringLiteral("SellingPrice")).isNull());
    EXPECT_EQ(stored(s.db(), QStringLiteral("P-1"), QStringLiteral("SellingPrice")).toLongLong(), 0);
    EXPECT_EQ(stored(s.db(), QStringLiteral("B-10"), QStringLiteral("sellingprice2")).toLongLong(), raw(Amount::fromUnits(7)));
}

TEST_F(ItemSettingsTest, CostingMethodSwitchesByDoubleClickAndBulkButtons)
{
    auto* w = open<InvValuation>(WindowNames::InvValuation);
    ASSERT_NE(w, nullptr);
    // With the edit triggers off a double click opens no editor, which leaves it free to switch
    // the method.
    EXPECT_EQ(w->Grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The click falls on the name in column 1 and the method in column 2 changes, so it is the row
    // that counts and not the cell.
    ui::doubleClickCell(w->Grid, 3, 1);
    EXPECT_EQ(ui::cell(w->Grid, 3, 2), QStringLiteral("Weighted Average Cost"));
    ui::doubleClickCell(w->Grid, 3, 1);
    EXPECT_EQ(ui::cell(w->Grid, 3, 2), QStringLiteral("Manual Cost"));
    // Two switches bring P-1 back to the method it was listed with. Such a row is no longer among
    // the changes, although it was touched.
    EXPECT_TRUE(w->model()->changes().isEmpty());

    ui::click(w, QStringLiteral("PPBttn"));
    EXPECT_EQ(column(w->Grid, 2), QStringList(4, QStringLiteral("Manual Cost")));
    // One double click after the bulk button sets B-12 back to the weighted average, which gives
    // the single 1 in the saved methods below.
    ui::doubleClickCell(w->Grid, 1, 0);
    ui::click(w, QStringLiteral("SaveBttn"));
    // Reads the methods from the table in code order, so the position in the list tells the item.
    const auto methods = [this] {
        QList<int> out;
        for (const char* item : {"B-10", "B-12", "B-20", "P-1"}) out.append(stored(s.db(), QString::fromLatin1(item), QStringLiteral("ValuationType")).toInt());
        return out;
    };
    EXPECT_EQ(methods(), (QList<int>{0, 1, 0, 0}));

    // A bulk button changes the listed items only.
    ui::tick(w, QStringLiteral("ItemOpt2"));
    ui::pick(w, QStringLiteral("BrandList"), QStringLiteral("Acme"));
    // P-1 is the one item listed now, so the last number turns from 0 to 1 while B-10 and B-20
    // keep their 0.
    ui::click(w, QStringLiteral("WABttn"));
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(methods(), (QList<int>{0, 1, 0, 1}));
}

TEST_F(ItemSettingsTest, AFailedSaveIsShownAndStoresNoneOfTheChanges)
{
    struct Case {
        const char* what;
        // Called after the typing and before the save, when the grid already holds the values it
        // was listed with.
        std::function<void(const QSqlDatabase&)> interfere;
        QString message;
    };
    // In the first case the save finds 3 for P-1 where the grid had listed 2. Nobody else touched
    // B-10, yet its change must not be stored either, since a save takes effect as a whole or not
    // at all.
    const Case cases[] = {
        {"another user changed a listed level",
         [](const QSqlDatabase& db) { setColumn(db, QStringLiteral("P-1"), QStringLiteral("ReorderLevel"), raw(Amount::fromUnits(3))); },
         QStringLiteral("The item P-1 was changed or deleted by another user after it was listed. Nothing was saved; press Cancel to list "
                        "the items again.")},
        {"the database refuses the write", [](const QSqlDatabase& db) { faults::refuseUpdates(db, QStringLiteral("StockLevel3")); },
         QStringLiteral("disk I/O error")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* w = open<InvReorderSettings>(WindowNames::InvReorderSettings);
        ASSERT_NE(w, nullptr);
        ui::typeCell(w->Grid, 0, 3, QStringLiteral("11"));
        ui::typeCell(w->Grid, 3, 3, QStringLiteral("22"));
        c.interfere(s.db());
        ui::click(w, QStringLiteral("SaveBttn"));
        ASSERT_EQ(s.messages.pending().size(), 1);
        EXPECT_TRUE(s.messages.take().text.contains(c.message));
        // Has to come before the reset of P-1 at the end of the pass, which updates the same table
        // and would be refused too.
        faults::restoreUpdates(s.db(), QStringLiteral("StockLevel3"));
        // B-10 stands before P-1 in the grid, so a save that wrote row by row and merely stopped
        // at the conflict could leave 11 here.
        EXPECT_EQ(stored(s.db(), QStringLiteral("B-10"), QStringLiteral("ReorderLevel")).toLongLong(), raw(Amount::fromUnits(5)));
        // The typed values stay for another try.
        EXPECT_EQ(ui::cell(w->Grid, 0, 3), QStringLiteral("11.00"));
        EXPECT_EQ(ui::cell(w->Grid, 3, 3), QStringLiteral("22.00"));
        w->close();
        // The first case left a level of 3. Putting 2 back lets the next pass start from the same
        // data as SetUp gives.
        setColumn(s.db(), QStringLiteral("P-1"), QStringLiteral("ReorderLevel"), raw(Amount::fromUnits(2)));
    }
}
