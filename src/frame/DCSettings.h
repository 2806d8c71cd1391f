#pragma once

#include "frame/LayoutSettingsForm.h"

// The print-layout settings of delivery challans: code 1 with the company header, 2 on own letterhead (businessinfo.DCF, DCTM; DCType, DCTM).
class DCSettings : public LayoutSettingsForm {
    Q_OBJECT
public:
    explicit DCSettings(LoginContext& ctx, QWidget* parent = nullptr);

protected:
    void onSave() override;
};
