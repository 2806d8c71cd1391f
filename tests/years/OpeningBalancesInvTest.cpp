/*
 * Drives the inventory opening balances window through its own controls, as a user would, and
 * checks the outcome both on screen and in the database. The fixture prepares items, prices and
 * two locations, and the tests type lines into the grid, then save, cancel, import, search or
 * print. What is stored is read back with SQL from StockFlow instead of being asked of the window,
 * so a mismatch between grid and table shows up. Screen text carries two decimals, while the
 * database holds whole numbers of ten-thousandths, so 12.50 is compared as 125000.
 */
#include "YearsFixture.h"

#include "common/controls/InputRefusal.h"
#include "common/documents/ItemLineGrid.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/WindowNames.h"
#include "data/RightIds.h"
#include "pageengine/ReportViewer.h"
#include "support/DbFaults.h"
#include "years/OpeningBalancesInv.h"
#include "years/OpeningStock.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Items A and B (unit costs 12.50 and 2.25) in category "GEN", a service, a
// location "Store 2" holding one opening line of A, and the default
// location renamed "Main".
class OpeningStockWindow : public YearsFixture {
protected:
    // The base SetUp has to run first, because the database and the session used below come from
    // it. Rows are written straight to the tables here, so the item list is reloaded last, before
    // a test opens the window.
    void SetUp() override
    {
        YearsFixture::SetUp();
        build::item(db(), QStringLiteral("A"), QStringLiteral("Alpha bolt"), QStringLiteral("GEN"), QStringLiteral("GEN01"), true,
                    *Amount::parse(QStringLiteral("12.5")));
        build::item(db(), QStringLiteral("B"), QStringLiteral("Beta nut"), QStringLiteral("GEN"), QStringLiteral("GEN01"), true,
                    *Amount::parse(QStringLiteral("2.25")));
        build::item(db(), QStringLiteral("FIT"), QStringLiteral("Fitting"), QStringLiteral("Service"), QStringLiteral("SRV01"));
        // A gets a purchase price of 8.00 that differs from its unit cost of 12.50, so a test can
        // tell which of the two a rate came from. B is given none here.
        Sql::run(db(), QStringLiteral("UPDATE StockLevel3 SET purchaseprice = 80000 WHERE ItemCode = 'A'"));
        Sql::run(db(), QStringLiteral("UPDATE StockLocation SET LocationName = 'Main' WHERE LocationID = %1").arg(s.ctx.SLocation));
        store2 = build::location(db(), QStringLiteral("Store 2"));
        // Amounts are stored times 10000: 7 pieces (70000) at 12.50 (125000) make 87.50 (875000).
        // The line stands under the same header number as the lines the window saves and differs
        // from them by its location.
        Sql::run(db(), QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, StockIn, Rate, GrossAmt, ItemValue, "
                                      "LocationID) VALUES (%1, 0, 'A', 'Alpha bolt', 70000, 125000, 875000, 875000, %2)").arg(header()).arg(store2));
        s.ctx.reloadInvList();
    }

    // The cast gives null when the host opened nothing or a window of another type. EXPECT is used
    // because the ASSERT macros return without a value and so can't stand in a function that
    // returns a pointer.
    OpeningBalancesInv* openWindow()
    {
        auto* w = qobject_cast<OpeningBalancesInv*>(s.host->open(WindowNames::OpeningBalancesInv, OpenMode::Child,
                                                                 RightInventoryOpening));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }
    // The code goes in first, since it fills the name and the rate of the row. A rate passed in is
    // typed last and so replaces the filled one; without it the item's own rate stays.
    static void line(ItemLineGrid* grid, int row, const QString& item, const QString& quantity, const QString& rate = {})
    {
        ui::typeCell(grid, row, ItemLineModel::ColItemCode, item);
        ui::typeCell(grid, row, ItemLineModel::ColQuantity, quantity);
        if (!rate.isEmpty()) ui::typeCell(grid, row, ItemLineModel::ColRate, rate);
    }
    // Joins the lines of one location under the opening header into one text, ordered by Serial,
    // with colons between columns and commas between rows. No lines give an empty string, and a
    // wrong order, number or amount shows up as a different text.
    QString stored(qint64 location) const
    {
        return rows(QStringLiteral("SELECT Serial || ':' || ItemCode || ':' || StockIn || ':' || Rate || ':' || GrossAmt || ':' || "
                                   "ItemValue || ':' || DiscAmt || ':' || JobID || ':' || Packs || ':' || PackPcs AS x "
                                   "FROM StockFlow WHERE TranNo = %1 AND LocationID = %2 ORDER BY Serial")
                        .arg(header()).arg(location));
    }
    // Covers every location and includes FlowId, so a row deleted and inserted again with the same
    // contents would still differ if it got a new key.
    QString everyLine() const
    {
        return rows(QStringLiteral("SELECT FlowId || ':' || LocationID || ':' || Serial || ':' || ItemCode || ':' || StockIn AS x "
                                   "FROM StockFlow ORDER BY FlowId"));
    }
    // The stock counted in for the item in the current financial year, over whatever rows
    // ItemYearStock has for it; COALESCE turns the null sum of no rows into 0.
    Amount yearIn(const QString& item) const
    {
        return Amount::fromVariant(scalar(QStringLiteral("SELECT COALESCE(SUM(StockIn), 0) FROM ItemYearStock WHERE FYID = %1 "
                                                         "AND ItemCode = '%2'").arg(s.ctx.FYID).arg(item)));
    }

    // LocationID of "Store 2", set in SetUp; tests use it to see that a save for "Main" leaves the
    // other location alone.
    qint64 store2 = 0;
};

} // namespace

