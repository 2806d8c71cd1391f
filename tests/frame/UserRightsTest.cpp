/*
 * Drives the user rights window through a test session and compares what its grid shows with what
 * the userrights table holds. That table has a row per right and the columns operator1 to
 * operator9, where 1 shows as "Not Allowed" and 0 or null as an empty cell. The helpers write
 * users and cells straight to the database, open the window, and turn a right and an operator
 * column into a grid cell. A test stores its starting values before open(), then toggles rights by
 * double-click, and reads the table again to tell a pending change from a saved one.
 */
#include "common/session/WindowNames.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "frame/FrameWindows.h"
#include "frame/UserRights.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QPointer>

namespace {

class UserRightsTest : public ::testing::Test {
protected:
    TestSession s;

    // The tests expect user id 2 to go with operator column 1 and id 3 with column 2, whatever the
    // order of the names.
    void addUser(int id, const char* name)
    {
        Sql q(s.db(), QStringLiteral("INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (:id, :n, '', '')"));
        q.bind(QStringLiteral(":id"), id).bind(QStringLiteral(":n"), name).exec();
    }

    // Usable once per test: modalOpened must hold exactly this one name. A failed cast is only
    // recorded here, so the caller has to stop on a null result itself.
    UserRights* open()
    {
        registerFrameWindows(*s.host);
        auto* w = qobject_cast<UserRights*>(s.ctx.windows().open(WindowNames::UserRights, OpenMode::Modal));
        EXPECT_NE(w, nullptr);
        EXPECT_EQ(s.modalOpened, QStringList{WindowNames::UserRights});
        return w;
    }

    // The column number is put into the SQL text because a bound value cannot name a column. The
    // result stays a QVariant so that a null cell can be told from 0.
    QVariant stored(int rightId, int column)
    {
        Sql q(s.db(), QStringLiteral("SELECT operator%1 FROM userrights WHERE rightid = :id").arg(column));
        q.bind(QStringLiteral(":id"), rightId);
        return q.scalar();
    }

    // Only updates, so the row of the right has to exist already; for an unknown id the statement
    // would change nothing and raise no error.
    void store(int rightId, int column, const QVariant& v)
    {
        Sql q(s.db(), QStringLiteral("UPDATE userrights SET operator%1 = :v WHERE rightid = :id").arg(column));
        q.bind(QStringLiteral(":v"), v).bind(QStringLiteral(":id"), rightId).exec();
    }

    // Finds the row by the id in column 0, which is hidden from the user but still readable. A
    // missing id records a failure and gives -1, and the test runs on.
    static int rowOf(UserRights* w, int rightId)
    {
        for (int row = 0; row < ui::rowCount(w->RightsGrid); ++row)
            if (ui::cell(w->RightsGrid, row, 0).toInt() == rightId) return row;
        ADD_FAILURE() << "no row for right " << rightId;
        return -1;
    }

    // The status columns shown, as operator column numbers (1..9).
    static QList<int> shownColumns(UserRights* w)
    {
        QList<int> shown;
        // Operator columns count from 1, so c = 1 is FirstStatusColumn itself and c = 9 lies eight
        // sections after it.
        for (int c = 1; c <= 9; ++c)
            if (!w->RightsGrid->isColumnHidden(UserRights::FirstStatusColumn + c - 1)) shown.append(c);
        return shown;
    }

    // What the grid shows for a right in an operator's column.
    static QString status(UserRights* w, int rightId, int column)
    {
        return ui::cell(w->RightsGrid, rowOf(w, rightId), UserRights::FirstStatusColumn + column - 1);
    }

    // Clicks column 1, the right's name, which stays visible whichever operator is chosen.
    static void toggle(UserRights* w, int rightId) { ui::doubleClickCell(w->RightsGrid, rowOf(w, rightId), 1); }
};

} // namespace

TEST_F(UserRightsTest, TheListIsByNameAndTheGridShowsTheChosenOperatorsColumnOnly)
{
    addUser(2, "Bob");
    addUser(3, "Ann");
    UserRights* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("User Rights Settings"));
    ASSERT_EQ(w->LoginList->count(), 2);
    // Ann was added after Bob and has the higher id, so finding her first shows that the order is
    // by name.
    EXPECT_EQ(w->LoginList->itemText(0), QStringLiteral("Ann"));
    EXPECT_EQ(w->LoginList->currentText(), QStringLiteral("Ann"));
    EXPECT_EQ(shownColumns(w), QList<int>{2});
    EXPECT_TRUE(w->RightsGrid->isColumnHidden(0));
    EXPECT_FALSE(w->RightsGrid->isColumnHidden(1));
    EXPECT_EQ(ui::rowCount(w->RightsGrid), int(std::size(AllRightIds)));
    const QAbstractItemModel* m = w->RightsGrid->model();
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral(" Right Type"));
    EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("   Right Allowed Status"));

    ui::pick(w, QStringLiteral("LoginList"), QStringLiteral("Bob"));
    EXPECT_EQ(shownColumns(w), QList<int>{1});
}

