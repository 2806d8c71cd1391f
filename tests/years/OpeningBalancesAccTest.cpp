/*
 * Drives the accounts' opening balances window through typed cells, keys and buttons and compares
 * its grid and totals with the rows in SubTransactions. The fixture adds a few parties and a bank
 * account, opens the window and reads the lines under the year's opening header. Edits stay in the
 * grid until Save, Cancel reads the stored lines again, and Print saves before it shows the
 * report. Stored amounts are whole numbers of 1/10000, so a typed 100 is compared as 1000000. A
 * derived fixture opens the same window in a second login to test two users saving over each
 * other.
 */
#include "YearsFixture.h"

#include "common/controls/InputRefusal.h"
#include "common/documents/PettyLineGrid.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/WindowNames.h"
#include "data/RightIds.h"
#include "pageengine/ReportViewer.h"
#include "support/DbFaults.h"
#include "years/OpenItemModel.h"
#include "years/OpeningAccounts.h"
#include "years/OpeningBalancesAcc.h"
#include "years/OpeningOpenItems.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A customer 12001101 "Harbour Stores", a second customer, a supplier
// 21001101 "Quay Traders" and a bank account.
class OpeningAccountsWindow : public YearsFixture {
protected:
    // The base class has to run first, as it provides the database these accounts go into. They
    // are written there directly, behind the session's back, so its account list is read again
    // before a window looks up a code.
    void SetUp() override
    {
        YearsFixture::SetUp();
        build::customer(db(), 12001101, QStringLiteral("Harbour Stores"));
        build::customer(db(), 12001102, QStringLiteral("Harbour Kiosk"));
        build::account(db(), 21001101, QStringLiteral("Quay Traders"));
        build::account(db(), 10002101, QStringLiteral("City Bank"));
        s.ctx.reloadAccList();
    }

    // Keys in these tests often go to the application's focus widget, which exists only while one
    // of its windows is active; so the window is brought to the front here. A failed open is
    // recorded and returned as null.
    OpeningBalancesAcc* openWindow()
    {
        auto* w = qobject_cast<OpeningBalancesAcc*>(
            s.host->open(WindowNames::OpeningBalancesAcc, OpenMode::Child, RightAccountsOpening));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }
    // Fills one grid row, code first, because an amount is refused on a row without an account.
    // ColAmount is the debit and ColOtherAmount the credit. An empty argument leaves its cell
    // untouched, so a line can be given without any amount.
    static void line(PettyLineGrid* grid, int row, const QString& code, const QString& debit, const QString& credit = {})
    {
        ui::typeCell(grid, row, PettyLineModel::ColAccCode, code);
        if (!debit.isEmpty()) ui::typeCell(grid, row, PettyLineModel::ColAmount, debit);
        if (!credit.isEmpty()) ui::typeCell(grid, row, PettyLineModel::ColOtherAmount, credit);
    }
    // Reads the line from the grid's model and not from the cell's text, so a test can tell an
    // absent amount from one of zero.
    static const PettyLine& at(OpeningBalancesAcc* w, int row) { return w->Grid->lines()->lines().at(row); }
    // The opening lines with their keys.
    QString stored() const
    {
        // A dash stands for a null amount. The Serial is included so that a row deleted and
        // inserted again with the same content would still show as a change. The rows come back
        // joined by commas.
        return rows(QStringLiteral("SELECT Serial || ':' || AccCode || ':' || AccName || ':' || \"Desc\" || ':' || "
                                   "COALESCE(Debit, '-') || ':' || COALESCE(Credit, '-') AS x FROM SubTransactions "
                                   "WHERE TranNo = %1 ORDER BY Serial").arg(header()));
    }
    QString everyLine() const
    {
        // Covers the lines of every document and not just the opening header's. Comparing this
        // text before and after an action shows that it wrote no line anywhere.
        return rows(QStringLiteral("SELECT Serial || ':' || TranNo || ':' || AccCode || ':' || COALESCE(Debit, '-') || ':' || "
                                   "COALESCE(Credit, '-') AS x FROM SubTransactions ORDER BY Serial"));
    }
    int accounts() const
    {
        // The join leaves out an account whose type doesn't exist, and the window's own count is
        // expected to do the same.
        return int(count(QStringLiteral("SELECT COUNT(*) FROM AccLevel3 a3 JOIN AccLevel1 a1 ON a1.TypeID = a3.Level1ID")));
    }
    static void deleteRow(OpeningBalancesAcc* w, int row)
    {
        // The row is made current and selected before the key is sent. Delete takes the line out
        // of the grid only; the stored row goes with the next Save.
        w->Grid->setCurrentIndex(w->Grid->lines()->index(row, 0));
        w->Grid->selectRow(row);
        QTest::keyClick(w->Grid, Qt::Key_Delete);
    }
};

} // namespace

