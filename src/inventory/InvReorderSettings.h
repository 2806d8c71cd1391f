#pragma once

#include "inventory/ItemSettingsGrid.h"

// The re-order levels of many items at once: the level column of the grid
// takes typed quantities; Save writes them.
class InvReorderSettings : public ItemSettingsGrid {
    Q_OBJECT
public:
    explicit InvReorderSettings(LoginContext& ctx, QWidget* parent = nullptr);
};
