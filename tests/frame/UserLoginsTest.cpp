/*
 * Drives the user logins window through its own controls and compares what it shows with what the
 * Users table holds. The fixture adds rows straight to the table, opens the window and offers
 * helpers to read the list, the stored columns and the browsing state. The window moves between
 * two states: browsing, and editing after "Add" or typing, which a successful save or Cancel ends
 * while a refused save does not. Users are added before open(), so that the window lists them from
 * the start. The later tests cover which names count as the same and how a name is cleaned before
 * it is stored.
 */
#include "common/session/WindowNames.h"
#include "data/Passwords.h"
#include "data/Sql.h"
#include "frame/FrameWindows.h"
#include "frame/LoginService.h"
#include "frame/UserLogins.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// googletest builds a new fixture for each test, so each starts from its own session and company.
// User 1, "Administrator", is already in the table; added users therefore start at number 2.
class UserLoginsTest : public ::testing::Test {
protected:
    TestSession s;

    // Writes the row directly and so goes round the window's checks on names, which lets a test
    // store a name the window would refuse. Without a password the hash of an empty one is stored,
    // not an empty column.
    void addUser(int id, const QString& name, const QString& password = QString())
    {
        Sql q(s.db(), QStringLiteral("INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (:id, :n, :p, 'my notes')"));
        q.bind(QStringLiteral(":id"), id).bind(QStringLiteral(":n"), name).bind(QStringLiteral(":p"), Passwords::hash(password)).exec();
    }

    // An ASSERT cannot be used in a function that returns a value, so a failed open is only
    // recorded here. The caller has to ASSERT on the pointer before using it.
    UserLogins* open()
    {
        registerFrameWindows(*s.host);
        auto* w = qobject_cast<UserLogins*>(s.ctx.windows().open(WindowNames::UserLogins, OpenMode::Modal));
        EXPECT_NE(w, nullptr);
        return w;
    }

    int userCount() { return Sql(s.db(), QStringLiteral("SELECT COUNT(*) FROM Users")).scalar().toInt(); }

    // SQL cannot bind a column name, so it is put into the text with arg(), while the id is bound.
    // The name must therefore be a plain column name, as the literals in these tests are.
    QString column(int id, const char* name)
    {
        Sql q(s.db(), QStringLiteral("SELECT %1 FROM Users WHERE UserID = :id").arg(QLatin1String(name)));
        q.bind(QStringLiteral(":id"), id);
        return q.scalar().toString();
    }

    static QStringList listed(UserLogins* w)
    {
        QStringList names;
        for (int i = 0; i < w->UserList->count(); ++i) names.append(w->UserList->item(i)->text());
        return names;
    }

    // A name into the login name box: typed, or pasted where it holds
    // characters no key types.
    static void enterName(UserLogins* w, const QString& name)
    {
        // Printable ASCII, 0x20 to 0x7E, is typed; one character outside it sends the whole name
        // through the paste. "Clerk\t" is pasted because the tab is 0x09, and as a key press a tab
        // could move the focus instead of entering text. An empty name counts as typed.
        bool keyed = true;
        for (const QChar c : name) keyed = keyed && c.unicode() >= 0x20 && c.unicode() < 0x7F;
        if (keyed) {
            ui::type(w, QStringLiteral("LoginTxt"), name);
            return;
        }
        w->LoginTxt->setFocus();
        // The paste replaces the selection, so without this the new name would be added to the old
        // one.
        w->LoginTxt->selectAll();
        ui::pasteByMenu(w->LoginTxt, name);
    }

    // Browsing: the list and "Add" usable.
    static void expectBrowsing(UserLogins* w, bool browsing)
    {
        EXPECT_EQ(w->UserList->isEnabled(), browsing);
        EXPECT_EQ(w->AddBttn->isEnabled(), browsing);
    }
};

} // namespace

