/*
 * Drives the password window through its own boxes and buttons and judges the outcome by the
 * message shown, the window's state and LoginService::passwordMatches on the same database. A test
 * usually puts a known password in place first, opens the window, fills the three boxes and clicks
 * ChangePwd. A successful change closes the window without a message, while a refused one leaves
 * it open and writes nothing.
 */
#include "common/session/WindowNames.h"
#include "data/Passwords.h"
#include "data/Sql.h"
#include "frame/FrameWindows.h"
#include "frame/LoginService.h"
#include "frame/Password.h"
#include "frame/UserLogins.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

namespace {

class PasswordTest : public ::testing::Test {
protected:
    // Stores the hash directly, so a test knows the old password without using the window under
    // test. The UPDATE changes no row when the user is absent, so a user the session lacks must be
    // inserted first.
    void setPassword(TestSession& s, int user, const QString& password)
    {
        Sql q(s.db(), QStringLiteral("UPDATE Users SET Password = :p WHERE UserID = :id"));
        q.bind(QStringLiteral(":p"), Passwords::hash(password)).bind(QStringLiteral(":id"), user).exec();
    }

    // Registers the windows unless the test has already done so to open another one first. Returns
    // null after recording a failure, so callers check the result before using it.
    Password* open(TestSession& s)
    {
        if (!s.host->isRegistered(WindowNames::Password)) registerFrameWindows(*s.host);
        auto* w = qobject_cast<Password*>(s.ctx.windows().open(WindowNames::Password, OpenMode::Modal));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    static void fill(Password* w, const QString& oldPassword, const QString& newPassword, const QString& retyped)
    {
        ui::type(w, QStringLiteral("OldPwd"), oldPassword);
        ui::type(w, QStringLiteral("NewPwd"), newPassword);
        ui::type(w, QStringLiteral("NewPwd2"), retyped);
    }
};

} // namespace

TEST_F(PasswordTest, AnOperatorChangesOnlyHisOwnPasswordTheAdministratorPicksAnyone)
{
    TestSession op(3);
    Password* w = open(op);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Password Settings"));
    EXPECT_EQ(w->UserCombo->currentText(), QStringLiteral("Operator 3"));
    EXPECT_FALSE(w->UserCombo->isEnabled());
    for (QLineEdit* box : {w->OldPwd, w->NewPwd, w->NewPwd2}) {
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        EXPECT_EQ(box->maxLength(), 20);
    }
    // The QPointer turns null when the window is destroyed, so this proves that Cancel deletes the
    // window and does not merely hide it.
    QPointer<Password> guard(w);
    ui::click(w, QStringLiteral("CancelBttn"));
    ui::settle();
    EXPECT_TRUE(guard.isNull());

    TestSession admin;
    Sql::run(admin.db(), QStringLiteral("INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (2, 'Clerk', '', '')"));
    w = open(admin);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->UserCombo->currentText(), QStringLiteral("Administrator"));
    EXPECT_TRUE(w->UserCombo->isEnabled());
}

TEST_F(PasswordTest, AChangedPasswordLogsInAtTheNextLoginAndTheOldOneNoLonger)
{
    // The second round changes to an empty password, which the window accepts like any other. Each
    // round has its own session, so the first change cannot affect the second.
    for (const QString& newPassword : {QStringLiteral("new Pass1"), QString()}) {
        TestSession s(4);
        setPassword(s, 4, QStringLiteral("old pass"));
        QPointer<Password> w = open(s);
        ASSERT_FALSE(w.isNull());
        fill(w, QStringLiteral("old pass"), newPassword, newPassword);
        ui::click(w, QStringLiteral("ChangePwd"));
        ui::settle();
        s.messages.expectNone();
        EXPECT_TRUE(w.isNull());
        EXPECT_TRUE(LoginService::passwordMatches(s.db(), 4, newPassword));
        EXPECT_FALSE(LoginService::passwordMatches(s.db(), 4, QStringLiteral("old pass")));
    }
}

TEST_F(PasswordTest, AWrongOldPasswordEmptiesEveryBoxAndAMismatchTheNewOnes)
{
    TestSession s;
    Sql::run(s.db(), QStringLiteral("INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (2, 'Clerk', '', '')"));
    setPassword(s, 2, QStringLiteral("clerk"));
    Password* w = open(s);
    ASSERT_NE(w, nullptr);
    ui::pick(w, QStringLiteral("UserCombo"), QStringLiteral("Clerk"));

    // The administrator must give the clerk's password, letter case and all.
    fill(w, QStringLiteral("Clerk"), QStringLiteral("abcd"), QStringLiteral("abcd"));
    ui::click(w, QStringLiteral("ChangePwd"));
    s.messages.expectInformation(QStringLiteral("The old password provided is incorrect! Please try again!"),
                                 QStringLiteral("Wrong Password"));
    EXPECT_TRUE(w->OldPwd->text().isEmpty());
    EXPECT_TRUE(w->NewPwd->text().isEmpty());
    EXPECT_TRUE(w->NewPwd2->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), w->OldPwd);

    // The old password is right this time and the new ones differ in their last letter, so the old
    // box keeps its text and focus goes to the first emptied box.
    fill(w, QStringLiteral("clerk"), QStringLiteral("abcd"), QStringLiteral("abce"));
    ui::click(w, QStringLiteral("ChangePwd"));
    s.messages.expectInformation(QStringLiteral("Please re-type your new password!"), QStringLiteral("Password Mismatch"));
    EXPECT_EQ(w->OldPwd->text(), QStringLiteral("clerk"));
    EXPECT_TRUE(w->NewPwd->text().isEmpty());
    EXPECT_TRUE(w->NewPwd2->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), w->NewPwd);
    EXPECT_TRUE(w->isVisible());
    // Neither attempt may have written anything, neither to the clerk picked in the list nor to
    // the administrator who is logged in.
    EXPECT_TRUE(LoginService::passwordMatches(s.db(), 2, QStringLiteral("clerk")));
    EXPECT_TRUE(LoginService::passwordMatches(s.db(), 1, QString()));
}

TEST_F(PasswordTest, AfterAResetTheOperatorGivesAnEmptyOldPassword)
{
    TestSession s(2);
    setPassword(s, 2, QStringLiteral("forgotten"));
    registerFrameWindows(*s.host);
    // The administrator's reset, in the user logins window.
    auto* logins = qobject_cast<UserLogins*>(s.ctx.windows().open(WindowNames::UserLogins, OpenMode::Modal));
    ASSERT_NE(logins, nullptr);
    // Rows count from 0, so this is the second login in the list. The empty old password accepted
    // below shows that it was user 2.
    ui::pickRow(logins, QStringLiteral("UserList"), 1);
    ui::click(logins, QStringLiteral("SetPwd"));
    logins->close();

    QPointer<Password> w = open(s);
    ASSERT_FALSE(w.isNull());
    const QString twenty = QStringLiteral("abcdefghijklmnopqrst");
    // The new password is typed with 21 letters and retyped with 20. They agree because the box
    // stops at 20; otherwise the mismatch message would appear and the window would stay open.
    fill(w, QString(), twenty + QStringLiteral("u"), twenty);
    EXPECT_EQ(w->NewPwd->text(), twenty); // a 21st character cannot be typed
    ui::click(w, QStringLiteral("ChangePwd"));
    ui::settle();
    s.messages.expectNone();
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(LoginService::passwordMatches(s.db(), 2, twenty));
}
