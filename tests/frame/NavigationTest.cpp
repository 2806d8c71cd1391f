/*
 * Checks the dashboard window from loading to closing: its figures, date buttons, shortcuts, item
 * search, notes and help questions. The first fixture runs it in a TestSession where the windows
 * it opens are blank widgets; a test calls session() first, adds its data, then calls open(). The
 * context's TodayTimer ties the parts together: loading the dashboard arms it, its work fills the
 * figures, and it brings a closed dashboard back. Most tests therefore stop it and call
 * onTodayTimer() or RefreshDashboard() themselves. The second fixture puts the dashboard into a
 * real MainWindow to check visibility, position, stacking and keyboard focus.
 */
#include "app/Registrations.h"
#include "common/documents/DocumentEntryForm.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Dates.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "frame/DashboardLink.h"
#include "frame/HelpForm.h"
#include "frame/LoginService.h"
#include "frame/Navigation.h"
#include "frame/MainWindow.h"
#include "support/Builders.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>

namespace {

// The windows the dashboard opens, built elsewhere: stand-ins that only
// record that they were brought up.
const QStringList OtherWindows = {
    QStringLiteral("PurchaseBillsSimple"), QStringLiteral("SaleInvoicesPOS"),  QStringLiteral("CashPayments"),
    QStringLiteral("GatePassesOut"),       QStringLiteral("GatePassesIn"),     QStringLiteral("DeliveryChallans"),
    QStringLiteral("CashReceipts"),        QStringLiteral("BankPayments"),     QStringLiteral("BankReceipts"),
    QStringLiteral("SaleInvoicesSimple"),  QStringLiteral("PurchaseReport"),   QStringLiteral("VendorBalances"),
    QStringLiteral("SaleReport"),          QStringLiteral("CustomerBalances"), QStringLiteral("InventoryLedgers"),
    QStringLiteral("InventoryBalances"),   QStringLiteral("AccLedgers"),       QStringLiteral("AccBalances"),
    QStringLiteral("InvBelowReorder"),     QStringLiteral("frmAccLedgers"),    QStringLiteral("ModifyInventory"),
    QStringLiteral("SearchItem"),
};

// A NULL or missing value comes back as an empty string, and Qt's == treats null and empty strings
// as equal, so a comparison with QString() means "nothing stored" in either form.
QString scalarText(const QSqlDatabase& db, const QString& sql) { return Sql(db, sql).scalar().toString(); }

class NavigationTest : public ::testing::Test {
protected:
    // Null until session() is called, because each test picks its own user.
    std::unique_ptr<TestSession> s;

    // The null check covers a test that ends before session(). Windows are closed while the
    // session that hosts them still exists, and events left over from the closing are handled
    // last.
    void TearDown() override
    {
        if (s) s->closeAllWindows();
        s.reset();
        ui::settle();
    }

    // Has to run before open(), sale() or any use of s. Calling it again replaces the session, and
    // window pointers taken from the earlier one must not be used after that.
    TestSession& session(int user = 1)
    {
        s = std::make_unique<TestSession>(user);
        registerAllWindows(*s->host);
        // A blank widget is enough, since the tests look these windows up by name and never at
        // their contents. The factory ignores the context and the parent it is given.
        for (const QString& name : OtherWindows)
            s->host->registerWindow(name, [](LoginContext&, QWidget*) { return new QWidget; });
        return *s;
    }

    // Opens the dashboard as the main window does and drops the refresh its
    // load asked for, so that no refresh runs unless a test asks for one.
    Navigation* open()
    {
        // The cast gives null when the host opened nothing or another kind of window. ASSERT_NE
        // cannot be used in a function that returns a value, so a null is reported here and still
        // returned.
        auto* nav = qobject_cast<Navigation*>(s->host->open(Navigation::Name, OpenMode::Child));
        EXPECT_NE(nav, nullptr);
        // Checked before the timer is stopped, so each call of open() also proves that loading the
        // dashboard asked for its figures.
        EXPECT_TRUE(s->ctx.TodayTimer.isActive());
        s->ctx.TodayTimer.stop();
        return nav;
    }