TEST_F(UserLoginsTest, BrowsingShowsTheNameAndTypeOfEachUserButNoPassword)
{
    addUser(2, QStringLiteral("Clerk"), QStringLiteral("secret"));
    UserLogins* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("User Logins"));
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("Administrator"), QStringLiteral("Clerk")}));
    EXPECT_EQ(w->LoginTxt->text(), QStringLiteral("Administrator"));
    EXPECT_EQ(w->UserType->text(), QStringLiteral("Administrator"));
    expectBrowsing(w, true);

    // Rows count from 0, so row 1 is user 2.
    ui::pickRow(w, QStringLiteral("UserList"), 1);
    EXPECT_EQ(w->LoginTxt->text(), QStringLiteral("Clerk"));
    EXPECT_EQ(w->UserType->text(), QStringLiteral("Operator"));
    // "argon2" is part of the text of a stored hash, so this finds a hash that has reached any
    // line edit of the window, whatever the box is called.
    for (const QLineEdit* box : w->findChildren<QLineEdit*>())
        EXPECT_FALSE(box->text().contains(QStringLiteral("argon2"))) << box->objectName().toStdString();
}

TEST_F(UserLoginsTest, TheTenthUserIsNumberTenAndAnEleventhIsRefused)
{
    // Eight users are added here, which makes nine with the Administrator and leaves room for
    // exactly one more.
    for (int id = 2; id <= 9; ++id) addUser(id, QStringLiteral("User %1").arg(id));
    UserLogins* w = open();
    ASSERT_NE(w, nullptr);

    ui::click(w, QStringLiteral("AddBttn"));
    // The number is given when adding starts, before anything is saved.
    EXPECT_EQ(w->UserID->text(), QStringLiteral("10"));
    EXPECT_EQ(w->UserType->text(), QStringLiteral("Operator"));
    EXPECT_TRUE(w->LoginTxt->text().isEmpty());
    expectBrowsing(w, false);
    // The new user has no row yet whose password could be reset; the button comes back after the
    // save.
    EXPECT_FALSE(w->SetPwd->isEnabled());

    ui::type(w, QStringLiteral("LoginTxt"), QStringLiteral("Tenth"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(column(10, "UserName"), QStringLiteral("Tenth"));
    // QString compares null and empty as equal, so this holds for a NULL as well as for an empty
    // text.
    EXPECT_EQ(column(10, "Notes"), QString());
    // A user added through the window starts with an empty password, stored so that the login
    // check accepts it.
    EXPECT_TRUE(LoginService::passwordMatches(s.db(), 10, QString()));
    expectBrowsing(w, true);
    EXPECT_TRUE(w->SetPwd->isEnabled());
    EXPECT_EQ(w->UserList->currentItem()->text(), QStringLiteral("Tenth"));

    // With ten users the refusal comes at "Add" and not at the save, so the window never leaves
    // browsing.
    ui::click(w, QStringLiteral("AddBttn"));
    s.messages.expectInformation(QStringLiteral("You have already created maximum number of user logins allowed."),
                                 QStringLiteral("Cannot Add"));
    expectBrowsing(w, true);
    EXPECT_EQ(userCount(), 10);
}

TEST_F(UserLoginsTest, AnEmptyNameIsRefusedAndCancelDropsThePendingUser)
{
    UserLogins* w = open();
    ASSERT_NE(w, nullptr);
    ui::click(w, QStringLiteral("AddBttn"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectInformation(QStringLiteral("Give login name to save record."), QStringLiteral("Cannot Save"));
    // The refused save keeps the pending user and its number, so a name can still be given.
    EXPECT_EQ(w->UserID->text(), QStringLiteral("2"));
    expectBrowsing(w, false);

    ui::click(w, QStringLiteral("CancelBttn"));
    // The pending user lived only in the window, so Cancel has no row to remove.
    EXPECT_EQ(userCount(), 1);
    expectBrowsing(w, true);
    EXPECT_EQ(w->LoginTxt->text(), QStringLiteral("Administrator"));
    EXPECT_EQ(w->UserID->text(), QStringLiteral("1"));
}

TEST_F(UserLoginsTest, TypingANameLocksTheListUntilCancelRestoresTheStoredName)
{
    addUser(2, QStringLiteral("Clerk"));
    UserLogins* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(ui::showActive(w));
    ui::pickRow(w, QStringLiteral("UserList"), 1);
    ui::type(w, QStringLiteral("LoginTxt"), QStringLiteral("Cashier"));
    EXPECT_EQ(w->LoginTxt->text(), QStringLiteral("Cashier")); // the old name was selected and typed over
    expectBrowsing(w, false);
    // Unlike a user being added, this one is already stored, so the password can still be reset
    // during a rename.
    EXPECT_TRUE(w->SetPwd->isEnabled());

    ui::click(w, QStringLiteral("CancelBttn"));
    expectBrowsing(w, true);
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("Administrator"), QStringLiteral("Clerk")}));
    EXPECT_EQ(column(2, "UserName"), QStringLiteral("Clerk"));
}

TEST_F(UserLoginsTest, RenamingWritesOnlyTheName)
{
    addUser(2, QStringLiteral("Clerk"), QStringLiteral("first"));
    UserLogins* w = open();
    ASSERT_NE(w, nullptr);
    // Another program changes the password and the notes meanwhile.
    const QString changed = Passwords::hash(QStringLiteral("second"));
    // The change is made after the window has opened. A save that wrote back a whole row loaded at
    // opening would restore the hash of "first" and 'my notes', which the checks below would
    // catch.
    Sql other(s.company.openSecondConnection(), QStringLiteral("UPDATE Users SET Password = :p, Notes = 'new notes' WHERE UserID = 2"));
    other.bind(QStringLiteral(":p"), changed).exec();

    ui::pickRow(w, QStringLiteral("UserList"), 1);
    ui::type(w, QStringLiteral("LoginTxt"), QStringLiteral("Cashier"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(column(2, "UserName"), QStringLiteral("Cashier"));
    // The stored hash is compared as text, so even a new hash of the same password would fail
    // here.
    EXPECT_EQ(column(2, "Password"), changed);
    EXPECT_EQ(column(2, "Notes"), QStringLiteral("new notes"));
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("Administrator"), QStringLiteral("Cashier")}));
    // The list shows the new name and the selection stays on the renamed user, not on the first
    // row.
    EXPECT_EQ(w->UserList->currentRow(), 1);
    expectBrowsing(w, true);
}

