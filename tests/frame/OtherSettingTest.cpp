/*
 * Checks the window that sets the account used for credit card payments, and the account search
 * behind it. Typing in the code box narrows a drop-down list of cash and bank accounts, picking a
 * line puts its code into the box and its name beside it, and Command1 stores the code together
 * with the account's key. The stored values are read and written through UserSettings, which a
 * sandbox covers for each test of the fixture. New accounts also need the cached account list
 * reloaded.
 */
#include "common/controls/FloatingCodeList.h"
#include "common/controls/InputRefusal.h"
#include "common/session/CompanySettings.h"
#include "data/Sql.h"
#include "frame/CardAccounts.h"
#include "frame/FrameWindows.h"
#include "frame/CardAccountSettingWindow.h"
#include "support/Builders.h"
#include "support/TestSession.h"
#include "support/UserSettingsSandbox.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

class OtherSettingTest : public ::testing::Test {
protected:
    // Declared before the session, so the sandbox is in place before the session is built and is
    // removed after it.
    UserSettingsSandbox settings;
    TestSession s;

    OtherSettingTest()
    {
        registerFrameWindows(*s.host);
        // Codes beginning 1000 are cash accounts here and 1100 a bank; both kinds are offered. The
        // customer shares the word City with the bank, so a search that forgets the kind of
        // account returns two lines. Cash in Hand, 10001001, is already in the test company.
        build::account(s.db(), 10001002, QStringLiteral("Petty Cash"));
        build::account(s.db(), 10001003, QStringLiteral("100% Reserve"));
        build::account(s.db(), 11001001, QStringLiteral("City Bank"));
        build::account(s.db(), 12001005, QStringLiteral("City Traders")); // a customer
        // The session existed before these accounts did, so its cached list has to be read again
        // to know them.
        s.ctx.reloadAccList();
    }

    // Shows and activates the window before giving the code box the focus, as key and focus checks
    // depend on an active window. The null check lets a failed opening reach the caller's ASSERT.
    CardAccountSettingWindow* open()
    {
        auto* w = qobject_cast<CardAccountSettingWindow*>(s.ctx.windows().open(QStringLiteral("frmOtherSetting"), OpenMode::Modeless));
        EXPECT_NE(w, nullptr);
        if (w) {
            ui::showActive(w);
            w->ACodeTxt->setFocus();
            ui::settle();
        }
        return w;
    }

    static QStringList entries(CardAccountSettingWindow* w) { return ui::texts(w, QStringLiteral("AccCodeList")); }
};

} // namespace

TEST_F(OtherSettingTest, OpensOnTheStoredCodeWithItsNameAndCaption)
{
    CardAccountSettingWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ACodeTxt->text(), QString());
    EXPECT_EQ(w->Acc->text(), QString());
    EXPECT_EQ(w->windowTitle(), QString());
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Default Credit Card Acc."));
    EXPECT_FALSE(w->AccCodeList->isVisible());
    // Closed and settled first, so the second opening reads the setting stored in between.
    w->close();
    ui::settle();

    UserSettings::setCardPaymentAccount(QStringLiteral("10001001"));
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ACodeTxt->text(), QStringLiteral("10001001"));
    EXPECT_EQ(w->Acc->text(), QStringLiteral("Cash in Hand"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("10001001"));
}

