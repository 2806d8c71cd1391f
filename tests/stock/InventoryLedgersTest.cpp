/*
 * Drives the inventory ledger window through its own controls and checks what it displays, opens,
 * prints and exports. The expected numbers rest on one item, PEN01, whose four lines are 10 in as
 * opening, 5 in, 12 out and 8 out, so its balance runs 10, 15, 3, -5. Tests that need more stock
 * add documents to the database before the ledger is displayed. Printed results are read from the
 * composed report's named texts, exported ones from the cells of the written file.
 */
#include "ItemLedgerFixture.h"

#include "common/controls/CodeLookupBox.h"
#include "common/printing/ExcelExport.h"
#include "common/session/WindowNames.h"
#include "common/printing/ReportHandOver.h"
#include "data/Dates.h"
#include "pageengine/ReportViewer.h"
#include "stock/InventoryLedgers.h"
#include "support/DocumentWindowStub.h"
#include "support/XlsxCells.h"

#include <QFile>
#include <QTableView>

namespace {

class InventoryLedgersWindow : public ItemLedgerFixture {
protected:
    InventoryLedgersWindow()
        : ItemLedgerFixture(3)
    {
    }

    void SetUp() override
    {
        // The base set-up comes first and the base tear-down last, so that this class registers
        // and resets its own parts in between.
        ItemLedgerFixture::SetUp();
        // The factory captures the name by value because the host calls it long after the loop's
        // reference has ended.
        for (const QString& name : {WindowNames::SaleInvoicesSimple, WindowNames::PurchaseBillsSimple, WindowNames::OpeningBalancesInv})
            s.host->registerWindow(name, [name](LoginContext& ctx, QWidget* parent) { return new DocumentWindowStub(ctx, name, parent); });
        // A bare widget is enough here, since the test that presses MultiBttn checks only that
        // this name was opened as a modal window.
        s.host->registerWindow(WindowNames::PrintBins, [](LoginContext&, QWidget* parent) {
            auto* w = new QWidget(parent);
            w->setObjectName(WindowNames::PrintBins);
            return w;
        });
        // Returning true reports the file as opened without starting a spreadsheet program. The
        // lambda holds this fixture's pointer, so it must be replaced before the fixture is
        // destroyed.
        ExcelExport::setOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }

    void TearDown() override
    {
        for (const QString& p : std::as_const(opened)) QFile::remove(p);
        // The opener is static and outlives the test. Its replacement captures nothing, so a later
        // export cannot reach into a destroyed fixture.
        ExcelExport::setOpener([](const QString&) { return true; });
        ItemLedgerFixture::TearDown();
    }

    InventoryLedgers* openLedgers() { return open<InventoryLedgers>(WindowNames::InventoryLedgers, RightInventoryLedgers); }
    // The window asked for an item's ledger by its code, as a balance list asks.
    InventoryLedgers* openLedgersOn(const QString& code)
    {
        auto* w = qobject_cast<InventoryLedgers*>(
            s.host->openOn(WindowNames::InventoryLedgers, OpenMode::Child, {.code = code}, RightInventoryLedgers));
        // An ASSERT cannot be used in a function that returns a value, hence the EXPECT followed
        // by a test of the pointer.
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    // Types the code and then leaves the box, after which the tests expect the item's name in
    // IName. The test of the checks types without this explicit step.
    static void chooseItem(InventoryLedgers* w, const QString& code)
    {
        ui::type(w, QStringLiteral("ICode"), code);
        ui::leave(w->ICode);
    }

    // Collects the displayed text of a column from top to bottom. Comparing the whole list fixes
    // the number of rows and their order as well as each value's format.
    static QStringList column(QTableView* grid, int col)
    {
        QStringList out;
        for (int r = 0; r < ui::rowCount(grid); ++r) out << ui::cell(grid, r, col);
        return out;
    }

    // Null as long as no report viewer is open, so the tests assert on it before they read the
    // document.
    ReportViewer* viewer() const { return qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow)); }

    // Paths in the order of the exports: opened[0] is the first file of the test. TearDown deletes
    // them from disk.
    QStringList opened;
};

// Besides being the expected title, this tells the loop over the refusals which of them must put
// the focus back on ICode.
const QString InvalidItem = QStringLiteral("Invalid Item");
const QString ViewRefusal = QStringLiteral("Select a valid inventory item to view ledger.");

} // namespace

