#pragma once

#include "common/controls/SystemDialog.h"
#include "data/SettingsRow.h"

#include <array>

class LoginContext;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The company settings: the company's name, address and tax numbers printed
// on every document, the custom template printing switch and the template
// reports' data-source name (the businessinfo row), and four settings of the
// person using this machine (receipt and barcode printers, barcode scanner,
// prices including VAT). Save stores both and brings the login context's
// company header up to date at once; Cancel drops every edit.
class CompanyInfo : public SystemDialog {
    Q_OBJECT
public:
    explicit CompanyInfo(LoginContext& ctx, QWidget* parent = nullptr);

    // Adds the name of every printer of this machine to both printer lists.
    void addPrinter();

    static const QString Caption;

    // Controls, named as the window names them. Info 0 to 8: name, address,
    // phones, fax, website, e-mail, N.T.N., TRN, description.
    std::array<QLineEdit*, 9> Info{};
    QCheckBox* chkCust = nullptr;
    QLineEdit* txtODBC = nullptr;
    QComboBox* cmbPrinter = nullptr;
    QComboBox* cmbBarcode = nullptr;
    QCheckBox* chkBar = nullptr;
    QCheckBox* chkVAT = nullptr;
    QPushButton* OtherBttn = nullptr;
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;

private:
    void buildControls();
    void loadSettings();
    void onSave();
    void onOther();

    LoginContext& m_ctx;
    // The settings row as the window read it.
    SettingsRow m_read;
};
