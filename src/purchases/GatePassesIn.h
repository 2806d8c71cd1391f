#pragma once

#include "common/documents/DispatchDocumentForm.h"
#include "common/session/WindowNames.h"
#include "data/RightIds.h"

#include <QTimer>

// The inward gate pass window: inward gate passes (document type 20), the
// goods received from a vendor at the gate, are written, opened, cancelled,
// deleted, saved, printed and converted here. It is the dispatch window
// configured for inward passes: the vendor without balance, the purchase
// order the goods answer (its date filled from the order), the vendor's
// delivery challan, the job, the location the goods enter, the time of
// supply, vehicle and driver, and item lines received into stock columns,
// which count in stock when inward gate passes move stock (InvIGP).
class GatePassesIn : public DispatchDocumentForm {
    Q_OBJECT
public:
    static inline const QString Name = WindowNames::GatePassesIn;
    static constexpr int MenuRight = RightInwardGatePasses;
    static constexpr int ViewRight = RightViewInwardGatePasses;
    static Config configuration();

    explicit GatePassesIn(LoginContext& ctx, QWidget* parent = nullptr);

    // After-save value of the conversion into a purchase bill.
    enum : int { AfterSaveConvertPurchase = 4 };

    // 1000 ms one-shot: the conversion a second after the save.
    QTimer ConvertTimerInvoice2;
};
