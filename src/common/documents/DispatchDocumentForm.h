#pragma once

#include "core/documents/DispatchDocument.h"
#include "common/documents/PartyDocumentForm.h"
#include "common/documents/SaleOrderReference.h"

// The window of a dispatch document, one class for delivery challans,
// outward gate passes and inward gate passes, each a configuration of it:
// beside the party document's controls, the stock location of the lines,
// the time of supply, the vehicle and the driver, and on a gate pass the
// document it follows (D2: the delivery challan of an outward pass, the
// purchase order of an inward one). The customer's order reference fills its
// date from the sale order that carries it. The total is kept for the save
// but not shown. A save writes the lines into stock when the stock-movement
// setting names the kind (DispatchDocumentRows).
class DispatchDocumentForm : public PartyDocumentForm {
    Q_OBJECT
public:
    struct Config : PartyDocumentForm::Config {
        // The stock-movement flag the kind stores as InvLedger at each save.
        int LoginContext::*stockFlag = nullptr;
        // The document a gate pass follows (D2, D2Dt).
        bool challanReference = false;
        QString d2Caption = QStringLiteral("Delivery Challan No.");
        // The D2 row stands above the D1 row (and comes first in the tab order).
        bool d2First = false;
        // Leaving D2 names the document this finds for its text and writes
        // its date into D2Dt (an empty date leaves D2Dt alone); none: D2
        // fills nothing.
        SaleOrderReference::DocumentLookup d2Date;
        // Leaving D1 fills D1Dt from the sale order that carries it.
        bool d1FollowsSaleOrder = true;
    };

    DispatchDocumentForm(LoginContext& ctx, Config config, QWidget* parent = nullptr);

    // The document as the window shows it.
    DispatchDocument document() const;

    QLineEdit* D2 = nullptr;
    QLineEdit* D2Dt = nullptr;
    QComboBox* LocationList;
    QLineEdit* SupplyTime;
    QLineEdit* Vehicle;
    QLineEdit* Driver;

protected:
    void buildLayout() override;
    QList<QWidget*> fieldTabOrder() const override;
    QList<QPushButton*> commandOrder() const override;
    void fillLists() override;
    void clearDocument() override;
    void showDocument(const StoredDocument& doc) override;
    std::optional<Refusal> checkDocument() override;
    DocumentPosting postDocument() override;

private:
    Config m_dispatch;
};
