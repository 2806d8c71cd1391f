#pragma once

#include "inventory/ItemSettingsGrid.h"

// The costing method of many items at once: a double-click switches the
// current item between weighted average and manual cost, and two buttons set
// one method on every listed item. Nothing is typed. Save writes the
// changes.
class InvValuation : public ItemSettingsGrid {
    Q_OBJECT
public:
    explicit InvValuation(LoginContext& ctx, QWidget* parent = nullptr);

    QLabel* HintLbl = nullptr;
    QPushButton* PPBttn = nullptr;
    QPushButton* WABttn = nullptr;
};
