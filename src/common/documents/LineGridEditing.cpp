/*
 * Runs the cell-by-cell editing that line grids share: a delegate opens a line editor on a cell,
 * filters its keys and focus changes, and lets a value into the model only through the grid's
 * hooks. A key that ends the edit first asks cellRefusal; an accepted text goes out by commitData,
 * which comes back through setModelData to commitCell, and then the editor closes. The free
 * functions serve the grid around the editor: which cell comes next, which rows a deletion takes,
 * whether an edit may start. A refused value can stay in its open editor, where
 * refusedCellStopsSave finds it before a save.
 */
#include "common/documents/LineGridEditing.h"

#include "common/controls/FloatingCodeList.h"
#include "common/controls/InputRefusal.h"
#include "common/controls/Twips.h"
#include "core/documents/CellRefusal.h"
#include "core/documents/DocumentChecks.h"
#include "common/session/Messages.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QTableView>

#include <algorithm>

bool isListKey(const QKeyEvent* event)
{
    // The keypad modifier is masked out because it tells only where the key sits, so F4 with it
    // still counts as F4 alone.
    return event->key() == Qt::Key_F4 && !(event->modifiers() & ~Qt::KeypadModifier);
}

namespace {

// The width of the row selectors at the left of a line grid.
constexpr int RowSelectorTwips = 270;

} // namespace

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
    // The event filter is handed only the editor, so the cell is remembered here. The index is
    // persistent: it follows its row when rows are inserted or removed above it, and turns invalid
    // when the row itself goes. It is mutable because createEditor is const.
    m_index = index;
    if (FloatingCodeList* list = pickList(index)) list->follow(e);
    return e;
}

void LineCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // Fills the editor from EditRole, the same text that untouched compares against, so a cell
    // that is opened and left alone counts as not typed into.
    if (auto* e = qobject_cast<QLineEdit*>(editor)) e->setText(index.data(Qt::EditRole).toString());
}

void LineCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    Q_UNUSED(model);
    // Reached through commitData. The model is not written here but by the grid's commitCell, and
    // nothing is checked at this point: the delegate's own paths ask cellRefusal before they emit
    // commitData.
    if (auto* e = qobject_cast<QLineEdit*>(editor)) commitCell(index, e->text());
}

void LineCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (!view || index != view->currentIndex()) return;
    const QWidget* focus = QApplication::focusWidget();
    // An open cell editor is a descendant of the view, so the frame keeps its focused look while
    // the user types in a cell.
    const bool focused = focus && (focus == view || view->isAncestorOf(focus));
    painter->save();
    QPen pen(option.palette.color(focused ? QPalette::Active : QPalette::Inactive, QPalette::Text));
    pen.setWidth(focused ? 2 : 1);
    if (!focused) pen.setStyle(Qt::DotLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The outline drawn by drawRect reaches one pixel past the rectangle's width and height, so
    // the right and bottom edges come in further to keep the frame inside the cell: by 2 for the 2
    // pixel pen, by 1 for the 1 pixel pen (1 / 2 is 0).
    painter->drawRect(option.rect.adjusted(1, 1, -1 - pen.width() / 2, -1 - pen.width() / 2));
    painter->restore();
}