TEST(CardAccounts, OfferOnlyCashAndBankAccountsContainingTheTypedText)
{
    TestSession s;
    build::account(s.db(), 10001003, QStringLiteral("100% Reserve"));
    build::account(s.db(), 10001004, QStringLiteral("Till_2"));
    build::account(s.db(), 11001001, QStringLiteral("City Bank"));
    build::account(s.db(), 12001005, QStringLiteral("City Traders"));
    struct Case {
        QString typed;
        QStringList codes;
    };
    // The text is looked for, ignoring case, in the whole line of code, two spaces and name. So
    // "1001  c" fits "10001001  Cash in Hand" and "11001001  City Bank". As a wildcard, % would
    // return all four accounts instead of the one with a percent sign in its name. Codes are
    // expected in ascending order.
    const Case cases[] = {
        {QString(), {"10001001", "10001003", "10001004", "11001001"}},
        {QStringLiteral("city"), {"11001001"}},   // the customer is no cash or bank account
        {QStringLiteral("1001  c"), {"10001001", "11001001"}}, // code and name together
        {QStringLiteral("%"), {"10001003"}},      // typed wildcards are plain characters
        {QStringLiteral("l_"), {"10001004"}},
        {QStringLiteral("Traders"), {}},
    };
    for (const Case& c : cases) {
        QStringList codes;
        for (const auto& e : CardAccounts::matching(s.db(), c.typed)) codes << QString::number(e.code);
        EXPECT_EQ(codes, c.codes) << c.typed.toStdString();
    }
    // value(0) gives an empty entry when nothing matches, so the check fails instead of reading
    // past the end.
    EXPECT_EQ(CardAccounts::matching(s.db(), QStringLiteral("City")).value(0).account, QStringLiteral("11001001  City Bank"));
}

TEST_F(OtherSettingTest, TypingShowsTheMatchingAccountsAndEnterInTheListTakesTheCode)
{
    CardAccountSettingWindow* w = open();
    ASSERT_NE(w, nullptr);
    ui::keys(w->ACodeTxt, QStringLiteral("city"));
    EXPECT_TRUE(w->AccCodeList->isVisible());
    EXPECT_EQ(entries(w), QStringList{QStringLiteral("11001001  City Bank")});
    EXPECT_EQ(w->Acc->text(), QString()); // not a code

    // Down moves the keyboard from the box into the list with the first line selected; Return
    // there takes that line and passes the focus on to the name.
    ui::key(w->ACodeTxt, Qt::Key_Down);
    EXPECT_TRUE(w->AccCodeList->hasFocus());
    ui::key(w->AccCodeList, Qt::Key_Return);

    EXPECT_EQ(w->ACodeTxt->text(), QStringLiteral("11001001"));
    EXPECT_EQ(w->Acc->text(), QStringLiteral("City Bank"));
    EXPECT_TRUE(w->Acc->hasFocus());
    EXPECT_FALSE(w->AccCodeList->isVisible());
}

// As every code box: Enter on part of a name takes the highlighted account,
// a click on a line takes it, and the drop-down closes when the focus goes
// to another control.
TEST_F(OtherSettingTest, EnterOnPartOfANameOrAClickTakesTheAccountAndLeavingTheBoxClosesTheList)
{
    CardAccountSettingWindow* w = open();
    ASSERT_NE(w, nullptr);
    ui::keys(w->ACodeTxt, QStringLiteral("city"));
    ASSERT_TRUE(w->AccCodeList->isVisible());
    // Return is pressed in the code box itself, without entering the list first.
    ui::key(w->ACodeTxt, Qt::Key_Return);
    EXPECT_EQ(w->ACodeTxt->text(), QStringLiteral("11001001"));
    EXPECT_EQ(w->Acc->text(), QStringLiteral("City Bank"));
    EXPECT_FALSE(w->AccCodeList->isVisible());

    w->ACodeTxt->setFocus();
    w->ACodeTxt->clear();
    ui::keys(w->ACodeTxt, QStringLiteral("petty"));
    ASSERT_TRUE(w->AccCodeList->isVisible());
    const QModelIndex first = w->AccCodeList->model()->index(0, 0);
    // Item views receive mouse events on their viewport, so the click goes there, at the middle of
    // the first line.
    QTest::mouseClick(w->AccCodeList->viewport(), Qt::LeftButton, {}, w->AccCodeList->visualRect(first).center());
    ui::settle();
    EXPECT_EQ(w->ACodeTxt->text(), QStringLiteral("10001002"));
    EXPECT_EQ(w->Acc->text(), QStringLiteral("Petty Cash"));
    EXPECT_FALSE(w->AccCodeList->isVisible());
    // After a click the focus stays in the code box, unlike after Return in the list, which moves
    // it to the name.
    EXPECT_TRUE(w->ACodeTxt->hasFocus());

    w->ACodeTxt->setFocus();
    // No account contains an x, yet the list is open: typing shows it even without a match.
    ui::keys(w->ACodeTxt, QStringLiteral("x"));
    ASSERT_TRUE(w->AccCodeList->isVisible());
    w->Command1->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(w->AccCodeList->isVisible());
}

