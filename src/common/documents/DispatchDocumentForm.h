#pragma once

#include "common/documents/DispatchDocument.h"
#include "common/documents/PartyDocumentForm.h"

// The window of a dispatch document, one class for delivery challans and
// outward gate passes (and later inward gate passes), each a configuration
// of it: beside the party document's controls, the stock location of the
// lines, the time of supply, the vehicle and the driver, and on a gate pass
// the delivery challan it follows. The customer's order reference fills its
// date from the sale order that carries it. The total is kept for the save
// but not shown. A save writes the lines into stock when the stock-movement
// setting names the kind (DispatchDocumentRows).
class DispatchDocumentForm : public PartyDocumentForm {
    Q_OBJECT
public:
    struct Config : PartyDocumentForm::Config {
        // The stock-movement flag the kind stores as InvLedger at each save.
        int LoginContext::*stockFlag = nullptr;
        // The delivery challan a gate pass follows (D2, D2Dt).
        bool challanReference = false;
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
    void fillLists() override;
    void clearDocument() override;
    void showDocument(const StoredDocument& doc) override;
    std::optional<Refusal> checkDocument() override;
    DocumentPosting postDocument() override;

private:
    Config m_dispatch;
};