// Follows lines from typing to storage and back: totals on screen, first save, repeated save,
// deletion, then a reopened window that has to read them from the database.
TEST_F(OpeningStockWindow, LinesOfTheChosenLocationAreSavedUnderTheOpeningHeader)
{
    OpeningBalancesInv* w = openWindow();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Inventory Opening Balances"));
    EXPECT_EQ(w->LocationList->currentText(), QStringLiteral("Main"));
    EXPECT_EQ(w->TranNo->text(), QString::number(header()));
    EXPECT_EQ(w->TInc->text(), QStringLiteral("0.00"));
    // Every item and service of the chart and 500 more rows.
    EXPECT_EQ(w->Grid->lines()->rowCount(), 3 + 500);
    // Taken before the save so that the check below measures the increase alone and doesn't depend
    // on what A already had in the year.
    const Amount aBefore = yearIn(QStringLiteral("A"));

    line(w->Grid, 0, QStringLiteral("A"), QStringLiteral("10"));
    EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColRate), QStringLiteral("12.50"));
    line(w->Grid, 1, QStringLiteral("B"), QStringLiteral("4"));
    EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColGross), QStringLiteral("125.00"));
    EXPECT_EQ(ui::cell(w->Grid, 1, ItemLineModel::ColGross), QStringLiteral("9.00"));
    // 10 × 12.50 + 4 × 2.25 = 125.00 + 9.00.
    EXPECT_EQ(w->TInc->text(), QStringLiteral("134.00"));
    // Nothing is stored before Save.
    EXPECT_EQ(stored(s.ctx.SLocation), QString());

    const QString store2Before = stored(store2);
    QTest::keyClick(w->Grid, Qt::Key_S, Qt::ControlModifier);
    s.messages.expectNone();
    // Serials start at 1 in grid order. For A, 10 pieces are 100000, the rate 12.50 is 125000 and
    // the amount 125.00 is 1250000, which appears twice, as GrossAmt and as ItemValue.
    EXPECT_EQ(stored(s.ctx.SLocation), QStringLiteral("1:A:100000:125000:1250000:1250000:0:0:1:1,"
                                                      "2:B:40000:22500:90000:90000:0:0:1:1"));
    EXPECT_EQ(stored(store2), store2Before);
    EXPECT_EQ(yearIn(QStringLiteral("A")), aBefore + Amount::fromUnits(10));
    EXPECT_EQ(yearIn(QStringLiteral("B")), Amount::fromUnits(4));

    // A second save changes no row, its key included; a deleted line goes
    // and the rest are numbered again.
    const QString before = everyLine();
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(everyLine(), before);
    // The row is made current and also selected before Delete is sent, so the key acts on the
    // whole line of A and not on one cell's text.
    w->Grid->setCurrentIndex(w->Grid->lines()->index(0, 0));
    w->Grid->selectRow(0);
    QTest::keyClick(w->Grid, Qt::Key_Delete);
    EXPECT_EQ(w->TInc->text(), QStringLiteral("9.00"));
    ui::click(w, QStringLiteral("SaveBttn"));
    // B moves from Serial 2 to 1 and keeps its quantity, rate and amount.
    EXPECT_EQ(stored(s.ctx.SLocation), QStringLiteral("1:B:40000:22500:90000:90000:0:0:1:1"));

    // Reopened, the window shows the stored lines.
    s.closeAllWindows();
    w = openWindow();
    EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColItemCode), QStringLiteral("B"));
    EXPECT_EQ(w->TInc->text(), QStringLiteral("9.00"));
}