    // Finds the label by its object name, so renaming a label in the window breaks the tests that
    // read it.
    QString text(Navigation* nav, const QString& label) { return ui::child<QLabel>(nav, label)->text(); }

    // Writes a document with a total but no postings straight into the database. An open dashboard
    // does not notice it; the figures change at the next refresh. Returns go through here as well,
    // with a positive amount and their own type.
    void sale(int type, const QDate& date, qint64 amount, bool cancelled = false)
    {
        build::Document d;
        d.type = type;
        d.date = date;
        d.cancelled = cancelled;
        d.total = Amount::fromUnits(amount);
        build::document(s->db(), d);
    }
};

} // namespace

TEST_F(NavigationTest, LoadShowsUserCompanyAndTodayAndLeavesTheFiguresToTheTimer)
{
    session();
    // The name is set in the table and in the context, so the check of cotxt holds whichever of
    // the two the window reads.
    Sql::run(s->db(), QStringLiteral("UPDATE businessinfo SET name = 'Acme Traders'"));
    s->ctx.BizName = QStringLiteral("Acme Traders");
    const QDate today = QDate::currentDate();
    sale(TranSaleInvoice, today, 1000);
    sale(TranSaleInvoice, today, 200);
    sale(TranSaleReturn, today, 300);
    sale(TranSaleInvoice, today, 500, true);
    // Taken before open(), so the final check of loads + 1 means that opening the window and
    // running the timer's work reload the list once between them, not twice.
    const int loads = s->ctx.InvListRst.loadCount();

    Navigation* nav = open();
    EXPECT_EQ(nav->windowTitle(), QStringLiteral("Welcome ") + s->ctx.UName);
    EXPECT_EQ(text(nav, QStringLiteral("cotxt")), QStringLiteral("Acme Traders"));
    EXPECT_EQ(text(nav, QStringLiteral("DtLbl")), Dates::headingFormat(today));
    EXPECT_EQ(nav->PositionDt->date(), today);
    // Sales for today are already stored, so NIL here shows that loading computed nothing. A
    // computed day without sales reads NIL too, which is why this test needs sales in the
    // database.
    EXPECT_EQ(text(nav, QStringLiteral("SLbl")), QStringLiteral("NIL"));
    EXPECT_EQ(text(nav, QStringLiteral("BelowLbl")), QStringLiteral("0"));

    // The timer's work fills the figures and reloads the item list.
    s->ctx.onTodayTimer();
    // 1000 + 200 from the two invoices, less the return of 300, gives 900. The cancelled invoice
    // of 500 is left out; counting it would give 1400.
    EXPECT_EQ(text(nav, QStringLiteral("SLbl")), s->ctx.CurrencySymbol + QStringLiteral(" 900"));
    // The word Items tells a counted zero from the bare 0 the label shows before the first
    // refresh.
    EXPECT_EQ(text(nav, QStringLiteral("BelowLbl")), QStringLiteral("0 Items"));
    EXPECT_EQ(s->ctx.InvListRst.loadCount(), loads + 1);
}

TEST_F(NavigationTest, ARefusedBlockShowsNotAvailableWhileTheOthersShowTheirFigures)
{
    session(3);
    // Refused before the window is opened, so both the load and the refresh run without the right.
    s->refuse(RightCashBankBalances);
    build::account(s->db(), 12001002, QStringLiteral("Customer"));
    build::Document d;
    d.type = TranCashReceipt;
    // The two postings balance: 75 on one side for cash in hand, 75 on the other for the customer
    // account created above.
    d.postings = {{AccCashInHand, Amount::fromUnits(75), std::nullopt}, {12001002, std::nullopt, Amount::fromUnits(75)}};
    build::document(s->db(), d);

    Navigation* nav = open();
    nav->RefreshDashboard();
    // The refused figures read N.A. rather than NIL, so a user can tell "not allowed" from
    // "nothing there".
    for (const char* label : {"C1Lbl", "C2Lbl", "C3Lbl", "C4Lbl"})
        EXPECT_EQ(text(nav, QString::fromLatin1(label)), QStringLiteral("N.A.")) << label;
    // The receipt shows up here as 75 in brackets, so the refresh did read it. The N.A. labels
    // above come from the refused right and not from missing data.
    EXPECT_EQ(text(nav, QStringLiteral("D3Lbl")), s->ctx.CurrencySymbol + QStringLiteral(" (75)"));
    EXPECT_EQ(text(nav, QStringLiteral("SLbl")), QStringLiteral("NIL"));
    // A refused block is no reason for a message box; the labels alone tell the user.
    s->messages.expectNone();
}

