/*
 * Exercises the chart-of-accounts window end to end: tests press its real widgets and then compare
 * the fields, the message boxes and the database rows. The chart has three levels whose codes
 * nest, so main type 100 holds sub-type 10001, which holds account 10001001. Refusals run as a
 * table of cases that must show a given message and leave the three tables unchanged. The other
 * tests follow adding, editing, cancelling, deleting, printing and finding, and the hand-over to
 * the party window. A test prepares extra rows before opening the window, unless it is playing a
 * second user who writes meanwhile.
 */
#include "accounts/AccountsWindows.h"
#include "accounts/ModifyAccounts.h"
#include "common/controls/MasterDataFrame.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "pageengine/ReportViewer.h"
#include "support/Builders.h"
#include "support/MasterWindows.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>

#include <functional>

namespace {

// Every row of the three levels, to show that a refused action wrote nothing.
QString chart(const QSqlDatabase& db)
{
    // Each entry carries its own ORDER BY, so two snapshots compare equal whenever the rows do,
    // whatever order the database would otherwise return them in.
    return master::tableRows(db, {QStringLiteral("AccLevel1 ORDER BY TypeID"), QStringLiteral("AccLevel2 ORDER BY Level2ID"),
                                  QStringLiteral("AccLevel3 ORDER BY AccCode")});
}

using master::scalar;

using ui::currentText;

// Opens the window by its registered name, so the accounts windows must be registered with the
// session's host first. Callers assert that the result is not null before using it.
ModifyAccounts* openChart(TestSession& s)
{
    return master::open<ModifyAccounts>(s, QStringLiteral("ModifyAccounts"));
}

// Google Test builds a new fixture object for every TEST_F, so rows, queued answers and open
// windows in the session do not carry over from one test to the next.
class ModifyAccountsTest : public ::testing::Test {
protected:
    // Registration comes before the test body because openChart finds the window by name through
    // this host.
    void SetUp() override { registerAccountsWindows(*s.host); }
    TestSession s;
};

} // namespace