TEST_F(OtherSettingTest, TheListAnswersTabEscapeAndADoubleClick)
{
    CardAccountSettingWindow* w = open();
    ASSERT_NE(w, nullptr);
    ui::keys(w->ACodeTxt, QStringLiteral("1000"));
    // 10001001, 10001002 and 10001003 contain 1000; the bank's 11001001 does not.
    EXPECT_EQ(entries(w).size(), 3);

    // Tab takes the selected account.
    ui::key(w->ACodeTxt, Qt::Key_Down);
    // The first Down entered the list on 10001001, this one moves to 10001002, which Tab then
    // takes.
    ui::key(w->AccCodeList, Qt::Key_Down);
    ui::key(w->AccCodeList, Qt::Key_Tab);
    EXPECT_EQ(w->ACodeTxt->text(), QStringLiteral("10001002"));
    EXPECT_EQ(w->Acc->text(), QStringLiteral("Petty Cash"));
    EXPECT_TRUE(w->Acc->hasFocus());

    // Escape in the list closes it and goes back to the code box, which
    // keeps what it held.
    w->ACodeTxt->setFocus();
    w->ACodeTxt->clear();
    ui::keys(w->ACodeTxt, QStringLiteral("1"));
    ui::key(w->ACodeTxt, Qt::Key_Down);
    ui::key(w->AccCodeList, Qt::Key_Escape);
    EXPECT_EQ(w->ACodeTxt->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->ACodeTxt->hasFocus());
    EXPECT_FALSE(w->AccCodeList->isVisible());
    w->ACodeTxt->clear();

    // A double-click takes the current row.
    ui::keys(w->ACodeTxt, QStringLiteral("Bank"));
    const QModelIndex first = w->AccCodeList->model()->index(0, 0);
    // The row is made current before the signal is sent, because a double-click takes the current
    // row.
    w->AccCodeList->setCurrentIndex(first);
    emit w->AccCodeList->doubleClicked(first);
    ui::settle();
    EXPECT_EQ(w->ACodeTxt->text(), QStringLiteral("11001001"));
    EXPECT_EQ(w->Acc->text(), QStringLiteral("City Bank"));
    EXPECT_TRUE(w->ACodeTxt->hasFocus());
}

