#include "accounts/AccountPositioning.h"
#include "accounts/AccountsWindows.h"
#include "accounts/ChartofAccounts.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "support/Builders.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

namespace {

// A party window that records where the find window sends it.
class FakePartyWindow : public QDialog, public AccountPositioning {
public:
    using QDialog::QDialog;
    void showAccount(qint64 typeId, qint64 level2Id, qint64 accCode) override { shown = {typeId, level2Id, accCode}; }
    QList<qint64> shown;
};

class ChartofAccountsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAccountsWindows(*s.host);
        build::account(s.db(), 12001002, QStringLiteral("Harbour Stores"));
        build::account(s.db(), 12002001, QStringLiteral("O'Brien & Sons"));
        build::account(s.db(), 21001002, QStringLiteral("Cashmere Mills"));
        build::account(s.db(), 60001003, QStringLiteral("Margin 5% Fund"));
    }

    ChartofAccounts* openFind(int caType)
    {
        s.ctx.CAType = caType;
        auto* w = qobject_cast<ChartofAccounts*>(s.host->open(QStringLiteral("ChartofAccounts"), OpenMode::Modal));
        EXPECT_NE(w, nullptr);
        return w;
    }

    // The "Account Name" column, top to bottom.
    static QStringList accounts(ChartofAccounts* w)
    {
        QStringList out;
        for (int r = 0; r < ui::rowCount(w->InvGrid); ++r) out.append(ui::cell(w->InvGrid, r, 1));
        return out;
    }

    // Types into the search box as a user does, key by key.
    static void search(ChartofAccounts* w, const QString& text)
    {
        w->SearchBox->setFocus();
        w->SearchBox->clear();
        ui::keys(w->SearchBox, text);
    }

    TestSession s;
};

} // namespace

TEST_F(ChartofAccountsTest, ListsEveryAccountForTheChartAndOneMainTypeForAPartyWindow)
{
    ChartofAccounts* all = openFind(1);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->windowTitle(), QStringLiteral("Chart of Accounts"));
    const int total = Sql(s.db(), QStringLiteral("SELECT COUNT(*) FROM AccLevel3")).scalar().toInt();
    EXPECT_EQ(ui::rowCount(all->InvGrid), total);
    EXPECT_EQ(ui::cell(all->InvGrid, 0, 1), QStringLiteral("10001001  Cash in Hand"));
    EXPECT_EQ(ui::cell(all->InvGrid, 0, 3), QStringLiteral("100  Cash"));
    EXPECT_EQ(ui::cell(all->InvGrid, 0, 5), QStringLiteral("10001  Cash in Hand"));
    QStringList codes;
    for (int r = 0; r < total; ++r) codes.append(ui::cell(all->InvGrid, r, 0));
    QStringList sorted = codes;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(codes, sorted);
    const QStringList headings{"AccCode", "Account Name", "Level1ID", "Main Account Type", "Level2ID", "Sub Account Type"};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(all->InvGrid->model()->headerData(c, Qt::Horizontal).toString(), headings[c]);
        EXPECT_EQ(all->InvGrid->isColumnHidden(c), c % 2 == 0) << c;
    }
    EXPECT_EQ(all->ACode->text(), QStringLiteral("10001001")); // the first row is current
    all->close();

    ChartofAccounts* customers = openFind(AccTypeCustomers);
    ASSERT_NE(customers, nullptr);
    EXPECT_EQ(accounts(customers),
              (QStringList{"12001001  Walk-in Customer", "12001002  Harbour Stores", "12002001  O'Brien & Sons"}));
}

TEST_F(ChartofAccountsTest, TheSearchNarrowsWithoutRegardToCaseAndAnEmptiedBoxShowsEveryRowAgain)
{
    ChartofAccounts* w = openFind(1);
    ASSERT_NE(w, nullptr);
    const int total = ui::rowCount(w->InvGrid);

    // Account, sub-type and main-type texts all count, codes included.
    search(w, QStringLiteral("cash"));
    EXPECT_EQ(accounts(w), (QStringList{"10001001  Cash in Hand", "21001002  Cashmere Mills"}));
    search(w, QStringLiteral("12002"));
    EXPECT_EQ(accounts(w), QStringList{"12002001  O'Brien & Sons"});
    search(w, QStringLiteral("mills"));
    EXPECT_EQ(accounts(w), QStringList{"21001002  Cashmere Mills"});
    EXPECT_EQ(w->ACode->text(), QStringLiteral("21001002"));

    // Quotes and wildcard characters are searched for as they stand.
    search(w, QStringLiteral("o'b"));
    EXPECT_EQ(accounts(w), QStringList{"12002001  O'Brien & Sons"});
    search(w, QStringLiteral("5%"));
    EXPECT_EQ(accounts(w), QStringList{"60001003  Margin 5% Fund"});
    search(w, QStringLiteral("_"));
    EXPECT_TRUE(accounts(w).isEmpty());

    // Nothing found: no current row, a double-click does nothing.
    search(w, QStringLiteral("zzz"));
    EXPECT_EQ(ui::rowCount(w->InvGrid), 0);
    EXPECT_EQ(w->ACode->text(), QString());
    QPointer<ChartofAccounts> guard(w);
    emit w->InvGrid->doubleClicked(QModelIndex());
    ui::settle();
    ASSERT_FALSE(guard.isNull());
    EXPECT_TRUE(w->isVisible());

    // Emptying the box, even after a search that found nothing, brings
    // every row back.
    w->SearchBox->selectAll();
    ui::key(w->SearchBox, Qt::Key_Backspace);
    EXPECT_EQ(w->SearchBox->text(), QString());
    EXPECT_EQ(ui::rowCount(w->InvGrid), total);
}

TEST_F(ChartofAccountsTest, RefreshReadsTheAccountsAgainAndEmptiesTheBox)
{
    ChartofAccounts* w = openFind(AccTypeSuppliers);
    ASSERT_NE(w, nullptr);
    search(w, QStringLiteral("mills"));
    build::account(s.db(), 21001003, QStringLiteral("Delta Traders"));
    ui::click(w, QStringLiteral("RefBttn"));
    EXPECT_EQ(w->SearchBox->text(), QString());
    EXPECT_EQ(accounts(w), (QStringList{"21001001  Retail Purchase Vendor", "21001002  Cashmere Mills", "21001003  Delta Traders"}));
}

TEST_F(ChartofAccountsTest, ADoubleClickBringsTheCallingWindowToTheAccountAndCloses)
{
    QPointer<FakePartyWindow> customers;
    s.host->registerWindow(QStringLiteral("ModifyCustomers"), [&customers](LoginContext&, QWidget* parent) {
        customers = new FakePartyWindow(parent);
        return customers.data();
    });
    s.host->open(QStringLiteral("ModifyCustomers"), OpenMode::Modal);
    ASSERT_FALSE(customers.isNull());

    ChartofAccounts* w = openFind(AccTypeCustomers);
    ASSERT_NE(w, nullptr);
    QPointer<ChartofAccounts> guard(w);
    search(w, QStringLiteral("brien"));
    ui::doubleClickCell(w->InvGrid, 0, 1);
    ui::settle();
    EXPECT_EQ(customers->shown, (QList<qint64>{AccTypeCustomers, 12002, 12002001}));
    EXPECT_TRUE(guard.isNull());
}