// Follows three lines from typing to storage and back: a debit of 100, a credit of 60 and a second
// line of the first account without an amount. Totals follow the typing, but the database changes
// only with Save.
TEST_F(OpeningAccountsWindow, LinesAreTotalledAndSavedUnderTheOpeningHeaderOnce)
{
    OpeningBalancesAcc* w = openWindow();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Accounts Opening Balances"));
    EXPECT_EQ(w->TranNo->text(), QString::number(header()));
    EXPECT_EQ(w->NoofAcc, accounts());
    // The grid has one row for each account plus 500 spare ones. The number is the same after
    // reopening, so stored lines fill these rows and don't add to them.
    EXPECT_EQ(w->Grid->lines()->rowCount(), accounts() + 500);
    EXPECT_TRUE(w->Grid->isColumnHidden(PettyLineModel::ColDesc));
    EXPECT_EQ(w->DTot->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->CTot->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->DiffLbl->text(), QString());
    const QString before = everyLine();

    line(w->Grid, 0, QStringLiteral("12001101"), QStringLiteral("100"));
    EXPECT_EQ(ui::cell(w->Grid, 0, PettyLineModel::ColAccName), QStringLiteral("Harbour Stores"));
    line(w->Grid, 1, QStringLiteral("21001101"), QString(), QStringLiteral("60"));
    // The same account may stand twice, and a line may carry no amount.
    line(w->Grid, 2, QStringLiteral("12001101"), QString());
    EXPECT_EQ(w->DTot->text(), QStringLiteral("100.00"));
    EXPECT_EQ(w->CTot->text(), QStringLiteral("60.00"));
    // 100 less 60 leaves 40. The difference is only reported; it doesn't stop the save below.
    EXPECT_EQ(w->DiffLbl->text(), QStringLiteral("There is a difference of USD 40.00 in totals."));
    EXPECT_EQ(everyLine(), before);

    // Ctrl+S in the grid saves, unbalanced as it stands.
    QTest::keyClick(w->Grid, Qt::Key_S, Qt::ControlModifier);
    s.messages.expectNone();
    const QString saved = stored();
    // Splitting at commas works because none of the names or descriptions holds one. The checks
    // use endsWith as the Serial in front of each line is given by the database.
    const QStringList lines = saved.split(u',');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(":12001101:Harbour Stores:Balance Brought Forward:1000000:-")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(":21001101:Quay Traders:Balance Brought Forward:-:600000")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(":12001101:Harbour Stores:Balance Brought Forward:-:-")));
    // The year's running totals took the lines in.
    EXPECT_EQ(rows(QStringLiteral("SELECT AccCode || ':' || Debit || ':' || Credit AS x FROM AccountYearTotals "
                                  "WHERE FYID = %1 AND AccCode IN (12001101, 21001101) ORDER BY AccCode").arg(s.ctx.FYID)),
              QStringLiteral("12001101:1000000:0,21001101:0:600000"));

    // A second save changes no row, its Serial included.
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(stored(), saved);
    for (QPushButton* b : {w->CA, w->PBills, w->PInvoices, w->SaveBttn, w->CancelBttn, w->PrintBill}) EXPECT_TRUE(b->isEnabled());

    // Reopened, the window shows the stored lines and their totals.
    s.closeAllWindows();
    w = openWindow();
    EXPECT_EQ(ui::cell(w->Grid, 1, PettyLineModel::ColAccCode), QStringLiteral("21001101"));
    EXPECT_EQ(ui::cell(w->Grid, 1, PettyLineModel::ColOtherAmount), QStringLiteral("60.00"));
    EXPECT_EQ(w->DTot->text(), QStringLiteral("100.00"));
    EXPECT_EQ(w->Grid->lines()->rowCount(), accounts() + 500);
}