// Each refusal must give its own message and leave no ledger lines, no exported file and no modal
// window behind.
TEST_F(InventoryLedgersWindow, TheChecksComeItemFirstAndRunNothing)
{
    InventoryLedgers* w = openLedgers();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Inventory Ledgers"));
    EXPECT_FALSE(w->DateOpt->isChecked());
    EXPECT_FALSE(w->LedgerDt[0]->isEnabled());
    EXPECT_FALSE(w->LocationList->isEnabled());
    EXPECT_EQ(ui::rowCount(w->DetailGrid), 0);

    // The cases run in order on one window, so the state of LocationOpt carries over from row to
    // row. No location is ever picked, which is why the last two rows are refused although PEN01
    // is a valid item.
    const struct {
        const char* code;
        bool location;
        const char* button;
        QString text;
        QString title;
    } cases[] = {
        {"", false, "ViewBttn", ViewRefusal, InvalidItem},
        {"", false, "ExcelBttn", ViewRefusal, InvalidItem},
        {"", false, "PrintBttn", QStringLiteral("Select a valid inventory item to print ledger."), InvalidItem},
        {"NOPE9", true, "ViewBttn", ViewRefusal, InvalidItem}, // the item before the location
        {"PEN01", true, "ViewBttn", QStringLiteral("Select a correct location of inventory."), QStringLiteral("Invalid Location")},
        {"PEN01", true, "PrintBttn", QStringLiteral("Select a correct location of inventory."), QStringLiteral("Invalid Location")},
    };
    for (const auto& c : cases) {
        ui::type(w, QStringLiteral("ICode"), QString::fromLatin1(c.code));
        // The option is ticked only where its state differs from the row's: from unchecked, that
        // is once, at NOPE9.
        if (w->LocationOpt->isChecked() != c.location) ui::tick(w, QStringLiteral("LocationOpt"));
        ui::click(w, QString::fromLatin1(c.button));
        s.messages.expectInformation(c.text, c.title);
        if (c.title == InvalidItem) {
            EXPECT_EQ(ui::focusedName(), QStringLiteral("ICode")) << c.code << c.button;
        }
    }
    EXPECT_EQ(ui::rowCount(w->DetailGrid), 0);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(s.modalOpened.isEmpty());
}

// Three displays follow each other in one window: the whole year, a period at one location, and an
// item without lines. Each must replace all that the one before showed.
TEST_F(InventoryLedgersWindow, DisplayShowsTheLedgerWithItsTotals)
{
    InventoryLedgers* w = openLedgers();
    chooseItem(w, QStringLiteral("PEN01"));
    EXPECT_EQ(w->IName->text(), QStringLiteral("Blue Pen"));
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectNone();
    // The balance runs 10, 10 + 5 = 15, 15 - 12 = 3, 3 - 8 = -5; a negative quantity is shown in
    // parentheses.
    EXPECT_EQ(column(w->DetailGrid, ItemLedgerModel::ColBalance), (QStringList{"10.00", "15.00", "3.00", "(5.00)"}));
    EXPECT_EQ(column(w->DetailGrid, ItemLedgerModel::ColOut), (QStringList{"", "", "12.00", "8.00"}));
    EXPECT_EQ(ui::cell(w->DetailGrid, 1, ItemLedgerModel::ColParty), QStringLiteral("Paper Mills"));
    EXPECT_EQ(ui::cell(w->DetailGrid, 1, ItemLedgerModel::ColDate), Dates::format(jan(10), QStringLiteral("dd-MM-yy")));
    // Without a period the opening is an ordinary line and counts as received: 10 + 5 = 15.
    EXPECT_EQ(w->TotalIn->text(), QStringLiteral("15.00"));
    EXPECT_EQ(w->TotalOut->text(), QStringLiteral("20.00"));
    EXPECT_EQ(w->Balance->text(), QStringLiteral("(5.00)"));
    // No line has been clicked yet, so these boxes describe the first line, the opening.
    EXPECT_EQ(w->LTranNo->text(), QString::number(openingTran));
    EXPECT_EQ(w->LTranType->text(), QStringLiteral("11"));

    // From the 11th, at Main Store.
    ui::tick(w, QStringLiteral("DateOpt"));
    EXPECT_TRUE(w->LedgerDt[0]->isEnabled());
    w->LedgerDt[0]->setDate(jan(11));
    w->LedgerDt[1]->setDate(jan(31));
    ui::tick(w, QStringLiteral("LocationOpt"));
    ui::pick(w, QStringLiteral("LocationList"), QStringLiteral("Main Store"));
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectNone();
    EXPECT_EQ(w->OBLbl1->text(), QStringLiteral("Balance Brought Forward"));
    // The opening 10 and the 5 bought on the 10th lie before the period and become the 15.00
    // brought forward.
    EXPECT_EQ(w->OBLbl2->text(), QStringLiteral("15.00"));
    EXPECT_EQ(column(w->DetailGrid, ItemLedgerModel::ColBalance), (QStringList{"3.00", "(5.00)"}));
    // The totals count only the period's own lines. Both are sales, so nothing came in, and the
    // 15.00 brought forward is not added.
    EXPECT_EQ(w->TotalIn->text(), QStringLiteral("0.00"));

    // A service is no entry of the list but is a valid code to type.
    build::item(db(), QStringLiteral("FIT01"), QStringLiteral("Fitting"), ServiceCategory, QStringLiteral("SRV"));
    // The item was written straight to the database, so the context's list has to be read again
    // before the window can be tried with it.
    s.ctx.reloadInvList();
    // FIT is the start of the service's code, so its absence from the list cannot be put down to
    // the typed text.
    ui::type(w, QStringLiteral("ICode"), QStringLiteral("FIT"));
    QStringList listed;
    const QAbstractItemModel* listModel = w->ItemBox->list()->model();
    for (int r = 0; r < listModel->rowCount(); ++r) listed << listModel->index(r, 0).data().toString();
    EXPECT_FALSE(listed.join(u'|').contains(QStringLiteral("FIT01")));
    chooseItem(w, QStringLiteral("FIT01"));
    EXPECT_EQ(w->IName->text(), QStringLiteral("Fitting"));
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectNone();
    // The period and location are still ticked from the display before. With no lines the
    // brought-forward label is emptied and the balance returns to 0.00.
    EXPECT_EQ(ui::rowCount(w->DetailGrid), 0);
    EXPECT_EQ(w->OBLbl1->text(), QString());
    EXPECT_EQ(w->Balance->text(), QStringLiteral("0.00"));
}