TEST_F(NavigationTest, DateButtonsStepTheDashboardDateAndRefreshButTodayStays)
{
    session();
    const QDate today = QDate::currentDate();
    // Yesterday has 40, tomorrow 60 and today nothing, so each step of the date must give a
    // different figure and a skipped refresh would show.
    sale(TranSaleInvoice, today.addDays(-1), 40);
    sale(TranSaleInvoice, today.addDays(1), 60);
    Navigation* nav = open();

    ui::click(nav, QStringLiteral("PrevBttn"));
    EXPECT_EQ(nav->PositionDt->date(), today.addDays(-1));
    // The picker and the date the figures are computed for are checked separately, because a
    // button has to move both.
    EXPECT_EQ(nav->dashboardDate(), today.addDays(-1));
    EXPECT_EQ(text(nav, QStringLiteral("SLbl")), s->ctx.CurrencySymbol + QStringLiteral(" 40"));

    ui::click(nav, QStringLiteral("NextBttn"));
    // The first click comes back from yesterday to today, the second goes on to tomorrow, where
    // the sale of 60 is.
    ui::click(nav, QStringLiteral("NextBttn"));
    EXPECT_EQ(nav->dashboardDate(), today.addDays(1));
    EXPECT_EQ(text(nav, QStringLiteral("SLbl")), s->ctx.CurrencySymbol + QStringLiteral(" 60"));
    // The heading names the real current day and does not follow the date chosen for the figures.
    EXPECT_EQ(text(nav, QStringLiteral("DtLbl")), Dates::headingFormat(today));

    // Choosing a date in the picker does the same.
    nav->PositionDt->setFocus();
    // Today has no sale, so NIL replaces the 60 of the previous step. That proves the change of
    // date alone causes a refresh, without a button.
    nav->PositionDt->setDate(today);
    EXPECT_EQ(text(nav, QStringLiteral("SLbl")), QStringLiteral("NIL"));
}