TEST_F(OtherSettingTest, EscapeClosesTheOpenListKeepingTheCodeAndThenEmptiesTheBox)
{
    CardAccountSettingWindow* w = open();
    ASSERT_NE(w, nullptr);
    ui::keys(w->ACodeTxt, QStringLiteral("11001001"));
    // A complete code shows its name while it is typed, without a choice from the list, which
    // stays open.
    EXPECT_EQ(w->Acc->text(), QStringLiteral("City Bank"));
    EXPECT_TRUE(w->AccCodeList->isVisible());

    ui::key(w->ACodeTxt, Qt::Key_Escape);
    EXPECT_FALSE(w->AccCodeList->isVisible());
    EXPECT_EQ(w->ACodeTxt->text(), QStringLiteral("11001001"));
    EXPECT_EQ(w->Acc->text(), QStringLiteral("City Bank"));
    // A key released in the box that was pressed elsewhere opens nothing.
    QTest::keyRelease(w->ACodeTxt, Qt::Key_Tab);
    EXPECT_FALSE(w->AccCodeList->isVisible());

    // With the list already closed, the second Escape clears the box and the name but leaves the
    // window open.
    ui::key(w->ACodeTxt, Qt::Key_Escape);
    EXPECT_EQ(w->ACodeTxt->text(), QString());
    EXPECT_EQ(w->Acc->text(), QString());
    EXPECT_FALSE(w->AccCodeList->isVisible());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(OtherSettingTest, SaveKeepsACashOrBankAccountWithItsKeyAndRefusesAnyOtherCode)
{
    UserSettings::setCardPaymentAccount(QStringLiteral("10001001"));
    // Reads the account's key from the table, to compare with the key stored beside the code.
    const auto key = [&](qint64 code) {
        return Sql(s.db(), QStringLiteral("SELECT AccKey FROM AccLevel3 WHERE AccCode = %1").arg(code)).scalar().toLongLong();
    };
    CardAccountSettingWindow* w = open();
    ASSERT_NE(w, nullptr);
    struct Case {
        QString typed;
        QString note;    // beside the box as it is typed
        QString refusal; // at Save; empty when stored
    };
    // The order matters: the first three are refused and must leave 10001001 in place, the fourth
    // replaces it and the last one clears it.
    const Case cases[] = {
        {QStringLiteral("12001005"), QStringLiteral("12001005 (City Traders) is not a cash or bank account: this box takes cash and bank accounts only."),
         QStringLiteral("12001005 (City Traders) is not a cash or bank account: this box takes cash and bank accounts only. "
                        "Nothing was stored.")},
        {QStringLiteral("99999999"), QString(),
         QStringLiteral("No account has the code 99999999. The card account is a cash or bank account: choose one from the "
                        "list. Nothing was stored.")},
        {QStringLiteral("abc"), QString(),
         QStringLiteral("No account has the code abc. The card account is a cash or bank account: choose one from the list. "
                        "Nothing was stored.")},
        {QStringLiteral("11001001"), QString(), QString()},
        {QString(), QString(), QString()}, // clears the setting
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const QString before = UserSettings::cardPaymentAccount();
        const qint64 keyBefore = UserSettings::cardPaymentAccountKey();
        // Removes the note of the previous round, so that the check below sees only what this
        // typing caused.
        hideInputRefusal(w);
        w->ACodeTxt->setFocus();
        w->ACodeTxt->selectAll();
        // Deleting is a step of its own because the last case types nothing and would otherwise
        // leave the old code in the box.
        ui::key(w->ACodeTxt, Qt::Key_Delete);
        ui::keys(w->ACodeTxt, c.typed);
        EXPECT_EQ(shownInputRefusal(w), c.note);
        // The customer has a name too, but it is kept out of the name box because the account
        // cannot be used here.
        EXPECT_EQ(w->Acc->text(), c.typed == QStringLiteral("11001001") ? QStringLiteral("City Bank") : QString());
        ui::click(w, QStringLiteral("Command1"));
        if (c.refusal.isEmpty()) {
            s.messages.expectNone();
            EXPECT_EQ(UserSettings::cardPaymentAccount(), c.typed);
            // Clearing the setting resets the key to 0 and empties the name, so no part of the
            // former account is left.
            EXPECT_EQ(UserSettings::cardPaymentAccountKey(), c.typed.isEmpty() ? 0 : key(c.typed.toLongLong()));
            EXPECT_EQ(UserSettings::cardPaymentAccountName(), c.typed.isEmpty() ? QString() : QStringLiteral("City Bank"));
        } else {
            s.messages.expectInformation(c.refusal, QStringLiteral("Other Settings"));
            // A refused code changes neither the stored code nor its key, so the two still belong
            // together.
            EXPECT_EQ(UserSettings::cardPaymentAccount(), before);
            EXPECT_EQ(UserSettings::cardPaymentAccountKey(), keyBefore);
        }
        // The window stays open after Command1, whether the code was stored or refused.
        EXPECT_TRUE(s.host->find(QStringLiteral("frmOtherSetting")));
    }
    // The caption keeps the code stored at opening.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("10001001"));
}

TEST_F(OtherSettingTest, WithAnEmptyAccountCacheTheNameBoxKeepsItsText)
{
    CardAccountSettingWindow* w = open();
    ASSERT_NE(w, nullptr);
    ui::keys(w->ACodeTxt, QStringLiteral("10001001"));
    EXPECT_EQ(w->Acc->text(), QStringLiteral("Cash in Hand"));
    s.ctx.AccListRst.close();
    // The box now holds 1000100, which is no account's code, but with the cache closed the last
    // name stays instead of being emptied.
    ui::key(w->ACodeTxt, Qt::Key_Backspace);
    EXPECT_EQ(w->Acc->text(), QStringLiteral("Cash in Hand"));
}