TEST_F(UserLoginsTest, ResetPasswordEmptiesTheCurrentUsersPasswordWithoutAQuestion)
{
    addUser(2, QStringLiteral("Clerk"), QStringLiteral("clerk pw"));
    // The Administrator's row exists already, so its password is set by an update and not by
    // addUser.
    Sql admin(s.db(), QStringLiteral("UPDATE Users SET Password = :p WHERE UserID = 1"));
    admin.bind(QStringLiteral(":p"), Passwords::hash(QStringLiteral("admin pw"))).exec();
    UserLogins* w = open();
    ASSERT_NE(w, nullptr);

    // Row 0 is current when the window opens, so starting with row 1 makes both picks a real
    // change of user. The ids follow the list order, hence user = row + 1: row 1 is user 2, row 0
    // is user 1.
    for (const int row : {1, 0}) {
        const int user = row + 1;
        ui::pickRow(w, QStringLiteral("UserList"), row);
        ui::click(w, QStringLiteral("SetPwd"));
        // No message at all: neither a question before the reset nor a notice after it.
        s.messages.expectNone();
        EXPECT_TRUE(LoginService::passwordMatches(s.db(), user, QString())) << user;
    }
    // An empty password that matches does not prove the old one is gone, so both old ones are
    // tried as well.
    EXPECT_FALSE(LoginService::passwordMatches(s.db(), 2, QStringLiteral("clerk pw")));
    EXPECT_FALSE(LoginService::passwordMatches(s.db(), 1, QStringLiteral("admin pw")));
}

