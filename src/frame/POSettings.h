#pragma once

#include "frame/LayoutSettingsForm.h"

// The print-layout settings of purchase orders: code 1 with the company header, 2 on own letterhead (businessinfo.POF, POTM; POType, POTM).
class POSettings : public LayoutSettingsForm {
    Q_OBJECT
public:
    explicit POSettings(LoginContext& ctx, QWidget* parent = nullptr);

protected:
    void onSave() override;
};