// Table-driven: a row prepares the database, acts on the window and names the expected title and
// text. The chart snapshot then proves that the refused action changed no level.
TEST(ModifyAccountsRefusals, EachRefusedSaveOrDeleteShowsItsMessageAndWritesNothing)
{
    using Db = std::function<void(const QSqlDatabase&)>;
    using Act = std::function<void(ModifyAccounts*)>;
    using Case = master::Refusal<ModifyAccounts>;
    // Leaves the session's own chart as it is. It already has sub-type 10001 with the default
    // account 10001001 under main type 100, which many rows rely on.
    const Db none = [](const QSqlDatabase&) {};
    // Empties the top level so that the window opens with no current main type, the state in which
    // both Save and Delete have nothing to work on.
    const Db noMainTypes = [](const QSqlDatabase& db) { Sql::run(db, QStringLiteral("DELETE FROM AccLevel1")); };
    // Code 10002 falls under main type 100 (10002 / 100 = 100), so the new sub-type shows up
    // beside 10001 as soon as the window opens, and it has no accounts.
    const Db emptySubType = [](const QSqlDatabase& db) { build::subType(db, 10002, QStringLiteral("Petty Cash Funds")); };
    // A main type that is not one of the fixed ones, with a sub-type below it. The fixed types are
    // refused with another message, so they could not reach the check for remaining sub-types.
    const Db deposits = [](const QSqlDatabase& db) {
        build::mainType(db, 150, QStringLiteral("Deposits"), 10);
        build::subType(db, 15001, QStringLiteral("Security Deposits"));
    };
    const Db pettyCash = [](const QSqlDatabase& db) { build::account(db, 10001002, QStringLiteral("Petty Cash")); };
    // Returns an action that keeps only the pointer to the name, which is enough because the
    // callers pass string literals and those live as long as the program.
    const auto click = [](const char* name) { return [name](ModifyAccounts* w) { ui::click(w, QString::fromLatin1(name)); }; };
    // For rows whose target is not selected on opening: it picks the row in the given list first
    // and then presses the button. The three pointers are captured by value and refer to literals.
    const auto pickThen = [](const char* list, const char* row, const char* button) {
        return [=](ModifyAccounts* w) {
            ui::pickText(w, QString::fromLatin1(list), QString::fromLatin1(row));
            ui::click(w, QString::fromLatin1(button));
        };
    };
    const QString cannotSave = QStringLiteral("Cannot Save");
    const QString cannotDelete = QStringLiteral("Cannot Delete");
    const QString noAdd = QStringLiteral("Click on Add Button before adding record.");
    // One text serves two refusals: no nature was chosen, or the chosen nature has no code left.
    // Both leave the main code empty.
    const QString component = QStringLiteral("Select correct financial statements component to save or you may have added maximum "
                                             "number of account types in the selected component.");

    // The columns are label, database preparation, action, expected title and expected text. The
    // rows at the end expect a question rather than a refusal and carry a trailing true; answering
    // No must also leave the chart as it was.
    const Case cases[] = {
        // --- Save ---------------------------------------------------------
        {"main type: no rows, no Add", noMainTypes,
         [](ModifyAccounts* w) {
             // Typing does not create a row by itself. With the table empty and Add not pressed,
             // Save has neither a stored row nor a pending one to write.
             ui::type(w, QStringLiteral("CatCodeTxt"), QStringLiteral("Loans"));
             ui::click(w, QStringLiteral("SaveBttn"));
         },
         cannotSave, noAdd},
        {"main type: no nature chosen", none,
         [](ModifyAccounts* w) {
             // The name is filled in but the nature is not, so the message can come only from the
             // missing component and not from the missing name.
             ui::click(w, QStringLiteral("AddBttn"));
             ui::type(w, QStringLiteral("CatCodeTxt"), QStringLiteral("Loans"));
             ui::click(w, QStringLiteral("SaveBttn"));
         },
         cannotSave, component},
        {"main type: nature group full", [](const QSqlDatabase& db) { build::mainType(db, 199, QStringLiteral("Other Assets"), 11); },
         [](ModifyAccounts* w) {
             // Code 199 is stored under nature 11, yet it also fills Current Assets, because the
             // two asset natures share one run of codes. The next code follows the highest one in
             // use, so the gaps below 199 do not help.
             ui::click(w, QStringLiteral("AddBttn"));
             ui::pick(w, QStringLiteral("FSList"), QStringLiteral("Current Assets"));
             // No code can be proposed, so the field stays empty. QString() is a null string, and
             // Qt treats null and empty strings as equal.
             EXPECT_EQ(w->MainCode->text(), QString());
             ui::type(w, QStringLiteral("CatCodeTxt"), QStringLiteral("Loans"));
             ui::click(w, QStringLiteral("SaveBttn"));
         },
         cannotSave, component},
        {"main type: no name", none,
         [](ModifyAccounts* w) {
             // Here the nature is chosen and a code is available, which leaves the missing name as
             // the reason for the refusal.
             ui::click(w, QStringLiteral("AddBttn"));
             ui::pick(w, QStringLiteral("FSList"), QStringLiteral("Equity"));
             ui::click(w, QStringLiteral("SaveBttn"));
         },
         cannotSave, QStringLiteral("Enter main account type to save.")},
        {"sub-type: no rows, no Add", none,
         [](ModifyAccounts* w) {
             // Banks has no sub-types in the session's chart, so the second level is empty and the
             // typed name belongs to no row.
             ui::pickText(w, QStringLiteral("L1List"), QStringLiteral("Banks"));
             ui::type(w, QStringLiteral("SubCatCodeTxt"), QStringLiteral("Current Accounts"));
             ui::click(w, QStringLiteral("SaveBttn2"));
         },
         cannotSave, noAdd},
        {"sub-type: main type full", [](const QSqlDatabase& db) { build::subType(db, 10099, QStringLiteral("Last")); },
         [](ModifyAccounts* w) {
             // A sub-type code is the main type's code followed by two digits. After 10099 the
             // next number, 10100, would belong to main type 101, so Add finds no code.
             ui::click(w, QStringLiteral("AddBttn2"));
             EXPECT_EQ(w->SubCode->text(), QString());
             ui::type(w, QStringLiteral("SubCatCodeTxt"), QStringLiteral("Float"));
             ui::click(w, QStringLiteral("SaveBttn2"));
         },
         cannotSave, QStringLiteral("You have added maximum number of sub account types in the selected main account type.")},
        {"sub-type: no name", none,
         [](ModifyAccounts* w) {
             ui::click(w, QStringLiteral("AddBttn2"));
             ui::click(w, QStringLiteral("SaveBttn2"));
         },
         cannotSave, QStringLiteral("Enter sub account type to save.")},
        {"sub-type: name emptied", none,
         [](ModifyAccounts* w) {
             // Add was not pressed, so this edits the stored sub-type 10001. An existing row is
             // held to the same name rule as a new one.
             w->SubCatCodeTxt->clear();
             ui::click(w, QStringLiteral("SaveBttn2"));
         },
         cannotSave, QStringLiteral("Enter sub account type to save.")},
        {"account: no rows, no Add", emptySubType,
         [](ModifyAccounts* w) {
             // The chosen sub-type has no accounts, so the typed name has no account row behind it
             // until Add is pressed.
             ui::pickText(w, QStringLiteral("L2List"), QStringLiteral("Petty Cash Funds"));
             ui::type(w, QStringLiteral("AccCodeTxt"), QStringLiteral("Till"));
             ui::click(w, QStringLiteral("SaveBttn3"));
         },
         cannotSave, noAdd},
        {"account: sub-type full", [](const QSqlDatabase& db) { build::account(db, 10001999, QStringLiteral("Last Till")); },
         [](ModifyAccounts* w) {
             // An account code is the sub-type's code followed by three digits. After 10001999
             // would come 10002000, which lies under sub-type 10002, so there is no code to
             // propose.
             ui::click(w, QStringLiteral("AddBttn3"));
             EXPECT_EQ(w->AccCode->text(), QString());
             ui::type(w, QStringLiteral("AccCodeTxt"), QStringLiteral("Till"));
             ui::click(w, QStringLiteral("SaveBttn3"));
         },
         cannotSave, QStringLiteral("You have added maximum number of accounts in the selected sub account type.")},
        {"account: no name", none,
         [](ModifyAccounts* w) {
             ui::click(w, QStringLiteral("AddBttn3"));
             ui::click(w, QStringLiteral("SaveBttn3"));
         },
         cannotSave, QStringLiteral("Enter account name to save.")},
        {"account: default account renamed", none,
         [](ModifyAccounts* w) {
             // The window opens on account 10001001, which is marked as a default account, so no
             // row has to be picked before the rename is tried.
             ui::type(w, QStringLiteral("AccCodeTxt"), QStringLiteral("Cash Box"));
             ui::click(w, QStringLiteral("SaveBttn3"));
         },
         cannotSave, QStringLiteral("This is a default account. You cannot edit it.")},
        // --- Delete -------------------------------------------------------
        {"main type: none", noMainTypes, click("DelBttn"), QStringLiteral("No Main Account Type"),
         QStringLiteral("There is no main account type to be deleted.")},
        {"main type: fixed, without sub-types", none, pickThen("L1List", "Banks", "DelBttn"), cannotDelete,
         QStringLiteral("This account type cannot be deleted.")},
        {"main type: fixed, with sub-types", none, click("DelBttn"), cannotDelete, QStringLiteral("This account type cannot be deleted.")},
        {"main type: with sub-types", deposits, pickThen("L1List", "Deposits", "DelBttn"), cannotDelete,
         QStringLiteral("There have been sub account types present in this main account type. Delete them before deleting it.")},
        {"sub-type: none", none, pickThen("L1List", "Banks", "DelBttn2"), QStringLiteral("No Sub Account Type"),
         QStringLiteral("There is no sub account type to be deleted.")},
        {"sub-type: with accounts", none, click("DelBttn2"), cannotDelete,
         QStringLiteral("There have been accounts present in this sub account type. Delete them before deleting it.")},
        {"account: none", emptySubType, pickThen("L2List", "Petty Cash Funds", "DelBttn3"), QStringLiteral("No Account Found"),
         QStringLiteral("There is no account to be deleted.")},
        {"account: default", none, click("DelBttn3"), cannotDelete, QStringLiteral("This is a default account. You cannot delete it.")},
        {"account: ledger lines on a cancelled document",
         [](const QSqlDatabase& db) {
             // Cancelling a document does not release its accounts: the ledger lines remain and
             // still block the delete. The two postings put 5 on opposite sides, so the document
             // balances.
             build::account(db, 10001002, QStringLiteral("Petty Cash"));
             build::Document d;
             d.type = TranCashPayment;
             d.cancelled = true;
             d.postings = {{10001002, std::nullopt, Amount::fromUnits(5)}, {60001002, Amount::fromUnits(5), std::nullopt}};
             build::document(db, d);
         },
         pickThen("L3List", "Petty Cash", "DelBttn3"), cannotDelete,
         QStringLiteral("There have been ledger entries recorded for the selected account, Petty Cash.")},
        // --- the questions, answered No ----------------------------------
        {"main type: question", [](const QSqlDatabase& db) { build::mainType(db, 150, QStringLiteral("Deposits"), 10); },
         pickThen("L1List", "Deposits", "DelBttn"), MasterData::DeleteConfirmation,
         QStringLiteral("Are you sure, you want to delete this selected main account type?"), {}, true},
        {"sub-type: question", emptySubType, pickThen("L2List", "Petty Cash Funds", "DelBttn2"), MasterData::DeleteConfirmation,
         QStringLiteral("Are you sure, you want to delete this selected sub account type?"), {}, true},
        {"account: question", pettyCash, pickThen("L3List", "Petty Cash", "DelBttn3"), MasterData::DeleteConfirmation,
         QStringLiteral("Are you sure, you want to delete this selected account, Petty Cash?"), {}, true},
    };

    // These cases do not use the fixture, so the window registration is passed along for the
    // sessions they run in. The chart function supplies the snapshot to compare.
    master::expectRefusals<ModifyAccounts>(
        QStringLiteral("ModifyAccounts"), [](TestSession& s) { registerAccountsWindows(*s.host); }, chart, {std::begin(cases), std::end(cases)});
}