// Goes through the inputs the grid must turn down and, beside them, the nearest ones it must take.
// Nothing is saved in this test, so the stored lines must be the same at its end.
TEST_F(OpeningAccountsWindow, CellsAndPartyButtonsRefuseWhatTheyMust)
{
    OpeningBalancesAcc* w = openWindow();
    const QString before = everyLine();
    // An amount on a row without an account, on either side.
    for (int column : {int(PettyLineModel::ColAmount), int(PettyLineModel::ColOtherAmount)}) {
        // F2 asks for the editor. On a row without an account the message must come instead, for
        // the debit and the credit cell alike.
        w->Grid->setCurrentIndex(w->Grid->lines()->index(0, column));
        QTest::keyClick(w->Grid, Qt::Key_F2);
        s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Select Account"),
                              QStringLiteral("Select account before entering amount."));
    }
    // Silently: a code that names no account or is no code, a credit on a
    // debit row, 15 characters, a letter.
    for (const char* code : {"99999999", "abc", "12001101x"}) {
        ui::typeCell(w->Grid, 0, PettyLineModel::ColAccCode, QString::fromLatin1(code));
        EXPECT_EQ(at(w, 0).accCode, QString()) << code;
        // After a refused entry the editor can still hold the focus with the bad text. Escape goes
        // to whatever has the focus and drops that text before the next code is tried.
        ui::key(QApplication::focusWidget(), Qt::Key_Escape);
    }
    // A code is read as a number: the leading zero is dropped and the line holds 12001101. The
    // amount of 100 given here is the value the refused entries below must leave in place.
    line(w->Grid, 0, QStringLiteral("012001101"), QStringLiteral("100"));
    EXPECT_EQ(at(w, 0).accCode, QStringLiteral("12001101"));
    ui::typeCell(w->Grid, 0, PettyLineModel::ColOtherAmount, QStringLiteral("5"));
    EXPECT_FALSE(at(w, 0).otherAmount.has_value());
    // The first text has 15 characters, 12 digits, a point and two decimals, one more than is
    // allowed. A thousands separator is refused like a letter.
    for (const char* amount : {"123456789012.50", "12a", "1,000"}) {
        ui::typeCell(w->Grid, 0, PettyLineModel::ColAmount, QString::fromLatin1(amount));
        EXPECT_EQ(at(w, 0).amount, Amount::fromUnits(100)) << amount;
        ui::key(QApplication::focusWidget(), Qt::Key_Escape);
    }
    // 14 characters, a negative and zero are taken; an emptied cell clears
    // the amount and lets the other side take one.
    ui::typeCell(w->Grid, 0, PettyLineModel::ColAmount, QStringLiteral("12345678901.50"));
    EXPECT_EQ(at(w, 0).amount, *Amount::parse(QStringLiteral("12345678901.5")));
    ui::typeCell(w->Grid, 0, PettyLineModel::ColAmount, QStringLiteral("-5"));
    EXPECT_EQ(w->DTot->text(), QStringLiteral("-5.00"));
    // Emptying the cell removes the debit altogether, which is different from typing 0. Only then
    // is the credit side free, and there the typed 0 is kept as an amount of zero.
    ui::typeCell(w->Grid, 0, PettyLineModel::ColAmount, QString());
    EXPECT_FALSE(at(w, 0).amount.has_value());
    ui::typeCell(w->Grid, 0, PettyLineModel::ColOtherAmount, QStringLiteral("0"));
    EXPECT_EQ(at(w, 0).otherAmount, Amount());
    // The name cell takes no edit.
    ui::typeCell(w->Grid, 0, PettyLineModel::ColAccName, QStringLiteral("Other"));
    EXPECT_EQ(at(w, 0).accName, QStringLiteral("Harbour Stores"));
    s.messages.expectNone();

    // The party buttons: nothing on a row without an account; each refuses
    // the other kind of party.
    line(w->Grid, 1, QStringLiteral("21001101"), QString(), QStringLiteral("7"));
    // Row 0 holds the customer, row 1 the supplier and row 2 no account. A null title means that
    // the button must do nothing and say nothing.
    const struct {
        int row;
        const char* button;
        const char* title;
        const char* text;
    } parties[] = {
        {1, "PInvoices", "Select a Customer", "You can only give pending sale invoices for a customer."},
        {0, "PBills", "Select a Vendor", "You can only give pending purchase invoices for a vendor."},
        {2, "PInvoices", nullptr, nullptr},
        {2, "PBills", nullptr, nullptr},
    };
    for (const auto& p : parties) {
        w->Grid->setCurrentIndex(w->Grid->lines()->index(p.row, PettyLineModel::ColAccCode));
        ui::click(w, QString::fromLatin1(p.button));
        if (p.title)
            s.messages.expectOnly(ScriptedMessages::Kind::Information, QString::fromLatin1(p.title), QString::fromLatin1(p.text));
        else s.messages.expectNone();
        // Neither party window may be open after any of the four clicks, whether or not a message
        // was shown.
        EXPECT_EQ(s.host->find(WindowNames::OBInvoices), nullptr);
        EXPECT_EQ(s.host->find(WindowNames::OBBills), nullptr);
    }
    EXPECT_EQ(everyLine(), before);
}

// A deletion is an edit like any other: the total changes at once, from 140 to 40, but the stored
// lines stay until Save, and Cancel brings the row back.
TEST_F(OpeningAccountsWindow, DeletedLinesGoWithSaveAndComeBackWithCancel)
{
    OpeningBalancesAcc* w = openWindow();
    line(w->Grid, 0, QStringLiteral("12001101"), QStringLiteral("100"));
    line(w->Grid, 1, QStringLiteral("10002101"), QStringLiteral("40"));
    ui::click(w, QStringLiteral("SaveBttn"));
    const QString saved = stored();

    deleteRow(w, 0);
    EXPECT_EQ(w->DTot->text(), QStringLiteral("40.00"));
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_EQ(at(w, 0).accCode, QStringLiteral("12001101"));
    EXPECT_EQ(w->DTot->text(), QStringLiteral("140.00"));
    EXPECT_EQ(stored(), saved);

    deleteRow(w, 0);
    ui::click(w, QStringLiteral("SaveBttn"));
    // Cutting the first row off the saved text gives what must remain. As the text holds the
    // Serial, this also shows that the second line was kept and not written anew.
    EXPECT_EQ(stored(), saved.section(u',', 1));
    // Here count reads the Debit value itself and not a number of rows: the deleted 100 has been
    // taken out of the account's running total.
    EXPECT_EQ(count(QStringLiteral("SELECT Debit FROM AccountYearTotals WHERE FYID = %1 AND AccCode = 12001101").arg(s.ctx.FYID)), 0);

    // A write that fails stores nothing and keeps the edits and the buttons.
    line(w->Grid, 1, QStringLiteral("21001101"), QString(), QStringLiteral("30"));
    // Row 0 is stored with 40 and changed to 45, row 1 is new. Refusing the insert must also leave
    // the stored 40 as it was, so the save can't be applied in part.
    ui::typeCell(w->Grid, 0, PettyLineModel::ColAmount, QStringLiteral("45"));
    faults::refuseInserts(db(), QStringLiteral("SubTransactions"));
    const QString before = everyLine();
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_TRUE(s.messages.take().text.contains(QStringLiteral("disk I/O error")));
    EXPECT_EQ(everyLine(), before);
    EXPECT_EQ(at(w, 1).accCode, QStringLiteral("21001101"));
    EXPECT_EQ(at(w, 0).amount, Amount::fromUnits(45));
    for (QPushButton* b : {w->CA, w->PBills, w->PInvoices, w->SaveBttn, w->CancelBttn, w->PrintBill}) EXPECT_TRUE(b->isEnabled());
    // Print saves first: it fails the same way and prints nothing.
    ui::click(w, QStringLiteral("PrintBill"));
    EXPECT_TRUE(s.messages.take().text.contains(QStringLiteral("disk I/O error")));
    // Print starts this timer only after its save has worked; an idle timer means that no report
    // is on its way.
    EXPECT_FALSE(w->PrintTimer.isActive());
    faults::restoreInserts(db(), QStringLiteral("SubTransactions"));
    // The edits were kept through both failures, so a plain Save now stores the changed line and
    // the new one.
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = %1").arg(header())), 2);
}

