#pragma once

#include "cashbank/AllocationModel.h"
#include "common/documents/EditableLineGrid.h"

class QLabel;

// The allocation grid of a voucher's party mode: one row per invoice (bill)
// settled, its hidden party code (and bill number) columns, F4 asking for
// the pending-item picker, and a hint label shown only while the grid has
// the focus. Each edit of an invoice (bill) cell asks first for the party's
// open items as they stand now, so that a number typed is looked up afresh.
class AllocationGrid : public EditableLineGrid {
    Q_OBJECT
public:
    AllocationGrid(Messages& messages, AllocationModel::Config config, QLabel* hint, QWidget* parent);

    AllocationModel* allocation() const { return m_model; }

signals:
    // F4 in the grid or in a cell being edited.
    void pendingItemsRequested();
    // An invoice (bill) number is about to be typed into a cell: the
    // model's open items are to be read again.
    void invoiceEditStarting();

protected:
    void editStarting(const QModelIndex& index) override;
    bool editorKeyPressed(const QModelIndex& index, QKeyEvent* event) override;
    bool gridKeyPressed(QKeyEvent* event) override;

private:
    void showHint();

    AllocationModel* m_model;
    QLabel* m_hint;
};
