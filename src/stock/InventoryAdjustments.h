#pragma once

#include "common/documents/DocumentEntryForm.h"
#include "data/RightIds.h"
#include "stock/Adjustment.h"

class ItemLineGrid;
class QComboBox;
class QGroupBox;
class QLabel;

// The window of stock adjustments, one class for the two twins: the add
// adjustment (AddInventory, type 45) and the reduce adjustment
// (ReduceInventory, type 47), each configured by its AdjustmentKind. The
// lifecycle is the DocumentEntryForm engine's; this class adds the
// location, job and employee lists, the remarks, the item lines at the
// items' unit cost, the total and its words, the checks of the lists, the
// posting, and the voucher.
class InventoryAdjustments : public DocumentEntryForm {
    Q_OBJECT
public:
    static constexpr int MenuRight = RightAdjustments;
    static constexpr int ViewRight = RightViewAdjustments;
    static DocumentKind documentKind(const AdjustmentKind& kind);
    // The item grid of the adjustments: six columns, the unit cost as rate,
    // no stock panel or warning, no VAT step.
    static ItemLineConfig gridConfig(const QString& quantityField);

    InventoryAdjustments(LoginContext& ctx, const AdjustmentKind& kind, QWidget* parent = nullptr);

    const AdjustmentKind& adjustmentKind() const { return m_kind; }
    // The adjustment as the window shows it.
    Adjustment adjustment() const;
    QSize sizeHint() const override;

    QLabel* Label2;          // heading
    QComboBox* LocationList;
    QComboBox* JobList;
    QComboBox* EmpList;
    QLineEdit* Desc;
    ItemLineGrid* Grid;
    QGroupBox* Frame1;
    QLineEdit* TInc;
    QLabel* AmtWords;
    QPushButton* CI;         // "New Item"

protected:
    void clearDocument() override;
    void showDocument(const StoredDocument& doc) override;
    void DocumentTotals() override;
    void finishEntry() override;
    std::optional<Refusal> checkDocument() override;
    DocumentPosting postDocument() override;
    void printVoucher() override;
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void fillLists();

    const AdjustmentKind& m_kind;
};