TEST_F(UserLoginsTest, AFailedSaveIsShownAndKeepsTheTypedName)
{
    addUser(2, QStringLiteral("Clerk"));
    UserLogins* w = open();
    ASSERT_NE(w, nullptr);
    // The trigger makes SQLite abort an update of Users with this text, which stands in for a
    // database error during the rename. It is created after addUser and after the window has
    // opened, so only the save meets it.
    Sql::run(s.db(), QStringLiteral("CREATE TRIGGER hold BEFORE UPDATE ON Users BEGIN SELECT RAISE(ABORT, 'users are held'); END"));
    ui::pickRow(w, QStringLiteral("UserList"), 1);
    ui::type(w, QStringLiteral("LoginTxt"), QStringLiteral("Cashier"));
    ui::click(w, QStringLiteral("SaveBttn"));
    const auto box = s.messages.take();
    // Only the database's own words are looked for, as the message may hold more text around them.
    EXPECT_TRUE(box.text.contains(QStringLiteral("users are held"))) << box.text.toStdString();
    EXPECT_EQ(w->LoginTxt->text(), QStringLiteral("Cashier"));
    expectBrowsing(w, false);

    Sql::run(s.db(), QStringLiteral("DROP TRIGGER hold"));
    // Saved again without typing: the name kept from the failed save is enough.
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(column(2, "UserName"), QStringLiteral("Cashier"));
}