// Each row is clicked twice on the same open dashboard, first with its right refused and then with
// it granted.
TEST_F(NavigationTest, EveryShortcutOpensItsWindowOnlyAfterItsRight)
{
    // One row per shortcut: the object name of the control, the right that guards it and the name
    // under which the host knows the window it opens.
    struct Case {
        const char* control;
        int right;
        const char* window;
        OpenMode mode;
    };
    const Case cases[] = {
        {"RecordNew0", RightPurchases, "PurchaseBillsSimple", OpenMode::Child},
        {"RecordNew1", RightPOSInvoices, "SaleInvoicesPOS", OpenMode::Child},
        {"RecordNew2", RightCashPayments, "CashPayments", OpenMode::Child},
        {"RecordNew3", RightOutwardGatePasses, "GatePassesOut", OpenMode::Child},
        {"RecordNew4", RightInwardGatePasses, "GatePassesIn", OpenMode::Child},
        {"RecordNew5", RightDeliveryChallans, "DeliveryChallans", OpenMode::Child},
        {"RecordNew7", RightCashReceipts, "CashReceipts", OpenMode::Child},
        {"RecordNew8", RightBankPayments, "BankPayments", OpenMode::Child},
        {"RecordNew9", RightBankReceipts, "BankReceipts", OpenMode::Child},
        {"RecordNew10", RightSaleInvoices, "SaleInvoicesSimple", OpenMode::Child},
        {"ViewRep0", RightPurchaseSummaries, "PurchaseReport", OpenMode::Child},
        {"ViewRep2", RightVendorBalances, "VendorBalances", OpenMode::Child},
        {"ViewRep3", RightSaleSummaries, "SaleReport", OpenMode::Child},
        {"ViewRep5", RightCustomerBalances, "CustomerBalances", OpenMode::Child},
        {"ViewRep6", RightInventoryLedgers, "InventoryLedgers", OpenMode::Child},
        {"ViewRep7", RightInventoryBalances, "InventoryBalances", OpenMode::Child},
        {"ViewRep8", RightAccountLedgers, "AccLedgers", OpenMode::Child},
        {"ViewRep10", RightTrialBalance, "AccBalances", OpenMode::Child},
        {"ReorderBttn", RightBelowReorder, "InvBelowReorder", OpenMode::Child},
        {"Command1", RightAccountLedgers, "frmAccLedgers", OpenMode::Modeless},
    };
    session(4);
    Navigation* nav = open();
    // The numbering has gaps: there is no RecordNew6 and no ViewRep1, 4 or 9. The sizes count the
    // controls that exist, ten and eight, and match the rows above. A shortcut added to either
    // group makes this fail until the numbers, and with them the table, are looked at again.
    EXPECT_EQ(nav->RecordNew.size(), 10);
    EXPECT_EQ(nav->ViewRep.size(), 8);

    for (const Case& c : cases) {
        const QString control = QString::fromLatin1(c.control);
        const QString window = QString::fromLatin1(c.window);
        s->refuse(c.right);
        ui::clickOn(nav, control);
        // The message is built from the right's default name, so a shortcut that checks the wrong
        // right fails here even though it refuses.
        s->messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(c.right),
                                      QStringLiteral("Not Allowed"));
        EXPECT_EQ(s->host->find(window), nullptr) << c.control;

        // The dashboard is not reopened in between, so the second click succeeds only if the right
        // is looked up at the click and not remembered from loading.
        s->allow(c.right);
        ui::clickOn(nav, control);
        QWidget* w = s->host->find(window);
        ASSERT_NE(w, nullptr) << c.control;
        // A modeless window is a window of its own; a child window is not
        // shown modally either.
        EXPECT_FALSE(s->modalOpened.contains(window)) << c.control;
        // Closed and settled before the next row, so that each row starts with the dashboard
        // alone.
        w->close();
        ui::settle();
    }
    // Covers the granted clicks, none of which may raise a message.
    s->messages.expectNone();
}

TEST_F(NavigationTest, EnterInTheSearchBoxOpensTheItemSearchOverTheItemsWindow)
{
    session(2);
    Navigation* nav = open();
    QLineEdit* box = nav->SearchBox;

    // Nothing happens while the box is empty.
    box->setFocus();
    ui::key(box, Qt::Key_Return);
    // Looks at the names opened so far rather than at open windows, so a search that opened and
    // closed again at once would be caught too.
    EXPECT_TRUE(s->host->openedNames().filter(QStringLiteral("Search")).isEmpty());

    // The search positions the items window, which needs its right.
    s->refuse(RightChartOfInventory);
    ui::keys(box, QStringLiteral("bolt"));
    ui::key(box, Qt::Key_Return);
    s->messages.expectInformation(QStringLiteral("You do not have access to ")
                                      + defaultRightName(RightChartOfInventory),
                                  QStringLiteral("Not Allowed"));
    // The refusal stops the whole action: the items window is not opened, and no search is left
    // without the window it positions.
    EXPECT_EQ(s->host->find(QStringLiteral("ModifyInventory")), nullptr);

    s->allow(RightChartOfInventory);
    // The box still holds "bolt" from the refused try, so nothing is typed again. The keypad Enter
    // is used here and Return above, which covers both keys.
    ui::key(box, Qt::Key_Enter);
    EXPECT_EQ(s->ctx.ItemSearchText, QStringLiteral("bolt"));
    EXPECT_NE(s->host->find(QStringLiteral("ModifyInventory")), nullptr);
    EXPECT_EQ(s->modalOpened, QStringList{QStringLiteral("SearchItem")});
    // The items window must come directly before the search, for example at 1 and 2 in the list.
    // Had neither opened, both lookups would give -1 and the check would compare -1 with -2 and
    // fail.
    EXPECT_EQ(s->host->openedNames().indexOf(QStringLiteral("ModifyInventory")),
              s->host->openedNames().indexOf(QStringLiteral("SearchItem")) - 1);
}