// Checks the state right after opening, when the first row of every level is selected, and then
// how the lower levels close when a main type has no sub-types.
TEST_F(ModifyAccountsTest, OpensOnTheLowestMainTypeWithItsFirstSubTypeAndItsAccounts)
{
    // A second account makes the list test meaningful: both names must appear, while the lower
    // code, 10001001, is the one selected.
    build::account(s.db(), 10001002, QStringLiteral("Petty Cash"));
    ModifyAccounts* w = openChart(s);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Chart of Accounts"));
    // The order follows the codes and not the names, so Cash comes before Banks. Comparing three
    // entries keeps the check independent of the main types further down.
    EXPECT_EQ(ui::texts(w, QStringLiteral("L1List")).mid(0, 3), (QStringList{"Cash", "Banks", "Customers"}));
    EXPECT_EQ(w->MainCode->text(), QStringLiteral("100"));
    EXPECT_EQ(w->FSList->currentText(), QStringLiteral("Current Assets"));
    // The nature can be chosen only while a main type is being added, since the code was numbered
    // from it. For a stored type it is merely shown.
    EXPECT_FALSE(w->FSList->isEnabled());
    EXPECT_EQ(w->SubCode->text(), QStringLiteral("10001"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("L3List")), (QStringList{"Cash in Hand", "Petty Cash"}));
    EXPECT_EQ(w->AccCode->text(), QStringLiteral("10001001"));
    EXPECT_TRUE(w->AccDefault->isChecked());
    EXPECT_TRUE(w->L3Frame->isEnabled());
    EXPECT_TRUE(w->SCFrame->isVisible());
    EXPECT_FALSE(w->DetailLbl->isVisible());
    // The codes are locked and passed over by Tab.
    for (QLineEdit* code : {w->MainCode, w->SubCode, w->AccCode}) {
        EXPECT_TRUE(code->isReadOnly());
        // NoFocus refuses mouse clicks as well as Tab, so the caret cannot land in a code field,
        // while read-only alone would still allow it.
        EXPECT_EQ(code->focusPolicy(), Qt::NoFocus);
    }

    // A main type without sub-types leaves the account frame closed.
    ui::pickText(w, QStringLiteral("L1List"), QStringLiteral("Banks"));
    // With no sub-type there is no parent code to number an account from, so the code is blank,
    // the account list is empty and its frame is disabled.
    EXPECT_EQ(w->SubCode->text(), QString());
    EXPECT_TRUE(ui::texts(w, QStringLiteral("L3List")).isEmpty());
    EXPECT_FALSE(w->L3Frame->isEnabled());
    EXPECT_FALSE(w->SCFrame->isVisible());
}

