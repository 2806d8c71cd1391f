#pragma once

#include "common/controls/SystemDialog.h"

// A window that lists entries for the user to pick one from (a find
// window, the pending-invoice lists, the item search, the account and item
// find lists). Esc closes it with nothing picked, wherever the focus is in
// it and whether the list holds entries or not, as its close box does; a
// key a control of it uses first (Esc in a dropped-down list) stays that
// control's.
class PickerDialog : public SystemDialog {
    Q_OBJECT
public:
    explicit PickerDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {})
        : SystemDialog(parent, flags)
    {
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