TEST_F(OpeningAccountsWindow, AYearWithoutItsHeaderListsNothingAndRefusesSave)
{
    // A header removed while the window is open: Save is refused, edits kept.
    OpeningBalancesAcc* w = openWindow();
    line(w->Grid, 0, QStringLiteral("12001101"), QStringLiteral("100"));
    // The number is kept before the row is deleted, since the header can't be looked up afterwards
    // and the checks below still need it.
    const qint64 gone = header();
    Sql::run(db(), QStringLiteral("DELETE FROM Transactions WHERE TranNo = %1").arg(gone));
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_TRUE(s.messages.take().text.contains(QStringLiteral("no longer in the company database")));
    EXPECT_EQ(at(w, 0).accCode, QStringLiteral("12001101"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = %1").arg(gone)), 0);
    EXPECT_TRUE(w->SaveBttn->isEnabled());

    // Cancel looks the header up again: there is none.
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_TRUE(s.messages.take().text.contains(QStringLiteral("no longer in the company database")));
    EXPECT_EQ(w->TranNo->text(), QString());
    EXPECT_EQ(at(w, 0).accCode, QString());
    // Lines can still be typed without a header, but Save has nothing to put them under and must
    // refuse again.
    line(w->Grid, 0, QStringLiteral("12001101"), QStringLiteral("100"));
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_TRUE(s.messages.take().text.contains(QStringLiteral("no longer in the company database")));
    // The join asks for lines under an opening header of any number, so lines stored under a newly
    // made one would be found as well.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                                   "WHERE t.TranType = 11")), 0);
}

// The party windows store their open items themselves and hand only the total back to the grid.
// The total goes to the row the window was opened from, and that line is not stored until this
// window is saved.
TEST_F(OpeningAccountsWindow, PartyOpenItemsHandTheirTotalToTheCurrentRow)
{
    OpeningBalancesAcc* w = openWindow();
    line(w->Grid, 0, QStringLiteral("21001101"), QString(), QStringLiteral("1"));
    line(w->Grid, 1, QStringLiteral("12001101"), QString(), QStringLiteral("9"));

    // The customer's invoices: the total replaces the credit by a debit.
    w->Grid->setCurrentIndex(w->Grid->lines()->index(1, PettyLineModel::ColAccCode));
    ui::click(w, QStringLiteral("PInvoices"));
    auto* invoices = qobject_cast<OpeningOpenItems*>(s.host->find(WindowNames::OBInvoices));
    ASSERT_NE(invoices, nullptr);
    EXPECT_EQ(invoices->PartyTxt->text(), QStringLiteral("Harbour Stores"));
    // The items are filed under the same opening header as the lines.
    EXPECT_EQ(invoices->headerNumber(), header());
    ui::typeCell(invoices->InvoicesGrid, 0, OpenItemModel::ColNumber, QStringLiteral("5"));
    ui::typeCell(invoices->InvoicesGrid, 0, OpenItemModel::ColDate, QStringLiteral("01-03-2024"));
    ui::typeCell(invoices->InvoicesGrid, 0, OpenItemModel::ColAmount, QStringLiteral("250"));
    ui::click(invoices, QStringLiteral("SaveBttn"));
    // The hand-over is checked once the window is gone, which needs the event loop to run; hence
    // the wait.
    ASSERT_TRUE(ui::waitFor([&] { return s.host->find(WindowNames::OBInvoices) == nullptr; }));
    EXPECT_EQ(at(w, 1).amount, Amount::fromUnits(250));
    EXPECT_FALSE(at(w, 1).otherAmount.has_value());
    EXPECT_EQ(w->DTot->text(), QStringLiteral("250.00"));
    // The customer's credit of 9 has gone from the total and only the supplier's 1 is left.
    EXPECT_EQ(w->CTot->text(), QStringLiteral("1.00"));
    // The invoice is already stored here, 250 as 2500000, although the opening lines themselves
    // have not been saved yet.
    EXPECT_EQ(count(QStringLiteral("SELECT TrAmount FROM AgingDr WHERE TranNo = %1 AND PartyCode = 12001101").arg(header())),
              2500000);

    // The supplier's bills: a negative total lands in the credit cell.
    w->Grid->setCurrentIndex(w->Grid->lines()->index(0, PettyLineModel::ColAmount));
    ui::click(w, QStringLiteral("PBills"));
    auto* bills = qobject_cast<OpeningOpenItems*>(s.host->find(WindowNames::OBBills));
    ASSERT_NE(bills, nullptr);
    EXPECT_EQ(bills->PartyTxt->text(), QStringLiteral("Quay Traders"));
    ui::typeCell(bills->InvoicesGrid, 0, OpenItemModel::ColNumber, QStringLiteral("INV-9"));
    ui::typeCell(bills->InvoicesGrid, 0, OpenItemModel::ColDate, QStringLiteral("02-03-2024"));
    ui::typeCell(bills->InvoicesGrid, 0, OpenItemModel::ColAmount, QStringLiteral("-30"));
    ui::click(bills, QStringLiteral("SaveBttn"));
    ASSERT_TRUE(ui::waitFor([&] { return s.host->find(WindowNames::OBBills) == nullptr; }));
    // The total keeps its sign: the bill of -30 becomes a credit of -30, shown in brackets and
    // stored below as -300000.
    EXPECT_EQ(at(w, 0).otherAmount, -Amount::fromUnits(30));
    EXPECT_EQ(ui::cell(w->Grid, 0, PettyLineModel::ColOtherAmount), QStringLiteral("(30.00)"));

    // The lines themselves are stored by the window's own Save.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = %1").arg(header())), 0);
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(rows(QStringLiteral("SELECT AccCode || ':' || COALESCE(Debit, '-') || ':' || COALESCE(Credit, '-') AS x "
                                  "FROM SubTransactions WHERE TranNo = %1 ORDER BY Serial").arg(header())),
              QStringLiteral("21001101:-:-300000,12001101:2500000:-"));
}

// Rows 0 and 2 contain the word and row 1 doesn't. Typing goes to the first match without regard
// to case, and Find moves on from the current row.
TEST_F(OpeningAccountsWindow, SearchFindsLinesByNameAndAnEmptiedBoxDropsEdits)
{
    OpeningBalancesAcc* w = openWindow();
    line(w->Grid, 0, QStringLiteral("12001101"), QStringLiteral("1"));
    line(w->Grid, 1, QStringLiteral("10002101"), QStringLiteral("2"));
    line(w->Grid, 2, QStringLiteral("12001102"), QStringLiteral("3"));
    ui::click(w, QStringLiteral("SaveBttn"));
    line(w->Grid, 3, QStringLiteral("21001101"), QStringLiteral("4"));

    ui::type(w, QStringLiteral("SearchBox"), QStringLiteral("harbour"));
    EXPECT_EQ(w->Grid->currentIndex().row(), 0);
    ui::click(w, QStringLiteral("FindBttn"));
    EXPECT_EQ(w->Grid->currentIndex().row(), 2);
    ui::click(w, QStringLiteral("FindBttn"));
    // Past the last match the grid has no current cell; this click doesn't wrap round to row 0.
    EXPECT_FALSE(w->Grid->currentIndex().isValid());
    // A quote and a percent sign must be taken as ordinary text: the search finds no line and no
    // message appears.
    ui::type(w, QStringLiteral("SearchBox"), QStringLiteral("o'n%"));
    EXPECT_FALSE(w->Grid->currentIndex().isValid());

    w->SearchBox->selectAll();
    // Emptying the box reads the stored lines again, so the unsaved row 3 is lost and the total is
    // back at 1 + 2 + 3.
    QTest::keyClick(w->SearchBox, Qt::Key_Backspace);
    EXPECT_EQ(at(w, 3).accCode, QString());
    EXPECT_EQ(w->DTot->text(), QStringLiteral("6.00"));
    s.messages.expectNone();
}

// The lines are entered out of code order so that the report's own order and grouping show. The
// expected balances are net sums for each type and sub-type, with the side given as a word.
TEST_F(OpeningAccountsWindow, PrintSavesThenShowsTypesAndSubTypesWithTheirBalances)
{
    build::customer(db(), 12001103, QStringLiteral("Harbour Depot"));
    build::account(db(), 21001102, QStringLiteral("Quay Mills"));
    build::account(db(), 10002102, QStringLiteral("Town Bank"));
    build::account(db(), 60001101, QStringLiteral("Rent"));
    s.ctx.reloadAccList();
    // The report is dated with the first day of the year, so the session gets a fixed one.
    s.ctx.FYStart = QDate(2024, 7, 1);
    OpeningBalancesAcc* w = openWindow();
    line(w->Grid, 0, QStringLiteral("12001102"), QString(), QStringLiteral("200"));
    line(w->Grid, 1, QStringLiteral("12001101"), QStringLiteral("500"));
    line(w->Grid, 2, QStringLiteral("21001101"), QStringLiteral("100"));
    line(w->Grid, 3, QStringLiteral("21001102"), QString(), QStringLiteral("250"));
    line(w->Grid, 4, QStringLiteral("10002101"), QStringLiteral("70"));
    line(w->Grid, 5, QStringLiteral("10002102"), QString(), QStringLiteral("70"));
    line(w->Grid, 6, QStringLiteral("60001101"), QStringLiteral("999"));
    line(w->Grid, 7, QStringLiteral("12001103"), QStringLiteral("-50"));
    ui::click(w, QStringLiteral("PrintBill"));
    // The buttons stay disabled from the click until the report is shown, so the lines can't be
    // saved or reread in between.
    for (QPushButton* b : {w->CA, w->PBills, w->PInvoices, w->SaveBttn, w->CancelBttn, w->PrintBill}) EXPECT_FALSE(b->isEnabled());
    // Stored before the print; an account deleted since is neither printed nor summed.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = %1").arg(header())), 8);
    // The account is deleted after the save but before the report appears. It must drop out of the
    // rows and the sums, so the report has to be built from the accounts as they are then.
    Sql::run(db(), QStringLiteral("DELETE FROM AccLevel3 WHERE AccCode = 60001101"));

    ASSERT_TRUE(ui::waitFor([&] { return s.host->find(ReportHandOver::ViewerWindow) != nullptr; }));
    auto* viewer = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->document().pages.size(), 1);
    const ReportPage& p = viewer->document().pages.at(0);
    // Collects the texts of every page item with the given name, so a repeated column can be
    // compared as one list.
    const auto texts = [&](const char* item) {
        QStringList out;
        for (const PageText* t : p.named(QString::fromLatin1(item))) out << t->text;
        return out;
    };
    EXPECT_EQ(texts("ReportLabel"), QStringList{"Accounts Opening Balances"});
    EXPECT_EQ(texts("ReportDate"), QStringList{"As On Jul 01, 2024"});
    // Types 100, 120 and 210 in order, each with its one sub-type: equal
    // sums read 0.00 "Debit", 500 and -50 less 200 is 250.00 "Debit", 100
    // less 250 is 150.00 "Credit".
    EXPECT_EQ(texts("Level1ID"), (QStringList{"100", "120", "210"}));
    EXPECT_EQ(texts("Bal1"), (QStringList{"0.00", "250.00", "150.00"}));
    EXPECT_EQ(texts("Status1"), (QStringList{"Debit", "Debit", "Credit"}));
    EXPECT_EQ(texts("Bal2"), (QStringList{"0.00", "250.00", "150.00"}));
    EXPECT_EQ(texts("Status2"), (QStringList{"Debit", "Debit", "Credit"}));
    EXPECT_EQ(texts("AccCode"), (QStringList{"10002101", "10002102", "12001101", "12001102", "12001103", "21001101", "21001102"}));
    // An empty side prints nothing.
    EXPECT_EQ(texts("Debit"), (QStringList{"70.00", "500.00", "(50.00)", "100.00"}));
    EXPECT_EQ(texts("Credit"), (QStringList{"70.00", "200.00", "250.00"}));
    // Debits are 70 + 500 - 50 + 100 = 620 and credits 70 + 200 + 250 = 520. The 999 of the
    // deleted account is in neither.
    EXPECT_EQ(texts("DebitTotal"), QStringList{"620.00"});
    EXPECT_EQ(texts("CreditTotal"), QStringList{"520.00"});
    EXPECT_EQ(texts("TtlLbl"), QStringList{"Totals  " + s.ctx.CurrencySymbol});
    // Only the first label of this name is compared; value(0) gives an empty text when there is
    // none, so the check fails without a crash.
    EXPECT_EQ(texts("Lbl1").value(0), "Debit " + s.ctx.CurrencySymbol);
    EXPECT_EQ(texts("PrintByLbl"), QStringList{"Printed By: " + s.ctx.UName});
    for (QPushButton* b : {w->CA, w->PBills, w->PInvoices, w->SaveBttn, w->CancelBttn, w->PrintBill}) EXPECT_TRUE(b->isEnabled());
}

// Calls the report's data function directly, without window or page, to test a type with more than
// one sub-type. Rows come back nested: type, then sub-type, then account.
TEST_F(OpeningAccountsWindow, SubTypeBalancesAndTheirSides)
{
    // Two sub-types of one type: 500 against 200 and 100 against 250.
    build::subType(db(), 12002, QStringLiteral("Dealers"));
    Sql::run(db(), QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (12002101, 'Dealer', 120, 12002)"));
    const qint64 tran = header();
    // The amounts are passed as text so that NULL enters the statement as the SQL word. They are
    // in stored units, 5000000 being 500. The last line holds both sides at once, which the grid
    // doesn't let a user type.
    for (const auto& [code, debit, credit] : {std::tuple{12001101, "5000000", "NULL"}, std::tuple{12001102, "NULL", "2000000"},
                                              std::tuple{12002101, "1000000", "2500000"}})
        Sql::run(db(), QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, Debit, Credit) VALUES (%1, %2, %3, %4)")
                           .arg(tran).arg(code).arg(QString::fromLatin1(debit), QString::fromLatin1(credit)));
    const ReportData data = OpeningAccounts::printData(db(), s.ctx.FYID, tran);
    ASSERT_EQ(data.size(), 1);
    // The balance carries no sign of its own in these cases; the Status beside it tells the side,
    // so both are joined for the comparison.
    const auto side = [](const ReportRow& r) {
        return r.value(QStringLiteral("Bal")).value<Amount>().format(u"0.00") + u' ' + r.value(QStringLiteral("Status")).toString();
    };
    // The type sums its sub-types: 500 - 200 + 100 - 250 = 150, a debit, although its second
    // sub-type alone is a credit of 150.
    EXPECT_EQ(side(data[0]), QStringLiteral("150.00 Debit"));
    ASSERT_EQ(data[0].children.size(), 2);
    EXPECT_EQ(side(data[0].children[0]), QStringLiteral("300.00 Debit"));
    EXPECT_EQ(side(data[0].children[1]), QStringLiteral("150.00 Credit"));
    EXPECT_EQ(data[0].children[0].children.size(), 2);
}

TEST_F(OpeningAccountsWindow, ClosingRefreshesTheDashboard)
{
    OpeningBalancesAcc* w = openWindow();
    // The timer is stopped first, so finding it active after the close shows that closing the
    // window started it.
    s.ctx.TodayTimer.stop();
    w->close();
    EXPECT_TRUE(s.ctx.TodayTimer.isActive());
}

namespace {

// The accounts' opening balances open in a second program on the company.
class OpeningAccountsTwoLogins : public OpeningAccountsWindow {
protected:
    // The second program has its own window host and account list. Its login was built before this
    // function added the accounts, so the windows are registered and the list is read again here.
    void SetUp() override
    {
        OpeningAccountsWindow::SetUp();
        registerYearsWindows(*b.host);
        b.ctx.reloadAccList();
    }
    // Does for the second login what openWindow does for the first; messages of this window arrive
    // in b.messages and not in the first session's.
    OpeningBalancesAcc* openSecond()
    {
        auto* w = qobject_cast<OpeningBalancesAcc*>(
            b.host->open(WindowNames::OpeningBalancesAcc, OpenMode::Child, RightAccountsOpening));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }
    // Built from the first session, and declared in the derived class so that it is created after
    // that session and destroyed before it.
    SecondLogin b{s, 2};
};

} // namespace

// Both windows read the lines before either saves. The first save makes the second window's
// picture out of date, and its save must then be refused as a whole, not merged and not written
// over the first.
TEST_F(OpeningAccountsTwoLogins, TheSecondSaverOfLinesTheFirstChangedIsRefusedAndKeepsItsLines)
{
    OpeningBalancesAcc* first = openWindow();
    OpeningBalancesAcc* second = openSecond();

    // Both windows live in one test process, so each is activated before it is typed into;
    // otherwise the keys could go to the other one.
    ASSERT_TRUE(ui::showActive(first));
    line(first->Grid, 0, QStringLiteral("12001101"), QStringLiteral("100"));
    ui::click(first, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    const QString saved = stored();

    ASSERT_TRUE(ui::showActive(second));
    line(second->Grid, 0, QStringLiteral("10002101"), QStringLiteral("50"));
    ui::click(second, QStringLiteral("SaveBttn"));
    b.messages.expectInformation(QStringLiteral("The opening balances were changed by another user after you opened them. "
                                                "Nothing was saved; open them again to see the change."),
                                 QStringLiteral("Cannot Save"));
    EXPECT_EQ(stored(), saved);
    // The refusal leaves the typed line in the grid, so the user can still see what was not saved.
    EXPECT_EQ(ui::cell(second->Grid, 0, PettyLineModel::ColAccCode), QStringLiteral("10002101"));
    EXPECT_TRUE(second->SaveBttn->isEnabled());

    // Read again, the second adds its line below the first's and saves.
    ui::click(second, QStringLiteral("CancelBttn"));
    EXPECT_EQ(ui::cell(second->Grid, 0, PettyLineModel::ColAccCode), QStringLiteral("12001101"));
    line(second->Grid, 1, QStringLiteral("10002101"), QStringLiteral("50"));
    ui::click(second, QStringLiteral("SaveBttn"));
    b.messages.expectNone();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = %1").arg(header())), 2);
}

// By keys alone: a code, then Tab or Enter, lands on the Debit cell (the
// locked name and the hidden description passed over), and a line holding
// a debit goes on to the next line's code; what was typed is what is
// stored. Tab leaves the grid only from its last cell (Shift+Tab, from the
// first).
TEST_F(OpeningAccountsWindow, KeysAloneStoreWhatWasTypedWhereItWasTyped)
{
    OpeningBalancesAcc* w = openWindow();
    PettyLineGrid* grid = w->Grid;
    // Within this test the name means the current cell as a point, column first and row second; it
    // hides the fixture's function of the same name.
    const auto at = [grid] { return QPoint(grid->currentIndex().column(), grid->currentIndex().row()); };
    const auto type = [](const QString& text) {
        for (const QChar c : text) {
            // The focus widget is asked for again for each key, because the first character opens
            // an editor and the focus moves from the grid to it.
            QTest::keyPress(QApplication::focusWidget(), c.toLatin1());
            QTest::keyRelease(QApplication::focusWidget(), c.toLatin1());
        }
    };
    const auto press = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, PettyLineModel::ColAccCode));
    ASSERT_TRUE(grid->isColumnHidden(PettyLineModel::ColDesc));

    // Each step: what is typed, the key that ends it, the cell it lands on.
    const struct {
        // The table is one continuous run, each step starting in the cell where the last one
        // ended. An empty text means that only the ending key is pressed, as when the debit of a
        // supplier's line is passed over to reach its credit.
        const char* typed;
        Qt::Key key;
        QPoint to; // column, row
    } steps[] = {
        {"12001101", Qt::Key_Tab, {PettyLineModel::ColAmount, 0}},
        {"250", Qt::Key_Tab, {PettyLineModel::ColAccCode, 1}}, // the credit of a debit line takes nothing
        {"21001101", Qt::Key_Return, {PettyLineModel::ColAmount, 1}},
        {"", Qt::Key_Tab, {PettyLineModel::ColOtherAmount, 1}},
        {"60", Qt::Key_Return, {PettyLineModel::ColAccCode, 2}},
        {"10002101", Qt::Key_Return, {PettyLineModel::ColAmount, 2}},
        {"40.5", Qt::Key_Return, {PettyLineModel::ColAccCode, 3}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed);
        type(QString::fromLatin1(step.typed));
        press(step.key);
        EXPECT_EQ(at(), step.to);
        // With the focus back on the grid itself no editor is left open, so the next character
        // starts a new entry.
        EXPECT_TRUE(grid->hasFocus());
    }
    // 250 and 40.50 make the debit total, and 60 is the only credit. The totals would differ if an
    // amount had landed on the wrong side.
    EXPECT_EQ(w->DTot->text(), QStringLiteral("290.50"));
    EXPECT_EQ(w->CTot->text(), QStringLiteral("60.00"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    s.messages.expectNone();
    EXPECT_EQ(rows(QStringLiteral("SELECT AccCode || ':' || COALESCE(Debit, '-') || ':' || COALESCE(Credit, '-') AS x "
                                  "FROM SubTransactions WHERE TranNo = %1 ORDER BY Serial").arg(header())),
              QStringLiteral("12001101:2500000:-,21001101:-:600000,10002101:405000:-"));

    // Shift+Tab goes back over the cells that take typing.
    grid->setCurrentIndex(grid->model()->index(1, PettyLineModel::ColAccCode));
    // Row 0 holds a debit, so its credit cell takes nothing and is skipped on the way back as
    // well: from the code of row 1 the focus goes straight to the debit of row 0.
    QTest::keyClick(grid, Qt::Key_Backtab);
    EXPECT_EQ(at(), QPoint(PettyLineModel::ColAmount, 0));
    QTest::keyClick(grid, Qt::Key_Backtab);
    EXPECT_EQ(at(), QPoint(PettyLineModel::ColAccCode, 0));
    QTest::keyClick(grid, Qt::Key_Backtab);
    EXPECT_NE(QApplication::focusWidget(), grid);

    // From the last cell of the last row, Tab leaves.
    const int last = grid->model()->rowCount() - 1;
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(last, PettyLineModel::ColOtherAmount));
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), grid);
    // An editor inside the grid would also be a different focus widget, so this makes sure that
    // the focus has really left the grid.
    EXPECT_FALSE(grid->isAncestorOf(QApplication::focusWidget()));
}