// Builds one branch from the top down. Each level is saved before the next is added, because the
// lower code is derived from the parent's stored code.
TEST_F(ModifyAccountsTest, AddsAMainTypeItsFirstSubTypeAndAnAccountWithTheirCodes)
{
    ModifyAccounts* w = openChart(s);
    ASSERT_NE(w, nullptr);

    ui::click(w, QStringLiteral("AddBttn"));
    // While a main type is pending, its list, Add and Delete are locked and so are both lower
    // frames. Otherwise the user could leave the unsaved row or hang children on it.
    EXPECT_TRUE(w->AddingType());
    EXPECT_TRUE(w->FSList->isEnabled());
    EXPECT_TRUE(w->FSList->hasFocus());
    EXPECT_FALSE(w->L1List->isEnabled());
    EXPECT_FALSE(w->AddBttn->isEnabled());
    EXPECT_FALSE(w->DelBttn->isEnabled());
    EXPECT_FALSE(w->L2Frame->isEnabled());
    EXPECT_FALSE(w->L3Frame->isEnabled());
    // The code stays blank until a nature is picked, because the nature decides which run of codes
    // is continued.
    EXPECT_EQ(w->MainCode->text(), QString());
    ui::pick(w, QStringLiteral("FSList"), QStringLiteral("Non-Current Assets")); // numbered with group 10/11
    // The highest code in the shared asset run is 140, so the new type gets 140 + 1 = 141.
    EXPECT_EQ(w->MainCode->text(), QStringLiteral("141"));
    ui::type(w, QStringLiteral("CatCodeTxt"), QStringLiteral("Prepayments"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_FALSE(w->AddingType());
    // Joining name and nature checks both in one query. Type 141 must be stored under nature 11,
    // although its code was numbered together with nature 10.
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT Type || '/' || NatureID FROM AccLevel1 WHERE TypeID = 141")).toString(),
              QStringLiteral("Prepayments/11"));
    EXPECT_EQ(currentText(w->L1List), QStringLiteral("Prepayments"));
    EXPECT_FALSE(w->FSList->isEnabled());
    EXPECT_TRUE(w->L2Frame->isEnabled());
    EXPECT_FALSE(w->L3Frame->isEnabled()); // until its first sub-type is saved

    ui::click(w, QStringLiteral("AddBttn2"));
    // The first sub-type takes 01 after its parent's code: 141 * 100 + 1 = 14101.
    EXPECT_EQ(w->SubCode->text(), QStringLiteral("14101"));
    EXPECT_FALSE(w->L1Frame->isEnabled());
    EXPECT_FALSE(w->L3Frame->isEnabled());
    EXPECT_TRUE(w->SubCatCodeTxt->hasFocus());
    ui::type(w, QStringLiteral("SubCatCodeTxt"), QStringLiteral("Rent"));
    ui::click(w, QStringLiteral("SaveBttn2"));
    s.messages.expectNone();
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT L2AccName FROM AccLevel2 WHERE Level2ID = 14101 AND TypeID = 141")).toString(),
              QStringLiteral("Rent"));
    EXPECT_TRUE(w->L1Frame->isEnabled());
    EXPECT_TRUE(w->L3Frame->isEnabled());

    ui::click(w, QStringLiteral("AddBttn3"));
    // The first account takes 001 after its sub-type's code: 14101 * 1000 + 1 = 14101001.
    EXPECT_EQ(w->AccCode->text(), QStringLiteral("14101001"));
    EXPECT_FALSE(w->L1Frame->isEnabled());
    EXPECT_FALSE(w->L2Frame->isEnabled());
    // Find would move the window to another account, so it is closed while an account is pending,
    // together with the frames of the two upper levels.
    EXPECT_FALSE(w->FindBttn->isEnabled());
    EXPECT_FALSE(w->AccDefault->isChecked());
    ui::type(w, QStringLiteral("AccCodeTxt"), QStringLiteral("Office Rent"));
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectNone();
    Sql a(s.db(), QStringLiteral("SELECT * FROM AccLevel3 WHERE AccCode = 14101001"));
    a.exec();
    ASSERT_TRUE(a.next());
    EXPECT_EQ(a.text(QStringLiteral("AccName")), QStringLiteral("Office Rent"));
    // The account row stores both parent codes itself, so they have to agree with the digits at
    // the front of its own code.
    EXPECT_EQ(a.integer(QStringLiteral("Level1ID")), 141);
    EXPECT_EQ(a.integer(QStringLiteral("Level2ID")), 14101);
    // A new account: credit limit 0, no employee, region, sub-region and sector 1.
    EXPECT_EQ(a.integer(QStringLiteral("CreditLimit")), 0);
    EXPECT_EQ(a.integer(QStringLiteral("EmpID")), 0);
    EXPECT_EQ(a.integer(QStringLiteral("Region1ID")), 1);
    EXPECT_EQ(a.integer(QStringLiteral("Region2ID")), 1);
    EXPECT_EQ(a.integer(QStringLiteral("SectorID")), 1);
    EXPECT_EQ(a.integer(QStringLiteral("Default")), 0);
    EXPECT_EQ(a.text(QStringLiteral("Contact")), QString());
    EXPECT_EQ(currentText(w->L3List), QStringLiteral("Office Rent"));
    // Focus returns to Add after the save, ready for entering the next account.
    EXPECT_TRUE(w->AddBttn3->hasFocus());
    EXPECT_TRUE(w->L1Frame->isEnabled());
    EXPECT_TRUE(w->FindBttn->isEnabled());
}

// Covers both meanings of Cancel: a pending row is thrown away, whereas an edited row gets its
// stored name back. The snapshot at the end shows that neither way wrote anything.
TEST_F(ModifyAccountsTest, CancelDropsAPendingRowAndRestoresStoredNames)
{
    build::account(s.db(), 10001002, QStringLiteral("Petty Cash"));
    // Taken after the extra account is added and before the window opens, so a difference at the
    // end could come only from the window.
    const QString before = chart(s.db());
    ModifyAccounts* w = openChart(s);
    ASSERT_NE(w, nullptr);

    // Starts from Customers on purpose. Ending on code 100 then shows that cancelling an Add goes
    // to the first main type and not back to the row that was selected before.
    ui::pickText(w, QStringLiteral("L1List"), QStringLiteral("Customers"));
    ui::click(w, QStringLiteral("AddBttn"));
    ui::pick(w, QStringLiteral("FSList"), QStringLiteral("Equity"));
    ui::type(w, QStringLiteral("CatCodeTxt"), QStringLiteral("Reserves"));
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_FALSE(w->AddingType());
    EXPECT_EQ(w->MainCode->text(), QStringLiteral("100")); // the first main type again
    EXPECT_FALSE(ui::texts(w, QStringLiteral("L1List")).contains(QStringLiteral("Reserves")));
    EXPECT_TRUE(w->L2Frame->isEnabled());
    EXPECT_TRUE(w->L3Frame->isEnabled());

    ui::type(w, QStringLiteral("SubCatCodeTxt"), QStringLiteral("Vault"));
    // No Add is pending here, so Cancel reloads the name stored for the current sub-type.
    ui::click(w, QStringLiteral("CancelBttn2"));
    EXPECT_EQ(w->SubCatCodeTxt->text(), QStringLiteral("Cash in Hand"));

    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Petty Cash"));
    ui::type(w, QStringLiteral("AccCodeTxt"), QStringLiteral("Float"));
    ui::click(w, QStringLiteral("CancelBttn3"));
    EXPECT_EQ(w->AccCodeTxt->text(), QStringLiteral("Petty Cash"));
    // Cancelling an edit stays on the same account, unlike cancelling a pending main type, which
    // moves to the first row.
    EXPECT_EQ(w->AccCode->text(), QStringLiteral("10001002"));

    ui::click(w, QStringLiteral("AddBttn3"));
    ui::type(w, QStringLiteral("AccCodeTxt"), QStringLiteral("Till"));
    ui::click(w, QStringLiteral("CancelBttn3"));
    EXPECT_FALSE(w->AddingAccount());
    EXPECT_EQ(ui::texts(w, QStringLiteral("L3List")), (QStringList{"Cash in Hand", "Petty Cash"}));
    EXPECT_TRUE(w->L1Frame->isEnabled());
    EXPECT_EQ(chart(s.db()), before);
}

