#pragma once

#include "frame/UserAccounts.h"

#include "common/controls/SystemDialog.h"

class LoginContext;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The user logins window: the administrator adds users (numbered in the
// order they are added, at most ten), renames them and resets a user's
// password to empty. Typing a name or adding a user locks the list and
// "Add" until "Save" or "Cancel"; closing the window drops what is pending.
// No password is ever shown or carried by the window.
class UserLogins : public SystemDialog {
    Q_OBJECT
public:
    // Throws DbError when the users cannot be read.
    explicit UserLogins(LoginContext& ctx, QWidget* parent = nullptr);

    static const QString Caption;
    static const QString MaximumUsersText;
    static const QString MaximumUsersTitle;
    static const QString NoNameText;
    static const QString NoNameTitle;

    // Controls, named as the window names them.
    QListWidget* UserList = nullptr;
    QLineEdit* LoginTxt = nullptr;
    QLabel* UserType = nullptr;
    QLineEdit* UserID = nullptr; // hidden: the current user's number
    QPushButton* AddBttn = nullptr;
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;
    QPushButton* SetPwd = nullptr;

protected:

private:
    // Re-reads the users and makes the user with the number current (the
    // first user when there is none).
    void reload(int currentUser);
    void showUser(int row);
    void showUserType();
    void browse();

    void onNameEdited();
    void onAdd();
    void onSave();
    void onResetPassword();
    void onCancel();

    LoginContext& m_ctx;
    QList<UserAccounts::User> m_users; // the stored users by number
    bool m_adding = false;
};
