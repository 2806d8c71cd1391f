/*
 * Drives the customers, suppliers and banks windows, which are one PartyWindow class opened under
 * three names, by typing, picking, clicking and pressing keys. A test registers the windows,
 * writes its rows with the build helpers, opens the window through openParty, acts, and then
 * compares messages, focus, boxes and stored columns. The two tables of refusals run each case in
 * a fresh session and compare a snapshot of the chart from before the window opened with one taken
 * afterwards. The other tests built on the fixture share one session within a test, so their later
 * steps depend on the rows that earlier steps saved.
 */
#include "accounts/AccountsWindows.h"
#include "accounts/ModifyAccounts.h"
#include "accounts/PartyWindow.h"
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

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QAbstractItemView>

#include <functional>

namespace {

const QString Customers = QStringLiteral("ModifyCustomers");
const QString Suppliers = QStringLiteral("ModifySuppliers");
const QString Banks = QStringLiteral("ModifyBanks");
const QString CannotSave = QStringLiteral("Cannot Save");
const QString CannotDelete = QStringLiteral("Cannot Delete");

// Every sub-type and account row, to show that a refused action wrote
// nothing.
QString chart(const QSqlDatabase& db)
{
    return master::tableRows(db, {QStringLiteral("AccLevel2 ORDER BY Level2ID"), QStringLiteral("AccLevel3 ORDER BY AccCode")});
}

using master::scalar;

// An account's columns as "Column=value", for the columns asked.
QString columns(const QSqlDatabase& db, qint64 code, const QStringList& names)
{
    Sql q(db, QStringLiteral("SELECT * FROM AccLevel3 WHERE AccCode = :c"));
    q.bind(QStringLiteral(":c"), code).exec();
    if (!q.next()) return QStringLiteral("(no account)");
    QStringList out;
    for (const QString& n : names) out.append(n + u'=' + q.value(n).toString());
    return out.join(u' ');
}

using ui::currentText;

using ui::entries;

PartyWindow* openParty(TestSession& s, const QString& name)
{
    return master::open<PartyWindow>(s, name, RightChartOfAccounts);
}


// Regions North (sub-regions Dock and Harbour) and South (Hills), the sector
// Retail and the account manager Bilal.
struct Lists {
    qint64 north = 0;
    qint64 south = 0;
    qint64 harbour = 0;
    qint64 dock = 0;
    qint64 hills = 0;
    qint64 retail = 0;
    qint64 bilal = 0;

    // The main regions come first because each sub-region is stored under the id of its region.
    // The rows called None and the employee General are not built here; a new company already has
    // them.
    explicit Lists(const QSqlDatabase& db)
    {
        north = build::mainRegion(db, QStringLiteral("North"));
        south = build::mainRegion(db, QStringLiteral("South"));
        harbour = build::subRegion(db, north, QStringLiteral("Harbour"));
        dock = build::subRegion(db, north, QStringLiteral("Dock"));
        hills = build::subRegion(db, south, QStringLiteral("Hills"));
        retail = build::sector(db, QStringLiteral("Retail"));
        bilal = build::employee(db, QStringLiteral("Bilal"));
    }
};

class PartyWindowTest : public ::testing::Test {
protected:
    void SetUp() override { registerAccountsWindows(*s.host); }
    TestSession s;
};

} // namespace

// Tests the order of the checks as well as their texts. At each stage the later fields are still
// wrong too, so a check moved forward would answer with its own text and fail the case.
TEST(PartyWindowCustomerSave, EachCheckFiresInItsOrderWithItsTextAndWritesNothing)
{
    // A new customer filled in the order of the checks up to a stage: what
    // comes after it is left wrong, so the first failing check must answer.
    enum Stage { Name, Region, SubRegion, Sector, Manager, CreditLimit, Done };
    // For the stage Sector, for example, the name, region and sub-region are filled, the sector
    // and manager stay empty and the credit limit is emptied. Three checks could then refuse, and
    // the sector's text must be the one that appears.
    const auto fillUpTo = [](PartyWindow* w, Stage stage) {
        ui::click(w, QStringLiteral("AddBttn3"));
        if (stage > Name) ui::type(w, QStringLiteral("AccCodeTxt"), QStringLiteral("Harbour Stores"));
        if (stage > Region) ui::pick(w, QStringLiteral("RegionList1"), QStringLiteral("North"));
        if (stage > SubRegion) ui::pick(w, QStringLiteral("RegionList2"), QStringLiteral("Harbour"));
        if (stage > Sector) ui::pick(w, QStringLiteral("SectorList"), QStringLiteral("Retail"));
        if (stage > Manager) ui::pick(w, QStringLiteral("EmpList"), QStringLiteral("Bilal"));
        // A new account starts with 0 in this box, which is a valid limit. It has to be emptied on
        // purpose for the stages up to CreditLimit, while Done leaves the 0 in place.
        if (stage <= CreditLimit) {
            ui::type(w, QStringLiteral("AccBox12"), QString());
            ui::key(w->AccBox[12], Qt::Key_Backspace);
        }
    };
    using Act = std::function<void(PartyWindow*)>;
    struct Case {
        const char* what;
        std::function<void(const QSqlDatabase&)> setUp;
        Act act;
        QString text;
        QString focus; // empty: wherever the action left it
    };
    const auto none = [](const QSqlDatabase&) {};
    // The returned function holds copies of the stage and of fillUpTo, so it can be stored in the
    // table and called later from the loop.
    const auto upTo = [&](Stage stage) { return [=](PartyWindow* w) { fillUpTo(w, stage); }; };
    const Case cases[] = {
        {"C1: no customers and no Add", [](const QSqlDatabase& db) { build::subType(db, 12002, QStringLiteral("Wholesale")); },
         [](PartyWindow* w) {
             // The sub-type shown on opening holds Walk-in Customer, and a save there would edit
             // that account. Wholesale is empty, so a name typed without Add belongs to no row.
             ui::pickText(w, QStringLiteral("L2List"), QStringLiteral("Wholesale"));
             ui::type(w, QStringLiteral("AccCodeTxt"), QStringLiteral("Harbour Stores"));
         },
         QStringLiteral("Click on Add Button before adding customer."), QStringLiteral("SaveBttn3")},
        {"C2: customer type full", [](const QSqlDatabase& db) { build::account(db, 12001999, QStringLiteral("Last Customer")); },
         [&](PartyWindow* w) {
             // Numbers under a sub-type end at 999. With 12001999 taken, Add has no code to give
             // and leaves the box empty. The other fields are filled correctly, so the full
             // sub-type is the only reason left to refuse.
             fillUpTo(w, Done);
             EXPECT_EQ(w->AccCode->text(), QString());
         },
         QStringLiteral("You have added maximum number of customers in the selected sub account type."), QStringLiteral("AccCodeTxt")},
        {"C3: no name", none, upTo(Name), QStringLiteral("Enter customer name to save."), QStringLiteral("AccCodeTxt")},
        {"C4: the default customer edited", none,
         [](PartyWindow* w) {
             // Nothing is picked first: the window opens on Walk-in Customer, so the typed phone
             // is an edit of the default account.
             ui::type(w, QStringLiteral("AccBox5"), QStringLiteral("555"));
         },
         QStringLiteral("This is a default account. You cannot edit it."), QStringLiteral("AccCodeTxt")},
        {"C5: no region", none, upTo(Region), QStringLiteral("Select correct region name."), QStringLiteral("RegionList1")},
        {"C5: a region typed that is not listed", none,
         [&](PartyWindow* w) {
             // Northern only begins like a listed region. A typed text has to match an entry to
             // count as a choice, even when a proper region had been picked before.
             fillUpTo(w, Done);
             ui::type(w, QStringLiteral("RegionList1"), QStringLiteral("Northern"));
         },
         QStringLiteral("Select correct region name."), QStringLiteral("RegionList1")},
        {"C6: no sub-region", none, upTo(SubRegion), QStringLiteral("Select correct sub region name."), QStringLiteral("RegionList2")},
        {"C7: no sector", none, upTo(Sector), QStringLiteral("Select correct sector name."), QStringLiteral("SectorList")},
        {"C8: no account manager", none, upTo(Manager), QStringLiteral("Select correct account manager name."), QStringLiteral("EmpList")},
        {"C9: credit limit emptied", none, upTo(CreditLimit), QStringLiteral("Enter numeric credit limit."), QStringLiteral("AccBox12")},
        {"C9: credit limit pasted as text", none,
         [&](PartyWindow* w) {
             // setText goes past the filter on typed keys, so this text reaches Save and the check
             // there must refuse it by itself.
             fillUpTo(w, Done);
             static_cast<QLineEdit*>(w->AccBox[12])->setText(QStringLiteral("ten"));
         },
         QStringLiteral("Enter numeric credit limit."), QStringLiteral("AccBox12")},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSession s;
        registerAccountsWindows(*s.host);
        Lists lists(s.db());
        c.setUp(s.db());
        // Taken after the case has written its own rows and before the window opens, so a write
        // made by merely opening the window would show up as well.
        const QString before = chart(s.db());
        PartyWindow* w = openParty(s, Customers);
        ASSERT_NE(w, nullptr);
        c.act(w);
        ui::click(w, QStringLiteral("SaveBttn3"));
        s.messages.expectInformation(c.text, CannotSave);
        s.messages.expectNone();
        // The focus must land on the field that has to be corrected. Where no Add was clicked
        // there is no such field, and the focus is expected on the Save button just used.
        EXPECT_EQ(ui::focusedName().toStdString(), c.focus.toStdString());
        EXPECT_EQ(chart(s.db()), before);
        // A refusal leaves the window as it was: still adding, when it was.
        EXPECT_TRUE(w->isVisible());
    }
}

