#pragma once

#include "common/controls/SystemDialog.h"
#include "years/CarryForwardSide.h"

#include <QTimer>

class LoginContext;
class OpeningBalanceWindow;
class QComboBox;
class QLabel;
class QPushButton;

// "Import Opening Balances" (OpeningFYAcc, OpeningFYInv): carries another
// financial year's closing balances into the opening header its
// opening-balance window shows, then makes that window show them and closes.
class OpeningFYImport : public SystemDialog {
    Q_OBJECT
public:
    OpeningFYImport(LoginContext& ctx, const CarryForwardSide& side, QWidget* parent = nullptr);

    QLabel* Label2;
    QLabel* Label1;
    QComboBox* FinYearList;
    QPushButton* ImportBttn;
    QTimer OBTimer;

private:
    void onImport();
    void onTimer();
    OpeningBalanceWindow* openingWindow() const;

    LoginContext& m_ctx;
    const CarryForwardSide& m_side;
};
