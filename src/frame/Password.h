#pragma once

#include "common/controls/SystemDialog.h"

class LoginContext;
class QComboBox;
class QLineEdit;
class QPushButton;

// The password window: a user changes a password by giving the old one and
// the new one twice. It opens on the logged-in user; only the administrator
// may pick another user, and must then give that user's old password too.
// A successful "Save" stores the new password and closes the window.
class Password : public SystemDialog {
    Q_OBJECT
public:
    // Throws DbError when the users cannot be read.
    explicit Password(LoginContext& ctx, QWidget* parent = nullptr);

    static const QString Caption;
    static const QString WrongOldText;
    static const QString WrongOldTitle;
    static const QString MismatchText;
    static const QString MismatchTitle;

    // Controls, named as the window names them.
    QComboBox* UserCombo = nullptr;
    QLineEdit* OldPwd = nullptr;
    QLineEdit* NewPwd = nullptr;
    QLineEdit* NewPwd2 = nullptr;
    QPushButton* ChangePwd = nullptr;
    QPushButton* CancelBttn = nullptr;

protected:

private:
    void onSave();

    LoginContext& m_ctx;
};
