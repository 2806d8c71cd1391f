#include "common/documents/EditableLineGrid.h"

#include "common/documents/LineGridEditing.h"
#include "common/session/Messages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

// The cell editor: a value the cell refuses keeps the editor open, with the
// reason shown beside it, whatever ends the edit (Enter, Tab, the focus
// leaving for another control), so a save finds it there and says why;
// Enter moves on to the next cell.
class EditableLineDelegate : public LineCellDelegate {
public:
    explicit EditableLineDelegate(EditableLineGrid* grid)
        : LineCellDelegate(grid)
        , m_grid(grid)
    {
        controlKeysToWindow = true;
    }

protected:
    QString cellRefusal(const QModelIndex& index, const QString& text) const override { return m_grid->cellRefusal(index, text); }
    void commitCell(const QModelIndex& index, const QString& text) const override { m_grid->commitCell(index, text); }
    void leaveGrid(bool forward) override { m_grid->leaveGrid(forward); }
    void escapePressed() override { emit m_grid->escapePressed(); }
    bool editorKey(const QModelIndex& index, QKeyEvent* event) override { return m_grid->editorKeyPressed(index, event); }
    void editorKeyReleased(const QModelIndex& index, const QString& text) override { m_grid->editorKeyReleased(index, text); }
    bool committing() const override { return m_grid->m_committing; }
    void focusLeft(QLineEdit* editor, const QModelIndex& index) override
    {
        leaveEditor(editor, index, m_grid, m_grid->isPickList(QApplication::focusWidget()));
    }
    void deleteLine() override { m_grid->deleteLines(); }
    FloatingCodeList* pickList(const QModelIndex& index) const override { return m_grid->pickList(index); }
    bool namesCode(const QModelIndex& index, const QString& text) const override { return m_grid->namesCode(index, text); }

private:
    EditableLineGrid* m_grid;
};

EditableLineGrid::EditableLineGrid(Messages& messages, EditableLineModel* model, QWidget* parent)
    : QTableView(parent)
    , m_messages(messages)
    , m_model(model)
{
    setModel(model);
    setItemDelegate(new EditableLineDelegate(this));
    setUpLineEditing(this);
}

bool EditableLineGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Read-only, a cell still gets its events but no editor.
    if (m_readOnly) return QTableView::edit(index, NoEditTriggers, event);
    if (editStarts(this, index, trigger, state() == EditingState)) {
        const EditableLineModel::EditDecision d = m_model->beforeEdit(index.row(), index.column());
        if (d.message) m_messages.information(d.message->text, d.message->title);
        if (d.then) m_messages.information(d.then->text, d.then->title);
        if (!d.allowed) return false;
        if (currentIndex() != index) setCurrentIndex(index);
        editStarting(index);
    }
    return QTableView::edit(index, trigger, event);
}

void EditableLineGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Enter in a cell moves to the next cell without opening it.
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem) {
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        moveToNextCell();
        return;
    }
    QTableView::closeEditor(editor, hint);
}

void EditableLineGrid::keyboardSearch(const QString& search)
{
    Q_UNUSED(search); // typing never jumps to another row
}

void EditableLineGrid::leaveGrid(bool forward)
{
    setFocus(Qt::TabFocusReason);
    if (!tabToCell(this, forward)) QTableView::focusNextPrevChild(forward);
}

bool EditableLineGrid::focusNextPrevChild(bool next)
{
    // Tab pressed in the grid moves across its cells, as Enter does.
    if (hasFocus() && tabToCell(this, next)) return true;
    return QTableView::focusNextPrevChild(next);
}

void EditableLineGrid::moveToNextCell()
{
    if (const QModelIndex next = nextVisibleCell(this); next.isValid()) setCurrentIndex(next);
}

void EditableLineGrid::setReadOnly(bool on)
{
    if (on) finishEditing();
    m_readOnly = on;
}

void EditableLineGrid::keyPressEvent(QKeyEvent* event)
{
    if (m_readOnly) {
        // Only the keys that move about (no list, no deletion).
        if (event->key() == Qt::Key_Delete || isListKey(event)) return;
        QTableView::keyPressEvent(event);
        return;
    }
    if (gridKeyPressed(event)) return;
    switch (event->key()) {
    case Qt::Key_Escape: emit escapePressed(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: moveToNextCell(); return;
    case Qt::Key_Delete:
        if (!(event->modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier))) {
            deleteLines();
            return;
        }
        break;
    default: break;
    }
    QTableView::keyPressEvent(event);
}

bool EditableLineGrid::deleteLines()
{
    const QList<int> rows = linesToDelete(this, [this](int row) { return m_model->isBlankLine(row); });
    if (rows.isEmpty()) return false;
    if (!lineDeletionConfirmed(m_messages, m_documentStored, m_model->filledLines() - int(rows.size()))) return false;
    const QModelIndex cur = currentIndex();
    m_model->removeLines(rows);
    // The cursor stays where it was, on the line that moved up into place.
    if (cur.isValid()) setCurrentIndex(m_model->index(qMin(cur.row(), m_model->rowCount() - 1), cur.column()));
    emit rowsRemoved();
    return true;
}

bool EditableLineGrid::cellAccepts(const QModelIndex& index, const QString& text) const
{
    return index.isValid() && m_model->accepts(index.row(), index.column(), text);
}

QString EditableLineGrid::cellRefusal(const QModelIndex& index, const QString& text) const
{
    if (!index.isValid()) return QStringLiteral("No cell is being typed into.");
    return m_model->refusal(index.row(), index.column(), text);
}

void EditableLineGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // Back from another control while a refused value waits in its editor:
    // the editor takes the keys.
    if (state() == EditingState) {
        if (QWidget* editor = indexWidget(currentIndex())) editor->setFocus(event->reason());
    }
}

void EditableLineGrid::commitCell(const QModelIndex& index, const QString& text)
{
    if (!cellAccepts(index, text)) return;
    m_committing = true;
    const bool taken = m_model->apply(index.row(), index.column(), text);
    m_committing = false;
    if (taken) emit cellCommitted(index.row(), index.column());
}

void EditableLineGrid::finishEditing()
{
    if (state() != EditingState) return;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor) editor = QApplication::focusWidget();
    if (auto* e = qobject_cast<QLineEdit*>(editor); e && isAncestorOf(e)) {
        const QModelIndex index = currentIndex();
        const QString text = e->text();
        m_committing = true; // the editor's leaving must not take the value as well
        QTableView::closeEditor(e, QAbstractItemDelegate::NoHint);
        m_committing = false;
        if (cellAccepts(index, text)) commitCell(index, text);
    }
}