// Leaving a row is an implicit Save that passes through the same checks. If a check refuses the
// edit, the selection goes back and the database keeps the old name.
TEST_F(ModifyAccountsTest, MovingAwayStoresEditsThatPassTheChecksAndStaysPutOtherwise)
{
    build::account(s.db(), 10001002, QStringLiteral("Petty Cash"));
    build::account(s.db(), 10001003, QStringLiteral("Till"));
    ModifyAccounts* w = openChart(s);
    ASSERT_NE(w, nullptr);

    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Petty Cash"));
    ui::type(w, QStringLiteral("AccCodeTxt"), QStringLiteral("Petty Cash Box"));
    // No Save button is pressed: picking another account is what stores the new name of 10001002.
    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Till"));
    s.messages.expectNone();
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT AccName FROM AccLevel3 WHERE AccCode = 10001002")).toString(), QStringLiteral("Petty Cash Box"));
    EXPECT_EQ(w->AccCode->text(), QStringLiteral("10001003"));
    EXPECT_EQ(currentText(w->L3List), QStringLiteral("Till"));

    // An emptied name is refused by Save's check: the move does not happen.
    w->AccCodeTxt->clear();
    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Cash in Hand"));
    s.messages.expectInformation(QStringLiteral("Enter account name to save."), QStringLiteral("Cannot Save"));
    EXPECT_EQ(w->AccCode->text(), QStringLiteral("10001003"));
    // The list must return to Till along with the fields. Otherwise the highlighted row and the
    // edited row would be two different accounts.
    EXPECT_EQ(currentText(w->L3List), QStringLiteral("Till"));
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT AccName FROM AccLevel3 WHERE AccCode = 10001003")).toString(), QStringLiteral("Till"));
    // Brings back the stored name Till, so that the next step starts from a row that has no
    // refused edit.
    ui::click(w, QStringLiteral("CancelBttn3"));

    // Add leaves the row as well: its edits are stored first.
    ui::type(w, QStringLiteral("AccCodeTxt"), QStringLiteral("Till Float"));
    ui::click(w, QStringLiteral("AddBttn3"));
    EXPECT_TRUE(w->AddingAccount());
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT AccName FROM AccLevel3 WHERE AccCode = 10001003")).toString(), QStringLiteral("Till Float"));
    ui::click(w, QStringLiteral("CancelBttn3"));

    // A default account's edits are refused also when another main type is chosen.
    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Cash in Hand"));
    ui::type(w, QStringLiteral("AccCodeTxt"), QStringLiteral("Cash"));
    // The edit sits on the third level but the move is made on the first, so a change of main type
    // must also wait for the account's check to pass.
    ui::pickText(w, QStringLiteral("L1List"), QStringLiteral("Customers"));
    s.messages.expectInformation(QStringLiteral("This is a default account. You cannot edit it."), QStringLiteral("Cannot Save"));
    EXPECT_EQ(w->MainCode->text(), QStringLiteral("100"));
    EXPECT_EQ(currentText(w->L1List), QStringLiteral("Cash"));
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT AccName FROM AccLevel3 WHERE AccCode = 10001001")).toString(), QStringLiteral("Cash in Hand"));
}