// A key typed into a cell that takes no typing says why beside the cell,
// and changes nothing.
TEST_F(OpeningAccountsWindow, AKeyOnACellThatTakesNoTypingIsAnswered)
{
    OpeningBalancesAcc* w = openWindow();
    line(w->Grid, 0, QStringLiteral("12001101"), QStringLiteral("100"));
    const struct {
        int column;
        const char* why;
    } cells[] = {
        {PettyLineModel::ColAccName, "Account Name: this cell is not typed into; it comes from the account code."},
        {PettyLineModel::ColOtherAmount, "Credit: this line holds its amount as a debit; a line is a debit or a credit. Empty "
                                         "the Debit cell to give the amount here."},
    };
    for (const auto& c : cells) {
        // An answer left over from the cell before would satisfy the check without this key doing
        // anything, so it is hidden first.
        hideInputRefusal(w);
        w->Grid->setFocus();
        w->Grid->setCurrentIndex(w->Grid->lines()->index(0, c.column));
        // A digit would be valid in an amount cell, so the refusal comes from the state of the
        // line and not from the character.
        QTest::keyClick(w->Grid, '5');
        EXPECT_EQ(shownInputRefusal(w), QString::fromUtf8(c.why));
        // The focus staying on the grid shows that no editor was opened for the key.
        EXPECT_EQ(QApplication::focusWidget(), w->Grid);
    }
    EXPECT_EQ(at(w, 0).accName, QStringLiteral("Harbour Stores"));
    EXPECT_EQ(at(w, 0).amount, Amount::fromUnits(100));
    EXPECT_FALSE(at(w, 0).otherAmount.has_value());
    s.messages.expectNone();
}

