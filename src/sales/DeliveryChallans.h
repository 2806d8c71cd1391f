#pragma once

#include "common/documents/DispatchDocumentForm.h"
#include "common/session/WindowNames.h"
#include "data/RightIds.h"

// The delivery challan window: delivery challans (document type 94) are
// written, opened, cancelled, deleted, saved and converted here; the
// dispatch window configured for challans, whose lines count in stock when
// delivery challans move stock (InvDC).
class DeliveryChallans : public DispatchDocumentForm {
    Q_OBJECT
public:
    static inline const QString Name = WindowNames::DeliveryChallans;
    static constexpr int MenuRight = RightDeliveryChallans;
    static constexpr int ViewRight = RightViewDeliveryChallans;
    static Config configuration();

    explicit DeliveryChallans(LoginContext& ctx, QWidget* parent = nullptr);
};