// Separates refusals that raise a message from those that leave the cell as it was without one,
// and checks that a bad location stops both Save and Print before anything is written.
TEST_F(OpeningStockWindow, CellsRefuseWhatTheyMustAndSaveChecksTheLocation)
{
    OpeningBalancesInv* w = openWindow();
    const struct {
        int column;
        const char* what;
    } blank[] = {{ItemLineModel::ColItemName, "description"}, {ItemLineModel::ColQuantity, "quantity"}, {ItemLineModel::ColRate, "rate"}};
    for (const auto& c : blank) {
        w->Grid->setCurrentIndex(w->Grid->lines()->index(0, c.column));
        // F2 asks for the editor of a cell whose row has no item yet; the message names the
        // column, so the three columns share one text with a different word in it.
        QTest::keyClick(w->Grid, Qt::Key_F2);
        s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Select Inventory Item"),
                              QStringLiteral("Select inventory item before entering %1. If you want to enter a service, then give "
                                             "'Service' in Item Code Column.").arg(QString::fromLatin1(c.what)));
    }
    // Silently refused: an unknown code, a quantity or rate past 99999999.
    ui::typeCell(w->Grid, 0, ItemLineModel::ColItemCode, QStringLiteral("NOPE"));
    EXPECT_EQ(w->Grid->lines()->line(0).itemCode, QString());
    line(w->Grid, 0, QStringLiteral("A"), QStringLiteral("99999999"));
    // The limit itself is accepted, and the smallest step beyond it on screen, 99999999.01, is
    // refused below with the former quantity kept.
    EXPECT_EQ(w->Grid->lines()->line(0).quantity, Amount::fromUnits(99999999));
    ui::typeCell(w->Grid, 0, ItemLineModel::ColQuantity, QStringLiteral("99999999.01"));
    ui::typeCell(w->Grid, 0, ItemLineModel::ColRate, QStringLiteral("99999999.01"));
    // Typing an amount must not work back into the quantity or the rate; the two checks that
    // follow cover this as well as the values past the limit.
    ui::typeCell(w->Grid, 0, ItemLineModel::ColGross, QStringLiteral("1"));
    EXPECT_EQ(w->Grid->lines()->line(0).quantity, Amount::fromUnits(99999999));
    EXPECT_EQ(w->Grid->lines()->line(0).rate, *Amount::parse(QStringLiteral("12.5")));
    // A service typed by its code is taken.
    ui::typeCell(w->Grid, 1, ItemLineModel::ColItemCode, QStringLiteral("fit"));
    // The code was typed in lower case, and the line takes it in the spelling of the item list.
    EXPECT_EQ(w->Grid->lines()->line(1).itemCode, QStringLiteral("FIT"));
    s.messages.expectNone();

    // A location text naming no location: Save and Print write nothing.
    w->LocationList->setEditText(QStringLiteral("Nowhere"));
    // Text that matches no location doesn't reload the grid, so the typed lines are still there
    // when the buttons are clicked.
    EXPECT_EQ(w->Grid->lines()->line(0).itemCode, QStringLiteral("A"));
    const QString before = everyLine();
    // Print saves before it prints, so it meets the same location check and gives the same
    // message.
    for (const char* button : {"SaveBttn", "PrintBill"}) {
        ui::click(w, QString::fromLatin1(button));
        s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Cannot Save"),
                              QStringLiteral("Select a correct location of inventory."));
        EXPECT_EQ(everyLine(), before);
        EXPECT_TRUE(w->SaveBttn->isEnabled());
    }
}

