#include "common/documents/LineGridEditing.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

LineCellDelegate::LineCellDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QWidget* LineCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option);
    auto* e = new QLineEdit(parent);
    e->setFrame(false);
    e->setObjectName(QStringLiteral("GridEditor"));
    m_index = index;
    return e;
}

void LineCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* e = qobject_cast<QLineEdit*>(editor)) e->setText(index.data(Qt::EditRole).toString());
}

void LineCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    Q_UNUSED(model);
    if (auto* e = qobject_cast<QLineEdit*>(editor)) commitCell(index, e->text());
}

bool LineCellDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (!editor) return QStyledItemDelegate::eventFilter(object, event);
    const QModelIndex index = m_index;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (controlKeysToWindow && (ke->modifiers() & Qt::ControlModifier)) return false;
        switch (ke->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (cellAccepts(index, editor->text())) {
                emit commitData(editor);
                emit closeEditor(editor, EditNextItem);
            }
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (cellAccepts(index, editor->text())) {
                emit commitData(editor);
                emit closeEditor(editor, NoHint);
                leaveGrid(ke->key() == Qt::Key_Tab);
            }
            return true;
        case Qt::Key_Escape:
            emit closeEditor(editor, RevertModelCache);
            escapePressed();
            return true;
        default:
            if (editorKey(index, ke)) return true;
            return QStyledItemDelegate::eventFilter(object, event);
        }
    }
    case QEvent::KeyRelease:
        if (editor->hasFocus()) editorKeyReleased(index, editor->text());
        return false;
    case QEvent::FocusOut: {
        if (committing()) return false;
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        focusLeft(editor, index);
        return false;
    }
    default: return QStyledItemDelegate::eventFilter(object, event);
    }
}

void setUpLineEditing(QTableView* grid)
{
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed
                          | QAbstractItemView::EditKeyPressed);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setTabKeyNavigation(false);
}

bool editStarts(const QTableView* grid, const QModelIndex& index, QAbstractItemView::EditTrigger trigger, bool editing)
{
    return index.isValid() && !editing && trigger != QAbstractItemView::CurrentChanged
           && (trigger == QAbstractItemView::AllEditTriggers || (grid->editTriggers() & trigger))
           && !grid->isPersistentEditorOpen(index);
}

QModelIndex nextVisibleCell(const QTableView* grid, const std::function<bool()>& addRow)
{
    const QAbstractItemModel* model = grid->model();
    const QModelIndex cur = grid->currentIndex();
    int row = cur.isValid() ? cur.row() : 0;
    int col = cur.isValid() ? cur.column() : -1;
    const int columns = model->columnCount();
    for (;;) {
        ++col;
        if (col >= columns) {
            if (row + 1 >= model->rowCount() && !(addRow && addRow())) return {};
            ++row;
            col = 0;
        }
        if (!grid->isColumnHidden(col)) break;
    }
    return model->index(row, col);
}
