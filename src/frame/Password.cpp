/*
 * Lets a user replace a password by giving the old one and typing the new one twice. The
 * constructor builds the form and fills the user list from the database. Save passes the chosen
 * user's id and the three texts to UserAccounts::changePassword, which does the checking; its
 * answer decides whether the dialog closes or stays open for another try.
 */
#include "frame/Password.h"

#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "data/DbError.h"
#include "frame/UserAccounts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

const QString Password::Caption = QStringLiteral("Password Settings");
const QString Password::WrongOldText = QStringLiteral("The old password provided is incorrect! Please try again!");
const QString Password::WrongOldTitle = QStringLiteral("Wrong Password");
const QString Password::MismatchText = QStringLiteral("Please re-type your new password!");
const QString Password::MismatchTitle = QStringLiteral("Password Mismatch");

namespace {

QLineEdit* maskedBox(const QString& name, QWidget* parent)
{
    auto* box = makeBox(name, parent);
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // each character shows as *
    // The limit holds for the old password's box too; characters typed beyond it are not taken.
    box->setMaxLength(UserAccounts::MaximumPasswordLength);
    return box;
}

} // namespace

Password::Password(LoginContext& ctx, QWidget* parent)
    : SystemDialog(parent)
    , m_ctx(ctx)
{
    setObjectName(QStringLiteral("Password"));
    setWindowTitle(Caption);

    auto* heading = makeHeading(QStringLiteral("HeadingLbl"), Caption, this);

    UserCombo = new QComboBox(this);
    UserCombo->setObjectName(QStringLiteral("UserCombo"));
    OldPwd = maskedBox(QStringLiteral("OldPwd"), this);
    NewPwd = maskedBox(QStringLiteral("NewPwd"), this);
    NewPwd2 = maskedBox(QStringLiteral("NewPwd2"), this);
    ChangePwd = makeButton(QStringLiteral("ChangePwd"), QStringLiteral("Save"), this);
    CancelBttn = makeButton(QStringLiteral("CancelBttn"), QStringLiteral("Cancel"), this);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Software User "), this), 0, 0);
    fields->addWidget(UserCombo, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Old Password "), this), 1, 0);
    fields->addWidget(OldPwd, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("New Password "), this), 2, 0);
    fields->addWidget(NewPwd, 2, 1);
    fields->addWidget(new QLabel(QStringLiteral("Re-Type New Password "), this), 3, 0);
    fields->addWidget(NewPwd2, 3, 1);
    fields->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ChangePwd);
    buttons->addWidget(CancelBttn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setMinimumWidth(380);

    ApplyFormTheme(this);

    // Each entry carries the user's id as its data, so onSave works with the id and never with the
    // name shown.
    for (const UserAccounts::User& u : UserAccounts::byName(m_ctx.ZELKconn)) UserCombo->addItem(u.name, u.id);
    // findData gives -1 when the signed-in user is not in the list. Nothing is selected then, the
    // list is disabled below, and onSave passes 0 as the user's id.
    UserCombo->setCurrentIndex(UserCombo->findData(m_ctx.ZELKUser));
    // Only the administrator may choose another user.
    UserCombo->setEnabled(UserCombo->currentIndex() >= 0 && UserCombo->currentData().toInt() == 1);

    connect(ChangePwd, &QPushButton::clicked, this, &Password::onSave);
    connect(CancelBttn, &QPushButton::clicked, this, &Password::close);
}

void Password::onSave()
{
    const int user = UserCombo->currentIndex() < 0 ? 0 : UserCombo->currentData().toInt();
    try {
        switch (UserAccounts::changePassword(m_ctx.ZELKconn, user, OldPwd->text(), NewPwd->text(), NewPwd2->text())) {
        case UserAccounts::PasswordChange::WrongOldPassword:
            // All three boxes are emptied and the focus set before the message, so the user can
            // start over as soon as it is closed.
            OldPwd->clear();
            NewPwd->clear();
            NewPwd2->clear();
            OldPwd->setFocus();
            m_ctx.messages().information(WrongOldText, WrongOldTitle);
            return;
        case UserAccounts::PasswordChange::Mismatch:
            // The old password stays in its box; only the new one has to be typed again, twice.
            NewPwd->clear();
            NewPwd2->clear();
            NewPwd->setFocus();
            m_ctx.messages().information(MismatchText, MismatchTitle);
            return;
        case UserAccounts::PasswordChange::Changed:
            // Success shows no message: the closing dialog is the only sign.
            close();
            return;
        }
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    } catch (const std::exception& e) {
        // Other exceptions are stopped here as well, because one must not leave a slot and pass
        // through Qt's event loop. After either kind of error the dialog stays open with the typed
        // texts in place.
        m_ctx.messages().error(QString::fromLocal8Bit(e.what()));
    }
}
