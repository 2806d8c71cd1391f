#pragma once

#include "common/documents/OrderDocumentForm.h"
#include "common/session/WindowNames.h"
#include "data/RightIds.h"

#include <QTimer>

// The purchase order window: purchase orders (document type 92) are written,
// opened, cancelled, deleted and saved here. It is the order document window
// configured for purchase orders: a vendor with the balance of its account,
// a free-text delivery date, terms of payment, terms and conditions with
// their default, a job and an employee, the print template list, the item
// lines at purchase prices received into stock columns, and a total in whole
// units worded in the company currency. An order never counts in stock; it
// converts into an inward gate pass ("Convert I.G.P.") and a purchase bill
// ("Convert Purchase").
class PurchaseOrders : public OrderDocumentForm {
    Q_OBJECT
public:
    static inline const QString Name = WindowNames::PurchaseOrders;
    static constexpr int MenuRight = RightPurchaseOrders;
    static constexpr int ViewRight = RightViewPurchaseOrders;
    static Config configuration();

    explicit PurchaseOrders(LoginContext& ctx, QWidget* parent = nullptr);

    // After-save values of the conversions.
    enum : int { AfterSaveConvertPurchase = 2, AfterSaveConvertGatePass = 4 };

    // 1000 ms one-shots: the conversions a second after the save.
    QTimer ConvertTimerIGP;
    QTimer ConvertTimer2;
};