// The closing inventory's balance comes from the stock: its account is
// refused typed, picked from the list, and at Save (a line an older file
// holds), naming Inventory Opening Balances.
TEST_F(OpeningAccountsWindow, TheClosingInventoryAccountTakesNoOpeningBalance)
{
    const QString why = QStringLiteral("the closing inventory account 13001001 takes no opening balance: its balance comes from "
                                       "the stock. Give the opening stock in Inventory Opening Balances.");
    OpeningBalancesAcc* w = openWindow();
    ui::typeCell(w->Grid, 0, PettyLineModel::ColAccCode, QStringLiteral("13001001"));
    EXPECT_EQ(shownInputRefusal(w), QStringLiteral("Account Code: ") + why);
    // The whole row must stay blank: the refused code may not leave an account name or description
    // behind.
    EXPECT_TRUE(at(w, 0).isBlank());
    ui::key(QApplication::focusWidget(), Qt::Key_Escape);

    // From the list.
    hideInputRefusal(w);
    // The text is typed without ending the entry, as the list of accounts is open only while the
    // code is being typed. Down then moves the focus into the list, where Return picks the current
    // account.
    ui::typeInGrid(w->Grid, 0, PettyLineModel::ColAccCode, QStringLiteral("13001001"), false);
    ASSERT_TRUE(w->Grid->accountList()->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_TRUE(w->Grid->accountList()->hasFocus());
    ASSERT_EQ(w->Grid->accountList()->currentCode(), QStringLiteral("13001001"));
    QTest::keyClick(w->Grid->accountList(), Qt::Key_Return);
    EXPECT_EQ(shownInputRefusal(w), QStringLiteral("Account Code: ") + why);
    EXPECT_TRUE(at(w, 0).isBlank());
    s.messages.expectNone();

    // A stored line of it stops the save, which names the line.
    Sql::run(db(), QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit) "
                                  "VALUES (%1, 13001001, 'Closing Inventory', '', 50000)").arg(header()));
    // The line was put into the database behind the window, so Cancel is needed to bring it into
    // the grid. Reading such a line is allowed; only the save refuses it.
    ui::click(w, QStringLiteral("CancelBttn"));
    line(w->Grid, 1, QStringLiteral("12001101"), QStringLiteral("5"));
    const QString before = everyLine();
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Cannot Save"),
                          QStringLiteral("Line 1: ") + why + QStringLiteral(" Nothing was saved."));
    EXPECT_EQ(everyLine(), before);
    // Without it the lines are saved.
    w->Grid->setCurrentIndex(w->Grid->lines()->index(0, 0));
    w->Grid->selectRow(0);
    QTest::keyClick(w->Grid, Qt::Key_Delete);
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    // The count is limited to the opening header because a year's closing header has a line of
    // this account of its own.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = %1 AND AccCode = 13001001").arg(header())), 0);
}
