#pragma once

#include "inventory/ItemSettingsGrid.h"

class QLineEdit;

// The purchase and selling prices of many items at once: both price columns
// take typed prices, and Update sets every listed item's selling price from
// a profit margin on its purchase price. Save writes the changes.
class InvPrices : public ItemSettingsGrid {
    Q_OBJECT
public:
    explicit InvPrices(LoginContext& ctx, QWidget* parent = nullptr);

    QLineEdit* ProfitTxt = nullptr;
    QPushButton* UpdateBttn = nullptr;
    QLabel* ProfitLbl = nullptr;

private:
    void updatePrices();
};
