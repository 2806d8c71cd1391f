/*
 * Drives the bank and cash receipt windows by keyboard and mouse, as a user would, and checks what
 * their boxes, lists and line grid then show. Nearly every test opens a window through the
 * fixture, types or clicks in it, and reads the widgets back; rows a window must find are written
 * to the tables before it looks for them. Message boxes are scripted: each one expected is taken
 * by expectInformation, so a later expectNone sees only what was left over. Rights are tested on a
 * second fixture, whose login can be refused or allowed one right at a time.
 */
#include "VoucherFixture.h"

#include "app/Registrations.h"
#include "frame/Navigation.h"

#include <QStackedLayout>

namespace {

class ReceiptWindow : public VoucherFixture {};

// Passes 3 to the base fixture where ReceiptWindow takes its default. Tests that refuse or allow a
// right belong on this class; ReceiptWindow's login is the one the last test treats as the
// administrator.
class ReceiptOperator : public VoucherFixture {
protected:
    ReceiptOperator()
        : VoucherFixture(3)
    {
    }
};

const QString NotAllowed = QStringLiteral("Not Allowed");

// A receipt of a type and year written straight to the tables.
qint64 receipt(const QSqlDatabase& db, int type, qint64 docNo, int fyid = 1, bool cancelled = false)
{
    // No postings or lines are set: the numbering test needs only the type, number, year and
    // cancelled flag, and going past the window keeps its own numbering out of the way.
    build::Document d;
    d.type = type;
    d.docNo = docNo;
    d.fyid = fyid;
    d.cancelled = cancelled;
    return build::document(db, d);
}

} // namespace

TEST_F(ReceiptOperator, TheWelcomeLinksOpenTheVoucherWindowsAfterTheirRights)
{
    // The links open windows by name, so the names have to be registered before the first click.
    registerAllWindows(*s.host);
    auto* nav = qobject_cast<Navigation*>(s.host->open(WindowNames::Navigation, OpenMode::Child));
    ASSERT_NE(nav, nullptr);
    // The digits of the link names do not follow the order of the windows (9 is bank receipts, 2
    // cash payments), so each row pairs link, right, window and caption explicitly.
    const struct {
        const char* link;
        int right;
        QString window;
        const char* caption;
    } cases[] = {
        {"RecordNew9", RightBankReceipts, WindowNames::BankReceipts, "Bank Receipts"},
        {"RecordNew7", RightCashReceipts, WindowNames::CashReceipts, "Cash Receipts"},
        {"RecordNew8", RightBankPayments, WindowNames::BankPayments, "Bank Payments"},
        {"RecordNew2", RightCashPayments, WindowNames::CashPayments, "Cash Payments"},
    };
    for (const auto& c : cases) {
        // Refused first, then allowed: once the window had been opened, find() would return it and
        // the check for no window could not tell a refusal from an earlier success.
        s.refuse(c.right);
        ui::clickOn(nav, QString::fromLatin1(c.link));
        s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(c.right), NotAllowed);
        EXPECT_EQ(s.host->find(c.window), nullptr);

        s.allow(c.right);
        ui::clickOn(nav, QString::fromLatin1(c.link));
        auto* w = qobject_cast<CashBankVoucherForm*>(s.host->find(c.window));
        ASSERT_NE(w, nullptr) << c.link;
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.caption));
    }
}

TEST_F(ReceiptWindow, ANewReceiptIsNumberedWithinItsTypeAndYearCountingCancelledOnes)
{
    // With no receipts stored, the first number is 1.
    CashBankVoucherForm* bank = open();
    EXPECT_EQ(bank->DocNo->text(), QStringLiteral("1"));
    receipt(db(), TranBankReceipt, 1);
    receipt(db(), TranBankReceipt, 4, 1, true);
    receipt(db(), TranCashReceipt, 9);
    receipt(db(), TranBankReceipt, 20, 2);
    // The window took its number before the rows were written; Cancel starts the receipt afresh
    // and looks the number up again. Bank receipts of year 1 are 1 and the cancelled 4, so the
    // next is 5; the cash receipt 9 and year 2's receipt 20 do not count.
    ui::click(bank, QStringLiteral("CancelBttn"));
    EXPECT_EQ(bank->DocNo->text(), QStringLiteral("5"));
    CashBankVoucherForm* cash = open(WindowNames::CashReceipts);
    // The cash series stands on its own: 9 is its highest, so 10 follows, whatever the bank series
    // has reached.
    EXPECT_EQ(cash->DocNo->text(), QStringLiteral("10"));
}