// What a double click does depends on the line's type of document: open it by number, only raise
// the window, or do nothing. The user's right is checked too.
TEST_F(InventoryLedgersWindow, ADoubleClickOpensTheLinesDocument)
{
    build::Document journal; // a type the ledger does not open
    journal.type = TranGeneralJournal;
    journal.date = jan(20);
    journal.stock = {in("1")};
    build::document(db(), journal);

    InventoryLedgers* w = openLedgers();
    // There is no line under this click, and the window must simply survive it.
    ui::doubleClickCell(w->DetailGrid, 0, 0); // an empty grid
    chooseItem(w, QStringLiteral("PEN01"));
    ui::click(w, QStringLiteral("ViewBttn"));
    // The four lines of PEN01 and the journal, which is last by its date. The clicks below use
    // fixed row numbers, so a wrong count stops the test here.
    ASSERT_EQ(ui::rowCount(w->DetailGrid), 5);

    // The sale opens in its window.
    ui::doubleClickCell(w->DetailGrid, 3, ItemLedgerModel::ColParty);
    auto* invoice = qobject_cast<DocumentWindowStub*>(s.host->find(WindowNames::SaleInvoicesSimple));
    ASSERT_NE(invoice, nullptr);
    ASSERT_EQ(invoice->requests.size(), 1);
    EXPECT_EQ(invoice->requests[0].tranNo, saleTran);
    EXPECT_TRUE(invoice->requests[0].opening);
    // This closes the ledger window as well, so w is opened and filled again before its next use.
    s.closeAllWindows();

    // The opening balances only come up.
    w = openLedgers();
    chooseItem(w, QStringLiteral("PEN01"));
    ui::click(w, QStringLiteral("ViewBttn"));
    ui::doubleClickCell(w->DetailGrid, 0, ItemLedgerModel::ColParty);
    auto* opening = qobject_cast<DocumentWindowStub*>(s.host->find(WindowNames::OpeningBalancesInv));
    ASSERT_NE(opening, nullptr);
    EXPECT_TRUE(opening->requests.isEmpty());

    // The journal's line opens nothing; a refused right opens nothing.
    ui::doubleClickCell(w->DetailGrid, 4, ItemLedgerModel::ColParty);
    EXPECT_EQ(s.host->find(WindowNames::GeneralJournal), nullptr);
    // The purchase has not been clicked before this point, so finding no purchase window
    // afterwards shows that the refusal held.
    s.refuse(RightViewPurchases);
    ui::doubleClickCell(w->DetailGrid, 1, ItemLedgerModel::ColParty);
    s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(RightViewPurchases),
                                 QStringLiteral("Not Allowed"));
    EXPECT_EQ(s.host->find(WindowNames::PurchaseBillsSimple), nullptr);

    ui::click(w, QStringLiteral("MultiBttn"));
    EXPECT_EQ(s.modalOpened, QStringList{WindowNames::PrintBins});
}

