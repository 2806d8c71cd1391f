#pragma once

#include "common/documents/OrderDocumentForm.h"
#include "common/session/WindowNames.h"
#include "data/RightIds.h"

// The quotation window: quotations (document type 91) are written, opened,
// cancelled, deleted, saved and converted here. It is the order document
// window configured for quotations: a customer with contact person and TRN,
// a subject line and a validity date, terms and conditions with their
// default, the item panel beside the item list, and a total in whole units
// worded with 5 % VAT added.
class Quotations : public OrderDocumentForm {
    Q_OBJECT
public:
    static inline const QString Name = WindowNames::Quotations;
    static constexpr int MenuRight = RightQuotations;
    static constexpr int ViewRight = RightViewQuotations;
    static Config configuration();

    explicit Quotations(LoginContext& ctx, QWidget* parent = nullptr);

    // After-save values of the conversions.
    enum : int { AfterSaveConvertInvoice = 2, AfterSaveConvertChallan = 4, AfterSaveConvertOrder = 5 };

    // 1000 ms one-shots: each conversion a second after the save.
    QTimer ConvertTimerOrder;
    QTimer ConvertTimerDC;
    QTimer ConvertTimerInvoiceSimple;
};