TEST_F(ReceiptWindow, ANewReceiptStartsBlankInTheCustomerMode)
{
    CashBankVoucherForm* w = open();
    EXPECT_EQ(w->Label2->text(), QStringLiteral("BANK RECEIPTS"));
    EXPECT_TRUE(w->RecOpt[0]->isChecked());
    EXPECT_EQ(w->RecOpt[0]->text(), QStringLiteral("Receipt From Customer"));
    EXPECT_EQ(w->RecOpt[1]->text(), QStringLiteral("Petty Receipt"));
    EXPECT_TRUE(w->PartyFrame->isVisible());
    EXPECT_FALSE(w->PettyFrame->isVisible());
    EXPECT_EQ(w->TrDate->date(), QDate::currentDate());
    EXPECT_EQ(w->TrDate->minimumDate(), QDate(2000, 1, 1));
    EXPECT_EQ(w->TrDate->maximumDate(), QDate(2030, 12, 31));
    for (QLineEdit* b : {w->PartyCode, w->PartyAcc, w->BankCode, w->BankAcc, w->ChqNo, w->ChqDt, w->ChqBank, w->Desc})
        EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
    // Unlike the account boxes, which start empty, the balances and the total start as a written
    // zero.
    EXPECT_EQ(w->PartyBal->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->CBBalance->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->TAmt->text(), QStringLiteral("0.00"));
    // An amount of zero is still put into words, after the currency name.
    EXPECT_EQ(w->AmtWords->text(), s.ctx.CurrencyName + QStringLiteral(" zero and 00/100 only."));
    // The grid has its 100 blank lines from the start, and the view and the line store behind it
    // must agree on that count.
    EXPECT_EQ(ui::rowCount(w->Grid), 100);
    EXPECT_EQ(w->Grid->lines()->lines().size(), 100);
    EXPECT_EQ(ui::entries(w->EmpList), (QStringList{QStringLiteral("General"), QStringLiteral("Sam Seller")}));
    // The serial is never a Tab stop, the balances neither.
    for (QLineEdit* b : {w->DocNo, w->PartyBal, w->CBBalance, w->TAmt}) EXPECT_FALSE(b->focusPolicy() & Qt::TabFocus);
    // The cash window has no cheque boxes at all.
    CashBankVoucherForm* cash = open(WindowNames::CashReceipts);
    // ChqNo is a null pointer in the cash window, not a hidden box, so code serving both kinds of
    // window has to test it before use.
    EXPECT_EQ(cash->ChqNo, nullptr);
    EXPECT_EQ(cash->findChild<QLineEdit*>(QStringLiteral("ChqBank")), nullptr);
    EXPECT_EQ(cash->findChild<QLabel*>(QStringLiteral("TrLbl5"))->text(), QStringLiteral("Cash Account"));
}

TEST_F(ReceiptWindow, SwitchingModesKeepsEveryEntryAndANewReceiptKeepsTheMode)
{
    CashBankVoucherForm* w = open();
    ui::tick(w, QStringLiteral("RecOpt1"));
    EXPECT_TRUE(w->PettyFrame->isVisible());
    EXPECT_FALSE(w->PartyFrame->isVisible());
    // The account goes in before the amount: an amount on a line without an account is answered
    // with a message instead of an editor.
    ui::typeCell(w->Grid, 0, PettyLineModel::ColAccCode, QString::number(Rent));
    ui::typeCell(w->Grid, 0, PettyLineModel::ColAmount, QStringLiteral("250"));
    EXPECT_EQ(w->TAmt->text(), QStringLiteral("250.00"));
    EXPECT_EQ(w->AmtWords->text(), s.ctx.CurrencyName + QStringLiteral(" two hundred fifty and 00/100 only."));

    ui::tick(w, QStringLiteral("RecOpt0"));
    // The words follow the mode on show. The customer side has no amount, so they fall back to
    // zero while the 250.00 of the petty lines is kept out of sight.
    EXPECT_EQ(w->AmtWords->text(), s.ctx.CurrencyName + QStringLiteral(" zero and 00/100 only."));
    ui::tick(w, QStringLiteral("RecOpt1"));
    EXPECT_EQ(ui::cell(w->Grid, 0, PettyLineModel::ColAccName), QStringLiteral("Office Rent"));
    EXPECT_EQ(w->TAmt->text(), QStringLiteral("250.00"));

    // Add is refused while a new receipt is entered, and nothing is lost.
    ui::click(w, QStringLiteral("AddBttn"));
    s.messages.expectInformation(
        QStringLiteral("You have already been adding a new record. To clear the changes, click on CANCEL button."),
        QStringLiteral("Cannot Add"));
    EXPECT_EQ(ui::cell(w->Grid, 0, PettyLineModel::ColAmount), QStringLiteral("250.00"));

    // Cancel discards the entries and keeps the petty mode.
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_TRUE(w->RecOpt[1]->isChecked());
    EXPECT_TRUE(w->PettyFrame->isVisible());
    // Qt compares a null and an empty string as equal, so QString() here means a blank cell.
    EXPECT_EQ(ui::cell(w->Grid, 0, PettyLineModel::ColAccCode), QString());
    EXPECT_EQ(w->TAmt->text(), QStringLiteral("0.00"));
}

