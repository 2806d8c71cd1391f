#pragma once

#include "common/session/WindowNames.h"
#include "purchases/PurchaseDocumentForm.h"

// The purchase return (debit note) window (document type 25): the purchase
// document window configured for returns.
class PurchaseReturns final : public PurchaseDocumentForm {
    Q_OBJECT
public:
    static inline const QString Name = WindowNames::PurchaseReturns;

    explicit PurchaseReturns(LoginContext& ctx, QWidget* parent = nullptr)
        : PurchaseDocumentForm(ctx, PurchaseKind::purchaseReturn(), parent)
    {
    }

    // Opens a stored debit note through the open-a-document protocol.
    static QWidget* open(LoginContext& ctx, qint64 tranNo)
    {
        return PurchaseDocumentForm::open(ctx, PurchaseKind::purchaseReturn(), tranNo);
    }
};