TEST_F(UserLoginsTest, ANameThatDiffersFromAnotherOnlyInCaseBlanksUnseenOrLookAlikeCharactersOrIsBlankIsRefused)
{
    addUser(2, QStringLiteral("Clerk"));
    addUser(3, QStringLiteral("Office"));
    UserLogins* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(ui::showActive(w));
    // Builds the expected text: an empty "other" gives the message for a missing name, otherwise
    // both names are quoted. The two-argument arg() fills both places in one pass, so a "%2"
    // inside a name would not be replaced.
    const auto refused = [](const QString& name, const QString& other) {
        if (other.isEmpty()) return QStringLiteral("Give login name to save record.");
        return QStringLiteral("The login name \"%1\" is already taken by the user \"%2\". Login names must differ in more "
                              "than letter case, blanks around them, characters that cannot be seen and letters that only "
                              "look different: give another login name.")
            .arg(name, other);
    };

    // A new user, by adding; an operator, by renaming; the names as the two
    // programs' lists would have them.
    struct Case {
        // True clicks "Add", which leaves row unused; false renames the user at row.
        bool adding;
        // 0 is Administrator, 1 is Clerk, 2 is Office. A renaming case must not pick the user
        // named in "other", because a user's own name does not count against him and the save
        // would go through.
        int row;
        QString name;
        QString shown; // the name as the refusal gives it
        QString other;
    };
    // Kept apart because it is joined to several names below. It has no width, so a name holding
    // it looks the same on screen as one without it.
    const QString zeroWidthSpace(QChar(0x200B));
    // An empty "other" stands for a name that is no name.
    for (const Case& c : {Case{true, 0, QStringLiteral("ADMINISTRATOR"), QStringLiteral("ADMINISTRATOR"), QStringLiteral("Administrator")},
                          Case{true, 0, QStringLiteral("clerk"), QStringLiteral("clerk"), QStringLiteral("Clerk")},
                          Case{false, 1, QStringLiteral("administrator"), QStringLiteral("administrator"), QStringLiteral("Administrator")},
                          Case{true, 0, QStringLiteral("Administrator "), QStringLiteral("Administrator"), QStringLiteral("Administrator")},
                          Case{true, 0, QStringLiteral("  clerk "), QStringLiteral("clerk"), QStringLiteral("Clerk")},
                          Case{false, 0, QStringLiteral(" Clerk"), QStringLiteral("Clerk"), QStringLiteral("Clerk")},
                          // Characters that take no room: a zero-width space,
                          // joiner, byte-order mark, soft hyphen.
                          Case{true, 0, QStringLiteral("Administrator") + zeroWidthSpace, QStringLiteral("Administrator"),
                               QStringLiteral("Administrator")},
                          Case{false, 2, QStringLiteral("Cl\u200Derk"), QStringLiteral("Clerk"), QStringLiteral("Clerk")},
                          Case{true, 0, QStringLiteral("\uFEFFClerk"), QStringLiteral("Clerk"), QStringLiteral("Clerk")},
                          Case{true, 0, QStringLiteral("Cl\u00ADerk"), QStringLiteral("Clerk"), QStringLiteral("Clerk")},
                          // Look-alike forms: full-width letters, a ligature,
                          // the Kelvin sign, a no-break space.
                          Case{true, 0, QStringLiteral("\uFF21dministrator"), QStringLiteral("\uFF21dministrator"),
                               QStringLiteral("Administrator")},
                          Case{false, 1, QStringLiteral("O\uFB03ce"), QStringLiteral("O\uFB03ce"), QStringLiteral("Office")},
                          Case{true, 0, QStringLiteral("Cler\u212A"), QStringLiteral("Cler\u212A"), QStringLiteral("Clerk")},
                          Case{true, 0, QStringLiteral("Clerk\u00A0"), QStringLiteral("Clerk"), QStringLiteral("Clerk")},
                          // Letters of other scripts that look like Latin
                          // ones (a Cyrillic capital A, a Cyrillic i, a
                          // Greek omicron), an "I" for an "l", "rn" for
                          // "m", and the combining grapheme joiner, which
                          // takes no room.
                          Case{true, 0, QStringLiteral("\u0410dministrator"), QStringLiteral("\u0410dministrator"),
                               QStringLiteral("Administrator")},
                          Case{false, 1, QStringLiteral("Adm\u0456nistrator"), QStringLiteral("Adm\u0456nistrator"),
                               QStringLiteral("Administrator")},
                          Case{true, 0, QStringLiteral("\u039Fffice"), QStringLiteral("\u039Fffice"), QStringLiteral("Office")},
                          Case{true, 0, QStringLiteral("CIerk"), QStringLiteral("CIerk"), QStringLiteral("Clerk")},
                          Case{false, 2, QStringLiteral("Adrninistrator"), QStringLiteral("Adrninistrator"),
                               QStringLiteral("Administrator")},
                          Case{true, 0, QStringLiteral("Administrator\u034F"), QStringLiteral("Administrator"),
                               QStringLiteral("Administrator")},
                          // Characters that draw as a blank or not at all,
                          // beyond those: the blank Braille pattern, the
                          // Hangul fillers, an ideographic space, a line
                          // separator, a tab, the null note head around the
                          // name; a format character (an interlinear
                          // annotation mark, an Egyptian format control),
                          // the Khitan filler and a control character inside.
                          Case{true, 0, QStringLiteral("Administrator\u2800"), QStringLiteral("Administrator"),
                               QStringLiteral("Administrator")},
                          Case{false, 2, QStringLiteral("\u2800Clerk\u2800\u2800"), QStringLiteral("Clerk"), QStringLiteral("Clerk")},
                          Case{true, 0, QStringLiteral("\u3164Clerk"), QStringLiteral("Clerk"), QStringLiteral("Clerk")},
                          Case{true, 0, QStringLiteral("Cl\u115Fer\u1160k"), QStringLiteral("Clerk"), QStringLiteral("Clerk")},
                          Case{false, 1, QStringLiteral("Office\uFFA0"), QStringLiteral("Office"), QStringLiteral("Office")},
                          Case{true, 0, QStringLiteral("Clerk\u3000"), QStringLiteral("Clerk"), QStringLiteral("Clerk")},
                          Case{true, 0, QStringLiteral("\u2028Clerk"), QStringLiteral("Clerk"), QStringLiteral("Clerk")},
                          Case{true, 0, QStringLiteral("Clerk\t"), QStringLiteral("Clerk"), QStringLiteral("Clerk")},
                          Case{true, 0, QStringLiteral("Clerk\U0001D159"), QStringLiteral("Clerk"), QStringLiteral("Clerk")},
                          Case{true, 0, QStringLiteral("Of\uFFF9fice"), QStringLiteral("Office"), QStringLiteral("Office")},
                          Case{true, 0, QStringLiteral("Cl\U00013430erk"), QStringLiteral("Clerk"), QStringLiteral("Clerk")},
                          Case{true, 0, QStringLiteral("Admin\U00016FE4istrator"), QStringLiteral("Administrator"),
                               QStringLiteral("Administrator")},
                          Case{true, 0, QStringLiteral("Cl\u0001erk"), QStringLiteral("Clerk"), QStringLiteral("Clerk")},
                          Case{true, 0, QStringLiteral("\u2800\u3164\u00A0\uFFA0"), QString(), QString()},
                          Case{true, 0, QStringLiteral("   "), QString(), QString()},
                          Case{false, 1, QStringLiteral("  "), QString(), QString()},
                          Case{true, 0, zeroWidthSpace + QStringLiteral(" ") + zeroWidthSpace, QString(), QString()}}) {
        // Names the case in a failure message, as all cases share the checks below.
        SCOPED_TRACE(c.name.toStdString());
        if (c.adding) ui::click(w, QStringLiteral("AddBttn"));
        else ui::pickRow(w, QStringLiteral("UserList"), c.row);
        enterName(w, c.name);
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectInformation(refused(c.shown, c.other), QStringLiteral("Cannot Save"));
        // Nothing is written, and the typed name stays to be changed.
        EXPECT_EQ(userCount(), 3);
        EXPECT_EQ(column(1, "UserName"), QStringLiteral("Administrator"));
        EXPECT_EQ(column(2, "UserName"), QStringLiteral("Clerk"));
        EXPECT_EQ(column(3, "UserName"), QStringLiteral("Office"));
        // The box keeps the raw text: after "  clerk " is refused, the blanks are still in it
        // although the message quotes "clerk".
        EXPECT_EQ(w->LoginTxt->text(), c.name);
        expectBrowsing(w, false);
        // Returns to browsing, since the next case needs "Add" or the list, and both are disabled
        // while a name is pending.
        ui::click(w, QStringLiteral("CancelBttn"));
    }

    // A user may change the case of his own name, and a new name is taken,
    // without the blanks around it and the characters that cannot be seen.
    ui::pickRow(w, QStringLiteral("UserList"), 1);
    // Differs from the user's own "Clerk" only in case and a trailing blank. The save is accepted
    // because the comparison leaves out the user being saved.
    ui::type(w, QStringLiteral("LoginTxt"), QStringLiteral("CLERK "));
    ui::click(w, QStringLiteral("SaveBttn"));
    ui::click(w, QStringLiteral("AddBttn"));
    // The zero-width space inside makes enterName paste this one. It is dropped and the outer
    // blanks are cut, which leaves "Cashier".
    enterName(w, QStringLiteral(" Cash") + zeroWidthSpace + QStringLiteral("ier  "));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    // A name of another script that looks like no other name is taken.
    ui::click(w, QStringLiteral("AddBttn"));
    enterName(w, QStringLiteral("\u0411\u0443\u0445\u0433\u0430\u043B\u0442\u0435\u0440"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(column(2, "UserName"), QStringLiteral("CLERK"));
    // The numbers go on at 4 and 5 in spite of the many adds cancelled above, so a cancelled add
    // uses up no number.
    EXPECT_EQ(column(4, "UserName"), QStringLiteral("Cashier"));
    EXPECT_EQ(column(5, "UserName"), QStringLiteral("\u0411\u0443\u0445\u0433\u0430\u043B\u0442\u0435\u0440"));
    // New users stand at the end, in the order of their numbers and not of the alphabet: Cashier
    // comes after Office.
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("Administrator"), QStringLiteral("CLERK"), QStringLiteral("Office"),
                                      QStringLiteral("Cashier"), QStringLiteral("\u0411\u0443\u0445\u0433\u0430\u043B\u0442\u0435\u0440")}));
}