TEST_F(ReceiptWindow, ACustomerCodeBringsItsNameSalesmanAndBalance)
{
    build::Document invoice;
    invoice.type = TranSaleInvoice;
    // Each posting is account, debit, credit, with the unused side left unset. 123450 cents
    // debited to Abc is the 1234.50 Dr expected below.
    invoice.postings = {{Abc, Amount::fromCents(123450), std::nullopt}, {AccSales, std::nullopt, Amount::fromCents(123450)}};
    build::document(db(), invoice);
    build::Document balanced;
    balanced.type = TranSaleInvoice;
    // Ten debited and ten credited to the same account: a balance of zero that still has ledger
    // lines, which is shown differently from an account with none.
    balanced.postings = {{Other, Amount::fromUnits(10), std::nullopt}, {Other, std::nullopt, Amount::fromUnits(10)}};
    build::document(db(), balanced);

    CashBankVoucherForm* w = open();
    chooseAccount(w->PartyCode, Abc);
    EXPECT_EQ(w->PartyAcc->text(), QStringLiteral("ABC Traders"));
    EXPECT_EQ(w->EmpList->currentText(), QStringLiteral("Sam Seller"));
    EXPECT_EQ(w->PartyBal->text(), QStringLiteral("1234.50 Dr"));

    // A customer without a salesman selects none.
    chooseAccount(w->PartyCode, Other);
    EXPECT_EQ(w->PartyAcc->text(), QStringLiteral("Other Mart"));
    EXPECT_EQ(w->EmpList->currentText(), QString());
    // Zero with lines behind it carries the side "Cr"; the bank account at the end of this test
    // has no lines and shows a bare "0.00".
    EXPECT_EQ(w->PartyBal->text(), QStringLiteral("0.00 Cr"));

    // Letters are emptied on leaving; the name, salesman and balance go.
    chooseAccount(w->PartyCode, Abc);
    w->PartyCode->setFocus();
    w->PartyCode->selectAll();
    QTest::keyClicks(w->PartyCode, QStringLiteral("ABC"));
    // Read before the box is left: the name, salesman and balance go as soon as the code is typed
    // over, while the letters themselves stay until the focus moves.
    EXPECT_EQ(w->PartyAcc->text(), QString());
    EXPECT_EQ(w->EmpList->currentText(), QString());
    EXPECT_EQ(w->PartyBal->text(), QStringLiteral("0.00"));
    ui::leave(w->PartyCode);
    EXPECT_EQ(w->PartyCode->text(), QString());

    // An account without lines in the year: "0.00".
    chooseAccount(w->BankCode, CityBank);
    EXPECT_EQ(w->BankAcc->text(), QStringLiteral("City Bank"));
    EXPECT_EQ(w->CBBalance->text(), QStringLiteral("0.00"));
}