// By keys alone: an item code, then Tab or Enter, lands on Quantity (the
// description the code filled is passed over; Shift+Tab reaches it), a
// quantity's Tab on Rate past the unit, a rate's on the next line's code;
// what was typed is what is stored. A key on the unit or the amount says
// why the cell takes none.
TEST_F(OpeningStockWindow, KeysAloneStoreWhatWasTypedWhereItWasTyped)
{
    OpeningBalancesInv* w = openWindow();
    ItemLineGrid* grid = w->Grid;
    // Column first and row second, to match the QPoint values in the steps below.
    const auto at = [grid] { return QPoint(grid->currentIndex().column(), grid->currentIndex().row()); };
    // The focus widget is looked up again for every press and release, because the first character
    // may open a cell editor that takes the focus and must receive the rest of the text.
    const auto type = [](const QString& text) {
        for (const QChar c : text) {
            QTest::keyPress(QApplication::focusWidget(), c.toLatin1());
            QTest::keyRelease(QApplication::focusWidget(), c.toLatin1());
        }
    };
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, ItemLineModel::ColItemCode));
    const struct {
        const char* typed;
        Qt::Key key;
        QPoint to; // column, row
    } steps[] = {
        {"A", Qt::Key_Tab, {ItemLineModel::ColQuantity, 0}},
        {"10", Qt::Key_Tab, {ItemLineModel::ColRate, 0}},
        {"", Qt::Key_Tab, {ItemLineModel::ColItemCode, 1}},
        {"b", Qt::Key_Return, {ItemLineModel::ColQuantity, 1}},
        {"4", Qt::Key_Return, {ItemLineModel::ColRate, 1}},
        {"3", Qt::Key_Return, {ItemLineModel::ColItemCode, 2}},
    };
    // The step with no text presses Tab on the rate untouched, so A keeps 12.50, while B's rate of
    // 2.25 is replaced by 3. After each key the grid itself must have the focus again, or the next
    // step would type into the wrong widget.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed);
        type(QString::fromLatin1(step.typed));
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_EQ(at(), step.to);
        EXPECT_TRUE(grid->hasFocus());
    }
    EXPECT_EQ(grid->lines()->line(0).itemName, QStringLiteral("Alpha bolt"));
    EXPECT_EQ(grid->lines()->line(1).itemName, QStringLiteral("Beta nut"));
    // 10 × 12.50 + 4 × 3.00 = 125.00 + 12.00.
    EXPECT_EQ(w->TInc->text(), QStringLiteral("137.00"));

    // Shift+Tab from a quantity reaches the description.
    grid->setCurrentIndex(grid->model()->index(0, ItemLineModel::ColQuantity));
    QTest::keyClick(grid, Qt::Key_Backtab);
    EXPECT_EQ(at(), QPoint(ItemLineModel::ColItemName, 0));

    const struct {
        int column;
        const char* why;
    } refused[] = {
        {ItemLineModel::ColUnit, "Unit: this cell is not typed into; it comes from the item code."},
        {ItemLineModel::ColGross, "Amount: this cell is not typed into; it comes from quantity × rate."},
    };
    for (const auto& r : refused) {
        // Clears the previous refusal first, so the text read below can only come from this cell.
        hideInputRefusal(w);
        grid->setCurrentIndex(grid->model()->index(0, r.column));
        QTest::keyClick(grid, '7');
        EXPECT_EQ(shownInputRefusal(w), QString::fromUtf8(r.why));
        // Focus still on the grid means the key opened no editor.
        EXPECT_EQ(QApplication::focusWidget(), grid);
    }

    QTest::keyClick(grid, Qt::Key_S, Qt::ControlModifier);
    s.messages.expectNone();
    // B is stored at the typed rate, 30000, with 4 × 3.00 = 120000, and not at its unit cost of
    // 22500.
    EXPECT_EQ(stored(s.ctx.SLocation), QStringLiteral("1:A:100000:125000:1250000:1250000:0:0:1:1,"
                                                      "2:B:40000:30000:120000:120000:0:0:1:1"));
}