// The first window leaves another item and both options ticked when it closes. The request that
// follows must show PEN01 unfiltered, and without a press of ViewBttn.
TEST_F(InventoryLedgersWindow, ABalanceRequestShowsTheWholeYearOfItsItem)
{
    InventoryLedgers* w = openLedgers();
    chooseItem(w, QStringLiteral("INK02"));
    ui::tick(w, QStringLiteral("DateOpt"));
    ui::tick(w, QStringLiteral("LocationOpt"));
    s.closeAllWindows();

    w = openLedgersOn(QStringLiteral("PEN01"));
    EXPECT_FALSE(w->DateOpt->isChecked());
    EXPECT_FALSE(w->LocationOpt->isChecked());
    EXPECT_EQ(w->IName->text(), QStringLiteral("Blue Pen"));
    EXPECT_EQ(ui::rowCount(w->DetailGrid), 4);
    EXPECT_EQ(w->Balance->text(), QStringLiteral("(5.00)"));
}

TEST_F(InventoryLedgersWindow, ThePrintBringsForwardOnEveryPageTheQuantityThePageBeforeEndedOn)
{
    // Ninety receipts of 1 fill more than one page. Dated the 20th, they come after both sales, so
    // the period's balance runs 15, 3, -5 and then up to 85.
    for (int i = 0; i < 90; ++i) stockDocument(TranPurchaseBill, jan(20), {in("1")}, QStringLiteral("Supplier %1").arg(i));
    InventoryLedgers* w = openLedgers();
    chooseItem(w, QStringLiteral("PEN01"));
    ui::tick(w, QStringLiteral("DateOpt"));
    w->LedgerDt[0]->setDate(jan(11));
    w->LedgerDt[1]->setDate(jan(31));
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectNone();
    ASSERT_NE(viewer(), nullptr);
    const ReportDocument& doc = viewer()->document();
    // With a single page, no quantity would be carried from one page to the next and the loop
    // would prove little.
    ASSERT_GE(doc.pageCount(), 2);
    for (int p = 0; p < doc.pageCount(); ++p) {
        const ReportPage& page = doc.pages[p];
        ASSERT_EQ(page.named(QStringLiteral("Bal1")).size(), 1);
        EXPECT_EQ(page.named(QStringLiteral("Bal1"))[0]->text, QStringLiteral("Balance Brought Forward"));
        // The first page brings forward the period's opening, every other
        // the quantity on which the page before ended.
        const QString carried = p == 0 ? QStringLiteral("15.00") : doc.pages[p - 1].named(QStringLiteral("Text4")).last()->text;
        // The amounts are parsed before comparing, so a difference in how the two texts are
        // formatted does not matter, only the quantity.
        EXPECT_EQ(Amount::parse(page.named(QStringLiteral("Bal2"))[0]->text), Amount::parse(carried)) << "page " << p + 1;
        // Every page says whose card it is.
        ASSERT_EQ(page.named(QStringLiteral("BinItem")).size(), 1);
        EXPECT_EQ(page.named(QStringLiteral("BinItem"))[0]->text, QStringLiteral("PEN01   Blue Pen"));
    }
    const ReportPage& first = doc.pages.first();
    EXPECT_EQ(first.named(QStringLiteral("BinItem"))[0]->text, QStringLiteral("PEN01   Blue Pen"));
    EXPECT_EQ(first.named(QStringLiteral("BinDate"))[0]->text, QStringLiteral("Ledger For The Period From  ")
                                                                   + Dates::headingFormat(jan(11)) + QStringLiteral("  To  ")
                                                                   + Dates::headingFormat(jan(31)));
    EXPECT_EQ(first.named(QStringLiteral("LocLbl"))[0]->text, QStringLiteral("All Inventory Locations"));
    EXPECT_EQ(first.named(QStringLiteral("Text4"))[0]->text, QStringLiteral("3.00"));
    const ReportPage& last = doc.pages.last();
    // The period received 90 and issued 20; the 15 brought forward enters only the closing
    // balance: 15 + 90 - 20 = 85.
    EXPECT_EQ(last.named(QStringLiteral("Function1"))[0]->text, QStringLiteral("90.00"));
    EXPECT_EQ(last.named(QStringLiteral("Function2"))[0]->text, QStringLiteral("20.00"));
    EXPECT_EQ(last.named(QStringLiteral("Total1"))[0]->text, QStringLiteral("85.00"));
}