TEST_F(NavigationTest, NotesAreStoredBySaveRestoredByCancelAndDroppedOnClose)
{
    session(3);
    // Reads the notes from the table itself, so the checks below do not rely on what the window
    // says it saved.
    const QString stored = QStringLiteral("SELECT Notes FROM Users WHERE UserID = 3");
    Navigation* nav = open();
    EXPECT_EQ(nav->NotesTxt->toPlainText(), QString());

    nav->NotesTxt->setFocus();
    ui::keys(nav->NotesTxt, QStringLiteral("Call the bank"));
    ui::click(nav, QStringLiteral("SaveBttn"));
    EXPECT_EQ(scalarText(s->db(), stored), QStringLiteral("Call the bank"));
    // Another user's notes are left alone.
    EXPECT_EQ(scalarText(s->db(), QStringLiteral("SELECT Notes FROM Users WHERE UserID = 1")), QString());

    nav->NotesTxt->setFocus();
    ui::keys(nav->NotesTxt, QStringLiteral(" twice"));
    // The box reads "Call the bank twice" at this point; Cancel goes back to the text last saved,
    // not to an empty box.
    ui::click(nav, QStringLiteral("CancelBttn"));
    EXPECT_EQ(nav->NotesTxt->toPlainText(), QStringLiteral("Call the bank"));

    ui::keys(nav->NotesTxt, QStringLiteral(" draft"));
    // A QPointer turns null when its object is deleted. It proves that closing destroys the window
    // instead of hiding it, so the next open() really loads the notes again.
    QPointer<Navigation> closed(nav);
    nav->close();
    ui::settle();
    EXPECT_TRUE(closed.isNull());
    // The unsaved " draft" was neither stored nor asked about; closing keeps the last saved text.
    EXPECT_EQ(scalarText(s->db(), stored), QStringLiteral("Call the bank"));

    // The next load (as at the next login) shows the stored notes.
    nav = open();
    EXPECT_EQ(nav->NotesTxt->toPlainText(), QStringLiteral("Call the bank"));
}

TEST_F(NavigationTest, AFailingNotesSaveSaysSoAndKeepsTheText)
{
    session();
    Navigation* nav = open();
    // Makes every update of Users fail with a known text. The trigger is created after open(), so
    // that only the save meets it, and being temporary it exists for this database connection
    // alone.
    Sql::run(s->db(), QStringLiteral("CREATE TEMP TRIGGER NotesLocked BEFORE UPDATE ON Users "
                                     "BEGIN SELECT RAISE(ABORT, 'notes are locked'); END"));
    nav->NotesTxt->setFocus();
    ui::keys(nav->NotesTxt, QStringLiteral("Remember"));
    ui::click(nav, QStringLiteral("SaveBttn"));

    const auto box = s->messages.take();
    EXPECT_EQ(box.kind, ScriptedMessages::Kind::Failure);
    // The database's own reason has to reach the user, not just a general statement that saving
    // failed.
    EXPECT_TRUE(box.text.contains(QStringLiteral("notes are locked"))) << box.text.toStdString();
    // The typed text survives the failure, so the user can try again without writing it anew.
    EXPECT_EQ(nav->NotesTxt->toPlainText(), QStringLiteral("Remember"));
    EXPECT_EQ(scalarText(s->db(), QStringLiteral("SELECT Notes FROM Users WHERE UserID = 1")), QString());
}