// Returning true consumes the event. Returning false hands it on to the editor without the base
// delegate's own handling, which differs from calling the base class.
bool LineCellDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (!editor) return QStyledItemDelegate::eventFilter(object, event);
    const QModelIndex index = m_index;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(event);
        // Tested before controlKeysToWindow, so Ctrl+Delete removes the line even in grids that
        // let the other Ctrl keys pass. The editor is closed first, so that its row is not taken
        // away beneath an open edit.
        if (ke->key() == Qt::Key_Delete && (ke->modifiers() & Qt::ControlModifier)) {
            emit closeEditor(editor, RevertModelCache);
            deleteLine();
            return true;
        }
        if (controlKeysToWindow && (ke->modifiers() & Qt::ControlModifier)) return false;
        switch (ke->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Part of a code or name typed: the entry the list highlights
            // stands in its place.
            if (const FloatingCodeList* list = pickList(index)) {
                const QString typed = editor->text();
                // The code replaces the typed text before the refusal is asked, so both the check
                // and the commit see the full code. An empty answer leaves the text as typed.
                if (const QString code = list->entryForEnter(typed, namesCode(index, typed)); !code.isEmpty()) editor->setText(code);
            }
            if (const QString why = cellRefusal(index, editor->text()); !why.isEmpty()) {
                showCellRefusal(editor, why);
            } else {
                // The value must be committed before the editor closes, since setModelData reads
                // it from the editor. EditNextItem then tells the view to move on.
                emit commitData(editor);
                emit closeEditor(editor, EditNextItem);
            }
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Unlike Enter, Tab does not put the list's highlighted entry in place of the text:
            // part of a code or name is judged as it was typed.
            if (const QString why = cellRefusal(index, editor->text()); !why.isEmpty()) {
                showCellRefusal(editor, why);
            } else {
                emit commitData(editor);
                emit closeEditor(editor, NoHint);
                // The move starts only after the editor is closed. Shift+Tab usually arrives as
                // Key_Backtab; a Key_Tab with Shift held is treated as backward too.
                leaveGrid(ke->key() == Qt::Key_Tab && !(ke->modifiers() & Qt::ShiftModifier));
            }
            return true;
        case Qt::Key_Escape:
            // The list open over what was typed closes first, the text
            // staying.
            if (FloatingCodeList* list = pickList(index); list && list->isVisible() && !untouched(editor, index)) {
                list->hide();
                return true;
            }
            emit closeEditor(editor, RevertModelCache);
            escapePressed();
            return true;
        default:
            // The grid's hook sees the key before the base delegate does, so it can take keys such
            // as the arrows for itself.
            if (editorKey(index, ke)) return true;
            return QStyledItemDelegate::eventFilter(object, event);
        }
    }
    case QEvent::KeyRelease:
        // The press may have moved the focus elsewhere, into the list for example; its release is
        // then no typing in this editor.
        if (editor->hasFocus()) editorKeyReleased(index, editor->text());
        return false;
    case QEvent::FocusOut: {
        // Taking a value can itself move the focus, and without this test the edit would be ended
        // from inside its own commit.
        if (committing()) return false;
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        focusLeft(editor, index);
        // The base class is passed over on purpose: its handling of a lost focus would commit and
        // close the editor whatever the cell's rule says.
        return false;
    }
    default: return QStyledItemDelegate::eventFilter(object, event);
    }
}

std::optional<RefusedCell> LineCellDelegate::refusedEdit(const QTableView* grid) const
{
    if (!m_index.isValid()) return std::nullopt;
    // indexWidget gives null once the editor is closed, so an index remembered from an earlier
    // edit yields no refusal.
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(m_index));
    if (!editor || untouched(editor, m_index)) return std::nullopt;
    const QString why = cellRefusal(m_index, editor->text());
    if (why.isEmpty()) return std::nullopt;
    return RefusedCell{editor, m_index.row(), why};
}

void LineCellDelegate::leaveEditor(QLineEdit* editor, const QModelIndex& index, const QTableView* grid, bool intoPickList)
{
    const QString why = cellRefusal(index, editor->text());
    if (why.isEmpty()) {
        emit commitData(editor);
        emit closeEditor(editor, NoHint);
        return;
    }
    // Acceptance was tested first, so this drops only refused text: either a pick is about to
    // replace it or the user never changed it.
    if (intoPickList || untouched(editor, index)) {
        emit closeEditor(editor, NoHint);
        return;
    }
    // By now the focus has moved, so its new holder decides. When no widget has it, the value
    // waits in the open editor as it does for an outside control.
    const QWidget* to = QApplication::focusWidget();
    if (to && (to == grid || grid->isAncestorOf(to))) {
        // The value goes with its editor; the note stays on the cell.
        emit closeEditor(editor, NoHint);
        showInputRefusal(grid, index, why + QStringLiteral(" The cell keeps what it held."));
        return;
    }
    showCellRefusal(editor, why);
}