// A code shown after Add is a proposal and not a reservation. Save has to look again, since
// another user may have taken the code or filled up the parent.
TEST_F(ModifyAccountsTest, ACodeTakenMeanwhileIsReplacedByTheNextFreeOneAndAParentFilledMeanwhileIsRefused)
{
    // A second connection to the same company database plays the other user, whose inserts the
    // open window is not told about.
    QSqlDatabase other = s.company.openSecondConnection();
    ModifyAccounts* w = openChart(s);
    ASSERT_NE(w, nullptr);

    ui::click(w, QStringLiteral("AddBttn2"));
    EXPECT_EQ(w->SubCode->text(), QStringLiteral("10002"));
    // Takes the very code that the window is showing, after Add and before Save.
    build::subType(other, 10002, QStringLiteral("Taken Elsewhere"));
    ui::type(w, QStringLiteral("SubCatCodeTxt"), QStringLiteral("Petty Cash Funds"));
    ui::click(w, QStringLiteral("SaveBttn2"));
    s.messages.expectNone();
    // With 10002 taken, the highest sub-type is 10002 and the pending row moves on to 10003. It
    // happens without a message, and the user's typed name is kept.
    EXPECT_EQ(w->SubCode->text(), QStringLiteral("10003"));
    EXPECT_EQ(currentText(w->L2List), QStringLiteral("Petty Cash Funds"));
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT L2AccName FROM AccLevel2 WHERE Level2ID = 10003")).toString(), QStringLiteral("Petty Cash Funds"));

    ui::click(w, QStringLiteral("AddBttn"));
    ui::pick(w, QStringLiteral("FSList"), QStringLiteral("Equity"));
    // The Equity run ends at 320, so 321 is proposed. Once the other user stores 321, Save has to
    // arrive at 322.
    EXPECT_EQ(w->MainCode->text(), QStringLiteral("321"));
    build::mainType(other, 321, QStringLiteral("Taken Elsewhere"), 30);
    ui::type(w, QStringLiteral("CatCodeTxt"), QStringLiteral("Reserves"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(w->MainCode->text(), QStringLiteral("322"));
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT Type FROM AccLevel1 WHERE TypeID = 322")).toString(), QStringLiteral("Reserves"));

    // Back on Cash: its last free sub-type code is taken while the user types.
    ui::pickText(w, QStringLiteral("L1List"), QStringLiteral("Cash"));
    // Saving Reserves moved the window to the new main type, so Cash had to be picked again. Its
    // highest sub-type is now 10003, which gives 10004.
    ui::click(w, QStringLiteral("AddBttn2"));
    EXPECT_EQ(w->SubCode->text(), QStringLiteral("10004"));
    // The number after the highest code is what counts, so storing 10099 fills the parent even
    // though 10004 itself is still free.
    build::subType(other, 10099, QStringLiteral("Last"));
    ui::type(w, QStringLiteral("SubCatCodeTxt"), QStringLiteral("Vault"));
    // Taken after the other user's insert, so that row is in both snapshots and the comparison
    // concerns only what the refused Save did.
    const QString before = chart(s.db());
    ui::click(w, QStringLiteral("SaveBttn2"));
    s.messages.expectInformation(QStringLiteral("You have added maximum number of sub account types in the selected main account type."),
                                 QStringLiteral("Cannot Save"));
    EXPECT_EQ(chart(s.db()), before);
    EXPECT_TRUE(w->AddingSubType()); // still adding: the user may cancel
    ui::click(w, QStringLiteral("CancelBttn2"));
    EXPECT_FALSE(w->AddingSubType());
}

// The window edits just the name, but the row also holds party details. A rename must leave good
// values alone and replace missing or unreadable numbers with their defaults.
TEST_F(ModifyAccountsTest, RenamingAnAccountKeepsItsPartyDetailsAndGivesMissingNumbersTheirDefaults)
{
    build::account(s.db(), 12001002, QStringLiteral("Harbour Stores"), Amount::fromUnits(1250));
    // Fills columns that this test never touches through the window, so a Save that rewrote the
    // row from its visible fields alone would be noticed.
    Sql::run(s.db(), QStringLiteral("UPDATE AccLevel3 SET Contact = 'Ali', Address = 'Dock Road', AccountNo = 'PK-1', Phone = '555', "
                                    "CreditTerms = '30 days', Remarks = 'good', EmpID = 1, SectorID = 1, Region1ID = 1, Region2ID = 1 "
                                    "WHERE AccCode = 12001002"));
    build::account(s.db(), 12001003, QStringLiteral("Old Customer"));
    // Mixes NULL, an empty string and the text 'x' to cover the different ways in which a number
    // can be missing or unusable.
    Sql::run(s.db(), QStringLiteral("UPDATE AccLevel3 SET CreditLimit = NULL, EmpID = NULL, SectorID = '', Region1ID = NULL, "
                                    "Region2ID = 'x' WHERE AccCode = 12001003"));
    // Reads a whole row as "column=value" strings, so that a failed comparison names the column
    // that changed.
    const auto row = [this](qint64 code) {
        Sql q(s.db(), QStringLiteral("SELECT * FROM AccLevel3 WHERE AccCode = :c"));
        q.bind(QStringLiteral(":c"), code).exec();
        q.next();
        QStringList cells;
        for (int i = 0; i < q.query().record().count(); ++i) cells.append(q.query().record().fieldName(i) + u'=' + q.value(i).toString());
        return cells;
    };
    QStringList expected = row(12001002);
    // Index 1 is the account name, the second column of SELECT *, so this depends on the column
    // order of the table. The other cells must come back exactly as they were read.
    expected.replace(1, QStringLiteral("AccName=Harbour Stores Ltd"));

    ModifyAccounts* w = openChart(s);
    ASSERT_NE(w, nullptr);
    ui::pickText(w, QStringLiteral("L1List"), QStringLiteral("Customers"));
    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Harbour Stores"));
    ui::type(w, QStringLiteral("AccCodeTxt"), QStringLiteral("Harbour Stores Ltd"));
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectNone();
    EXPECT_EQ(row(12001002), expected);

    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Old Customer"));
    ui::type(w, QStringLiteral("AccCodeTxt"), QStringLiteral("Former Customer"));
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectNone();
    // The credit limit and employee fall back to 0, the sector and both regions to 1. In SQL,
    // joining with NULL gives NULL, so a single value left NULL would spoil the whole string.
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT AccName || '/' || CreditLimit || '/' || EmpID || '/' || SectorID || '/' || Region1ID || "
                                            "'/' || Region2ID FROM AccLevel3 WHERE AccCode = 12001003"))
                  .toString(),
              QStringLiteral("Former Customer/0/0/1/1/1"));
}