// The three windows share their code but not their words: each text must name the window's own
// kind, bank, supplier or customer. A text fixed for one kind would fail the cases of the others.
TEST(PartyWindowRefusals, EachKindSpeaksOfItsOwnPartiesAndWritesNothing)
{
    using Db = std::function<void(const QSqlDatabase&)>;
    using Act = std::function<void(PartyWindow*)>;
    struct Case {
        const char* what;
        QString window;
        Db setUp;
        Act act;
        QString title;
        QString text;
        bool question = false; // a "Delete Confirmation" answered No
    };
    const Db none = [](const QSqlDatabase&) {};
    // A new company has no sub-type for banks, and without one the account frame is closed. Cases
    // about a bank itself need this row first.
    const Db currentAccounts = [](const QSqlDatabase& db) { build::subType(db, 11001, QStringLiteral("Current Accounts")); };
    // The name is captured as a pointer, which outlives this call because the callers pass string
    // literals.
    const auto click = [](const char* name) { return [name](PartyWindow* w) { ui::click(w, QString::fromLatin1(name)); }; };
    const auto addThenSave = [](const char* add, const char* save) {
        return [=](PartyWindow* w) {
            ui::click(w, QString::fromLatin1(add));
            ui::click(w, QString::fromLatin1(save));
        };
    };
    const Case cases[] = {
        {"sub-type save: no rows, no Add", Banks, none,
         [](PartyWindow* w) {
             // There is no sub-type to rename and none was begun with Add, so Save has no row to
             // write to. With a sub-type present the same two steps rename it, as a later test
             // shows.
             ui::type(w, QStringLiteral("SubCatCodeTxt"), QStringLiteral("Current Accounts"));
             ui::click(w, QStringLiteral("SaveBttn2"));
         },
         CannotSave, QStringLiteral("Click on Add Button before adding sub account types.")},
        {"sub-type save: main type full", Suppliers, [](const QSqlDatabase& db) { build::subType(db, 21099, QStringLiteral("Last")); },
         [](PartyWindow* w) {
             // A sub-type has two digits after its type, so 21099 is the last one under 210. Add
             // then shows no code, and Save refuses although a name was typed.
             ui::click(w, QStringLiteral("AddBttn2"));
             EXPECT_EQ(w->SubCode->text(), QString());
             ui::type(w, QStringLiteral("SubCatCodeTxt"), QStringLiteral("Importers"));
             ui::click(w, QStringLiteral("SaveBttn2"));
         },
         CannotSave, QStringLiteral("You have added maximum number of sub account types in suppliers.")},
        {"sub-type save: no name", Customers, none, addThenSave("AddBttn2", "SaveBttn2"), CannotSave,
         QStringLiteral("Enter sub account type to save.")},
        {"sub-type delete: none", Banks, none, click("DelBttn2"), QStringLiteral("No Sub Account Type"),
         QStringLiteral("There is no sub account type to be deleted.")},
        {"sub-type delete: with customers", Customers, none, click("DelBttn2"), CannotDelete,
         QStringLiteral("There have been customers present in this sub account type. Delete them before deleting it.")},
        {"sub-type delete: with banks", Banks, [](const QSqlDatabase& db) { build::account(db, 11001001, QStringLiteral("North Bank")); },
         click("DelBttn2"), CannotDelete,
         QStringLiteral("There have been banks present in this sub account type. Delete them before deleting it.")},
        {"sub-type delete: question", Banks, currentAccounts, click("DelBttn2"), MasterData::DeleteConfirmation,
         QStringLiteral("Are you sure, you want to delete this selected sub account type?"), true},
        {"bank save: no rows, no Add", Banks, currentAccounts, click("SaveBttn3"), CannotSave,
         QStringLiteral("Click on Add Button before adding bank.")},
        {"bank save: no bank name nor number", Banks, currentAccounts, addThenSave("AddBttn3", "SaveBttn3"), CannotSave,
         QStringLiteral("Enter bank name to save.")},
        {"bank save: type full", Banks, [](const QSqlDatabase& db) { build::account(db, 11001999, QStringLiteral("Last Bank")); },
         [](PartyWindow* w) {
             // A bank account's name cannot be typed, so the bank name goes into box 13. Without
             // it the missing name would be refused, as in the case before, and not the full
             // sub-type.
             ui::click(w, QStringLiteral("AddBttn3"));
             ui::type(w, QStringLiteral("AccBox13"), QStringLiteral("North Bank"));
             ui::click(w, QStringLiteral("SaveBttn3"));
         },
         CannotSave, QStringLiteral("You have added maximum number of banks in the selected sub account type.")},
        {"supplier save: no name", Suppliers, none, addThenSave("AddBttn3", "SaveBttn3"), CannotSave,
         QStringLiteral("Enter supplier name to save.")},
        {"supplier save: the default supplier", Suppliers, none,
         [](PartyWindow* w) {
             // The window opens on the default supplier, so changing its contact box is enough to
             // make Save an edit of that account.
             ui::type(w, QStringLiteral("AccBox0"), QStringLiteral("Ali"));
             ui::click(w, QStringLiteral("SaveBttn3"));
         },
         CannotSave, QStringLiteral("This is a default account. You cannot edit it.")},
        {"bank delete: none", Banks, currentAccounts, click("DelBttn3"), QStringLiteral("No Bank Found"),
         QStringLiteral("There is no bank to be deleted.")},
        {"supplier delete: the default supplier", Suppliers, none, click("DelBttn3"), CannotDelete,
         QStringLiteral("This is a default account. You cannot delete it.")},
        {"supplier delete: question", Suppliers, [](const QSqlDatabase& db) { build::account(db, 21001002, QStringLiteral("Harbour Traders")); },
         [](PartyWindow* w) {
             // The default supplier, shown on opening, is refused before any question is asked.
             // Only another supplier leads to the question, which carries the name picked here.
             ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Harbour Traders"));
             ui::click(w, QStringLiteral("DelBttn3"));
         },
         MasterData::DeleteConfirmation, QStringLiteral("Are you sure, you want to delete this selected supplier, Harbour Traders?"),
         true},
        {"customer delete: none", Customers, [](const QSqlDatabase& db) { build::subType(db, 12002, QStringLiteral("Wholesale")); },
         [](PartyWindow* w) {
             ui::pickText(w, QStringLiteral("L2List"), QStringLiteral("Wholesale"));
             ui::click(w, QStringLiteral("DelBttn3"));
         },
         QStringLiteral("No Customer Found"), QStringLiteral("There is no customer to be deleted.")},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSession s;
        registerAccountsWindows(*s.host);
        c.setUp(s.db());
        const QString before = chart(s.db());
        PartyWindow* w = openParty(s, c.window);
        ASSERT_NE(w, nullptr);
        // The answer has to be laid ready first, because the question opens and is answered inside
        // the click made by act.
        if (c.question) s.messages.answerNo();
        c.act(w);
        // Checks the kind of box along with title and text, and that no second one followed.
        // Answered No, the question must leave the chart just as a refusal does.
        s.messages.expectOnly(c.question ? ScriptedMessages::Kind::Question : ScriptedMessages::Kind::Information, c.title, c.text);
        EXPECT_EQ(chart(s.db()), before);
    }
}

