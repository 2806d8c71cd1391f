#pragma once

#include "common/documents/OrderDocumentForm.h"
#include "common/session/WindowNames.h"
#include "data/RightIds.h"

// The purchase order window: purchase orders (document type 92) are written,
// opened, cancelled, deleted and saved here. It is the order document window
// configured for purchase orders: a vendor with the balance of its account,
// a free-text delivery date, terms of payment, terms and conditions with
// their default, a job and an employee, the print template list, the item
// lines at purchase prices received into stock columns, and a total in whole
// units worded in the company currency. An order never counts in stock.
class PurchaseOrders : public OrderDocumentForm {
    Q_OBJECT
public:
    static inline const QString Name = WindowNames::PurchaseOrders;
    static constexpr int MenuRight = RightPurchaseOrders;
    static constexpr int ViewRight = RightViewPurchaseOrders;
    static Config configuration();

    explicit PurchaseOrders(LoginContext& ctx, QWidget* parent = nullptr);
};