bool untouched(const QLineEdit* editor, const QModelIndex& index)
{
    // Compares texts, not keystrokes: a value changed and then typed back counts as untouched.
    return editor->text() == index.data(Qt::EditRole).toString();
}

void showCellRefusal(QLineEdit* editor, const QString& reason) { showInputRefusal(editor, reason); }

std::optional<RefusedCell> refusedCellIn(const QWidget* window)
{
    for (const QTableView* grid : window->findChildren<QTableView*>()) {
        // LineCellDelegate declares no Q_OBJECT, so qobject_cast could not tell it from other
        // delegates.
        const auto* delegate = dynamic_cast<const LineCellDelegate*>(grid->itemDelegate());
        if (!delegate) continue;
        if (std::optional<RefusedCell> refused = delegate->refusedEdit(grid)) return refused;
    }
    return std::nullopt;
}

bool refusedCellStopsSave(Messages& messages, const QWidget* window)
{
    const std::optional<RefusedCell> refused = refusedCellIn(window);
    if (!refused) return false;
    // The message box runs its own event loop, in which the editor may be deleted; the guarded
    // pointer then turns null and the focus step is skipped.
    const QPointer<QLineEdit> editor = refused->editor;
    messages.information(CellRefusal::stopsSave(refused->row, refused->reason), DocumentChecks::CannotSave);
    if (editor) {
        editor->setFocus(Qt::OtherFocusReason);
        editor->selectAll();
    }
    return true;
}

namespace {

// A key typed on a cell that takes no typing (a locked name, a computed
// amount) would otherwise go nowhere: it is answered beside the cell with
// why the cell takes none.
class NotTypedKeys : public QObject {
public:
    explicit NotTypedKeys(QTableView* grid)
        : QObject(grid)
        , m_grid(grid)
    {
        setObjectName(QStringLiteral("NotTypedKeys"));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Not while a cell's editor is open (its keys are its own).
        if (watched != m_grid || event->type() != QEvent::KeyPress || m_grid->indexWidget(m_grid->currentIndex())) return false;
        const auto* ke = static_cast<QKeyEvent*>(event);
        // Shift is not in this list because it is part of ordinary typing, as in capitals.
        if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        const QString text = ke->text();
        // Arrows, Enter, Tab and function keys carry no printable text and go on to the grid.
        if (text.isEmpty() || !text.at(0).isPrint()) return false;
        // A hidden cell is no cell the user sees (the till's cursor waiting
        // before a line's description).
        const QModelIndex index = m_grid->currentIndex();
        if (!index.isValid() || m_grid->isColumnHidden(index.column()) || cellTakesTyping(index)) return false;
        QString why = index.data(CellRefusal::NotTypedRole).toString();
        if (why.isEmpty()) why = CellRefusal::notTyped(m_grid->model()->headerData(index.column(), Qt::Horizontal).toString().trimmed());
        showInputRefusal(m_grid, index, why);
        // Taking the key also keeps the view from using it for its keyboard search.
        return true;
    }

private:
    QTableView* m_grid;
};

} // namespace

bool cellTakesTyping(const QModelIndex& index)
{
    return index.isValid() && (index.flags() & Qt::ItemIsEditable);
}

void setUpLineEditing(QTableView* grid)
{
    grid->installEventFilter(new NotTypedKeys(grid));
    // A change of the current cell is not among the triggers, so moving about with the arrows
    // opens no editor.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed
                          | QAbstractItemView::EditKeyPressed);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The view's built-in Tab would step through cells by its own rules, including those that take
    // no typing.
    grid->setTabKeyNavigation(false);
    QHeaderView* selectors = grid->verticalHeader();
    selectors->setVisible(true);
    selectors->setSectionsClickable(true);
    selectors->setFixedWidth(Twips::toPixels(RowSelectorTwips, grid));
}

