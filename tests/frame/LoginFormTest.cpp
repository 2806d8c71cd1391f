/*
 * Drives the login form as a user would, against a temporary company, and checks what is on
 * screen, what reaches the main window and what is stored. The fixture prepares two users and two
 * financial years; start() builds and shows a login, signIn() types a password and confirms it,
 * and a login that succeeds hands its main window to the fixture. A main window that is still null
 * therefore means nobody got in. The tests outside the fixture construct the form on a database
 * that cannot be opened or only be read, and expect the constructor to throw a DbError.
 */
#include "data/Codes.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/Passwords.h"
#include "data/Sql.h"
#include "data/StartupUpkeep.h"
#include "frame/FrameWindows.h"
#include "frame/LoginForm.h"
#include "frame/LoginService.h"
#include "frame/MainWindow.h"
#include "common/session/WindowNames.h"
#include "support/Builders.h"
#include "support/ScriptedMessages.h"
#include "support/TempCompany.h"
#include "support/UserSettingsSandbox.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMap>
#include <QScreen>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

#include <iostream>
#include <optional>

#ifdef __linux__
#include <sched.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace {

QVariant scalar(const QSqlDatabase& db, const QString& sql) { return Sql(db, sql).scalar(); }

// Holds all that a login needs around it. The main window belongs to the fixture once it is handed
// over, while the login form is only watched, because it destroys itself when it closes.
class LoginFormTest : public ::testing::Test {
protected:
    // The company and the messages are declared before the windows and so are destroyed after
    // them: the form is given a reference to the messages and works in the company's folder.
    TempCompany company;
    ScriptedMessages messages;
    // Null until a login succeeds. start() does not reset it, so a test that logs in twice has to
    // do that itself.
    std::unique_ptr<MainWindow> mainWindow;
    // Becomes null when the form is destroyed, so a test can tell a closed login from a hidden
    // one, and deleting it once more does nothing.
    QPointer<LoginForm> login;

    void SetUp() override
    {
        // User 1 and year 1 come with the company and are only updated; user 2 and year 2 are
        // inserted. The later year has the lower id (FYID 1 is 2019, FYID 2 is 2018), so sorting
        // by id and sorting by date give different results.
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
        // A test may end with the login still open, as after a wrong password. The windows go
        // first and the pending events run last, while the company and the messages still exist.
        delete login.data();
        mainWindow.reset();
        ui::settle();
    }

    // Stands for one start of the program: an earlier login is deleted and a new one reads the
    // company's database afresh. Calling it twice in a test shows what was stored by the first
    // start.
    LoginForm* start()
    {
        delete login.data();
        login = new LoginForm(messages, company.folder());
        // The hooks must be set before anyone signs in, because the main window is only made then.
        // The screen width is fixed at 15360 twips, 1024 pixels at 15 twips each, so the layout
        // does not depend on the machine, and ending the program is replaced by nothing so that
        // the test run goes on.
        login->prepareMainWindow = [](MainWindow& p) {
            p.screenWidthTwips = [] { return 15360; };
            p.endProgram = [] {};
        };
        // Ownership moves to the fixture here. This is what lets the main window outlive the login
        // form that made it.
        login->keepMainWindow = [this](std::unique_ptr<MainWindow> p) { mainWindow = std::move(p); };
        // EXPECT and not ASSERT, since an ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(ui::showActive(login));
        return login;
    }

    // Signs in with whatever user and year are selected at the moment. It does not report success:
    // callers look at mainWindow, at login or at the messages. The events are settled last because
    // the login is destroyed through them.
    void signIn(const QString& password)
    {
        ui::type(login, QStringLiteral("PWD"), password);
        ui::click(login, QStringLiteral("OkBttn"));
        ui::settle();
    }

    QString combo(const char* name) { return ui::child<QComboBox>(login, QString::fromLatin1(name))->currentText(); }
};

} // namespace