// A card of quantities with three decimals prints them as they are, in its
// lines, its sums, the quantity brought forward and its closing balance, so
// that they add up on paper: 230.50 brought forward less 12.875 is 217.625
// (the window's boxes show them to the cent).
TEST_F(InventoryLedgersWindow, ThePrintShowsQuantitiesWithTheirDecimalsSoThatTheyAddUp)
{
    stockDocument(TranPurchaseBill, jan(2), {in("235.5")}, QStringLiteral("Paper Mills"));
    stockDocument(TranSaleInvoice, jan(20), {out("12.875")}, QStringLiteral("Corner Shop"));
    stockDocument(TranPurchaseBill, jan(21), {in("0.125")}, QStringLiteral("Paper Mills"));
    InventoryLedgers* w = openLedgers();
    chooseItem(w, QStringLiteral("PEN01"));
    ui::tick(w, QStringLiteral("DateOpt"));
    w->LedgerDt[0]->setDate(jan(13));
    w->LedgerDt[1]->setDate(jan(31));
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectNone();
    ASSERT_NE(viewer(), nullptr);
    const ReportDocument& doc = viewer()->document();
    ASSERT_EQ(doc.pageCount(), 1);
    const ReportPage& page = doc.pages[0];
    // Gathers the texts printed under one name and drops the empty ones, so that a line with
    // nothing in that column does not count.
    const auto texts = [&](const char* item) {
        QStringList out;
        for (const PageText* t : page.named(QString::fromLatin1(item)))
            if (!t->text.isEmpty()) out << t->text;
        return out;
    };
    // 10 opening, 5 bought and 20 sold, 235.50 bought before the period.
    EXPECT_EQ(texts("Bal2"), QStringList{QStringLiteral("230.50")});
    EXPECT_EQ(texts("Text5"), QStringList{QStringLiteral("12.875")});
    EXPECT_EQ(texts("Text3"), QStringList{QStringLiteral("0.125")});
    // After 217.625 the receipt of 0.125 gives 217.75, printed with two decimals because the third
    // is not needed.
    EXPECT_EQ(texts("Text4"), QStringList({QStringLiteral("217.625"), QStringLiteral("217.75")}));
    EXPECT_EQ(texts("Function1"), QStringList{QStringLiteral("0.125")});
    EXPECT_EQ(texts("Function2"), QStringList{QStringLiteral("12.875")});
    EXPECT_EQ(texts("Total1"), QStringList{QStringLiteral("217.75")});
}

// Builds the report by hand instead of pressing PrintBttn. The ledger must be displayed first,
// because both the snapshot for the headings and the lines come from the window.
TEST_F(InventoryLedgersWindow, TheYearsPrintNamesTodayAndFormatsTheClosingBalance)
{
    InventoryLedgers* w = openLedgers();
    chooseItem(w, QStringLiteral("PEN01"));
    ui::tick(w, QStringLiteral("LocationOpt"));
    ui::pick(w, QStringLiteral("LocationList"), QStringLiteral("Main Store"));
    w->ShowItemLedger();
    ReportLayout layout = StockBinRpt::layout();
    // The headings are written into the layout, so this has to come before the layout is composed
    // into pages.
    StockBinRpt::initialize(layout, s.ctx, w->snapshot(), QDate::currentDate());
    const ReportDocument doc =
        ReportHandOver::compose(layout, s.ctx, StockBinRpt::data(w->ledger()), ReportHandOver::ByLine::PrintedBy);
    const ReportPage& page = doc.pages[0];
    EXPECT_EQ(page.named(QStringLiteral("BinDate"))[0]->text,
              QStringLiteral("Ledger For The Period Ended On  ") + Dates::headingFormat(QDate::currentDate()));
    EXPECT_EQ(page.named(QStringLiteral("LocLbl"))[0]->text, QStringLiteral("Inventory Location: Main Store"));
    // Empty labels print nothing.
    for (const char* name : {"Bal1", "Bal2"}) {
        for (const PageText* t : page.named(QString::fromLatin1(name))) EXPECT_EQ(t->text, QString()) << name;
    }
    EXPECT_EQ(page.named(QStringLiteral("Total1"))[0]->text, QStringLiteral(" (5.00)"));

    // A parenthesised quantity gains a leading space, thousands are grouped, a third decimal is
    // kept, and an empty text stays empty instead of becoming zero.
    const struct {
        const char* shown;
        const char* printed;
    } cases[] = {{"(12.50)", " (12.50)"}, {"1234.50", "1,234.50"}, {"0.00", "0.00"}, {"", ""}, {"237.625", "237.625"}, {"(0.125)", " (0.125)"}};
    for (const auto& c : cases) EXPECT_EQ(StockBinRpt::headingQuantity(QString::fromLatin1(c.shown)), QString::fromLatin1(c.printed));
}