// Four actions reload the grid from the database and so discard what was typed: picking another
// location, emptying the search, Cancel, and picking the first location again. None of them asks
// or writes.
TEST_F(OpeningStockWindow, ALocationChangeCancelAndAnEmptiedSearchDropUnsavedLines)
{
    OpeningBalancesInv* w = openWindow();
    line(w->Grid, 0, QStringLiteral("B"), QStringLiteral("3"));
    ui::pick(w, QStringLiteral("LocationList"), QStringLiteral("Store 2"));
    EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColItemCode), QStringLiteral("A"));
    // The one stored line of Store 2, 7 × 12.50; the unsaved B line typed for Main has gone.
    EXPECT_EQ(w->TInc->text(), QStringLiteral("87.50"));
    // With the stored line the grid now reads Alpha bolt, Beta nut, Alpha bolt, so "bolt" is found
    // in rows 0 and 2 and Find Next has to skip row 1.
    line(w->Grid, 1, QStringLiteral("B"), QStringLiteral("2"));
    line(w->Grid, 2, QStringLiteral("A"), QStringLiteral("1"));

    // The search moves to the first line whose name holds the text; Find
    // Next to the next one; a text found nowhere leaves no current line.
    ui::type(w, QStringLiteral("SearchBox"), QStringLiteral("bolt"));
    EXPECT_EQ(w->Grid->currentIndex().row(), 0);
    ui::click(w, QStringLiteral("FindBttn"));
    EXPECT_EQ(w->Grid->currentIndex().row(), 2);
    // The percent sign counts as an ordinary character here. Taken as an SQL wildcard, "b%" would
    // match Beta nut and leave a current line.
    ui::type(w, QStringLiteral("SearchBox"), QStringLiteral("b%"));
    EXPECT_FALSE(w->Grid->currentIndex().isValid());
    // With the whole text selected, one Backspace empties the box in a single change.
    w->SearchBox->selectAll();
    QTest::keyClick(w->SearchBox, Qt::Key_Backspace);
    EXPECT_EQ(ui::cell(w->Grid, 1, ItemLineModel::ColItemCode), QString());

    line(w->Grid, 1, QStringLiteral("B"), QStringLiteral("2"));
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_EQ(ui::cell(w->Grid, 1, ItemLineModel::ColItemCode), QString());
    EXPECT_EQ(w->TInc->text(), QStringLiteral("87.50"));
    ui::pick(w, QStringLiteral("LocationList"), QStringLiteral("Main"));
    EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColItemCode), QString());
    s.messages.expectNone();
    // The single row is the Store 2 line from SetUp; nothing typed in this test reached the table.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM StockFlow")), 1);
}

// Declines the import once, then accepts it, and checks that imported lines join the typed ones in
// the grid only, until Save stores them or Cancel drops them.
TEST_F(OpeningStockWindow, ImportItemsAddsAZeroLinePerItemAfterTheLinesUntilCancel)
{
    OpeningBalancesInv* w = openWindow();
    line(w->Grid, 0, QStringLiteral("B"), QStringLiteral("3"));
    const QString question = QStringLiteral(
        "This will import all items created in your chart of inventory in your list of opening balances so that you "
        "don'd have to enter them manually. Are you sure, you want to import all items from your chart of inventory? "
        "This will import all items irrespective of whether their opening balance has already been entered or not. In "
        "any case you can cancel the import if you do not require.");
    // The answer is set before the click, because the question is put and answered while the click
    // is being handled.
    s.messages.answerNo();
    ui::click(w, QStringLiteral("ImportBttn"));
    s.messages.expectOnly(ScriptedMessages::Kind::Question, QStringLiteral("Import Confirmation"), question);
    EXPECT_EQ(ui::cell(w->Grid, 1, ItemLineModel::ColItemCode), QString());

    s.messages.answerYes();
    ui::click(w, QStringLiteral("ImportBttn"));
    s.messages.take();
    // B as typed, then A and B at their purchase prices; no service.
    QStringList codes;
    // Reads one row past the three expected lines, so the blank at the end proves that the service
    // FIT wasn't imported.
    for (int r = 0; r < 4; ++r) codes << ui::cell(w->Grid, r, ItemLineModel::ColItemCode);
    EXPECT_EQ(codes, (QStringList{"B", "A", "B", ""}));
    // Each line keeps the item its code named as it was typed or imported.
    for (int r = 0; r < 3; ++r) {
        const ItemLine& l = w->Grid->lines()->line(r);
        // The count helper serves here to read one number, the item's key, and not to count rows.
        EXPECT_EQ(l.itemKey, count(QStringLiteral("SELECT ItemKey FROM StockLevel3 WHERE ItemCode = '%1'").arg(l.itemCode))) << r;
        // Rules out a match of 0 with 0, which would pass the check above without any item being
        // named.
        EXPECT_NE(l.itemKey, 0) << r;
    }
    // 8.00 is the purchase price from SetUp; the unit cost would have shown 12.50.
    EXPECT_EQ(ui::cell(w->Grid, 1, ItemLineModel::ColRate), QStringLiteral("8.00"));
    EXPECT_EQ(ui::cell(w->Grid, 1, ItemLineModel::ColQuantity), QStringLiteral("0.00"));
    EXPECT_EQ(w->Grid->lines()->rowCount(), 3 + 500);
    // Only the typed line counts, 3 × 2.25; the imported lines have quantity zero and add nothing.
    EXPECT_EQ(w->TInc->text(), QStringLiteral("6.75"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM StockFlow")), 1);

    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColItemCode), QString());

    // Saved, the imported lines are stored with their zero quantities.
    s.messages.answerYes();
    ui::click(w, QStringLiteral("ImportBttn"));
    s.messages.take();
    ui::click(w, QStringLiteral("SaveBttn"));
    // The grid was empty before this import, so A and B get Serials 1 and 2. A's rate is 80000
    // from its purchase price, and B's is 0.
    EXPECT_EQ(stored(s.ctx.SLocation), QStringLiteral("1:A:0:80000:0:0:0:0:1:1,2:B:0:0:0:0:0:0:1:1"));
}

