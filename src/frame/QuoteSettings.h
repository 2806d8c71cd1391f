#pragma once

#include "frame/LayoutSettingsForm.h"

// The print-layout settings of quotations: code 1 with the company header, 11 on own letterhead (businessinfo.QF, QTM; QuoteType, QuoteTM).
class QuoteSettings : public LayoutSettingsForm {
    Q_OBJECT
public:
    explicit QuoteSettings(LoginContext& ctx, QWidget* parent = nullptr);

protected:
    void onSave() override;
};
