#pragma once

#include "inventory/InvLookupWindow.h"

// The stock locations window: the locations that document lines, transfers
// and stock reports name. A new location takes the highest number plus 1.
//
// Registered as "InvLocations"; opened modally from the menu.
class InvLocations : public InvLookupWindow {
    Q_OBJECT
public:
    explicit InvLocations(LoginContext& ctx, QWidget* parent = nullptr);
    ~InvLocations() override;

    static const QString Caption;
};