// Makes a save fail in two ways, by an insert that is refused and by a missing header, and checks
// that the typed lines survive both.
TEST_F(OpeningStockWindow, AFailedSaveStoresNothingAndKeepsTheLines)
{
    OpeningBalancesInv* w = openWindow();
    line(w->Grid, 0, QStringLiteral("A"), QStringLiteral("1"));
    line(w->Grid, 1, QStringLiteral("B"), QStringLiteral("2"));
    // Only B's insert is refused, while A's line would be accepted. An unchanged table afterwards
    // therefore shows that a save stores its lines together or not at all.
    faults::refuseInserts(db(), QStringLiteral("StockFlow"), QStringLiteral("NEW.ItemCode = 'B'"));
    const QString before = everyLine();
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_TRUE(s.messages.take().text.contains(QStringLiteral("disk I/O error")));
    EXPECT_EQ(everyLine(), before);
    EXPECT_EQ(w->Grid->lines()->line(1).itemCode, QStringLiteral("B"));
    for (QPushButton* b : {w->CI, w->SaveBttn, w->CancelBttn, w->PrintBill, w->ImportBttn, w->ImportBal}) EXPECT_TRUE(b->isEnabled());
    // Inserts are allowed again before the next step, so that the second failure can come only
    // from the missing header.
    faults::restoreInserts(db(), QStringLiteral("StockFlow"));

    // The header cleared meanwhile: the save is refused and the lines kept.
    Sql::run(db(), QStringLiteral("DELETE FROM Transactions WHERE TranNo = %1").arg(header()));
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_TRUE(s.messages.take().text.contains(QStringLiteral("no longer in the company database")));
    EXPECT_EQ(w->Grid->lines()->line(1).itemCode, QStringLiteral("B"));
    // Zero and not one: the Store 2 line stood under the same header and went with it.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM StockFlow")), 0);
    // A year without a header says so on opening and lists nothing.
    s.closeAllWindows();
    w = openWindow();
    EXPECT_TRUE(s.messages.take().text.contains(QStringLiteral("no longer in the company database")));
    EXPECT_EQ(w->TranNo->text(), QString());
}