// The company renamed in its settings window: the main window's title
// shows the new name at once, and so does the next login.
TEST_F(LoginFormTest, TheTitleFollowsTheCompanyRenamedInItsSettings)
{
    UserSettingsSandbox settings;
    start();
    signIn(QStringLiteral("Secret1"));
    ASSERT_NE(mainWindow, nullptr);
    EXPECT_EQ(mainWindow->windowTitle(), QStringLiteral("Brisco - Acme Traders"));
    // The host opens windows by name, so the frame's windows are registered before the first open.
    registerFrameWindows(mainWindow->host());
    // This window stays open during the rename. Its label is checked again after saving, which
    // shows that a window already open is updated and not merely one opened later.
    QWidget* welcome = mainWindow->host().open(WindowNames::Navigation, OpenMode::Child);
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(ui::child<QLabel>(welcome, QStringLiteral("cotxt"))->text(), QStringLiteral("Acme Traders"));
    QWidget* w = mainWindow->host().open(QStringLiteral("CompanyInfo"), OpenMode::Modeless);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(ui::showActive(w));
    // The box already holds the old name, so it is emptied to leave only the typed one.
    ui::child<QLineEdit>(w, QStringLiteral("Info0"))->clear();
    ui::type(w, QStringLiteral("Info0"), QStringLiteral("Harbour Trading"));
    ui::click(w, QStringLiteral("SaveBttn"));
    messages.expectNone();
    EXPECT_EQ(mainWindow->windowTitle(), QStringLiteral("Brisco - Harbour Trading"));
    EXPECT_EQ(ui::child<QLabel>(welcome, QStringLiteral("cotxt"))->text(), QStringLiteral("Harbour Trading"));

    // Without this the check after the second login could pass on the first main window, as
    // start() leaves it in place.
    mainWindow.reset();
    start();
    signIn(QStringLiteral("Secret1"));
    ASSERT_NE(mainWindow, nullptr);
    EXPECT_EQ(mainWindow->windowTitle(), QStringLiteral("Brisco - Harbour Trading"));
}

// All three attempts use the same form. The box must be empty and focused after each failure, or
// the next attempt would be typed behind the rest of the last one.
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
    // Checked with ASSERT because the next line uses the form, which would be gone had a login
    // gone through.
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
    // The keys go to whichever widget has the focus and not to a box looked up by name, so the
    // login only succeeds if the focus really is where the user needs it.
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
    // The double spaces around the dates belong to the text; LoginService::yearStatusText builds
    // the same wording.
    EXPECT_EQ(ui::child<QLabel>(mainWindow.get(), QStringLiteral("Panel2"))->text(),
              QStringLiteral("Financial Year Starting From  Jan 1, 2019  To  Dec 31, 2019"));
    // The context is read through the main window after the login has closed, so the values and
    // the open connection must not depend on the form.
    const LoginContext& ctx = mainWindow->context();
    EXPECT_EQ(ctx.ZELKUser, 1);
    EXPECT_EQ(ctx.UName, QStringLiteral("Administrator"));
    EXPECT_EQ(ctx.FYID, 1);
    EXPECT_TRUE(ctx.ZELKconn.isOpen());
    // Null means destroyed and not just hidden.
    EXPECT_TRUE(login.isNull());
}

// The defaults are saved by their own button without signing in. The second start builds a new
// form, so the preselected entries can only come from the database.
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
    // The dates belong to the row of FYID 2, which shows that the chosen year's own dates are
    // loaded and not those of year 1.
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
    // The saved user and year are joined into one text so that one query checks both. They are
    // still 1/1 although the login was made with user 2 and year 2.
    EXPECT_EQ(scalar(company.db(), QStringLiteral("SELECT userid || '/' || FYID FROM businessinfo")).toString(),
              QStringLiteral("1/1"));
}

