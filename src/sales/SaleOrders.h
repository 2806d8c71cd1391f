#pragma once

#include "common/documents/OrderDocumentForm.h"
#include "common/session/WindowNames.h"
#include "data/RightIds.h"

// The sale order window: sale orders (document type 93) are written, opened,
// cancelled, deleted, saved and converted here. It is the order document
// window configured for sale orders: the customer's order reference (which
// the save requires) and delivery date, a job and an employee, the print
// template list, the quotation's item lines without the item panel, and the
// exact total of the lines.
class SaleOrders : public OrderDocumentForm {
    Q_OBJECT
public:
    static inline const QString Name = WindowNames::SaleOrders;
    static constexpr int MenuRight = RightSaleOrders;
    static constexpr int ViewRight = RightViewSaleOrders;
    static Config configuration();

    explicit SaleOrders(LoginContext& ctx, QWidget* parent = nullptr);

    // After-save values of the conversions.
    enum : int { AfterSaveConvertInvoice = 2, AfterSaveConvertChallan = 4 };

    // 1000 ms one-shots: each conversion a second after the save.
    QTimer ConvertTimerDC;
    QTimer ConvertTimerInvoiceSimple;
};
