#pragma once

#include "data/RightIds.h"
#include "stock/Adjustment.h"
#include "stock/StockDocumentForm.h"

// The window of stock adjustments, one class for the two twins: the add
// adjustment (AddInventory, type 45) and the reduce adjustment
// (ReduceInventory, type 47), each configured by its AdjustmentKind. It adds
// to the stock documents' common part the one location and job, the checks
// of the lists, the posting between purchases and inventory adjusted, and
// the voucher.
class InventoryAdjustments : public StockDocumentForm {
    Q_OBJECT
public:
    static constexpr int MenuRight = RightAdjustments;
    static constexpr int ViewRight = RightViewAdjustments;
    static DocumentKind documentKind(const AdjustmentKind& kind);

    InventoryAdjustments(LoginContext& ctx, const AdjustmentKind& kind, QWidget* parent = nullptr);

    const AdjustmentKind& adjustmentKind() const { return m_kind; }
    // The adjustment as the window shows it.
    Adjustment adjustment() const;

    QComboBox* LocationList;
    QComboBox* JobList;

protected:
    void clearDocument() override;
    void showDocument(const StoredDocument& doc) override;
    std::optional<Refusal> checkDocument() override;
    DocumentPosting postDocument() override;
    void printVoucher() override;

private:
    void buildLayout();

    const AdjustmentKind& m_kind;
};
