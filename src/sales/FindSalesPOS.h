#pragma once

#include "common/documents/FindDocumentForm.h"

// The find window of the till: the year's point-of-sale sales only (sale
// invoices of the till's kind), searched by number, date, the customer's,
// the employee's or the last editing user's name (any part, letter case
// aside) or the amount; a chosen sale opens in SaleInvoicesPOS after the
// till's view right.
class FindSalesPOS : public FindDocumentForm {
    Q_OBJECT
public:
    static inline const QString Name = QStringLiteral("FindSalesPOS");
    static FindDocumentConfig configuration();

    explicit FindSalesPOS(LoginContext& ctx, QWidget* parent = nullptr);
};
