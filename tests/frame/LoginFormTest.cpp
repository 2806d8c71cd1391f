#include "data/Codes.h"
#include "data/DbError.h"
#include "data/Passwords.h"
#include "data/Sql.h"
#include "frame/LoginForm.h"
#include "frame/LoginService.h"
#include "frame/MainWindow.h"
#include "support/ScriptedMessages.h"
#include "support/TempCompany.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

namespace {

QVariant scalar(const QSqlDatabase& db, const QString& sql) { return Sql(db, sql).scalar(); }

class LoginFormTest : public ::testing::Test {
protected:
    TempCompany company;
    ScriptedMessages messages;
    std::unique_ptr<MainWindow> mainWindow;
    QPointer<LoginForm> login;

    void SetUp() override
    {
        const QSqlDatabase db = company.db();
        Sql admin(db, QStringLiteral("UPDATE Users SET Password = :p WHERE UserID = 1"));
        admin.bind(QStringLiteral(":p"), Passwords::hash(QStringLiteral("Secret1"))).exec();
        Sql clerk(db, QStringLiteral("INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (2, 'Clerk', :p, '')"));
        clerk.bind(QStringLiteral(":p"), Passwords::hash(QStringLiteral("pass"))).exec();
        Sql::run(db, QStringLiteral("UPDATE businessinfo SET name = 'Acme Traders'"));
        Sql::run(db, QStringLiteral("UPDATE FinancialYear SET FinancialYearStart = '2019-01-01', "
                                    "FinancialYearEnd = '2019-12-31', Abbreviation = '2019' WHERE FYID = 1"));
        Sql::run(db, QStringLiteral("INSERT INTO FinancialYear (FYID, FinancialYearStart, FinancialYearEnd, Abbreviation) "
                                    "VALUES (2, '2018-01-01', '2018-12-31', '2018')"));
    }

    void TearDown() override
    {
        delete login.data();
        mainWindow.reset();
        ui::settle();
    }

    LoginForm* start()
    {
        delete login.data();
        login = new LoginForm(messages, company.folder());
        login->prepareMainWindow = [](MainWindow& p) {
            p.screenWidthTwips = [] { return 15360; };
            p.endProgram = [] {};
        };
        login->keepMainWindow = [this](std::unique_ptr<MainWindow> p) { mainWindow = std::move(p); };
        EXPECT_TRUE(ui::showActive(login));
        return login;
    }

    void signIn(const QString& password)
    {
        ui::type(login, QStringLiteral("PWD"), password);
        ui::click(login, QStringLiteral("OkBttn"));
        ui::settle();
    }

    QString combo(const char* name) { return ui::child<QComboBox>(login, QString::fromLatin1(name))->currentText(); }
};

} // namespace

TEST_F(LoginFormTest, AWrongPasswordEmptiesTheBoxAndKeepsTheLoginOpen)
{
    start();
    // Another case, a trailing blank, and 21 characters in a box that takes 20.
    for (const char* typed : {"secret1", "Secret1 ", "Secret1Secret1Secret1"}) {
        signIn(QString::fromLatin1(typed));
        messages.expectInformation(QStringLiteral("The password provided is incorrect! Please try again!"),
                                   QStringLiteral("Wrong Password"));
        auto* pwd = ui::child<QLineEdit>(login, QStringLiteral("PWD"));
        EXPECT_EQ(pwd->text(), QString()) << typed;
        EXPECT_TRUE(pwd->hasFocus()) << typed;
    }
    ASSERT_FALSE(login.isNull());
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(mainWindow, nullptr);
}

TEST_F(LoginFormTest, TheRightPasswordOpensTheMainWindowAndClosesTheLogin)
{
    start();
    EXPECT_EQ(login->windowTitle(), QStringLiteral("Tesvane Financials"));
    EXPECT_EQ(combo("UserCombo"), QStringLiteral("Administrator"));
    EXPECT_EQ(combo("FYear"), QStringLiteral("2019"));

    // The password box has the focus from the start: a password typed at
    // once goes into it, and Enter presses "Continue".
    EXPECT_EQ(ui::focusedName(), QStringLiteral("PWD"));
    ui::keys(QApplication::focusWidget(), QStringLiteral("Secret1"));
    ui::key(QApplication::focusWidget(), Qt::Key_Return);
    ui::settle();

    ASSERT_NE(mainWindow, nullptr);
    EXPECT_TRUE(mainWindow->isVisible());
    // Maximized, and covering the screen even where nothing acts on that.
    EXPECT_TRUE(mainWindow->isMaximized());
    EXPECT_EQ(mainWindow->frameGeometry(), mainWindow->screen()->availableGeometry());
    EXPECT_TRUE(mainWindow->isLoaded());
    EXPECT_EQ(mainWindow->windowTitle(), QStringLiteral("Brisco - Acme Traders"));
    EXPECT_EQ(ui::child<QLabel>(mainWindow.get(), QStringLiteral("Panel2"))->text(),
              QStringLiteral("Financial Year Starting From  Jan 1, 2019  To  Dec 31, 2019"));
    const LoginContext& ctx = mainWindow->context();
    EXPECT_EQ(ctx.ZELKUser, 1);
    EXPECT_EQ(ctx.UName, QStringLiteral("Administrator"));
    EXPECT_EQ(ctx.FYID, 1);
    EXPECT_TRUE(ctx.ZELKconn.isOpen());
    EXPECT_TRUE(login.isNull());
}