// Checks that Print stores the lines first, then reports them grouped by category and sorted by
// code, and that the buttons are held back while the report is being made.
TEST_F(OpeningStockWindow, PrintSavesThenListsTheLocationByCategoryAndCode)
{
    // Category AAA comes before GEN while code C comes after A and B, so the printed order C, A, B
    // shows that category is sorted ahead of code.
    build::item(db(), QStringLiteral("C"), QStringLiteral("Cable"), QStringLiteral("AAA"), QStringLiteral("AAA01"), true,
                Amount::fromUnits(1));
    build::item(db(), QStringLiteral("GONE"), QStringLiteral("Gone"), QStringLiteral("GEN"), QStringLiteral("GEN01"), true,
                Amount::fromUnits(1));
    s.ctx.reloadInvList();
    s.ctx.FYStart = QDate(2024, 1, 1);
    OpeningBalancesInv* w = openWindow();
    line(w->Grid, 0, QStringLiteral("B"), QStringLiteral("4"));
    line(w->Grid, 1, QStringLiteral("GONE"), QStringLiteral("5"));
    line(w->Grid, 2, QStringLiteral("A"), QStringLiteral("10"));
    // The typed rate of 3 replaces C's unit cost of 1, so the line is worth 2 × 3.00 = 6.00.
    line(w->Grid, 3, QStringLiteral("C"), QStringLiteral("2"), QStringLiteral("3"));
    ui::click(w, QStringLiteral("PrintBill"));
    for (QPushButton* b : {w->CI, w->SaveBttn, w->CancelBttn, w->PrintBill, w->ImportBttn, w->ImportBal}) EXPECT_FALSE(b->isEnabled());
    // The lines are stored before the print; an item deleted since is left out.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE LocationID = %1").arg(s.ctx.SLocation)), 4);
    // The item is deleted after the save but before the report is shown, so its stored line no
    // longer has an item to be listed under.
    Sql::run(db(), QStringLiteral("DELETE FROM StockLevel3 WHERE ItemCode = 'GONE'"));
    // The viewer opens some time after the click, so the test waits for it. ASSERT ends the test
    // here if it doesn't come, as the checks below need it.
    ASSERT_TRUE(ui::waitFor([&] { return s.host->find(ReportHandOver::ViewerWindow) != nullptr; }));
    auto* viewer = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
    ASSERT_NE(viewer, nullptr);
    const ReportPage& p = viewer->document().pages.at(0);
    const auto texts = [&](const char* item) {
        QStringList out;
        for (const PageText* t : p.named(QString::fromLatin1(item))) out << t->text;
        return out;
    };
    EXPECT_EQ(texts("ReportDate"), QStringList{"As On Jan 01, 2024"});
    EXPECT_EQ(texts("LocLbl"), QStringList{"Inventory Location: Main"});
    EXPECT_EQ(texts("CatName"), (QStringList{"AAA", "GEN"}));
    EXPECT_EQ(texts("itemcode"), (QStringList{"C", "A", "B"}));
    EXPECT_EQ(texts("itemvalue"), (QStringList{"6.00", "125.00", "9.00"}));
    EXPECT_EQ(texts("Label4"), (QStringList{"Totals", "Totals"}));
    // GEN adds 10 of A and 4 of B; the 5 of GONE are left out of the total as well as of the list.
    EXPECT_EQ(texts("QtyTotal"), (QStringList{"2.00", "14.00"}));
    EXPECT_EQ(texts("ValueTotal"), (QStringList{"6.00", "134.00"}));
    EXPECT_EQ(texts("TtlLbl"), QStringList{"Total Value of Opening Inventory  " + s.ctx.CurrencySymbol});
    // 6.00 for AAA and 134.00 for GEN, the latter being 125.00 + 9.00.
    EXPECT_EQ(texts("GrandTotal"), QStringList{"140.00"});
    // value(0) gives an empty string if the label is absent, so the check fails instead of reading
    // past the end of the list.
    EXPECT_EQ(texts("VLbl").value(0), "Amount " + s.ctx.CurrencySymbol);

    // After the print the imports wait for Save or Cancel.
    for (QPushButton* b : {w->CI, w->SaveBttn, w->CancelBttn, w->PrintBill}) EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(w->ImportBttn->isEnabled());
    EXPECT_FALSE(w->ImportBal->isEnabled());
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_TRUE(w->ImportBttn->isEnabled());
    EXPECT_TRUE(w->ImportBal->isEnabled());
}

TEST_F(OpeningStockWindow, LoadArmsTheCostUpdateAndClosingRefreshesTheDashboard)
{
    // Stopped first, so that an active timer after opening can only have been started by the
    // opening.
    s.ctx.CostTimer.stop();
    // Long enough not to fire while the window is being shown on a busy
    // machine: the test asks whether opening armed it, not when it runs.
    s.ctx.CostTimer.setInterval(60 * 60 * 1000);
    OpeningBalancesInv* w = openWindow();
    EXPECT_TRUE(s.ctx.CostTimer.isActive());
    // Stopped just before closing for the same reason: whatever started it earlier, only the close
    // can make it active at the check.
    s.ctx.TodayTimer.stop();
    w->close();
    EXPECT_TRUE(s.ctx.TodayTimer.isActive());
}
