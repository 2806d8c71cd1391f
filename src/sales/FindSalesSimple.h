#pragma once

#include "common/documents/FindDocumentForm.h"
#include "common/session/WindowNames.h"

// The find window of the sale invoice window: the year's sale invoices,
// searched by number, date, terms, the customer's order and the delivery
// challan, the customer's name or the amount; a chosen invoice opens in
// SaleInvoicesSimple after the sale invoices' view right.
//
// Registered as "FindSalesSimple"; the invoice window's Find button opens
// it modally.
class FindSalesSimple : public FindDocumentForm {
    Q_OBJECT
public:
    static inline const QString Name = QStringLiteral("FindSalesSimple");
    static FindDocumentConfig configuration();

    explicit FindSalesSimple(LoginContext& ctx, QWidget* parent = nullptr);
};