// Keys typed at once, as a quick typist gives them: the cash account, Tab
// through its name, the customer at once. When every list's hide timer has
// run, the focus is where the keys took it and the customer is taken.
TEST_F(ReceiptWindow, ACustomerTypedAtOnceAfterTabStaysWhereItWasTyped)
{
    CashBankVoucherForm* w = open(WindowNames::CashReceipts);
    w->BankCode->setFocus(Qt::TabFocusReason);
    // Asks for the focused widget again at every key, so keys go wherever the focus really is.
    // Sending them to a fixed box would hide a focus that had been moved away.
    const auto typeAtFocus = [](const QString& keys) {
        for (const QChar c : keys) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    };
    typeAtFocus(QStringLiteral("10001001"));
    // The case depends on a list being open when Tab is pressed; without one there would be no
    // pending hide to disturb the next box.
    ASSERT_TRUE(w->BankBox->list()->isVisible());
    // The first Tab goes from the code to the account's name, the second on to the customer's
    // code.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    typeAtFocus(QString::number(Abc));
    // The lists' hide timers run once the keys are in.
    for (CodeLookupBox* box : w->findChildren<CodeLookupBox*>()) ui::fireNow(*box->hideTimer());
    ui::settle();
    EXPECT_EQ(ui::focusedName(), QStringLiteral("PartyCode"));
    EXPECT_EQ(w->PartyCode->text(), QString::number(Abc));
    EXPECT_EQ(w->PartyAcc->text(), QStringLiteral("ABC Traders"));
    EXPECT_EQ(w->BankAcc->text(), QStringLiteral("Cash in Hand"));
    EXPECT_FALSE(w->BankBox->list()->isVisible());

    // The cash account typed again, Tab, and Received From clicked at once:
    // the click lands on that box, not on the cash account's list, which
    // closed as the focus left its box.
    w->BankCode->setFocus(Qt::MouseFocusReason);
    w->BankCode->selectAll();
    typeAtFocus(QStringLiteral("10001001"));
    ASSERT_TRUE(w->BankBox->list()->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(w->BankBox->list()->isVisible());
    // childAt gives the topmost visible child at a point, so a list still lying over the customer
    // box would be returned in its place. The box's centre is first mapped into the window's
    // coordinates, which childAt expects.
    EXPECT_EQ(w->childAt(w->PartyCode->mapTo(w, w->PartyCode->rect().center())), w->PartyCode);
}

TEST_F(ReceiptWindow, TheAccountListsOfferTheirTypesAndNarrowWithAnyCharacter)
{
    build::account(db(), 12001012, QStringLiteral("O'Brien Stores"));
    build::account(db(), 11001002, QStringLiteral("Union Bank"));
    // The new accounts went straight to the tables; the cached account list has to be reloaded
    // before the windows can offer them.
    s.ctx.reloadAccList();
    CashBankVoucherForm* bank = open();
    bank->BankCode->setFocus();
    QTest::keyClicks(bank->BankCode, QStringLiteral("Bank"));
    // The text is matched inside the name, not only at the start of the code or name: "Bank" finds
    // both City Bank and Union Bank.
    EXPECT_EQ(ui::texts(bank, QStringLiteral("BankCodeList")),
              (QStringList{QStringLiteral("11001001  City Bank"), QStringLiteral("11001002  Union Bank")}));
    bank->PartyCode->setFocus();
    // An apostrophe is searched for like any other character and must neither empty the list nor
    // raise a message.
    QTest::keyClicks(bank->PartyCode, QStringLiteral("O'B"));
    EXPECT_EQ(ui::texts(bank, QStringLiteral("PartyCodeList")), QStringList{QStringLiteral("12001012  O'Brien Stores")});
    s.messages.expectNone();

    CashBankVoucherForm* cash = open(WindowNames::CashReceipts);
    cash->BankCode->setFocus();
    QTest::keyClicks(cash->BankCode, QStringLiteral("1"));
    // Bank and customer codes contain a 1 as well, so a single row shows that the list is limited
    // to cash accounts before the typed text narrows it.
    EXPECT_EQ(ui::texts(cash, QStringLiteral("BankCodeList")), QStringList{QStringLiteral("10001001  Cash in Hand")});
    // Typed, a cash account is taken; a bank account is not one the cash
    // box takes, whatever the cache holds.
    chooseAccount(cash->BankCode, AccCashInHand);
    EXPECT_EQ(cash->BankAcc->text(), QStringLiteral("Cash in Hand"));
    chooseAccount(cash->BankCode, CityBank);
    // An account of the wrong type is treated like an unknown code: both the code and the name are
    // emptied.
    EXPECT_EQ(cash->BankCode->text(), QString());
    EXPECT_EQ(cash->BankAcc->text(), QString());
}

TEST_F(ReceiptWindow, PettyLinesTakeAccountsOfTheChartAndTheirAmounts)
{
    CashBankVoucherForm* w = open(WindowNames::CashReceipts);
    ui::tick(w, QStringLiteral("RecOpt1"));
    PettyLineGrid* g = w->Grid;

    // A description or an amount before the account gives its message.
    g->setFocus();
    // The current cell is set directly, since the test needs F2 pressed on a line that has no
    // account yet.
    g->setCurrentIndex(g->model()->index(0, PettyLineModel::ColAmount));
    ui::key(g, Qt::Key_F2);
    s.messages.expectInformation(QStringLiteral("Select account before entering amount."), QStringLiteral("Select Account"));
    g->setCurrentIndex(g->model()->index(0, PettyLineModel::ColDesc));
    ui::key(g, Qt::Key_F2);
    s.messages.expectInformation(QStringLiteral("Select account before entering description."),
                                 QStringLiteral("Select Account"));

    // A code with leading zeros is the account itself; letters that name
    // no account stay in edit (the first Esc closes the list over them, the
    // next ends the edit).
    ui::typeCell(g, 0, PettyLineModel::ColAccCode, QStringLiteral("010001001"));
    EXPECT_EQ(ui::cell(g, 0, PettyLineModel::ColAccCode), QStringLiteral("10001001"));
    EXPECT_EQ(ui::cell(g, 0, PettyLineModel::ColAccName), QStringLiteral("Cash in Hand"));
    ui::typeCell(g, 1, PettyLineModel::ColAccCode, QStringLiteral("qqq"));
    // With the edit closed the focus would be back on the grid; a focused QLineEdit is the cell's
    // editor.
    EXPECT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr); // still in edit
    ui::key(QApplication::focusWidget(), Qt::Key_Escape);
    ui::key(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(ui::cell(g, 1, PettyLineModel::ColAccCode), QString());

    ui::typeCell(g, 0, PettyLineModel::ColAmount, QStringLiteral("-5"));
    // A negative amount stands in brackets in its cell but with a minus sign in the total box.
    EXPECT_EQ(ui::cell(g, 0, PettyLineModel::ColAmount), QStringLiteral("(5.00)"));
    EXPECT_EQ(w->TAmt->text(), QStringLiteral("-5.00"));
    // Enter took the amount and moved to the next line's code.
    EXPECT_EQ(g->currentIndex(), g->model()->index(1, PettyLineModel::ColAccCode));

    ui::typeCell(g, 2, PettyLineModel::ColAccCode, QString::number(Rent));
    ui::typeCell(g, 2, PettyLineModel::ColAmount, QStringLiteral("12345.5"));
    EXPECT_EQ(w->TAmt->text(), QStringLiteral("12340.50"));

    // Delete of a selected row takes its amount out of the total.
    g->selectRow(0);
    ui::key(g, Qt::Key_Delete);
    EXPECT_EQ(ui::cell(g, 0, PettyLineModel::ColAccName), QString());
    // The lines below move up by one, so the rent typed on row 2 is now on row 1. With the -5.00
    // gone the total is 12345.50, and the grid is still 100 lines long.
    EXPECT_EQ(ui::cell(g, 1, PettyLineModel::ColAccName), QStringLiteral("Office Rent"));
    EXPECT_EQ(w->TAmt->text(), QStringLiteral("12345.50"));
    EXPECT_EQ(g->lines()->lines().size(), 100);

    // Part of a name takes the account the list highlights.
    ui::typeCell(g, 5, PettyLineModel::ColAccCode, QStringLiteral("rent"));
    EXPECT_EQ(ui::cell(g, 5, PettyLineModel::ColAccCode), QString::number(Rent));
    EXPECT_EQ(ui::cell(g, 5, PettyLineModel::ColAccName), QStringLiteral("Office Rent"));
    s.messages.expectNone();
}

TEST_F(ReceiptWindow, ThePettyAccountListDropsBelowTheFirstFiveRowsAndOpensAboveFromTheSixth)
{
    CashBankVoucherForm* w = open();
    ui::tick(w, QStringLiteral("RecOpt1"));
    PettyLineGrid* g = w->Grid;
    FloatingCodeList* list = g->accountList();
    // Opens the code editor on a row and returns how far the list's top lies from the row's top:
    // above zero the list dropped below the row, under zero it opened above. The position is read
    // before Escape closes the list.
    const auto openAt = [&](int row) {
        g->setFocus();
        g->setCurrentIndex(g->model()->index(row, PettyLineModel::ColAccCode));
        ui::key(g, Qt::Key_F2);
        EXPECT_TRUE(list->isVisible());
        // The row's position is relative to the grid's viewport, so it is mapped into the window
        // to be comparable with the list's geometry.
        const QPoint rowTop = g->viewport()->mapTo(w, QPoint(0, g->rowViewportPosition(row)));
        const int y = list->geometry().top();
        ui::key(QApplication::focusWidget(), Qt::Key_Escape);
        return y - rowTop.y();
    };
    // Rows count from 0: row 4 is the fifth, the last to drop its list below, and row 5 the sixth.
    EXPECT_GT(openAt(4), 0);
    EXPECT_LT(openAt(5), 0);

    // Typing narrows the list; Down moves into it and Enter takes the account.
    g->setCurrentIndex(g->model()->index(0, PettyLineModel::ColAccCode));
    ui::key(g, Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("rent"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("AccCodeList")), QStringList{QStringLiteral("60001010  Office Rent")});
    ui::key(QApplication::focusWidget(), Qt::Key_Down);
    // Down hands the focus to the list itself, which is why Enter is sent to the list; taking the
    // account gives the focus back to the grid.
    EXPECT_EQ(QApplication::focusWidget(), list);
    ui::key(list, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), g);
    EXPECT_EQ(ui::cell(g, 0, PettyLineModel::ColAccCode), QString::number(Rent));
    EXPECT_EQ(ui::cell(g, 0, PettyLineModel::ColAccName), QStringLiteral("Office Rent"));
    EXPECT_FALSE(list->isVisible());
    // The line keeps the account's own key, which the save checks.
    const QList<MasterReferences::Chosen> chosen = g->lines()->chosenAccounts();
    // Blank lines are not reported, so one entry comes back from the 100 lines. It is asserted
    // because the checks below index it.
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0].key, count(QStringLiteral("SELECT AccKey FROM AccLevel3 WHERE AccCode = %1").arg(Rent)));
    // Keeps the comparison above from passing merely because both sides are 0.
    EXPECT_NE(chosen[0].key, 0);
    // Lines are numbered from 1 here, where grid rows count from 0.
    EXPECT_EQ(chosen[0].line, 1);
}

