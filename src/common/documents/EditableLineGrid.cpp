#include "common/documents/EditableLineGrid.h"

#include "common/session/Messages.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

// The cell editor: a value the cell refuses keeps the editor open (Enter,
// Tab) or is dropped (the focus leaves); Enter moves on to the next cell.
class EditableLineDelegate : public QStyledItemDelegate {
public:
    explicit EditableLineDelegate(EditableLineGrid* grid)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        Q_UNUSED(option);
        auto* e = new QLineEdit(parent);
        e->setFrame(false);
        e->setObjectName(QStringLiteral("GridEditor"));
        m_index = index;
        return e;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* e = qobject_cast<QLineEdit*>(editor)) e->setText(index.data(Qt::EditRole).toString());
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        Q_UNUSED(model);
        if (auto* e = qobject_cast<QLineEdit*>(editor)) m_grid->commitCell(index, e->text());
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QLineEdit*>(object);
        if (!editor) return QStyledItemDelegate::eventFilter(object, event);
        const QModelIndex index = m_index;
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* ke = static_cast<QKeyEvent*>(event);
            if (ke->modifiers() & Qt::ControlModifier) return false; // the window's keys (Ctrl+S)
            switch (ke->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (m_grid->cellAccepts(index, editor->text())) {
                    emit commitData(editor);
                    emit closeEditor(editor, EditNextItem);
                }
                return true;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                if (m_grid->cellAccepts(index, editor->text())) {
                    emit commitData(editor);
                    emit closeEditor(editor, NoHint);
                    m_grid->leaveGrid(ke->key() == Qt::Key_Tab);
                }
                return true;
            case Qt::Key_Escape:
                emit closeEditor(editor, RevertModelCache);
                emit m_grid->escapePressed();
                return true;
            default:
                if (m_grid->editorKeyPressed(index, ke)) return true;
                return QStyledItemDelegate::eventFilter(object, event);
            }
        }
        case QEvent::KeyRelease:
            if (editor->hasFocus()) m_grid->editorKeyReleased(index, editor->text());
            return false;
        case QEvent::FocusOut: {
            if (m_grid->m_committing) return false;
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
            // A value the cell takes is kept; anything else is dropped.
            if (m_grid->cellAccepts(index, editor->text())) emit commitData(editor);
            emit closeEditor(editor, NoHint);
            return false;
        }
        default: return QStyledItemDelegate::eventFilter(object, event);
        }
    }

private:
    EditableLineGrid* m_grid;
    mutable QPersistentModelIndex m_index;
};

EditableLineGrid::EditableLineGrid(Messages& messages, EditableLineModel* model, QWidget* parent)
    : QTableView(parent)
    , m_messages(messages)
    , m_model(model)
{
    setModel(model);
    setItemDelegate(new EditableLineDelegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setTabKeyNavigation(false);
}

bool EditableLineGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool starting = index.isValid() && state() != EditingState && trigger != CurrentChanged
                          && (trigger == AllEditTriggers || (editTriggers() & trigger)) && !isPersistentEditorOpen(index);
    if (starting) {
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

void EditableLineGrid::leaveGrid(bool forward) { focusNextPrevChild(forward); }

void EditableLineGrid::moveToNextCell()
{
    const QModelIndex cur = currentIndex();
    int row = cur.isValid() ? cur.row() : 0;
    int col = cur.isValid() ? cur.column() : -1;
    const int columns = m_model->columnCount();
    for (;;) {
        ++col;
        if (col >= columns) {
            if (row + 1 >= m_model->rowCount()) return;
            ++row;
            col = 0;
        }
        if (!isColumnHidden(col)) break;
    }
    setCurrentIndex(m_model->index(row, col));
}

void EditableLineGrid::keyPressEvent(QKeyEvent* event)
{
    if (gridKeyPressed(event)) return;
    switch (event->key()) {
    case Qt::Key_Escape: emit escapePressed(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: moveToNextCell(); return;
    case Qt::Key_Delete: {
        QList<int> rows;
        for (const QModelIndex& i : selectionModel()->selectedRows()) rows << i.row();
        if (!rows.isEmpty()) {
            m_model->removeLines(rows);
            emit rowsRemoved();
            return;
        }
        break;
    }
    default: break;
    }
    QTableView::keyPressEvent(event);
}

bool EditableLineGrid::cellAccepts(const QModelIndex& index, const QString& text) const
{
    return index.isValid() && m_model->accepts(index.row(), index.column(), text);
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
