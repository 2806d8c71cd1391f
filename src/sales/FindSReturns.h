#pragma once

#include "common/documents/FindDocumentForm.h"

// The find window of the credit notes: the year's sale returns, searched by
// number, date, terms of payment, the returned invoice's number or date (the
// whole text, letter case aside), the customer's name (any part) or the
// amount; a chosen note opens in SaleReturns after its view right.
class FindSReturns : public FindDocumentForm {
    Q_OBJECT
public:
    static inline const QString Name = QStringLiteral("FindSReturns");
    static FindDocumentConfig configuration();

    explicit FindSReturns(LoginContext& ctx, QWidget* parent = nullptr);
};
