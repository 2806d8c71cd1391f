/*
 * Lists the stored users and passes adding, renaming and password resets to UserAccounts. The
 * hidden UserID box carries the number that renaming and resetting work on, and m_adding tells
 * onSave() whether to add or rename. After a save or a cancel, reload() reads the users again and
 * then browse() unlocks the controls. A refused name leaves the typed text and the locks in place,
 * so it can be corrected and saved again.
 */
#include "frame/UserLogins.h"

#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/controls/SelectAllOnFocus.h"
#include "data/DbError.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

const QString UserLogins::Caption = QStringLiteral("User Logins");
const QString UserLogins::MaximumUsersText =
    QStringLiteral("You have already created maximum number of user logins allowed.");
const QString UserLogins::MaximumUsersTitle = QStringLiteral("Cannot Add");
// The source is an inline constant from an included header, so it is initialised before this copy
// is made.
const QString UserLogins::NoNameText = UserAccounts::NoNameText;
const QString UserLogins::NoNameTitle = QStringLiteral("Cannot Save");

namespace {

} // namespace

UserLogins::UserLogins(LoginContext& ctx, QWidget* parent)
    : SystemDialog(parent)
    , m_ctx(ctx)
{
    setObjectName(QStringLiteral("UserLogins"));
    setWindowTitle(Caption);

    auto* heading = makeHeading(QStringLiteral("HeadingLbl"), Caption, this);

    UserList = new QListWidget(this);
    UserList->setObjectName(QStringLiteral("UserList"));
    LoginTxt = makeBox(QStringLiteral("LoginTxt"), this, UserAccounts::MaximumNameLength);
    UserType = new QLabel(this);
    UserType->setObjectName(QStringLiteral("UserType"));
    UserID = makeBox(QStringLiteral("UserID"), this);
    UserID->setVisible(false);

    AddBttn = makeButton(QStringLiteral("AddBttn"), QStringLiteral("Add"), this);
    SaveBttn = makeButton(QStringLiteral("SaveBttn"), QStringLiteral("Save"), this);
    CancelBttn = makeButton(QStringLiteral("CancelBttn"), QStringLiteral("Cancel"), this);
    SetPwd = makeButton(QStringLiteral("SetPwd"), QStringLiteral("Reset Password"), this);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Login Name"), this), 0, 0);
    fields->addWidget(LoginTxt, 0, 1);
    fields->addWidget(UserType, 1, 1);
    fields->setRowStretch(2, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(UserList, 1);
    middle->addLayout(fields, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddBttn);
    buttons->addWidget(SaveBttn);
    buttons->addWidget(CancelBttn);
    buttons->addStretch();
    buttons->addWidget(SetPwd);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    resize(480, 320);

    ApplyFormTheme(this);
    SelectAllOnFocus(LoginTxt);

    connect(UserList, &QListWidget::currentRowChanged, this, &UserLogins::showUser);
    // textEdited, unlike textChanged, is not sent for setText(). Otherwise showing a user's name
    // in showUser() would lock the list.
    connect(LoginTxt, &QLineEdit::textEdited, this, &UserLogins::onNameEdited);
    connect(AddBttn, &QPushButton::clicked, this, &UserLogins::onAdd);
    connect(SaveBttn, &QPushButton::clicked, this, &UserLogins::onSave);
    connect(CancelBttn, &QPushButton::clicked, this, &UserLogins::onCancel);
    connect(SetPwd, &QPushButton::clicked, this, &UserLogins::onResetPassword);

    // No user has number 0, so the first user becomes current.
    reload(0);
    browse();
}

void UserLogins::reload(int currentUser)
{
    // Read before the list is touched: if this throws, the list and m_users still match each
    // other.
    m_users = UserAccounts::byNumber(m_ctx.ZELKconn);
    // Clearing and filling the list moves its current row, which would call showUser() for rows in
    // between. With the signals held back, showUser() is called once by hand at the end.
    const QSignalBlocker block(UserList);
    UserList->clear();
    int current = 0;
    for (int i = 0; i < m_users.size(); ++i) {
        UserList->addItem(m_users[i].name);
        if (m_users[i].id == currentUser) current = i;
    }
    UserList->setCurrentRow(m_users.isEmpty() ? -1 : current);
    showUser(UserList->currentRow());
}

void UserLogins::showUser(int row)
{
    // The row is -1 when the list is empty. The cleared number then reads as 0, which saving and
    // resetting take as no user.
    if (row < 0 || row >= m_users.size()) {
        UserID->clear();
        LoginTxt->clear();
    } else {
        UserID->setText(QString::number(m_users[row].id));
        LoginTxt->setText(m_users[row].name);
    }
    showUserType();
}

void UserLogins::showUserType()
{
    // Kept as it was while no number is shown.
    if (UserID->text().isEmpty()) return;
    UserType->setText(UserID->text().toInt() == 1 ? QStringLiteral("Administrator") : QStringLiteral("Operator"));
}

void UserLogins::browse()
{
    // Leaves the number and name boxes alone, so callers run reload() first to bring back a stored
    // user.
    m_adding = false;
    AddBttn->setEnabled(true);
    SetPwd->setEnabled(true);
    UserList->setEnabled(true);
}

void UserLogins::onNameEdited()
{
    // A name being edited must be finished with "Save" or "Cancel".
    AddBttn->setEnabled(false);
    // Choosing another row would overwrite the typed name through showUser().
    UserList->setEnabled(false);
}

void UserLogins::onAdd()
{
    // Counts the users as last read; UserAccounts::add() counts again in its transaction.
    if (m_users.size() >= UserAccounts::MaximumUsers) {
        m_ctx.messages().information(MaximumUsersText, MaximumUsersTitle);
        return;
    }
    m_adding = true;
    AddBttn->setEnabled(false);
    SetPwd->setEnabled(false);
    UserList->setEnabled(false);
    // A preview of the number: with 4 users it shows 5. The number that counts is the one add()
    // returns, which can differ if another program added a user meanwhile.
    UserID->setText(QString::number(m_users.size() + 1));
    LoginTxt->clear();
    showUserType();
    LoginTxt->setFocus();
}

void UserLogins::onSave()
{
    // Blanks around a name are no part of it; blanks alone are no name.
    const QString name = UserAccounts::loginName(LoginTxt->text());
    if (name.isEmpty()) {
        m_ctx.messages().information(NoNameText, NoNameTitle);
        return;
    }
    try {
        // An empty box gives 0. When adding, the number shown is replaced by the one add()
        // assigns.
        int id = UserID->text().toInt();
        if (m_adding) {
            id = UserAccounts::add(m_ctx.ZELKconn, name);
            if (id == 0) {
                // Another program added the last login meanwhile.
                m_ctx.messages().information(MaximumUsersText, MaximumUsersTitle);
                return;
            }
        } else {
            if (id == 0) return;
            UserAccounts::rename(m_ctx.ZELKconn, id, name);
        }
        // Makes the added or renamed user current again, under the name as stored, which may be
        // shorter than the one typed.
        reload(id);
        browse();
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    } catch (const std::exception& e) {
        m_ctx.messages().error(QString::fromLocal8Bit(e.what()));
    }
}

void UserLogins::onResetPassword()
{
    // The button is disabled while adding, so this is the number of a user read from the table and
    // not a preview.
    const int id = UserID->text().toInt();
    if (id == 0) return;
    try {
        UserAccounts::resetPassword(m_ctx.ZELKconn, id);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    } catch (const std::exception& e) {
        m_ctx.messages().error(QString::fromLocal8Bit(e.what()));
    }
}

void UserLogins::onCancel()
{
    try {
        // Drops a typed name or a started user by reading the table again, and goes back to the
        // first user, not the one being edited.
        reload(0);
        browse();
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
}