TEST_F(NavigationTest, AFailingRefreshShowsTheFailureAndMarksTheFiguresUnavailable)
{
    session();
    sale(TranSaleInvoice, QDate::currentDate(), 250);
    Navigation* nav = open();
    nav->RefreshDashboard();
    EXPECT_EQ(text(nav, QStringLiteral("SLbl")), s->ctx.CurrencySymbol + QStringLiteral(" 250"));

    // Takes away a table the refresh reads, so the refresh fails at a query. The rename can be
    // undone, which the last part of the test needs.
    Sql::run(s->db(), QStringLiteral("ALTER TABLE ItemYearStock RENAME TO ItemYearStockAway"));
    nav->RefreshDashboard();
    const auto box = s->messages.take();
    EXPECT_EQ(box.kind, ScriptedMessages::Kind::Failure);
    // One missing table makes labels in different blocks unavailable. SLbl showed 250 a moment
    // ago, so this also proves that a failed refresh leaves no older figure standing.
    for (const char* label : {"SLbl", "C1Lbl", "D4Lbl", "V2Lbl", "BelowLbl"})
        EXPECT_EQ(text(nav, QString::fromLatin1(label)), QStringLiteral("N.A.")) << label;

    // The next refresh starts afresh.
    Sql::run(s->db(), QStringLiteral("ALTER TABLE ItemYearStockAway RENAME TO ItemYearStock"));
    // With the table back, the same window shows its figures again, so a failure leaves nothing
    // behind that blocks later refreshes.
    nav->RefreshDashboard();
    EXPECT_EQ(text(nav, QStringLiteral("SLbl")), s->ctx.CurrencySymbol + QStringLiteral(" 250"));
    EXPECT_EQ(text(nav, QStringLiteral("BelowLbl")), QStringLiteral("0 Items"));
}

TEST_F(NavigationTest, EachTroubleshootingQuestionOpensItsOwnHelpEntry)
{
    session(2);
    Navigation* nav = open();
    ASSERT_EQ(nav->Trouble.size(), 6);
    // Questions count from 0 and help entries from 1, so Trouble3 opens entry 4. The mixed order
    // catches a HelpID left over from the previous question or one that is merely counted up.
    for (int i : {3, 0, 5, 1, 4, 2}) {
        const QString control = QStringLiteral("Trouble%1").arg(i);
        const HelpForm::Entry entry = HelpForm::readEntry(s->db(), i + 1);
        // The question is the heading of the entry it opens.
        EXPECT_EQ(ui::child<QLabel>(nav, control)->text(), entry.heading) << i;

        // Emptied for each question, so that the comparison below means exactly one modal window
        // was opened by this click.
        s->modalOpened.clear();
        ui::clickOn(nav, control);
        EXPECT_EQ(s->ctx.HelpID, i + 1);
        EXPECT_EQ(s->modalOpened, QStringList{QStringLiteral("HelpForm")});
        auto* help = qobject_cast<HelpForm*>(s->host->find(QStringLiteral("HelpForm")));
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->windowTitle(), QStringLiteral("Troubleshooting"));
        EXPECT_EQ(help->HeadingLbl->text(), entry.heading);
        EXPECT_EQ(help->IDTxt->text(), QString::number(i + 1));
        // The answer is shown as formatted text, not as its markup.
        const QString answer = help->RichTextBox1->toPlainText();
        EXPECT_FALSE(answer.isEmpty());
        // A tag still visible in the plain text would mean the stored markup was shown as it is
        // instead of being rendered.
        EXPECT_FALSE(answer.contains(u'<')) << answer.toStdString();
        // Closed before the next question, so that find() cannot return the window of the previous
        // one.
        help->close();
        ui::settle();
    }
}

TEST_F(NavigationTest, AHelpEntryThatDoesNotExistShowsAnEmptyWindow)
{
    session();
    // A text without tags, holding a character that is special in markup: it has to appear with
    // its ampersand unchanged.
    Sql::run(s->db(), QStringLiteral("UPDATE helpindex SET Matter = 'Plain words & more' WHERE ID = 2"));
    // The window takes no argument; HelpID in the context tells it which entry to show and has to
    // be set before opening.
    s->ctx.HelpID = 2;
    auto* plain = qobject_cast<HelpForm*>(s->host->open(QStringLiteral("HelpForm"), OpenMode::Modal));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->RichTextBox1->toPlainText(), QStringLiteral("Plain words & more"));
    plain->close();
    ui::settle();

    // No entry has this ID, so heading and text stay empty and no message is raised.
    s->ctx.HelpID = 9;
    auto* help = qobject_cast<HelpForm*>(s->host->open(QStringLiteral("HelpForm"), OpenMode::Modal));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->HeadingLbl->text(), QString());
    EXPECT_EQ(help->RichTextBox1->toPlainText(), QString());
    s->messages.expectNone();
}

