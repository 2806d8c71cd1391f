#pragma once

#include "common/documents/DispatchDocumentForm.h"
#include "common/session/WindowNames.h"
#include "data/RightIds.h"

// The outward gate pass window: outward gate passes (document type 30) are
// written, opened, cancelled, deleted, saved and converted here; the
// dispatch window configured for gate passes, with the delivery challan the
// goods left under, whose lines count in stock when outward gate passes move
// stock (InvOGP).
class GatePassesOut : public DispatchDocumentForm {
    Q_OBJECT
public:
    static inline const QString Name = WindowNames::GatePassesOut;
    static constexpr int MenuRight = RightOutwardGatePasses;
    static constexpr int ViewRight = RightViewOutwardGatePasses;
    static Config configuration();

    explicit GatePassesOut(LoginContext& ctx, QWidget* parent = nullptr);
};