// Empties a branch from the bottom up, since a sub-type with accounts and a main type with
// sub-types both refuse to be deleted.
TEST_F(ModifyAccountsTest, ConfirmedDeletesRemoveTheRowAndMoveToTheFirstRow)
{
    build::mainType(s.db(), 150, QStringLiteral("Deposits"), 10);
    // Sub-type 15001 is not created explicitly: the account builder supplies the missing parent,
    // which is deleted further down.
    build::account(s.db(), 15001001, QStringLiteral("Landlord Deposit"));
    build::account(s.db(), 15001002, QStringLiteral("Utility Deposit"));
    ModifyAccounts* w = openChart(s);
    ASSERT_NE(w, nullptr);
    ui::pickText(w, QStringLiteral("L1List"), QStringLiteral("Deposits"));

    // The answer is queued before the click because the question appears while the click is still
    // being handled.
    s.messages.answerYes();
    ui::click(w, QStringLiteral("DelBttn3"));
    s.messages.expectQuestion(QStringLiteral("Are you sure, you want to delete this selected account, Landlord Deposit?"));
    // After the delete the remaining account becomes the current one, so the next click on Delete
    // applies to Utility Deposit without another pick.
    EXPECT_EQ(ui::texts(w, QStringLiteral("L3List")), QStringList{"Utility Deposit"});
    s.messages.answerYes();
    ui::click(w, QStringLiteral("DelBttn3"));
    // Clears the second account question without checking its text, so the next expectation sees
    // the sub-type's question.
    s.messages.take();
    EXPECT_TRUE(ui::texts(w, QStringLiteral("L3List")).isEmpty());

    s.messages.answerYes();
    ui::click(w, QStringLiteral("DelBttn2"));
    s.messages.expectQuestion(QStringLiteral("Are you sure, you want to delete this selected sub account type?"));
    // Its only sub-type is gone, so Deposits is now in the same state as a main type that never
    // had one, with the account frame closed.
    EXPECT_FALSE(w->L3Frame->isEnabled());
    EXPECT_FALSE(w->SCFrame->isVisible());

    s.messages.answerYes();
    ui::click(w, QStringLiteral("DelBttn"));
    s.messages.expectQuestion(QStringLiteral("Are you sure, you want to delete this selected main account type?"));
    // With Deposits deleted, the window falls back to the first main type, Cash.
    EXPECT_EQ(w->MainCode->text(), QStringLiteral("100"));
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT COUNT(*) FROM AccLevel1 WHERE TypeID = 150")).toInt(), 0);
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT COUNT(*) FROM AccLevel3 WHERE Level2ID = 15001")).toInt(), 0);
}

