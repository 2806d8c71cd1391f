#pragma once

#include "common/session/WindowNames.h"
#include "purchases/PurchaseDocumentForm.h"

// The purchase bill window (document type 22): the purchase document window
// configured for bills.
class PurchaseBillsSimple final : public PurchaseDocumentForm {
    Q_OBJECT
public:
    static inline const QString Name = WindowNames::PurchaseBillsSimple;

    explicit PurchaseBillsSimple(LoginContext& ctx, QWidget* parent = nullptr)
        : PurchaseDocumentForm(ctx, PurchaseKind::bill(), parent)
    {
    }

    // Opens a stored bill through the open-a-document protocol.
    static QWidget* open(LoginContext& ctx, qint64 tranNo) { return PurchaseDocumentForm::open(ctx, PurchaseKind::bill(), tranNo); }
};