TEST_F(ReceiptWindow, NewAccountOpensTheChartOfAccountsModally)
{
    // A bare widget takes the chart's place: the test is about how the window is opened, not what
    // it holds. It has to be registered before the button is clicked.
    s.host->registerWindow(WindowNames::ModifyAccounts, [](LoginContext&, QWidget*) {
        auto* w = new QWidget;
        w->setObjectName(WindowNames::ModifyAccounts);
        return w;
    });
    CashBankVoucherForm* w = open();
    ui::click(w, QStringLiteral("CA"));
    EXPECT_EQ(s.modalOpened, QStringList{WindowNames::ModifyAccounts});
}

TEST_F(ReceiptOperator, TheCashAndBankBalanceShowsOnlyWithItsRight)
{
    // Refused before the window opens. Lacking this right hides the balance and its label quietly,
    // without a message, and the customer's balance stays on show.
    s.refuse(RightCashBankBalances);
    CashBankVoucherForm* w = open();
    EXPECT_FALSE(w->CBBalance->isVisible());
    EXPECT_FALSE(w->BalLbl1->isVisible());
    EXPECT_TRUE(w->PartyBal->isVisible());
    s.messages.expectNone();
    // It is filled all the same.
    chooseAccount(w->BankCode, CityBank);
    // Only the visibility depends on the right; choosing an account still runs the look-up and
    // fills the hidden box.
    EXPECT_EQ(w->CBBalance->text(), QStringLiteral("0.00"));

    // New Account needs the chart's right.
    s.refuse(RightChartOfAccounts);
    ui::click(w, QStringLiteral("CA"));
    s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(RightChartOfAccounts),
                                 NotAllowed);
    EXPECT_TRUE(s.modalOpened.isEmpty());
}

TEST_F(ReceiptWindow, TheAdministratorSeesTheBalanceAndClosingRefreshesTheDashboard)
{
    CashBankVoucherForm* w = open(WindowNames::CashReceipts);
    EXPECT_TRUE(w->CBBalance->isVisible());
    EXPECT_TRUE(w->BalLbl1->isVisible());
    w->close();
    ui::settle();
    // The refresh is recognised by its timer running once the window has closed, not by any
    // figures on the dashboard.
    EXPECT_TRUE(s.ctx.TodayTimer.isActive());
}