// The shortcuts always mean the account level, even when the focus is in another frame, and they
// are ignored while a row of another level is pending.
TEST_F(ModifyAccountsTest, CtrlNCtrlSAndEscWorkTheAccountFrameWhereverTheFocusIs)
{
    ModifyAccounts* w = openChart(s);
    ASSERT_NE(w, nullptr);
    // Puts the focus in the main type's name field, outside the account frame, to show that the
    // shortcut does not depend on it.
    w->CatCodeTxt->setFocus();

    ui::key(w->CatCodeTxt, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(w->AddingAccount());
    EXPECT_EQ(w->AccCode->text(), QStringLiteral("10001002"));
    EXPECT_TRUE(w->AccCodeTxt->hasFocus());
    ui::keys(w->AccCodeTxt, QStringLiteral("Till"));
    ui::key(w->AccCodeTxt, Qt::Key_N, Qt::ControlModifier); // nothing while an account is pending
    EXPECT_EQ(w->AccCodeTxt->text(), QStringLiteral("Till"));
    // Escape with Shift held cancels the pending account too, and the window returns to account
    // 10001001.
    ui::key(w->AccCodeTxt, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_FALSE(w->AddingAccount());
    EXPECT_EQ(w->AccCode->text(), QStringLiteral("10001001"));

    // The same shortcut pressed in the list, which has its own key handling, must reach the window
    // as well.
    ui::key(w->L3List, Qt::Key_N, Qt::ControlModifier);
    ui::keys(w->AccCodeTxt, QStringLiteral("Till"));
    ui::key(w->AccCodeTxt, Qt::Key_S, Qt::ControlModifier);
    s.messages.expectNone();
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT AccName FROM AccLevel3 WHERE AccCode = 10001002")).toString(), QStringLiteral("Till"));

    // While a sub-type is being added the keys do nothing, and Esc never
    // closes the window.
    ui::click(w, QStringLiteral("AddBttn2"));
    ui::keys(w->SubCatCodeTxt, QStringLiteral("Float"));
    // Acting on these keys here would start an account under an unsaved sub-type, store the
    // sub-type, or drop it. The checks after the loop rule out all three.
    for (const auto& [k, m] : {std::pair{Qt::Key_N, Qt::ControlModifier}, std::pair{Qt::Key_S, Qt::ControlModifier},
                               std::pair{Qt::Key_Escape, Qt::NoModifier}}) {
        ui::key(w->SubCatCodeTxt, k, m);
    }
    s.messages.expectNone();
    EXPECT_TRUE(w->AddingSubType());
    EXPECT_FALSE(w->AddingAccount());
    EXPECT_EQ(w->SubCatCodeTxt->text(), QStringLiteral("Float"));
    EXPECT_TRUE(w->isVisible());
}

// The link text depends on the main type. Clicking it closes the chart and opens the window for
// that kind of party.
TEST_F(ModifyAccountsTest, TheDetailsLinkShowsForPartyTypesAndHandsOverToThePartyWindow)
{
    ModifyAccounts* w = openChart(s);
    ASSERT_NE(w, nullptr);
    const struct {
        const char* type;
        QString text;
    } cases[] = {
        {"Banks", QStringLiteral("Click Here to Record Details of Bank Accounts ....")},
        {"Cash", QString()},
        {"Suppliers", QStringLiteral("Click Here to Record Details of Suppliers / Vendors ....")},
        {"Stock in Trade", QString()},
        {"Customers", QStringLiteral("Click Here to Record Details of Customers ....")},
    };
    // The cases alternate between types with and without a link, so the label has to hide again as
    // well as appear. An empty text means hidden. Customers must stay last, because the click
    // further down uses the link left showing.
    for (const auto& c : cases) {
        ui::pickText(w, QStringLiteral("L1List"), QString::fromLatin1(c.type));
        EXPECT_EQ(w->DetailLbl->isVisible(), !c.text.isEmpty()) << c.type;
        if (!c.text.isEmpty()) {
            EXPECT_EQ(w->DetailLbl->text(), c.text);
        }
    }

    // The customers window takes the chart window's place.
    s.host->registerWindow(QStringLiteral("ModifyCustomers"), [](LoginContext&, QWidget* parent) {
        // A bare dialog is enough, as the test checks only that a window of this name is opened.
        // The parent given to it takes ownership.
        auto* d = new QDialog(parent);
        d->setObjectName(QStringLiteral("ModifyCustomers"));
        return d;
    });
    // QPointer turns null when the window is destroyed, whereas the plain pointer would be left
    // dangling and could not be tested.
    QPointer<ModifyAccounts> chartWindow(w);
    ui::clickWidget(w->DetailLbl);
    // The party window may open after the click has returned, so the test waits for it and lets
    // the remaining events run before looking at the chart window.
    EXPECT_TRUE(ui::waitFor([&] { return s.modalOpened.contains(QStringLiteral("ModifyCustomers")); }));
    ui::settle();
    EXPECT_TRUE(chartWindow.isNull());
    // Closing the chart starts the timer that refreshes the shared account list, and leaving
    // through the link counts as closing.
    EXPECT_TRUE(s.ctx.AccTimer.isActive());
}

// The right is checked when the link is clicked and before the chart gives way, so a refusal
// leaves the operator with the window that was open.
TEST(ModifyAccountsRights, AnOperatorRefusedTheChartKeepsTheChartWindowInsteadOfThePartyWindow)
{
    // The chart window is open; the administrator then refuses the right that
    // guards it and the party windows.
    TestSession s(3);
    // This test creates its own session for another user instead of using the fixture, so it has
    // to register the windows itself.
    registerAccountsWindows(*s.host);
    ModifyAccounts* w = openChart(s);
    ASSERT_NE(w, nullptr);
    s.refuse(RightChartOfAccounts);
    ui::pickText(w, QStringLiteral("L1List"), QStringLiteral("Customers"));
    QPointer<ModifyAccounts> chartWindow(w);
    ui::clickWidget(w->DetailLbl);
    s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(RightChartOfAccounts),
                                 QStringLiteral("Not Allowed"));
    // Lets pending events run first. A close that was merely delayed would otherwise go unnoticed
    // by the check that the window still exists.
    ui::settle();
    EXPECT_FALSE(chartWindow.isNull());
    EXPECT_FALSE(s.host->openedNames().contains(QStringLiteral("ModifyCustomers")));
}

// The shared account list is not updated by Save. Closing the window starts a timer, and the
// account can be found by code once that has fired.
TEST_F(ModifyAccountsTest, ANewAccountIsFoundByCodeASecondAfterTheWindowCloses)
{
    ModifyAccounts* w = openChart(s);
    ASSERT_NE(w, nullptr);
    ui::click(w, QStringLiteral("AddBttn3"));
    ui::type(w, QStringLiteral("AccCodeTxt"), QStringLiteral("Till"));
    ui::click(w, QStringLiteral("SaveBttn3"));
    ASSERT_EQ(w->AccCode->text(), QStringLiteral("10001002"));
    // The row is already in the database here, but the list held in the session's context does not
    // know it yet.
    EXPECT_EQ(s.ctx.AccListRst.find(qint64(10001002)), nullptr);
    // Must come before the close, so that the timer started by closing is able to fire.
    s.releaseTimers();
    w->close();
    EXPECT_TRUE(s.ctx.AccTimer.isActive());
    EXPECT_EQ(s.ctx.AccListRst.find(qint64(10001002)), nullptr); // not before the timer fires
    EXPECT_TRUE(ui::waitFor([&] { return s.ctx.AccListRst.find(qint64(10001002)) != nullptr; }));
}

// The three buttons print three scopes: the main types, the sub-types of the selected main type,
// and the accounts of the selected sub-type.
TEST_F(ModifyAccountsTest, EachChartButtonPrintsItsScope)
{
    build::account(s.db(), 12002001, QStringLiteral("Staff Loans"));
    ModifyAccounts* w = openChart(s);
    ASSERT_NE(w, nullptr);
    ui::pickText(w, QStringLiteral("L1List"), QStringLiteral("Customers"));
    // The name comes from the account builder, which created sub-type 12002 as the parent of
    // 12002001. Picking it sets the scope of the third button.
    ui::pickText(w, QStringLiteral("L2List"), QStringLiteral("Sub-type 12002"));

    const auto printed = [this](const char* item) { return master::printed(s, item); };
    ui::click(w, QStringLiteral("PrintBttn0"));
    EXPECT_EQ(printed("Text1"), (QStringList{"100", "110", "120", "130", "140", "210", "220", "241", "320", "400", "500", "600"}));
    ui::click(w, QStringLiteral("PrintBttn1"));
    // Only sub-types of Customers appear; 10001, which belongs to Cash, must be missing.
    EXPECT_EQ(printed("Text3"), (QStringList{"12001", "12002"}));
    ui::click(w, QStringLiteral("PrintBttn2"));
    EXPECT_EQ(printed("Text5"), QStringList{"12002001"});
    // The same report window serves the three scopes, opened once per click.
    EXPECT_EQ(s.modalOpened.count(QStringLiteral("AccList")), 3);
}

// The window opens on Cash while the account sits under Customers, so the result has to move the
// selection on all three levels and not just in the account list.
TEST_F(ModifyAccountsTest, FindBringsTheWindowToTheChosenAccountOfAnotherType)
{
    build::account(s.db(), 12002001, QStringLiteral("Staff Loans"));
    ModifyAccounts* w = openChart(s);
    ASSERT_NE(w, nullptr);
    // Set to 0 beforehand so that the 1 expected afterwards must have been written during the
    // search.
    s.ctx.CAType = 0;
    // The search text is in lower case while the stored name is Staff Loans, so the match must
    // ignore case.
    master::pickFound(s, w, QStringLiteral("ChartofAccounts"), QStringLiteral("staff"));
    EXPECT_EQ(s.ctx.CAType, 1);
    EXPECT_EQ(currentText(w->L1List), QStringLiteral("Customers"));
    EXPECT_EQ(currentText(w->L2List), QStringLiteral("Sub-type 12002"));
    EXPECT_EQ(currentText(w->L3List), QStringLiteral("Staff Loans"));
    EXPECT_EQ(w->AccCode->text(), QStringLiteral("12002001"));
    EXPECT_EQ(w->AccCodeTxt->text(), QStringLiteral("Staff Loans"));
}
