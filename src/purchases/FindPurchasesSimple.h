#pragma once

#include "common/documents/FindDocumentForm.h"

// The find window of the purchase bill window: the year's purchase bills,
// searched by number, date, terms, the vendor's invoice and the purchase
// order, the vendor's name or the amount; a chosen bill opens in
// PurchaseBillsSimple after the purchase bills' view right.
//
// Registered as "FindPurchasesSimple"; the bill window's Find button opens
// it modally.
class FindPurchasesSimple : public FindDocumentForm {
    Q_OBJECT
public:
    static inline const QString Name = QStringLiteral("FindPurchasesSimple");
    static FindDocumentConfig configuration();

    explicit FindPurchasesSimple(LoginContext& ctx, QWidget* parent = nullptr);
};
