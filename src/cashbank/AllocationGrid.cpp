#include "cashbank/AllocationGrid.h"

#include "common/controls/Twips.h"
#include "common/documents/LineGridEditing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

AllocationGrid::AllocationGrid(Messages& messages, AllocationModel::Config config, QLabel* hint, QWidget* parent)
    : EditableLineGrid(messages, new AllocationModel(std::move(config)), parent)
    , m_hint(hint)
{
    m_model = static_cast<AllocationModel*>(lineModel());
    m_model->setParent(this);
    setObjectName(QStringLiteral("AgingGrid"));
    const int widths[] = {1500, 1455, 1995, 1605, 1605, 1605, 1605, 1995, 0, 915};
    for (int c = 0; c < m_model->columnCount(); ++c) setColumnWidth(c, Twips::toPixels(widths[c], parent));
    setColumnHidden(AllocationModel::ColParty, true);
    if (m_model->payable()) setColumnHidden(AllocationModel::ColBillNo, true);
    m_hint->hide();
    // The hint follows the focus, also when it moves from a cell editor of
    // the grid to another control.
    connect(qApp, &QApplication::focusChanged, this, [this] { showHint(); });
}

void AllocationGrid::editStarting(const QModelIndex& index)
{
    if (index.column() == AllocationModel::ColInvoice) emit invoiceEditStarting();
}

bool AllocationGrid::editorKeyPressed(const QModelIndex& index, QKeyEvent* event)
{
    Q_UNUSED(index);
    if (!isListKey(event)) return false;
    emit pendingItemsRequested();
    return true;
}

bool AllocationGrid::gridKeyPressed(QKeyEvent* event)
{
    if (!isListKey(event)) return false;
    emit pendingItemsRequested();
    return true;
}

void AllocationGrid::showHint()
{
    const QWidget* f = QApplication::focusWidget();
    m_hint->setVisible(f && (f == this || isAncestorOf(f)));
}