TEST_F(NavigationTest, ARefreshRequestKeepsTheChosenDateOrReopensAClosedDashboardOnToday)
{
    session();
    Navigation* nav = open();
    // Three days back, so the chosen date cannot be mistaken for today in any of the checks below.
    const QDate chosen = QDate::currentDate().addDays(-3);
    nav->PositionDt->setDate(chosen);

    // While open: the figures are recomputed for the date the user chose.
    s->ctx.onTodayTimer();
    // The same window object is still registered, so the timer's work refreshed it rather than
    // opening a second one.
    EXPECT_EQ(s->host->find(Navigation::Name), nav);
    EXPECT_EQ(nav->dashboardDate(), chosen);

    // Closing the dashboard drops a refresh it had asked for.
    s->ctx.TodayTimer.start();
    nav->close();
    ui::settle();
    EXPECT_FALSE(s->ctx.TodayTimer.isActive());
    EXPECT_EQ(s->host->find(Navigation::Name), nullptr);

    // A window that closes later arms the timer: the dashboard comes back
    // on today's date, and asks for its figures in turn.
    s->ctx.TodayTimer.start();
    // Runs the work of the armed timer at once, so the test does not have to wait for it.
    s->runArmedTimers();
    auto* back = qobject_cast<Navigation*>(s->host->find(Navigation::Name));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isVisible());
    EXPECT_EQ(back->dashboardDate(), QDate::currentDate());
    // The date chosen before closing is gone: the picker and the figures both start from today.
    EXPECT_EQ(back->PositionDt->date(), QDate::currentDate());
    EXPECT_TRUE(s->ctx.TodayTimer.isActive());
    // The reopened dashboard armed the timer again; it is stopped so that no refresh runs while
    // the test is being taken down.
    s->ctx.TodayTimer.stop();
}

namespace {

class NavigationInMainWindowTest : public ::testing::Test {
protected:
    // The company and the messages are declared before the main window that uses them, so they are
    // destroyed after it.
    TempCompany company;
    ScriptedMessages messages;
    std::unique_ptr<MainWindow> main;

    void TearDown() override
    {
        main.reset();
        ui::settle();
    }

    // Builds a main window for the given user and returns its dashboard, or null if there is none.
    // A second call in the same test destroys the previous main window, so pointers from the
    // earlier login must no longer be used.
    Navigation* login(int user)
    {
        main = std::make_unique<MainWindow>(messages, company.folder());
        main->screenWidthTwips = [] { return 15360; };
        // Modal windows are simply shown, so opening one returns to the test instead of waiting
        // for the user to close it.
        main->host().setModalRunner([](QWidget* w) { w->show(); });
        registerAllWindows(main->host());
        // Windows are registered and the user is filled in before load(), because load() opens the
        // dashboard and decides by the user's rights whether to show it.
        LoginService::fillContext(main->context(), company.db(), user, QStringLiteral("User"), 1);
        main->load();
        main->show();
        ui::settle();
        return qobject_cast<Navigation*>(main->host().find(Navigation::Name));
    }
};

} // namespace

