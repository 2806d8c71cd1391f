#pragma once

#include "common/controls/SystemDialog.h"
#include "data/SettingsRow.h"

#include <array>

class LoginContext;
class QButtonGroup;
class QPushButton;
class QRadioButton;

// Chooses, once for all users, which inward document kind (inward gate
// passes or purchase bills) and which outward kind (outward gate passes,
// delivery challans or sale invoices) move the stock. Save stores the code
// of the pair and sets the five stock-movement flags of the login context;
// Cancel and the close box store nothing.
class InventorySettings : public SystemDialog {
    Q_OBJECT
public:
    explicit InventorySettings(LoginContext& ctx, QWidget* parent = nullptr);

    static const QString Caption;

    // Controls, named as the window names them; InvIn 1 and 2, InvOut 1 to 3
    // (index 0 is unused: the index is the choice's number in the code).
    std::array<QRadioButton*, 3> InvIn{};
    std::array<QRadioButton*, 4> InvOut{};
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;

protected:

private:
    void buildControls();
    void onSave();

    LoginContext& m_ctx;
    QButtonGroup* m_inGroup = nullptr;
    QButtonGroup* m_outGroup = nullptr;
    int m_stored = 0; // the code read at opening
    SettingsRow m_read;
};
