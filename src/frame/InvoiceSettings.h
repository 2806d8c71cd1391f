#pragma once

#include "frame/LayoutSettingsForm.h"

class QButtonGroup;
class QRadioButton;

// "Sale Invoice Settings": the paper (InvSize) and discount-column (InvType)
// options give the invoice layout code, ticking the own-letterhead box adds
// 10; the code goes to businessinfo.SIF and InvoiceType, the margin to SITM
// and (on own letterhead) InvoiceTM. The box "Custom Invoiice" is this
// user's own setting on this machine and is stored first on every Save.
class InvoiceSettings : public LayoutSettingsForm {
    Q_OBJECT
public:
    explicit InvoiceSettings(LoginContext& ctx, QWidget* parent = nullptr);

    // InvSize[1] to InvSize[4] and InvType[1], InvType[2] (index 0 unused).
    QRadioButton* InvSize[5] = {};
    QRadioButton* InvType[3] = {};
    QCheckBox* chkCustom = nullptr;
    // Hidden: the stored layout code and the company's name.
    QLineEdit* SIT = nullptr;
    QLineEdit* ComName = nullptr;

    // The chosen options (0 when none of a group is chosen).
    int chosenSize() const;
    int chosenType() const;

protected:
    void onSave() override;

private:
    QButtonGroup* m_sizes = nullptr;
    QButtonGroup* m_types = nullptr;
};