// A blank of any kind inside a name reads as a space: a name is refused
// beside another that differs only in the kind of its blank, and kept as
// typed otherwise.
TEST_F(UserLoginsTest, ABlankOfAnyKindInsideANameReadsAsASpace)
{
    addUser(2, QStringLiteral("Back Office"));
    UserLogins* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(ui::showActive(w));
    // A blank inside a name counts as a space when names are compared, whereas a zero-width
    // character inside one is left out. All three names thus compare as "Back Office".
    for (const QString& name : {QStringLiteral("Back\u2800Office"), QStringLiteral("Back\u3000Office"), QStringLiteral("Back\tOffice")}) {
        SCOPED_TRACE(name.toStdString());
        ui::click(w, QStringLiteral("AddBttn"));
        enterName(w, name);
        ui::click(w, QStringLiteral("SaveBttn"));
        // Checks only the part that quotes the stored name, not how the typed one is given.
        EXPECT_TRUE(s.messages.take().text.contains(QStringLiteral("is already taken by the user \"Back Office\"")));
        ui::click(w, QStringLiteral("CancelBttn"));
    }
    ui::click(w, QStringLiteral("AddBttn"));
    enterName(w, QStringLiteral("Back\u2800Room"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(column(3, "UserName"), QStringLiteral("Back\u2800Room"));
}

// A file may hold names stored before look-alikes were refused: each still
// logs in as itself, and keeps its name when saved unchanged only while no
// other user's name looks the same.
TEST_F(UserLoginsTest, NamesStoredBeforeStillLogInAndALookAlikePairIsToldWhenOneIsSaved)
{
    // On screen this looks just like user 1's name. addUser can store it because it does not pass
    // through the window.
    const QString lookAlike = QStringLiteral("Administrator") + QChar(0x200B);
    addUser(2, lookAlike, QStringLiteral("second"));
    EXPECT_TRUE(LoginService::passwordMatches(s.db(), 2, QStringLiteral("second")));
    UserLogins* w = open();
    ASSERT_NE(w, nullptr);
    ui::pickRow(w, QStringLiteral("UserList"), 0);
    // The same name is typed again to put the window into editing, so that Save has something to
    // do. User 1 is then refused over user 2's name, although his own has not changed.
    ui::type(w, QStringLiteral("LoginTxt"), QStringLiteral("Administrator"));
    ui::click(w, QStringLiteral("SaveBttn"));
    // The other user's name is quoted as stored, with its zero-width space, so the expected text
    // needs lookAlike and not the plain name.
    EXPECT_TRUE(s.messages.take().text.contains(QStringLiteral("is already taken by the user \"%1\"").arg(lookAlike)));
    ui::click(w, QStringLiteral("CancelBttn"));
    ui::pickRow(w, QStringLiteral("UserList"), 1);
    // Renaming either user of the pair ends the clash; here the second gets a name that resembles
    // no other.
    ui::type(w, QStringLiteral("LoginTxt"), QStringLiteral("Deputy"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(column(2, "UserName"), QStringLiteral("Deputy"));
    // The rename leaves the password alone, so the user logs in with the old one under the new
    // name.
    EXPECT_TRUE(LoginService::passwordMatches(s.db(), 2, QStringLiteral("second")));
}
