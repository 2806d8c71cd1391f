#pragma once

#include "common/documents/FindDocumentForm.h"

// The find window of the purchase return window: the year's debit notes,
// searched by number, date, terms, the returned bill's number, the vendor's
// invoice date, the vendor's name or the amount; a chosen return opens in
// PurchaseReturns after the purchase returns' view right.
//
// Registered as "FindPReturns"; the return window's Find button opens it
// modally.
class FindPReturns : public FindDocumentForm {
    Q_OBJECT
public:
    static inline const QString Name = QStringLiteral("FindPReturns");
    static FindDocumentConfig configuration();

    explicit FindPReturns(LoginContext& ctx, QWidget* parent = nullptr);
};
