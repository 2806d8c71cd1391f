// The window "frmOtherSetting": the account card payments at the till go into.
#pragma once

#include "common/controls/SystemDialog.h"

#include <QSet>

class FloatingCodeList;
class LoginContext;
class QLabel;
class QLineEdit;
class QPushButton;

// The cash or bank account a card payment at the point of sale is received
// into, kept as a setting of the person using this machine. The code box
// looks accounts up as it is typed into: a drop-down offers the cash and
// bank accounts whose code or name contains the typed text, and the name box
// shows the name of a typed cash or bank account (another kind is refused
// with a note beside the box). Save stores the account's code with its own
// key and name, or clears the setting when the box is empty, and keeps the
// window open; a code of no account or of another kind is refused.
class CardAccountSettingWindow : public SystemDialog {
    Q_OBJECT
public:
    explicit CardAccountSettingWindow(LoginContext& ctx, QWidget* parent = nullptr);

    static constexpr int CodeMaxLength = 8;

    // Controls, named as the window names them.
    QLineEdit* ACodeTxt = nullptr;
    QLineEdit* Acc = nullptr;
    FloatingCodeList* AccCodeList = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void onCodeChanged(const QString& text);
    // Reloads the drop-down's rows for the typed text; on failure it keeps
    // the rows it had.
    void requery();
    bool codeBoxKey(QKeyEvent* event);
    void onSave();

    LoginContext& m_ctx;
    // The keys pressed in the code box and not yet released.
    QSet<int> m_keysDown;
};