TEST_F(NavigationInMainWindowTest, LoadedForEveryUserButShownOnlyWithTheWelcomeRight)
{
    Sql::run(company.db(), QStringLiteral("INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (3, 'Op', '', '')"));
    Sql::run(company.db(), QStringLiteral("UPDATE userrights SET operator2 = 1 WHERE rightid = 2"));

    Navigation* hidden = login(3);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(main->context().ZELKWelcome);
    // isVisibleTo asks whether the window would be seen if the main window were shown, so the
    // false comes from the dashboard itself being hidden.
    EXPECT_FALSE(hidden->isVisibleTo(main.get()));
    // Hidden, it still asks for its figures.
    EXPECT_TRUE(main->context().TodayTimer.isActive());

    Navigation* shown = login(1);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    // Inside a QMdiArea a window's parent is its frame, so position and closing are checked on the
    // parent.
    auto* sub = qobject_cast<QMdiSubWindow*>(shown->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("Welcome User"));

    // Closed through its frame and asked for again, it comes back in the
    // main window's area, at its top-left corner.
    sub->move(40, 30);
    sub->close();
    ui::settle();
    EXPECT_FALSE(main->context().TodayTimer.isActive());
    ASSERT_EQ(main->host().find(Navigation::Name), nullptr);
    // The timer's work is called directly. The old frame was moved to (40, 30) before closing, so
    // finding the new one at (0, 0) means it was placed there and did not take over the last
    // position.
    main->context().onTodayTimer();
    auto* again = qobject_cast<Navigation*>(main->host().find(Navigation::Name));
    ASSERT_NE(again, nullptr);
    ASSERT_NE(qobject_cast<QMdiSubWindow*>(again->parentWidget()), nullptr);
    EXPECT_EQ(again->parentWidget()->pos(), QPoint(0, 0));
    EXPECT_TRUE(again->isVisible());
}

TEST_F(NavigationInMainWindowTest, ReopenedAfterADocumentWindowClosesItLeavesTheFrontAndTheKeyboardToTheWindowOpenedSince)
{
    Navigation* first = login(1);
    ASSERT_NE(first, nullptr);
    // Focus and key presses need an active window, so there is no point in going on without one.
    ASSERT_TRUE(ui::showActive(main.get()));
    qobject_cast<QMdiSubWindow*>(first->parentWidget())->close();
    ui::settle();

    // A sale invoice window closes (asking the welcome window back), and the
    // user opens a payment and starts typing into it before that happens.
    main->host().open(WindowNames::SaleInvoicesSimple, OpenMode::Child);
    ui::settle();
    main->host().close(WindowNames::SaleInvoicesSimple);
    ui::settle();
    // Closing the invoice window must have armed the timer, or nothing would bring the dashboard
    // back below.
    ASSERT_TRUE(main->context().TodayTimer.isActive());
    auto* payment = qobject_cast<DocumentEntryForm*>(main->host().open(WindowNames::CashPayments, OpenMode::Child));
    ASSERT_NE(payment, nullptr);
    ui::settle();
    payment->DocNo->setFocus(Qt::OtherFocusReason);
    // The proposed number is selected so that the typed 5 replaces it and the box holds just that
    // digit.
    payment->DocNo->selectAll();
    ui::keys(payment->DocNo, QStringLiteral("5"));
    // Here the real timer has to fire, since the test is about what its late arrival does to a
    // user who is typing.
    ASSERT_TRUE(ui::waitFor([&] { return main->host().find(Navigation::Name) != nullptr; }));
    ui::settle();

    auto* welcome = qobject_cast<Navigation*>(main->host().find(Navigation::Name));
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->isVisible());
    // Behind the payment, which keeps the front and the keyboard.
    QMdiArea* area = qobject_cast<QMdiSubWindow*>(payment->parentWidget())->mdiArea();
    EXPECT_EQ(area->activeSubWindow(), payment->parentWidget());
    // The stacking order runs from the bottom to the top, so the last window is the one in front.
    EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), payment->parentWidget());
    EXPECT_EQ(QApplication::focusWidget(), payment->DocNo);
    // What the user types goes on into the payment, Ctrl+S saves the payment.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    // The 7 is sent to whichever widget has the focus, so a stolen focus would put it into the
    // search box. The result 57 also shows that the text was not selected again, which would have
    // left only the 7.
    EXPECT_EQ(payment->DocNo->text(), QStringLiteral("57"));
    EXPECT_EQ(welcome->SearchBox->text(), QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    ui::settle();
    ASSERT_FALSE(messages.empty());
    // The payment is incomplete, so its refusal to save is the sign that the shortcut reached it.
    EXPECT_EQ(messages.take().title, QStringLiteral("Cannot Save"));
    messages.clear();

    // The payment closed, the welcome window is the one the user is in.
    main->host().close(WindowNames::CashPayments);
    ui::settle();
    EXPECT_EQ(area->activeSubWindow(), welcome->parentWidget());
    EXPECT_TRUE(welcome->isAncestorOf(QApplication::focusWidget()));
}