TEST_F(InventoryLedgersWindow, TheSpreadsheetHoldsTheLedgerUnderItsHeadings)
{
    InventoryLedgers* w = openLedgers();
    chooseItem(w, QStringLiteral("PEN01"));
    ui::tick(w, QStringLiteral("DateOpt"));
    w->LedgerDt[0]->setDate(jan(11));
    w->LedgerDt[1]->setDate(jan(31));
    ui::click(w, QStringLiteral("ExcelBttn"));
    s.messages.expectNone();
    ASSERT_EQ(opened.size(), 1);
    const auto cells = xlsx::cells(opened[0]);
    // Both helpers convert whatever the cell holds and cannot tell an absent cell from an empty
    // one; the checks that need this ask the cells directly.
    const auto text = [&cells](const char* at) { return cells.value(QString::fromLatin1(at)).value.toString(); };
    const auto number = [&cells](const char* at) { return cells.value(QString::fromLatin1(at)).value.toDouble(); };
    EXPECT_EQ(text("A1"), QStringLiteral("Blue Pen"));
    EXPECT_EQ(text("A2"), QStringLiteral("Ledger For The Period From ") + Dates::headingFormat(jan(11)) + QStringLiteral(" To ")
                              + Dates::headingFormat(jan(31)));
    QStringList headings;
    for (const char* c : {"A4", "B4", "C4", "D4", "E4", "F4", "G4", "H4", "I4", "J4", "K4", "L4"}) headings << text(c);
    EXPECT_EQ(headings, (QStringList{"Date", "Tran No", "Party Name", "Location", "Quantity In", "Quantity Out", "Unit", "Rate",
                                     "Gross Amount", "Discount", "Net Amount", "Balance Quantity"}));
    EXPECT_EQ(text("D5"), QStringLiteral("Balance Brought Forward"));
    // The brought-forward quantity is a number, as the balances under it.
    EXPECT_TRUE(cells.value(QStringLiteral("L5")).number);
    EXPECT_EQ(number("L5"), 15.0);
    // Row 3 separates the titles from the headings and row 8 the two sales, in rows 6 and 7, from
    // the totals in row 9.
    EXPECT_EQ(xlsx::rows(cells), (QList<int>{1, 2, 4, 5, 6, 7, 9}));
    EXPECT_EQ(text("C6"), QStringLiteral("Corner Shop"));
    EXPECT_EQ(number("F6"), 12.0);
    EXPECT_EQ(number("L6"), 3.0);
    // The sheet holds a signed number where the window shows (5.00), so it can be calculated with.
    EXPECT_EQ(number("L7"), -5.0);
    // A sale leaves its Quantity In cell out altogether rather than writing a zero.
    EXPECT_FALSE(cells.contains(QStringLiteral("E6")));
    EXPECT_EQ(number("F9"), 20.0);
    EXPECT_EQ(number("L9"), -5.0);
    EXPECT_TRUE(cells.value(QStringLiteral("L9")).bold);

    // A ledger without lines: title, period, headings and row 5, no totals.
    chooseItem(w, QStringLiteral("INK02"));
    ui::click(w, QStringLiteral("ExcelBttn"));
    ASSERT_EQ(opened.size(), 2);
    // The period is still ticked, yet only the item's name, the period and the headings hold
    // cells.
    EXPECT_EQ(xlsx::rows(xlsx::cells(opened[1])), (QList<int>{1, 2, 4}));
}