TEST_F(UserRightsTest, TogglesStayPendingUntilSaveWhichStoresEveryOperatorsChanges)
{
    addUser(2, "Bob");
    addUser(3, "Ann");
    store(RightSaleInvoices, 2, 1); // Ann refused sale invoices
    store(RightAccountsOpening, 1, QVariant()); // an empty cell for Bob
    UserRights* w = open();
    ASSERT_NE(w, nullptr);

    // Ann: twice restores the cell; once allows.
    EXPECT_EQ(status(w, RightSaleInvoices, 2), QStringLiteral("Not Allowed"));
    toggle(w, RightSaleInvoices);
    EXPECT_EQ(status(w, RightSaleInvoices, 2), QString());
    toggle(w, RightSaleInvoices);
    EXPECT_EQ(status(w, RightSaleInvoices, 2), QStringLiteral("Not Allowed"));
    toggle(w, RightSaleInvoices);

    // Bob: refuse the chart of accounts; his empty cell stays empty.
    ui::pick(w, QStringLiteral("LoginList"), QStringLiteral("Bob"));
    // Ann's toggle is still unsaved when the operator changes, and it has to survive the switch.
    toggle(w, RightChartOfAccounts);
    toggle(w, RightAccountsOpening);
    EXPECT_EQ(status(w, RightChartOfAccounts, 1), QStringLiteral("Not Allowed"));
    EXPECT_EQ(status(w, RightAccountsOpening, 1), QString());
    // Before Save the table still has the starting values: 1 for Ann's sale invoices and 0 for
    // Bob's chart of accounts.
    EXPECT_EQ(stored(RightSaleInvoices, 2).toInt(), 1);
    EXPECT_EQ(stored(RightChartOfAccounts, 1).toInt(), 0);

    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_TRUE(w->isVisible());
    // Bob is the chosen operator now, yet the same Save must also write Ann's change.
    EXPECT_EQ(stored(RightSaleInvoices, 2).toInt(), 0);
    EXPECT_EQ(stored(RightChartOfAccounts, 1).toInt(), 1);
    EXPECT_TRUE(stored(RightAccountsOpening, 1).isNull());
    // Nothing else changed.
    EXPECT_EQ(Sql(s.db(), QStringLiteral("SELECT SUM(operator1 + operator2 + operator3 + operator4 + operator5 + "
                                         "operator6 + operator7 + operator8 + operator9) FROM userrights"))
                  .scalar()
                  .toInt(),
              1);
}

TEST_F(UserRightsTest, CancelAndClosingWithoutSaveStoreNothing)
{
    addUser(2, "Bob");
    store(RightJobs, 1, 1);
    // QPointer turns null when the window is destroyed, which lets the end of the test check that
    // closing deletes it.
    QPointer<UserRights> w = open();
    ASSERT_NE(w, nullptr);

    toggle(w, RightJobs);
    toggle(w, RightBrands);
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_TRUE(w->isVisible());
    // Cancel brings back the loaded values, a refusal for jobs and an empty cell for brands, and
    // leaves the window open.
    EXPECT_EQ(status(w, RightJobs, 1), QStringLiteral("Not Allowed"));
    EXPECT_EQ(status(w, RightBrands, 1), QString());

    toggle(w, RightJobs);
    toggle(w, RightBrands);
    w->close();
    // Qt deletes a widget closed with delete-on-close through the event loop, so the pointer is
    // read only after this.
    ui::settle();
    EXPECT_TRUE(w.isNull());
    s.messages.expectNone();
    EXPECT_EQ(stored(RightJobs, 1).toInt(), 1);
    EXPECT_EQ(stored(RightBrands, 1).toInt(), 0);
}

TEST_F(UserRightsTest, WithoutOperatorsEveryColumnShowsAndDoubleClicksChangeNothing)
{
    store(RightJobs, 4, 1);
    UserRights* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->LoginList->count(), 0);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(shownColumns(w), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // No operator is chosen, so there is no column to change: the 1 in column 4 and the 0 in
    // column 1 must both stay.
    toggle(w, RightJobs);
    EXPECT_EQ(status(w, RightJobs, 4), QStringLiteral("Not Allowed"));
    EXPECT_EQ(status(w, RightJobs, 1), QString());
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(stored(RightJobs, 4).toInt(), 1);
    EXPECT_EQ(stored(RightJobs, 1).toInt(), 0);
}

TEST_F(UserRightsTest, AFailedSaveIsShownAndKeepsTheToggles)
{
    addUser(2, "Bob");
    UserRights* w = open();
    ASSERT_NE(w, nullptr);
    // Makes any update of the table fail in SQLite with a known text, which the message box has to
    // pass on.
    Sql::run(s.db(), QStringLiteral("CREATE TRIGGER hold BEFORE UPDATE ON userrights BEGIN "
                                    "SELECT RAISE(ABORT, 'the matrix is held'); END"));
    toggle(w, RightJobs);
    toggle(w, RightBrands);
    ui::click(w, QStringLiteral("SaveBttn"));
    const auto box = s.messages.take();
    EXPECT_TRUE(box.text.contains(QStringLiteral("the matrix is held"))) << box.text.toStdString();
    EXPECT_EQ(status(w, RightJobs, 1), QStringLiteral("Not Allowed"));
    EXPECT_EQ(stored(RightJobs, 1).toInt(), 0);

    Sql::run(s.db(), QStringLiteral("DROP TRIGGER hold"));
    // Nothing is toggled again before this second Save, so both rights can reach the table only if
    // the failed one kept them pending.
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(stored(RightJobs, 1).toInt(), 1);
    EXPECT_EQ(stored(RightBrands, 1).toInt(), 1);
}