// The windows are opened one after another in the same new company. It already has a sub-type and
// a default account for customers and for suppliers but none for banks, so the banks window shows
// the state without a sub-type.
TEST_F(PartyWindowTest, EachKindOpensOnItsLowestSubTypeWithItsTextsAndBoxes)
{
    const struct {
        QString window;
        QString caption;
        QString heading;
        QString subCode;
        QStringList accounts;
        QStringList shown;  // boxes of the account frame shown
        QStringList hidden; // and hidden
    } cases[] = {
        {Customers, QStringLiteral("Customers"), QStringLiteral("CUSTOMERS"), QStringLiteral("12001"), {QStringLiteral("Walk-in Customer")},
         {"AccBox0", "AccBox10", "AccBox12", "RegionList1", "RegionList2", "SectorList", "EmpList", "RegionBttn", "SectorBttn", "EmpBttn"},
         {"AccBox2", "AccBox3", "AccBox4", "AccDefault"}},
        {Suppliers, QStringLiteral("Vendors / Suppliers"), QStringLiteral("VENDORS / SUPPLIERS"), QStringLiteral("21001"),
         {QStringLiteral("Retail Purchase Vendor")},
         {"AccBox0", "AccBox10", "AccBox11", "AccBox13"},
         {"AccBox2", "AccBox3", "AccBox4", "AccBox12", "RegionList1", "EmpList", "RegionBttn"}},
        {Banks, QStringLiteral("Bank Accounts"), QStringLiteral("BANK ACCOUNTS"), QString(), {},
         {"AccBox2", "AccBox3", "AccBox4", "AccBox13"},
         {"AccBox10", "AccBox11", "AccBox12", "SectorList", "SectorBttn"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        PartyWindow* w = openParty(s, c.window);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), c.caption);
        EXPECT_EQ(w->Label2->text(), c.heading);
        EXPECT_EQ(w->SubCode->text(), c.subCode);
        EXPECT_EQ(ui::texts(w, QStringLiteral("L3List")), c.accounts);
        // isVisibleTo asks whether the box would show whenever the window does, so the answer
        // rests on what the window hid for this kind and not on whether it is on the screen.
        for (const QString& name : c.shown) EXPECT_TRUE(ui::child(w, name)->isVisibleTo(w)) << name.toStdString();
        for (const QString& name : c.hidden) EXPECT_FALSE(ui::child(w, name)->isVisibleTo(w)) << name.toStdString();
        // Without a sub-type the account frame is closed and its hint hidden.
        EXPECT_EQ(w->L3Frame->isEnabled(), !c.subCode.isEmpty());
        EXPECT_EQ(w->SCFrame->isVisible(), !c.subCode.isEmpty());
        // The window numbers both codes itself. They take no typing, and neither Tab nor a click
        // can put the focus there.
        for (QLineEdit* code : {w->SubCode, w->AccCode}) {
            EXPECT_TRUE(code->isReadOnly());
            EXPECT_EQ(code->focusPolicy(), Qt::NoFocus);
        }
        // Only the bank account's name is built, not typed.
        EXPECT_EQ(w->AccCodeTxt->isReadOnly(), c.window == Banks);
        w->close();
    }
}

