#pragma once

#include "common/controls/SystemDialog.h"

class LoginContext;
class QPushButton;

// The clearing of the login year's transactions: after the word "yes" is
// typed in the confirmation box, every document and open item of the year
// but its closing header goes and the year gets a fresh opening header
// (YearClearing); the welcome window refreshes and the window closes. Any
// other answer does nothing; a failure is shown and nothing is deleted.
class ClearTransactions : public SystemDialog {
    Q_OBJECT
public:
    explicit ClearTransactions(LoginContext& ctx, QWidget* parent = nullptr);

    static const QString Caption;
    static const QString Prompt;
    static const QString PromptTitle;

    QPushButton* ClearBttn = nullptr;

private:
    void onClear();

    LoginContext& m_ctx;
};