QList<int> linesToDelete(const QTableView* grid, const std::function<bool(int)>& blank)
{
    QSet<int> rows;
    if (const QItemSelectionModel* selection = grid->selectionModel()) {
        for (const QItemSelectionRange& range : selection->selection())
            for (int r = range.top(); r <= range.bottom(); ++r) rows.insert(r);
    }
    // The current row stands in only when nothing is selected; a selection of blank rows alone
    // gives an empty list. With cells selected in rows 5, 2 and 2 again, and row 5 blank, the
    // result is just 2.
    if (rows.isEmpty() && grid->currentIndex().isValid()) rows.insert(grid->currentIndex().row());
    QList<int> lines;
    for (const int r : std::as_const(rows))
        if (!blank(r)) lines << r;
    // A QSet has no order of its own, so the rows are sorted, lowest first.
    std::sort(lines.begin(), lines.end());
    return lines;
}

bool lineDeletionConfirmed(Messages& messages, bool storedDocument, int filledLeft)
{
    if (!storedDocument || filledLeft > 0) return true;
    return messages.question(QStringLiteral("Are you sure, you want to delete all lines of this transaction? "
                                            "Saving it then will keep the transaction without any line."),
                             QStringLiteral("Delete Confirmation"));
}

bool editStarts(const QTableView* grid, const QModelIndex& index, QAbstractItemView::EditTrigger trigger, bool editing)
{
    // AllEditTriggers is what the view's public edit(index) passes, so an edit started from code
    // goes ahead even if the grid's own triggers are switched off.
    return index.isValid() && !editing && trigger != QAbstractItemView::CurrentChanged
           && (trigger == QAbstractItemView::AllEditTriggers || (grid->editTriggers() & trigger))
           && !grid->isPersistentEditorOpen(index);
}

bool tabToCell(QTableView* grid, bool forward)
{
    QModelIndex to;
    if (forward) {
        to = nextVisibleCell(grid);
    } else if (const QModelIndex cur = grid->currentIndex(); cur.isValid()) {
        // The visible cell before the current one, back to the row above.
        int row = cur.row();
        int col = cur.column();
        for (;;) {
            // Stepping left of column 0 wraps to the end of the row above: with 4 columns, row 2
            // column 0 leads to row 1 column 3. Above row 0 the search stops with no target and
            // the function returns false.
            if (--col < 0) {
                if (--row < 0) break;
                col = grid->model()->columnCount() - 1;
            }
            if (!grid->isColumnHidden(col) && cellTakesTyping(grid->model()->index(row, col))) {
                to = grid->model()->index(row, col);
                break;
            }
        }
    }
    if (!to.isValid()) return false;
    grid->setCurrentIndex(to);
    return true;
}

QModelIndex nextVisibleCell(const QTableView* grid, const std::function<bool()>& addRow)
{
    const QAbstractItemModel* model = grid->model();
    const QModelIndex cur = grid->currentIndex();
    int row = cur.isValid() ? cur.row() : 0;
    // Column -1 makes the first step of the loop land on column 0 when no cell is current.
    int col = cur.isValid() ? cur.column() : -1;
    // A cell may send the move further along its row, past the cells its
    // value fills (an item code: on to the quantity).
    if (cur.isValid()) {
        bool ok = false;
        const int further = cur.data(CellRefusal::NextColumnRole).toInt(&ok);
        // Set one short because the loop steps before it looks: from column 0 with 3 named, col
        // becomes 2 and the search begins at 3. A column at or behind the current one is ignored,
        // so the move never turns back along the row.
        if (ok && further > col + 1 && further < model->columnCount()) col = further - 1;
    }
    const int columns = model->columnCount();
    for (;;) {
        ++col;
        if (col >= columns) {
            // addRow is asked only when the search runs past the last row, and true must mean that
            // a row was really added, as its cells are examined next.
            if (row + 1 >= model->rowCount() && !(addRow && addRow())) return {};
            ++row;
            col = 0;
        }
        if (!grid->isColumnHidden(col) && cellTakesTyping(model->index(row, col))) break;
    }
    return model->index(row, col);
}