// Goes through adding a sub-type and then an account in it for each kind. The sub-type code is the
// type followed by two digits and the account code the sub-type followed by three, as in 120,
// 12001 and 12001001.
TEST_F(PartyWindowTest, EachKindNumbersItsSubTypesAndAccountsUnderItsOwnType)
{
    // No customer type at all: the first one is 12001.
    Sql::run(s.db(), QStringLiteral("DELETE FROM AccLevel3 WHERE Level1ID = 120"));
    // The accounts were removed just before, so no account is left behind under a sub-type that is
    // gone.
    Sql::run(s.db(), QStringLiteral("DELETE FROM AccLevel2 WHERE TypeID = 120"));
    Lists lists(s.db());
    // Customers start again at 12001 since their rows were deleted, and banks start at 11001 since
    // they had none. Suppliers still have 21001 and therefore go on with 21002.
    const struct {
        QString window;
        QString subCode;
        QString accCode;
        std::function<void(PartyWindow*)> fill;
    } cases[] = {
        {Customers, QStringLiteral("12001"), QStringLiteral("12001001"),
         [](PartyWindow* w) {
             ui::type(w, QStringLiteral("AccCodeTxt"), QStringLiteral("Harbour Stores"));
             ui::pick(w, QStringLiteral("RegionList1"), QStringLiteral("North"));
             ui::pick(w, QStringLiteral("RegionList2"), QStringLiteral("Dock"));
             ui::pick(w, QStringLiteral("SectorList"), QStringLiteral("Retail"));
             ui::pick(w, QStringLiteral("EmpList"), QStringLiteral("Bilal"));
         }},
        {Suppliers, QStringLiteral("21002"), QStringLiteral("21002001"),
         [](PartyWindow* w) { ui::type(w, QStringLiteral("AccCodeTxt"), QStringLiteral("Harbour Traders")); }},
        {Banks, QStringLiteral("11001"), QStringLiteral("11001001"),
         [](PartyWindow* w) { ui::type(w, QStringLiteral("AccBox13"), QStringLiteral("North Bank")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        PartyWindow* w = openParty(s, c.window);
        ASSERT_NE(w, nullptr);
        ui::click(w, QStringLiteral("AddBttn2"));
        EXPECT_TRUE(w->AddingSubType());
        EXPECT_EQ(w->SubCode->text(), c.subCode);
        EXPECT_TRUE(w->SubCatCodeTxt->hasFocus());
        // An account needs a stored sub-type to belong to, so the account frame stays closed until
        // the new one is saved. The hint is shown meanwhile, also for banks, where it was hidden
        // before.
        EXPECT_FALSE(w->L3Frame->isEnabled());
        EXPECT_TRUE(w->SCFrame->isVisible());
        ui::type(w, QStringLiteral("SubCatCodeTxt"), QStringLiteral("Main"));
        ui::click(w, QStringLiteral("SaveBttn2"));
        s.messages.expectNone();
        // Whole-number division drops the two digits of the sub-type: 21002 / 100 = 210.
        const qint64 type = c.subCode.toLongLong() / 100;
        EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT L2AccName || '/' || TypeID FROM AccLevel2 WHERE Level2ID = ") + c.subCode).toString(),
                  QStringLiteral("Main/%1").arg(type));
        EXPECT_TRUE(w->L3Frame->isEnabled());
        EXPECT_TRUE(w->L2List->hasFocus());

        ui::click(w, QStringLiteral("AddBttn3"));
        EXPECT_EQ(w->AccCode->text(), c.accCode);
        // The box gets its 0 for suppliers and banks too, where it is not shown. Save checks the
        // hidden box as well, so an empty one would be refused there.
        EXPECT_EQ(static_cast<QLineEdit*>(w->AccBox[12])->text(), QStringLiteral("0"));
        // While an account is being added, neither the sub-type nor the current account can be
        // changed, so the new code keeps belonging to the sub-type it was made for. Find stays
        // open.
        EXPECT_FALSE(w->L2Frame->isEnabled());
        EXPECT_FALSE(w->L3List->isEnabled());
        EXPECT_TRUE(w->FindBttn->isEnabled());
        c.fill(w);
        ui::click(w, QStringLiteral("SaveBttn3"));
        s.messages.expectNone();
        EXPECT_FALSE(w->AddingAccount());
        EXPECT_TRUE(w->AddBttn3->hasFocus());
        EXPECT_TRUE(w->L2Frame->isEnabled());
        EXPECT_EQ(columns(s.db(), c.accCode.toLongLong(), {QStringLiteral("Level1ID"), QStringLiteral("Level2ID"), QStringLiteral("Default"),
                                                           QStringLiteral("CreditLimit")}),
                  QStringLiteral("Level1ID=%1 Level2ID=%2 Default=0 CreditLimit=0").arg(type).arg(c.subCode));
        w->close();
    }
    // The customer must hold the ids behind the texts picked. The sub-region is Dock, stored under
    // North, so a mix-up of the two region columns would show here.
    EXPECT_EQ(columns(s.db(), 12001001, {QStringLiteral("AccName"), QStringLiteral("Region1ID"), QStringLiteral("Region2ID"),
                                         QStringLiteral("SectorID"), QStringLiteral("EmpID")}),
              QStringLiteral("AccName=Harbour Stores Region1ID=%1 Region2ID=%2 SectorID=%3 EmpID=%4")
                  .arg(lists.north)
                  .arg(lists.dock)
                  .arg(lists.retail)
                  .arg(lists.bilal));
    // A supplier has no boxes for these links and gets the fixed values 0, 1, 1, 1, the same that
    // PartyStore is expected to give.
    EXPECT_EQ(columns(s.db(), 21002001, {QStringLiteral("AccName"), QStringLiteral("EmpID"), QStringLiteral("SectorID"),
                                         QStringLiteral("Region1ID"), QStringLiteral("Region2ID")}),
              QStringLiteral("AccName=Harbour Traders EmpID=0 SectorID=1 Region1ID=1 Region2ID=1"));
}

TEST_F(PartyWindowTest, ACustomerIsStoredWithEveryBoxAndATypedCreditLimitKeepsToDigitsAndOnePoint)
{
    Lists lists(s.db());
    PartyWindow* w = openParty(s, Customers);
    ASSERT_NE(w, nullptr);
    ui::click(w, QStringLiteral("AddBttn3"));
    // 12001001 is Walk-in Customer, so the next free number is 002. A new account starts with its
    // region list empty, and a choice has to be made before it can be saved.
    EXPECT_EQ(w->AccCode->text(), QStringLiteral("12001002"));
    EXPECT_TRUE(w->AccCodeTxt->hasFocus());
    EXPECT_EQ(w->RegionList1->currentText(), QString());
    ui::type(w, QStringLiteral("AccCodeTxt"), QStringLiteral("Harbour Stores"));
    // Boxes 2, 3 and 4 are missing because the customers window hides them; Branch, AccountTitle
    // and AccountNo are expected empty below. Box 12 has rules of its own and is filled
    // separately.
    const QList<QPair<int, QString>> texts = {
        {0, QStringLiteral("Ali")},       {1, QStringLiteral("Dock Road")}, {5, QStringLiteral("555")},
        {6, QStringLiteral("0300")},      {7, QStringLiteral("556")},       {8, QStringLiteral("a@b.c")},
        {9, QStringLiteral("b.c")},       {10, QStringLiteral("T-1")},      {11, QStringLiteral("N-1")},
        {13, QStringLiteral("30 days")},  {14, QStringLiteral("good")},
    };
    for (const auto& [box, text] : texts) ui::type(w, QStringLiteral("AccBox%1").arg(box), text);
    ui::pick(w, QStringLiteral("RegionList1"), QStringLiteral("North"));
    ui::pick(w, QStringLiteral("RegionList2"), QStringLiteral("Harbour"));
    ui::pick(w, QStringLiteral("SectorList"), QStringLiteral("Retail"));
    ui::pick(w, QStringLiteral("EmpList"), QStringLiteral("Bilal"));

    auto* credit = static_cast<QLineEdit*>(w->AccBox[12]);
    // Traced key by key, the letter a, the minus and the second point are dropped, and the digits
    // and the first point stay: 1, 2, 5, 0, point, 5, 0.
    ui::type(w, QStringLiteral("AccBox12"), QStringLiteral("1a2-50.5.0"));
    EXPECT_EQ(credit->text(), QStringLiteral("1250.50"));
    // The paste keys put in only what the box's rule takes, whole.
    QApplication::clipboard()->setText(QStringLiteral("12x"));
    ui::key(credit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(credit->text(), QStringLiteral("1250.50"));
    // With the old text selected the paste replaces it. The comma is accepted in a pasted number
    // though it cannot be typed, and the box then shows the amount in its plain form: 1,250.50
    // becomes 1250.5.
    credit->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("1,250.50"));
    ui::key(credit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(credit->text(), QStringLiteral("1250.5"));

    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectNone();
    // The limit is stored in ten-thousandths, 1250.5 * 10000 = 12505000. Each box is compared with
    // its own column, so two boxes swapped in the save would be noticed.
    EXPECT_EQ(columns(s.db(), 12001002,
                      {"AccName", "Level1ID", "Level2ID", "Contact", "Address", "Branch", "AccountTitle", "AccountNo", "Phone", "Mobile", "Fax",
                       "EMail", "Website", "SalesTaxRegnNo", "NTN", "CreditLimit", "CreditTerms", "Remarks", "Default"}),
              QStringLiteral("AccName=Harbour Stores Level1ID=120 Level2ID=12001 Contact=Ali Address=Dock Road Branch= AccountTitle= AccountNo= "
                             "Phone=555 Mobile=0300 Fax=556 EMail=a@b.c Website=b.c SalesTaxRegnNo=T-1 NTN=N-1 CreditLimit=12505000 "
                             "CreditTerms=30 days Remarks=good Default=0"));
    EXPECT_EQ(currentText(w->L3List), QStringLiteral("Harbour Stores"));
    EXPECT_EQ(credit->text(), QStringLiteral("1250.5"));
    EXPECT_EQ(w->RegionList2->currentText(), QStringLiteral("Harbour"));

    // The box takes fourteen characters at most.
    ui::type(w, QStringLiteral("AccBox12"), QStringLiteral("1234567890123456"));
    // Sixteen digits were typed and the last two, 5 and 6, found no room.
    EXPECT_EQ(credit->text(), QStringLiteral("12345678901234"));
}

// Follows one window through many steps, and the order matters: the sub-region list behaves
// differently once a region has been picked, and the later checks build on what the earlier saves
// stored.
TEST_F(PartyWindowTest, ChoiceListsFollowTheCurrentCustomerAndAreReadAgainWhenEntered)
{
    Lists lists(s.db());
    // The four ids are the account manager, the sector, the region and the sub-region, in that
    // order. An id of 1 stands for the row None in the region and sector lists, and for General
    // among the employees.
    build::customer(s.db(), 12001002, QStringLiteral("Harbour Stores"), {lists.bilal, lists.retail, lists.north, lists.harbour});
    build::customer(s.db(), 12001003, QStringLiteral("Hill Traders"), {lists.bilal, 1, lists.south, lists.hills});
    // Written by the chart window: no account manager, which the list lacks.
    build::customer(s.db(), 12001004, QStringLiteral("Chart Customer"), {0, 1, 1, 1});
    PartyWindow* w = openParty(s, Customers);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(entries(w->RegionList1), (QStringList{"None", "North", "South"}));
    EXPECT_EQ(entries(w->SectorList), (QStringList{"None", "Retail"}));
    // The employees have no entry None, so each customer needs a real account manager. That is why
    // a stored 0 has nothing to show in this list.
    EXPECT_EQ(entries(w->EmpList), (QStringList{"Bilal", "General"}));

    // Until a region is picked, the sub-region list holds every sub-region.
    const QStringList every = entries(w->RegionList2);
    EXPECT_TRUE(every.contains(QStringLiteral("Dock")) && every.contains(QStringLiteral("Harbour"))
                && every.contains(QStringLiteral("Hills")));
    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Harbour Stores"));
    EXPECT_EQ(w->RegionList1->currentText(), QStringLiteral("North"));
    // Showing a customer of North is not the same as picking North: the sub-region list keeps all
    // its entries and only the current one changes.
    EXPECT_EQ(entries(w->RegionList2), every);
    EXPECT_EQ(w->RegionList2->currentText(), QStringLiteral("Harbour"));
    EXPECT_EQ(w->SectorList->currentText(), QStringLiteral("Retail"));
    EXPECT_EQ(w->EmpList->currentText(), QStringLiteral("Bilal"));

    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Hill Traders"));
    s.messages.expectNone();
    EXPECT_EQ(entries(w->RegionList2), every);
    EXPECT_EQ(w->RegionList2->currentText(), QStringLiteral("Hills"));

    // A stored id the list lacks shows nothing but is no edit: moving on
    // asks nothing and writes nothing; an explicit Save wants a choice.
    const QString before = chart(s.db());
    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Chart Customer"));
    EXPECT_EQ(w->EmpList->currentText(), QString());
    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Hill Traders"));
    // Chart Customer is left and entered again, so a blank manager wrongly taken for an edit would
    // raise a message or write a row on the way.
    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Chart Customer"));
    s.messages.expectNone();
    EXPECT_EQ(chart(s.db()), before);
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectInformation(QStringLiteral("Select correct account manager name."), CannotSave);
    ui::pick(w, QStringLiteral("EmpList"), QStringLiteral("General"));
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectNone();
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT EmpID FROM AccLevel3 WHERE AccCode = 12001004")).toLongLong(), 1);

    // Picking a region gives its sub-regions; the stored sub-region is not
    // among them, so Save wants one of them.
    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Harbour Stores"));
    ui::pick(w, QStringLiteral("RegionList1"), QStringLiteral("South"));
    // South has Hills as its only sub-region so far. Harbour, which was stored, belongs to North
    // and is gone from the list, so the box shows no choice instead of a wrong one.
    EXPECT_EQ(entries(w->RegionList2), QStringList{"Hills"});
    EXPECT_EQ(w->RegionList2->currentText(), QString());
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectInformation(QStringLiteral("Select correct sub region name."), CannotSave);
    ui::pick(w, QStringLiteral("RegionList2"), QStringLiteral("Hills"));
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectNone();
    EXPECT_EQ(columns(s.db(), 12001002, {QStringLiteral("Region1ID"), QStringLiteral("Region2ID")}),
              QStringLiteral("Region1ID=%1 Region2ID=%2").arg(lists.south).arg(lists.hills));

    // From then on the list follows the region last picked, whichever
    // customer is shown.
    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Chart Customer"));
    // Chart Customer has the region None, yet the list still holds what belongs to South, the
    // region last picked by hand.
    EXPECT_EQ(entries(w->RegionList2), QStringList{"Hills"});
    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Harbour Stores"));
    EXPECT_EQ(w->RegionList2->currentText(), QStringLiteral("Hills"));

    // Rows added elsewhere (the ".." windows) appear when the list is entered;
    // the current choice stays.
    build::sector(s.db(), QStringLiteral("Export"));
    // The id is kept because the last check compares it with the stored one. A list that was read
    // again but paired its texts with old ids would save the wrong employee.
    const qint64 adil = build::employee(s.db(), QStringLiteral("Adil"));
    build::subRegion(s.db(), lists.south, QStringLiteral("Coast"));
    for (QComboBox* c : {w->SectorList, w->EmpList, w->RegionList2}) {
        // The focus goes elsewhere first, because setFocus on a list that already has it would
        // bring no new focus event and so no new reading. processEvents then lets pending work
        // finish before the entries are compared.
        w->L3List->setFocus();
        c->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    EXPECT_EQ(entries(w->SectorList), (QStringList{"Export", "None", "Retail"}));
    // Export now stands before None, which moves Retail from the second place to the third. The
    // choice must follow the entry and not its position. Hills moves in the same way when Coast is
    // added.
    EXPECT_EQ(w->SectorList->currentText(), QStringLiteral("Retail"));
    EXPECT_EQ(entries(w->EmpList), (QStringList{"Adil", "Bilal", "General"}));
    EXPECT_EQ(entries(w->RegionList2), (QStringList{"Coast", "Hills"}));
    EXPECT_EQ(w->RegionList2->currentText(), QStringLiteral("Hills"));
    ui::pick(w, QStringLiteral("EmpList"), QStringLiteral("Adil"));
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectNone();
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT EmpID FROM AccLevel3 WHERE AccCode = 12001002")).toLongLong(), adil);
}

// Each button is tied to the right of the window it opens and not to that of the customers window.
// Only the right for regions is refused here, so the other two buttons must still work.
TEST(PartyWindowRights, TheListButtonsOpenTheirWindowsOnlyAfterTheirRights)
{
    TestSession op(3);
    registerAccountsWindows(*op.host);
    op.refuse(RightRegions);
    PartyWindow* w = openParty(op, Customers); // right 12 is allowed
    ASSERT_NE(w, nullptr);

    ui::click(w, QStringLiteral("RegionBttn"));
    const auto box = op.messages.take();
    // Only the title and the start of the text are compared, and the window must not exist
    // afterwards.
    EXPECT_EQ(box.title, QStringLiteral("Not Allowed"));
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("You do not have access to "))) << box.text.toStdString();
    EXPECT_EQ(op.host->find(QStringLiteral("Regions")), nullptr);

    ui::click(w, QStringLiteral("SectorBttn"));
    ASSERT_NE(op.host->find(QStringLiteral("Sectors")), nullptr);
    op.host->find(QStringLiteral("Sectors"))->close();
    ui::click(w, QStringLiteral("EmpBttn"));
    op.messages.expectNone();
    // The first entry comes from opening the customers window itself and is passed over. What
    // remains also shows that the refused button opened nothing.
    EXPECT_EQ(op.modalOpened.mid(1), (QStringList{"Sectors", "Employees"}));
}

// Box 13 holds the bank name and box 4 the account number, and the read-only name is built from
// the two. The steps go from a new account through an edit and a cancel to a row changed outside
// the window.
TEST_F(PartyWindowTest, ABankAccountIsNamedFromItsBankNameAndAccountNumberAsTheyAreTyped)
{
    build::subType(s.db(), 11001, QStringLiteral("Current Accounts"));
    PartyWindow* w = openParty(s, Banks);
    ASSERT_NE(w, nullptr);
    auto* bankName = static_cast<QLineEdit*>(w->AccBox[13]);
    auto* accountNo = static_cast<QLineEdit*>(w->AccBox[4]);

    ui::click(w, QStringLiteral("AddBttn3"));
    EXPECT_EQ(w->AccCode->text(), QStringLiteral("11001001"));
    EXPECT_TRUE(bankName->hasFocus());
    // The text is entered key by key because the name is built again on a key release; setting the
    // text directly would bring no such event.
    ui::keys(bankName, QStringLiteral("North Bank"));
    EXPECT_EQ(w->AccCodeTxt->text(), QStringLiteral("North Bank"));
    ui::type(w, QStringLiteral("AccBox4"), QStringLiteral("1234"));
    EXPECT_EQ(w->AccCodeTxt->text(), QStringLiteral("North Bank (Acc No. 1234)"));
    ui::type(w, QStringLiteral("AccBox2"), QStringLiteral("Mall Road"));
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectNone();
    // The bank name itself is stored in CreditTerms, the column that takes the credit terms of
    // customers and suppliers. AccName holds the finished name with the number.
    EXPECT_EQ(columns(s.db(), 11001001, {QStringLiteral("AccName"), QStringLiteral("CreditTerms"), QStringLiteral("Branch"),
                                         QStringLiteral("AccountNo"), QStringLiteral("Level1ID")}),
              QStringLiteral("AccName=North Bank (Acc No. 1234) CreditTerms=North Bank Branch=Mall Road AccountNo=1234 Level1ID=110"));

    // Other boxes leave the name alone; clearing the number leaves the bank
    // name; only the number gives a name that starts with a blank.
    ui::type(w, QStringLiteral("AccBox3"), QStringLiteral("Harbour Stores"));
    EXPECT_EQ(w->AccCodeTxt->text(), QStringLiteral("North Bank (Acc No. 1234)"));
    accountNo->setFocus();
    accountNo->selectAll();
    ui::key(accountNo, Qt::Key_Backspace);
    EXPECT_EQ(w->AccCodeTxt->text(), QStringLiteral("North Bank"));
    // Cancel throws away the cleared number and the typed box 3 and reads the stored account
    // again, so the full name returns.
    ui::click(w, QStringLiteral("CancelBttn3"));
    EXPECT_EQ(w->AccCodeTxt->text(), QStringLiteral("North Bank (Acc No. 1234)"));

    ui::click(w, QStringLiteral("AddBttn3"));
    ui::type(w, QStringLiteral("AccBox4"), QStringLiteral("9"));
    EXPECT_EQ(w->AccCodeTxt->text(), QStringLiteral(" (Acc No. 9)"));
    // The save goes through with an empty bank name, since the number alone already gives a name.
    // Only when both boxes are empty is the bank name asked for.
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectNone();
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT AccName FROM AccLevel3 WHERE AccCode = 11001002")).toString(), QStringLiteral(" (Acc No. 9)"));

    // A stored account keeps a name written elsewhere until a key is
    // released in one of the two boxes, an arrow key too.
    Sql::run(s.db(), QStringLiteral("UPDATE AccLevel3 SET AccName = 'HBL', EmpID = 5, SectorID = 5, Region1ID = 5, Region2ID = 5 "
                                    "WHERE AccCode = 11001001"));
    // The row was changed directly in the database, so the window still shows the old name. Cancel
    // reads it again, and only then can HBL be found in the list.
    ui::click(w, QStringLiteral("CancelBttn3"));
    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("HBL"));
    EXPECT_EQ(w->AccCodeTxt->text(), QStringLiteral("HBL"));
    bankName->setFocus();
    // The arrow key changes no text in the box, but its release builds the name anew and replaces
    // HBL. The save that follows therefore writes the built name.
    ui::key(bankName, Qt::Key_Left);
    EXPECT_EQ(w->AccCodeTxt->text(), QStringLiteral("North Bank (Acc No. 1234)"));
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectNone();
    // The four links were set to 5 outside the window. Saving a bank writes the fixed values 0, 1,
    // 1, 1 over them, whatever the row held.
    EXPECT_EQ(columns(s.db(), 11001001, {QStringLiteral("AccName"), QStringLiteral("EmpID"), QStringLiteral("SectorID"),
                                         QStringLiteral("Region1ID"), QStringLiteral("Region2ID")}),
              QStringLiteral("AccName=North Bank (Acc No. 1234) EmpID=0 SectorID=1 Region1ID=1 Region2ID=1"));
}

// The credit limit is checked for suppliers too, though their window does not show the box. A user
// could not fill it in, so the refusal itself has to leave a 0 behind for the next try.
TEST_F(PartyWindowTest, AHiddenCreditLimitWithoutANumberIsRefusedOnceAndThenSetToZero)
{
    build::account(s.db(), 21001002, QStringLiteral("Harbour Traders"));
    // The null makes the hidden box empty when the supplier is shown, which is the one way to
    // reach this refusal in the test.
    Sql::run(s.db(), QStringLiteral("UPDATE AccLevel3 SET CreditLimit = NULL WHERE AccCode = 21001002"));
    PartyWindow* w = openParty(s, Suppliers);
    ASSERT_NE(w, nullptr);
    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Harbour Traders"));
    ui::type(w, QStringLiteral("AccBox13"), QStringLiteral("30 days"));
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectInformation(QStringLiteral("Enter numeric credit limit."), CannotSave);
    EXPECT_TRUE(scalar(s.db(), QStringLiteral("SELECT CreditLimit FROM AccLevel3 WHERE AccCode = 21001002")).isNull());
    // Nothing is typed between the two saves. The second passes only because the first one left a
    // number in the box, and it still carries the edit of box 13.
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectNone();
    EXPECT_EQ(columns(s.db(), 21001002, {QStringLiteral("CreditTerms"), QStringLiteral("CreditLimit")}),
              QStringLiteral("CreditTerms=30 days CreditLimit=0"));
}

TEST_F(PartyWindowTest, ACustomerWithLedgerLinesInAnyYearIsKeptAndOneWithoutIsDeletedAfterTheQuestion)
{
    build::customer(s.db(), 12001002, QStringLiteral("Harbour Stores"));
    build::customer(s.db(), 12001003, QStringLiteral("Hill Traders"));
    build::customer(s.db(), 12001004, QStringLiteral("Quoted Only"));
    build::customer(s.db(), 12001005, QStringLiteral("Never Used"));
    // Builds a sale invoice with two lines of 5, one on the account and one on the opposite side
    // of 40001001, so that it balances. The year and the cancelled mark are the only things that
    // vary besides the account.
    const auto posted = [](qint64 account, int fyid, bool cancelled) {
        build::Document d;
        d.type = TranSaleInvoice;
        d.fyid = fyid;
        d.cancelled = cancelled;
        d.partyCode = account;
        d.postings = {{account, Amount::fromUnits(5), std::nullopt}, {40001001, std::nullopt, Amount::fromUnits(5)}};
        return d;
    };
    // A cancelled invoice keeps its ledger lines, and a line counts in whatever year it stands.
    // Looking only at live documents, or only at the current year, would let one of these two
    // customers be deleted.
    build::document(s.db(), posted(12001002, 1, true)); // cancelled
    build::document(s.db(), posted(12001003, 2, false)); // another year
    build::Document quote;
    quote.type = TranQuotation;
    quote.partyCode = 12001004;
    build::document(s.db(), quote); // names the customer, posts nothing
    const QString before = chart(s.db());
    PartyWindow* w = openParty(s, Customers);
    ASSERT_NE(w, nullptr);

    for (const char* name : {"Harbour Stores", "Hill Traders"}) {
        ui::pickText(w, QStringLiteral("L3List"), QString::fromLatin1(name));
        ui::click(w, QStringLiteral("DelBttn3"));
        // No answer is laid ready, since the refusal has to come before any question.
        s.messages.expectInformation(QStringLiteral("There have been ledger entries recorded for the selected account, %1.").arg(QString::fromLatin1(name)),
                                     CannotDelete);
    }
    // A document that posts nothing keeps the customer too.
    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Quoted Only"));
    ui::click(w, QStringLiteral("DelBttn3"));
    // This customer has no ledger lines, so the first check lets it pass and the refusal names the
    // document instead. The two reasons have different texts.
    s.messages.expectInformation(QStringLiteral("Quoted Only cannot be deleted while Quotation No. 1 names it. Delete it there, or "
                                                "change it to another, first."),
                                 CannotDelete);
    EXPECT_EQ(chart(s.db()), before);

    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Never Used"));
    s.messages.answerNo();
    ui::click(w, QStringLiteral("DelBttn3"));
    s.messages.expectQuestion(QStringLiteral("Are you sure, you want to delete this selected customer, Never Used?"));
    EXPECT_EQ(chart(s.db()), before);
    // The same delete is tried twice: No must leave the chart as it was, and Yes must then remove
    // exactly the account named in the question.
    s.messages.answerYes();
    ui::click(w, QStringLiteral("DelBttn3"));
    const auto box = s.messages.take();
    EXPECT_EQ(box.title, MasterData::DeleteConfirmation);
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT COUNT(*) FROM AccLevel3 WHERE AccCode = 12001005")).toInt(), 0);
    // The list is read from the window and not from the database, so a deleted customer still on
    // show would be noticed. The rest stay in the order of their codes.
    EXPECT_EQ(ui::texts(w, QStringLiteral("L3List")), (QStringList{"Walk-in Customer", "Harbour Stores", "Hill Traders", "Quoted Only"}));
}

TEST_F(PartyWindowTest, AnEmptySubTypeIsDeletedAfterTheQuestionAndTheLastOneClosesTheAccountFrame)
{
    build::subType(s.db(), 11001, QStringLiteral("Current Accounts"));
    PartyWindow* w = openParty(s, Banks);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->L3Frame->isEnabled());
    ui::type(w, QStringLiteral("SubCatCodeTxt"), QStringLiteral("Current"));
    ui::click(w, QStringLiteral("SaveBttn2")); // Save without Add renames
    s.messages.expectNone();
    // Had Save added a row instead of renaming, 11001 would still be called Current Accounts, and
    // deleting one sub-type further down would not bring the count to 0.
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT L2AccName FROM AccLevel2 WHERE Level2ID = 11001")).toString(), QStringLiteral("Current"));

    s.messages.answerYes();
    ui::click(w, QStringLiteral("DelBttn2"));
    s.messages.expectQuestion(QStringLiteral("Are you sure, you want to delete this selected sub account type?"));
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT COUNT(*) FROM AccLevel2 WHERE TypeID = 110")).toInt(), 0);
    // With the last sub-type gone the window returns to the state in which the banks window opens
    // in a new company.
    EXPECT_FALSE(w->L3Frame->isEnabled());
    EXPECT_FALSE(w->SCFrame->isVisible());
}

