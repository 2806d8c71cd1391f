#pragma once

#include "common/controls/SystemDialog.h"

#include <functional>

class LoginContext;
class QFileDialog;
class QLabel;
class QPushButton;

// Chooses the picture printed at the head of invoices and the other
// documents, or removes it. The logo is the file mylogo.jpg in the working
// folder; the window keeps no state of its own.
class LogoSetting : public SystemDialog {
    Q_OBJECT
public:
    explicit LogoSetting(LoginContext& ctx, QWidget* parent = nullptr);

    // Asks for the picture to set; empty when the user cancels. Runs the
    // open-file dialog CD by default (tests replace it).
    std::function<QString()> chooseFile;

    static const QString Caption;
    static const QString NoLogoText;
    static const QString FailedText; // %1: what went wrong

    // Controls, named as the window names them.
    QLabel* LogoImg = nullptr;
    QLabel* Lbl = nullptr;
    QPushButton* NewBttn = nullptr;
    QPushButton* NoLogoBttn = nullptr;
    QFileDialog* CD = nullptr;

protected:

private:
    void buildControls();
    // Shows the logo when the working folder holds one, else "No Logo".
    void showLogo();
    void onNewLogo();
    void onNoLogo();

    LoginContext& m_ctx;
};
