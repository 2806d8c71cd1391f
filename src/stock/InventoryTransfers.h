#pragma once

#include "common/session/WindowNames.h"
#include "data/RightIds.h"
#include "stock/StockDocumentForm.h"
#include "stock/Transfer.h"

// The window of inventory transfers (type 43): the lines entered once, as
// the quantities that leave a source location and job for a target
// location and job. It adds to the stock documents' common part the two
// location and two job lists, their checks, and the save of the out rows
// with their mirrored in rows. No voucher: a transfer posts nothing.
class InventoryTransfers : public StockDocumentForm {
    Q_OBJECT
public:
    static inline const QString Name = WindowNames::InventoryTransfers;
    static constexpr int MenuRight = RightTransfers;
    static constexpr int ViewRight = RightViewTransfers;
    static DocumentKind documentKind();

    explicit InventoryTransfers(LoginContext& ctx, QWidget* parent = nullptr);

    // The transfer as the window shows it.
    Transfer transfer() const;

    QComboBox* LocationList1; // "Transfer From Location"
    QComboBox* LocationList2; // "Transfer To Location "
    QComboBox* JobList1;
    QComboBox* JobList2;

protected:
    void clearDocument() override;
    void showDocument(const StoredDocument& doc) override;
    std::optional<Refusal> checkDocument() override;
    DocumentPosting postDocument() override;

private:
    void buildLayout();
};