TEST_F(PartyWindowTest, CtrlNCtrlSAndEscWorkTheAccountFrameWhereverTheFocusIs)
{
    PartyWindow* w = openParty(s, Suppliers);
    ASSERT_NE(w, nullptr);
    w->SubCatCodeTxt->setFocus();
    // The focus stands in the box for the sub-type's name, yet the key begins a new account and
    // not a new sub-type.
    ui::key(w->SubCatCodeTxt, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(w->AddingAccount());
    EXPECT_EQ(w->AccCode->text(), QStringLiteral("21001002"));
    EXPECT_TRUE(w->AccCodeTxt->hasFocus());
    ui::keys(w->AccCodeTxt, QStringLiteral("Harbour"));
    ui::key(w->AccCodeTxt, Qt::Key_N, Qt::ControlModifier); // nothing while one is pending
    // A second Add would have emptied the box, so the typed name shows that the key was ignored.
    EXPECT_EQ(w->AccCodeTxt->text(), QStringLiteral("Harbour"));
    ui::key(w->AccCodeTxt, Qt::Key_Escape);
    EXPECT_FALSE(w->AddingAccount());
    // Esc gives up the new account and returns to the supplier shown before, the default one. It
    // must not close the window while it has something to cancel.
    EXPECT_EQ(w->AccCode->text(), QStringLiteral("21001001"));
    EXPECT_TRUE(w->isVisible());

    // The number 21001002 was shown before but given up with Esc, so it is free and is used again
    // for the account saved here.
    ui::key(w->L3List, Qt::Key_N, Qt::ControlModifier);
    ui::keys(w->AccCodeTxt, QStringLiteral("Harbour Traders"));
    ui::key(w->AccCodeTxt, Qt::Key_S, Qt::ControlModifier);
    s.messages.expectNone();
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT AccName FROM AccLevel3 WHERE AccCode = 21001002")).toString(), QStringLiteral("Harbour Traders"));
}

TEST_F(PartyWindowTest, OpeningClosesTheChartWindowAndANewCustomerIsFoundByCodeASecondAfterClosing)
{
    // A QPointer becomes null when its widget is destroyed. The chart window may be deleted on
    // closing or merely hidden, and the check further down can take either without touching a dead
    // pointer.
    QPointer<QWidget> chartWindow = s.host->open(QStringLiteral("ModifyAccounts"), OpenMode::Modal);
    ASSERT_FALSE(chartWindow.isNull());
    Lists lists(s.db());
    PartyWindow* w = openParty(s, Customers);
    ASSERT_NE(w, nullptr);
    // Gives the closing of the other window time to finish before it is looked at.
    ui::settle();
    EXPECT_TRUE(chartWindow.isNull() || !chartWindow->isVisible());

    ui::click(w, QStringLiteral("AddBttn3"));
    ui::type(w, QStringLiteral("AccCodeTxt"), QStringLiteral("Harbour Stores"));
    ui::pick(w, QStringLiteral("RegionList1"), QStringLiteral("North"));
    ui::pick(w, QStringLiteral("RegionList2"), QStringLiteral("Dock"));
    ui::pick(w, QStringLiteral("SectorList"), QStringLiteral("None"));
    ui::pick(w, QStringLiteral("EmpList"), QStringLiteral("General"));
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectNone();
    // A second new customer is left unsaved when the window closes.
    ui::click(w, QStringLiteral("AddBttn3"));
    ui::type(w, QStringLiteral("AccCodeTxt"), QStringLiteral("Pending"));
    // The customer is stored, but the account list shared through the context has not been read
    // again yet, so a lookup by code still misses it.
    EXPECT_EQ(s.ctx.AccListRst.find(qint64(12001002)), nullptr);
    // Comes before the close, because closing starts AccTimer and the wait below depends on that
    // timer really firing.
    s.releaseTimers();
    w->close();
    EXPECT_TRUE(s.ctx.AccTimer.isActive());
    // Closing only starts the timer. The customer is still missing at this point, which shows that
    // the list is read again when the timer fires and not within the close.
    EXPECT_EQ(s.ctx.AccListRst.find(qint64(12001002)), nullptr);
    EXPECT_TRUE(ui::waitFor([&] { return s.ctx.AccListRst.find(qint64(12001002)) != nullptr; }));
    // Closing drops the account that was being added. Its name was typed but never saved, so no
    // row may carry it.
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT COUNT(*) FROM AccLevel3 WHERE AccName = 'Pending'")).toInt(), 0);
}

TEST_F(PartyWindowTest, FindListsTheKindsAccountsAndBringsTheWindowToTheChosenOne)
{
    build::customer(s.db(), 12002001, QStringLiteral("Staff Loans"));
    // The supplier's name contains the searched word as well. It is there so that a search across
    // all kinds would find a second account.
    build::account(s.db(), 21001002, QStringLiteral("Staff Canteen Supplier"));
    PartyWindow* w = openParty(s, Customers);
    ASSERT_NE(w, nullptr);
    // Cleared first, so the 120 found afterwards must have been set on the way through Find in
    // this window.
    s.ctx.CAType = 0;
    master::pickFound(s, w, QStringLiteral("ChartofAccounts"), QStringLiteral("staff"));
    EXPECT_EQ(s.ctx.CAType, 120);
    // The window stood on 12001. Moving to the chosen account means changing the sub-type first
    // and then the account within it, and both codes have to follow.
    EXPECT_EQ(currentText(w->L2List), QStringLiteral("Sub-type 12002"));
    EXPECT_EQ(w->SubCode->text(), QStringLiteral("12002"));
    EXPECT_EQ(currentText(w->L3List), QStringLiteral("Staff Loans"));
    EXPECT_EQ(w->AccCode->text(), QStringLiteral("12002001"));
}

TEST_F(PartyWindowTest, EachChartButtonPrintsTheKindOrItsCurrentSubType)
{
    // This also creates the sub-type 21002, under the name the next step picks. Suppliers have
    // 21001 from the start, so there are now two sub-types to tell apart.
    build::account(s.db(), 21002001, QStringLiteral("Importer"));
    PartyWindow* w = openParty(s, Suppliers);
    ASSERT_NE(w, nullptr);
    ui::pickText(w, QStringLiteral("L2List"), QStringLiteral("Sub-type 21002"));

    // Reads one item of the printed chart. The button is clicked again before each item, so each
    // reading has a report of its own.
    const auto printed = [this](const char* item) { return master::printed(s, item); };
    ui::click(w, QStringLiteral("PrintBttn1"));
    EXPECT_EQ(printed("Text1"), QStringList{"210"});
    ui::click(w, QStringLiteral("PrintBttn1"));
    // The first button prints both sub-types although only 21002 is current. The second button
    // below must leave out 21001 and its account.
    EXPECT_EQ(printed("Text3"), (QStringList{"21001", "21002"}));
    ui::click(w, QStringLiteral("PrintBttn2"));
    EXPECT_EQ(printed("Text3"), QStringList{"21002"});
    ui::click(w, QStringLiteral("PrintBttn2"));
    EXPECT_EQ(printed("Text5"), QStringList{"21002001"});
}

TEST_F(PartyWindowTest, AnEntryPickedWithTheMouseFillsEachChoiceList)
{
    Lists lists(s.db());
    PartyWindow* w = openParty(s, Customers);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(ui::showActive(w));
    ui::click(w, QStringLiteral("AddBttn3"));
    ui::type(w, QStringLiteral("AccCodeTxt"), QStringLiteral("Harbour Stores"));
    // The region has to come before the sub-region: picking North sets the entries of the second
    // list, and a Harbour chosen earlier would not last.
    const QList<QPair<QComboBox*, QString>> picks{
        {w->RegionList1, QStringLiteral("North")},
        {w->RegionList2, QStringLiteral("Harbour")},
        {w->SectorList, QStringLiteral("None")},
        {w->EmpList, QStringLiteral("Bilal")},
    };
    for (const auto& [list, text] : picks) {
        SCOPED_TRACE(list->objectName().toStdString());
        // A click gives the list the focus and opens it; a click on the entry picks it.
        list->setFocus(Qt::MouseFocusReason);
        ui::settle();
        list->showPopup();
        // The open list is a window of its own. Its view gets the click, so the path through the
        // mouse is tested and not just a change of the current index.
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(view->window()->isVisible());
        ui::settle();
        // Looks from the first row for one entry whose whole text matches, in the column that the
        // box shows. Exactly one index must come back, otherwise there is nothing to click.
        const QModelIndexList found = view->model()->match(view->model()->index(0, list->modelColumn()), Qt::DisplayRole, text,
                                                           1, Qt::MatchFixedString);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        // An entry outside the visible part has a rectangle outside the viewport, and the click
        // would miss it.
        view->scrollTo(found.first());
        // Item views take mouse events on their viewport, and visualRect uses the same
        // coordinates, so the centre needs no conversion.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(found.first()).center());
        ui::settle();
        // The click must both close the list and leave the text chosen. A reading of the entries
        // on focus that fell between the two could lose the choice.
        EXPECT_FALSE(view->window()->isVisible());
        EXPECT_EQ(list->currentText(), text);
    }
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectNone();
    // The ids are joined in the order region, sub-region, sector, manager. The sector is the fixed
    // 1 because None was picked, which is a proper choice and not a missing one.
    EXPECT_EQ(Sql(s.db(), QStringLiteral("SELECT Region1ID || ' ' || Region2ID || ' ' || SectorID || ' ' || EmpID FROM AccLevel3 "
                                         "WHERE AccName = 'Harbour Stores'"))
                  .scalar()
                  .toString(),
              QStringLiteral("%1 %2 1 %3").arg(lists.north).arg(lists.harbour).arg(lists.bilal));
}