TEST_F(LoginFormTest, SetAsDefaultIsRememberedAtTheNextStart)
{
    start();
    ui::pick(login, QStringLiteral("UserCombo"), QStringLiteral("Clerk"));
    ui::pick(login, QStringLiteral("FYear"), QStringLiteral("2018"));
    ui::click(login, QStringLiteral("SetDefault"));
    messages.expectNone();

    start();
    EXPECT_EQ(combo("UserCombo"), QStringLiteral("Clerk"));
    EXPECT_EQ(combo("FYear"), QStringLiteral("2018"));
    signIn(QStringLiteral("pass"));
    ASSERT_NE(mainWindow, nullptr);
    EXPECT_EQ(mainWindow->context().ZELKUser, 2);
    EXPECT_EQ(mainWindow->context().UName, QStringLiteral("Clerk"));
    EXPECT_EQ(mainWindow->context().FYID, 2);
    EXPECT_EQ(mainWindow->context().FYStart, QDate(2018, 1, 1));
    EXPECT_EQ(mainWindow->context().FYEnd, QDate(2018, 12, 31));
}

TEST_F(LoginFormTest, ContinueAloneLeavesTheDefaultsUnchanged)
{
    start();
    ui::pick(login, QStringLiteral("UserCombo"), QStringLiteral("Clerk"));
    ui::pick(login, QStringLiteral("FYear"), QStringLiteral("2018"));
    signIn(QStringLiteral("pass"));
    ASSERT_NE(mainWindow, nullptr);
    EXPECT_EQ(mainWindow->context().FYID, 2);
    EXPECT_EQ(scalar(company.db(), QStringLiteral("SELECT userid || '/' || FYID FROM businessinfo")).toString(),
              QStringLiteral("1/1"));
}

TEST_F(LoginFormTest, TheStartRunsTheUpkeepOnceAndAnOldPlainPasswordStillLogsIn)
{
    const QSqlDatabase db = company.db();
    Sql::run(db, QStringLiteral("DELETE FROM userrights WHERE rightid = 129"));
    Sql::run(db, QStringLiteral("DELETE FROM TranType WHERE TranType = 95"));
    Sql::run(db, QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (99999001, 'orphan', 999, NULL)"));
    Sql::run(db, QStringLiteral("UPDATE Users SET Password = 'Old Word' WHERE UserID = 1"));

    start();
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM userrights WHERE rightid = 129")).toInt(), 1);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM TranType WHERE TranType = 95")).toInt(), 1);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM AccLevel3 WHERE AccCode = 99999001")).toInt(), 0);
    const QString stored = scalar(db, QStringLiteral("SELECT Password FROM Users WHERE UserID = 1")).toString();
    EXPECT_TRUE(Passwords::isHash(stored));

    // A second start changes nothing.
    const auto snapshot = [&db] {
        return scalar(db, QStringLiteral("SELECT (SELECT COUNT(*) FROM userrights) || '/' || (SELECT COUNT(*) FROM TranType) "
                                         "|| '/' || (SELECT COUNT(*) FROM AccLevel3) || '/' || "
                                         "(SELECT group_concat(Password) FROM Users)")).toString();
    };
    const QString before = snapshot();
    start();
    EXPECT_EQ(snapshot(), before);

    signIn(QStringLiteral("Old Word"));
    EXPECT_NE(mainWindow, nullptr);
}

TEST_F(LoginFormTest, AnInvalidStockMovementIsReportedButTheLoginGoesOn)
{
    Sql::run(company.db(), QStringLiteral("UPDATE businessinfo SET StockMovement = 0"));
    start();
    signIn(QStringLiteral("Secret1"));
    messages.expectInformation(LoginService::InvalidStockMovementText, LoginService::InvalidStockMovementTitle);
    ASSERT_NE(mainWindow, nullptr);
    const LoginContext& ctx = mainWindow->context();
    EXPECT_EQ((StockFlags{ctx.InvIGP, ctx.InvPB, ctx.InvOGP, ctx.InvDC, ctx.InvSI}), (StockFlags{0, 0, 0, 0, 0}));
}

TEST_F(LoginFormTest, ExitClosesTheLoginWithoutAMainWindow)
{
    start();
    ui::click(login, QStringLiteral("ExitBttn"));
    ui::settle();
    EXPECT_TRUE(login.isNull());
    EXPECT_EQ(mainWindow, nullptr);
}

TEST(LoginFormStart, ADatabaseThatCannotBeOpenedIsAnError)
{
    QTemporaryDir folder;
    QFile blocker(folder.filePath(QStringLiteral("Uninstall")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScriptedMessages messages;
    EXPECT_THROW(new LoginForm(messages, folder.path()), DbError);
}