TEST_F(LoginFormTest, TheStartRunsTheUpkeepOnceAndAnOldPlainPasswordStillLogsIn)
{
    // Sets up four things for the upkeep to mend: a missing right, a missing transaction type, an
    // account whose parent 999 does not exist, and a password stored as plain text.
    const QSqlDatabase db = company.db();
    Sql::run(db, QStringLiteral("DELETE FROM userrights WHERE rightid = 129"));
    Sql::run(db, QStringLiteral("DELETE FROM TranType WHERE TranType = 95"));
    Sql::run(db, QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (99999001, 'orphan', 999, NULL)"));
    Sql::run(db, QStringLiteral("UPDATE Users SET Password = 'Old Word' WHERE UserID = 1"));

    start();
    // Nobody has signed in yet, so these rows were put right by the start itself.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM userrights WHERE rightid = 129")).toInt(), 1);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM TranType WHERE TranType = 95")).toInt(), 1);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM AccLevel3 WHERE AccCode = 99999001")).toInt(), 0);
    const QString stored = scalar(db, QStringLiteral("SELECT Password FROM Users WHERE UserID = 1")).toString();
    EXPECT_TRUE(Passwords::isHash(stored));

    // A second start changes nothing.
    const auto snapshot = [&db] {
        // Joins the three row counts and the stored passwords into one text. The passwords are in
        // it as they stand, so a hash that was hashed a second time would show even though no
        // count changes.
        return scalar(db, QStringLiteral("SELECT (SELECT COUNT(*) FROM userrights) || '/' || (SELECT COUNT(*) FROM TranType) "
                                         "|| '/' || (SELECT COUNT(*) FROM AccLevel3) || '/' || "
                                         "(SELECT group_concat(Password) FROM Users)")).toString();
    };
    const QString before = snapshot();
    start();
    EXPECT_EQ(snapshot(), before);

    // The stored value is a hash by now, so this login shows that the conversion kept the user's
    // old password working.
    signIn(QStringLiteral("Old Word"));
    EXPECT_NE(mainWindow, nullptr);
}

TEST_F(LoginFormTest, AMasterKeptWithoutItsGroupIsNamedBeforeAnyoneLogsIn)
{
    // The item is named by a sale and then loses its sub category. Unlike the orphan account of
    // the upkeep test, which no document names and which is deleted, it has to stay and be
    // reported.
    const QSqlDatabase db = company.db();
    build::item(db, QStringLiteral("W2"), QStringLiteral("Widget Two"));
    build::Document sale;
    sale.docNo = 4;
    sale.partyCode = AccSales;
    sale.partyCode2 = AccWalkInCustomer;
    sale.stock = {{QStringLiteral("W2"), std::nullopt, Amount::fromUnits(1), Amount::fromUnits(10)}};
    build::document(db, sale);
    Sql::run(db, QStringLiteral("UPDATE StockLevel3 SET SubCatID = NULL WHERE ItemCode = 'W2'"));

    start();
    // Expected before signIn(), so the message has to come from the start. It names the item by
    // code and name, and the document by type and number, so that the user can find both.
    messages.expectInformation(StartupUpkeep::keptText({QStringLiteral(
                                   "the item W2 (Widget Two), which Sale Invoice No. 4 names, has no sub category")}),
                               StartupUpkeep::KeptTitle);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM StockLevel3 WHERE ItemCode = 'W2'")).toInt(), 1);
    signIn(QStringLiteral("Secret1"));
    EXPECT_NE(mainWindow, nullptr);
}

TEST_F(LoginFormTest, AnInvalidStockMovementIsReportedButTheLoginGoesOn)
{
    // 0 is not one of the codes that set flags; those are 11 to 13 and 21 to 23.
    Sql::run(company.db(), QStringLiteral("UPDATE businessinfo SET StockMovement = 0"));
    start();
    signIn(QStringLiteral("Secret1"));
    messages.expectInformation(LoginService::InvalidStockMovementText, LoginService::InvalidStockMovementTitle);
    ASSERT_NE(mainWindow, nullptr);
    const LoginContext& ctx = mainWindow->context();
    // The parentheses around each StockFlags are needed: the preprocessor does not treat braces as
    // grouping and would split the macro's arguments at the commas.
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
    // A plain file of this name stands in the way of the database. Unlike missing permissions,
    // this also stops a test that runs as root.
    QFile blocker(folder.filePath(QStringLiteral("Uninstall")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScriptedMessages messages;
    // The constructor itself throws, so no form comes into being and new releases the memory;
    // there is nothing to delete.
    EXPECT_THROW(new LoginForm(messages, folder.path()), DbError);
}

namespace {

// The files of a folder with their bytes.
QMap<QString, QByteArray> filesOf(const QString& folder)
{
    // Keyed by file name, so comparing two of these maps finds files added, removed or changed. A
    // file that cannot be read counts as empty.
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile f(QDir(folder).filePath(name));
        files.insert(name, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    return files;
}

// The company's folder made read-only for what the program does meanwhile:
// by a read-only mount of it (in a mount namespace of this test's own
// thread, so that nothing reaches the machine), or by the folder's and
// files' permissions, with the file rights of an ordinary user where the
// test runs as root (root's rights would write through them).
class ReadOnlyFolder {
public:
    // Mount makes the whole folder read-only to the system, while Permissions leaves the decision
    // to the file rights. The two can fail differently for the program, so both are tried.
    enum class Way { Mount, Permissions };

    // The folder and its files must exist already, since their rights are changed one by one here.
    // Whether it worked is told by on() and not by an exception.
    ReadOnlyFolder(const QString& folder, Way way)
        : m_folder(folder)
        , m_way(way)
    {
#ifdef __linux__
        const QByteArray path = QFile::encodeName(folder);
        if (way == Way::Mount) {
            // The order matters. The thread gets its own mount namespace, and the mounts are made
            // private so that nothing spreads back. The folder is then bound onto itself to become
            // a mount point, and only a remount can make that bind read-only. The first step needs
            // privileges, so an ordinary user usually ends with m_on false.
            m_on = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                && ::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0
                && ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
            return;
        }
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            QFile::setPermissions(QDir(folder).filePath(name), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        // Kept before the folder's rights are changed, because the destructor restores them from
        // here.
        m_permissions = QFile::permissions(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                          | QFile::ExeOther);
        // Root passes over permission bits, so only the ids used for file access are switched. The
        // process otherwise remains root and can switch them back.
        if (::geteuid() == 0) {
            // The folders above must let the ordinary user through.
            for (QDir up(folder); up.cdUp() && up.path() != QDir::rootPath();)
                QFile::setPermissions(up.path(), QFile::permissions(up.path()) | QFile::ExeOther | QFile::ReadOther);
            ::setfsgid(65534);
            ::setfsuid(65534);
            m_asUser = true;
        }
        m_on = true;
#endif
    }
    // Undoes the constructor so that the temporary folder can be removed afterwards. It has to run
    // on the same thread, as both the namespace and the file access ids belong to a thread.
    ~ReadOnlyFolder()
    {
#ifdef __linux__
        if (m_way == Way::Mount) {
            if (m_on) ::umount(QFile::encodeName(m_folder).constData());
            return;
        }
        // Root's file rights come back first; without them the changes of permission below would
        // be refused for files that root owns.
        if (m_asUser) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
        // The folder must be writable again before anything in it can be deleted.
        QFile::setPermissions(m_folder, m_permissions | QFile::WriteOwner);
        for (const QString& name : QDir(m_folder).entryList(QDir::Files | QDir::Hidden))
            QFile::setPermissions(QDir(m_folder).filePath(name), QFile::ReadOwner | QFile::WriteOwner);
#endif
    }
    // Must be asked before relying on the folder: it stays false where the system is not Linux or
    // the mount was refused.
    bool on() const { return m_on; }

private:
    QString m_folder;
    Way m_way;
    bool m_on = false;
    bool m_asUser = false;
    // Set and used only for Way::Permissions.
    QFileDevice::Permissions m_permissions;
};

} // namespace

// A company in a folder the program may not change, closed normally (the
// file alone) or left with its -wal and -shm files, is told at the start in
// a user's words under a title, and nothing of it is changed.
TEST(LoginFormStart, ACompanyInAReadOnlyFolderIsToldTitledAndLeftUntouched)
{
    for (const auto way : {ReadOnlyFolder::Way::Mount, ReadOnlyFolder::Way::Permissions}) {
        for (const bool leftOpen : {false, true}) {
            const char* how = way == ReadOnlyFolder::Way::Mount ? "read-only mount" : "permissions";
            SCOPED_TRACE(std::string(how) + (leftOpen ? ", with its -wal and -shm files" : ", closed normally"));
            TempCompany company;
            Sql::run(company.db(), QStringLiteral("UPDATE businessinfo SET name = 'Acme Traders'"));
            QTemporaryDir copy;
            // The copy has the same layout as a real company, so the form finds the database when
            // it is given copy.path().
            const QString folder = CompanyPaths::databaseFolder(copy.path());
            ASSERT_TRUE(QDir().mkpath(folder));
            // Closing the last connection lets SQLite fold the -wal file into the database and
            // remove both side files. Left open, they are copied along, hence 3 files or 1 below.
            if (!leftOpen) company.closeConnection();
            const QString source = CompanyPaths::databaseFolder(company.folder());
            for (const QString& name : QDir(source).entryList(QDir::Files | QDir::Hidden))
                ASSERT_TRUE(QFile::copy(QDir(source).filePath(name), QDir(folder).filePath(name)));
            ASSERT_EQ(filesOf(folder).size(), leftOpen ? 3 : 1);
            const QMap<QString, QByteArray> before = filesOf(folder);

            // Lives outside the inner block, so that the error can be examined after the folder is
            // writable again.
            std::optional<DbError> failure;
            {
                ReadOnlyFolder readOnly(folder, way);
                if (!readOnly.on()) {
                    std::cout << "[ NOTE ] the folder could not be made read-only by a " << how << " here\n";
                    // Leaving the block this way still runs the destructor of readOnly, so
                    // permissions are restored for a skipped case too.
                    continue;
                }
                ScriptedMessages messages;
                try {
                    // Expected to throw before the delete is reached. If it does not, the form is
                    // deleted and failure stays empty, which the check after the block reports.
                    delete new LoginForm(messages, copy.path());
                } catch (const DbError& e) {
                    failure = e;
                }
                // The form shows nothing itself; the exception carries the whole problem to the
                // caller.
                messages.expectNone();
            }
            ASSERT_TRUE(failure.has_value());
            EXPECT_EQ(failure->kind(), DbError::Kind::ReadOnly) << failure->detail().toStdString();
            // As the program shows it: titled, what is wrong and what to do.
            ScriptedMessages shown;
            shown.error(*failure);
            const ScriptedMessages::Box box = shown.take();
            EXPECT_EQ(box.title, QStringLiteral("Company File Read-Only"));
            EXPECT_TRUE(box.text.startsWith(QStringLiteral("The company file may only be read"))) << box.text.toStdString();
            EXPECT_TRUE(box.text.contains(QStringLiteral("Allow changes to the company file"))) << box.text.toStdString();
            EXPECT_FALSE(box.text.contains(QStringLiteral("unable to open"))) << box.text.toStdString();
            // Covers the side files as well: none may be added, removed or rewritten by the
            // attempt.
            EXPECT_EQ(filesOf(folder), before);
        }
    }
}
