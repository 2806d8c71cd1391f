#pragma once

#include <QAbstractItemView>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class FloatingCodeList;
class Messages;
class QKeyEvent;
class QLineEdit;
class QTableView;

// What the document line grids (EditableLineGrid, ItemLineGrid) share in
// their cell-by-cell editing.

// F4 alone, in a grid or in its cell editor: the key that shows a grid's
// list (the till's items, the voucher's pending invoices). F4 with Ctrl
// closes the window; with Shift or Alt it shows nothing either.
bool isListKey(const QKeyEvent* event);

// A value waiting in a line grid's open cell editor that its cell refuses:
// the editor, the line and why (CellRefusal).
struct RefusedCell {
    QLineEdit* editor = nullptr;
    int row = -1;
    QString reason;
};

// The cell editor of a line grid: a frameless line box (GridEditor) on the
// cell's text. Enter and Tab take a value the cell accepts (Enter moves on
// to the next cell, Tab as well, leaving the grid from its last cell) and
// keep a refused one in the editor, showing why beside it; Esc ends the
// edit, restoring the cell.
// A code cell with a floating list of codes (pickList) behaves as every
// code box does (FloatingCodeList): Enter on part of a code or name takes
// the entry the list highlights, then as if its code had been typed; Esc
// with the list open over what was typed closes the list and keeps the
// text in the editor (the next Esc ends the edit); the list follows the
// editor, closing when the editor loses the focus to another control or
// closes.
// What a grid does besides is in the hooks.
class LineCellDelegate : public QStyledItemDelegate {
public:
    explicit LineCellDelegate(QObject* parent);

    // The value in the grid's open editor, when its cell refuses it.
    std::optional<RefusedCell> refusedEdit(const QTableView* grid) const;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // The cell's own painting, and a frame round the grid's current cell so
    // that where typing lands always shows (in the highlight colour while
    // the grid has the focus).
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

    // Why the cell refuses the text; empty when it takes it.
    virtual QString cellRefusal(const QModelIndex& index, const QString& text) const = 0;
    bool cellAccepts(const QModelIndex& index, const QString& text) const { return cellRefusal(index, text).isEmpty(); }
    // Takes the text into the cell.
    virtual void commitCell(const QModelIndex& index, const QString& text) const = 0;
    // Tab or Backtab took the value: the grid moves on to the next (or
    // previous) cell, or the focus leaves it from its last (first) cell
    // (tabToCell).
    virtual void leaveGrid(bool forward) = 0;
    // Esc ended the edit.
    virtual void escapePressed() = 0;
    // Any other key pressed in the editor, before the editor; true when taken.
    virtual bool editorKey(const QModelIndex& index, QKeyEvent* event) = 0;
    // A key was released in the editor while it has the focus.
    virtual void editorKeyReleased(const QModelIndex& index, const QString& text) = 0;
    // True while a value is being taken into a cell: the editor's losing the
    // focus then ends nothing.
    virtual bool committing() const = 0;
    // The focus left the editor for another control (not for another window
    // or a popup): the grid keeps or drops the value and ends the edit (by
    // leaveEditor, as a rule).
    virtual void focusLeft(QLineEdit* editor, const QModelIndex& index) = 0;
    // What the line grids do when the focus leaves an editor: a value the
    // cell takes is kept. A refused value goes without a word when the
    // focus went into the grid's own pick list (a pick replaces it); it goes,
    // with the reason shown, when the focus stays with the grid (a click on
    // another cell); and it waits in its open editor, with the reason shown,
    // when another control takes the focus, so that a save finds it there
    // and says why (refusedCellStopsSave).
    void leaveEditor(QLineEdit* editor, const QModelIndex& index, const QTableView* grid, bool intoPickList);
    // Ctrl+Delete in the editor: the edit ended unchanged, the grid removes
    // the cell's line as Delete on the cell does.
    virtual void deleteLine() = 0;

    // The floating list of codes a cell picks from (an account's or an
    // item's code cell); null for the other cells.
    virtual FloatingCodeList* pickList(const QModelIndex& index) const
    {
        Q_UNUSED(index);
        return nullptr;
    }
    // Whether the text names a code of the cell as it stands, so that Enter
    // takes it rather than the list's highlighted entry: as a rule, the cell
    // accepts it.
    virtual bool namesCode(const QModelIndex& index, const QString& text) const { return cellAccepts(index, text); }

    // Keys with Ctrl go past the editor to the window's shortcuts (Ctrl+S).
    bool controlKeysToWindow = false;

private:
    mutable QPersistentModelIndex m_index;
};

// Whether the editor still holds the cell's own text (nothing typed): a
// cell opened and left as it was is no refused value, whatever its rule.
bool untouched(const QLineEdit* editor, const QModelIndex& index);

// Shows why a cell refuses the value in its editor, under the cell, for as
// long as the editor stays open on the value (showInputRefusal).
void showCellRefusal(QLineEdit* editor, const QString& reason);

// The first value waiting in an open cell editor of a line grid inside the
// window that its cell refuses.
std::optional<RefusedCell> refusedCellIn(const QWidget* window);
// Before a save (and whatever ends the edits): a refused value waiting in
// a line grid's cell stops the save with a "Cannot Save" box that names
// the line and the reason, and the focus goes back to the value, selected.
// True when it stopped the save.
bool refusedCellStopsSave(Messages& messages, const QWidget* window);

// Sets a line grid up for typing: a double click or any key opens a cell,
// cells are selected singly or in ranges. Each row has a selector at its
// left, wide enough to click, that selects the whole row. (Tab is the
// grid's own: tabToCell.) A key typed on a cell that takes no typing is
// answered beside the cell with why (the model's
// CellRefusal::NotTypedRole, else "... is not typed into.").
void setUpLineEditing(QTableView* grid);

// Whether a cell takes typing as its line stands: its model's flags hold
// ItemIsEditable (a cell refused with a message still does: the message
// says what the line lacks).
bool cellTakesTyping(const QModelIndex& index);

// The lines Delete (or Ctrl+Delete) takes out of a grid: the rows of the
// selected cells (rows picked by their selector, Ctrl+A, a range of cells),
// or the current cell's row when nothing is selected. Blank rows (blank)
// are never among them: the grid keeps its rows to type into. In order,
// without repeats.
QList<int> linesToDelete(const QTableView* grid, const std::function<bool(int)>& blank);

// Whether a deletion of lines goes ahead: taking out every line of a stored
// document (none filled left, filledLeft 0) asks first, since a save would
// then keep the document without lines.
bool lineDeletionConfirmed(Messages& messages, bool storedDocument, int filledLeft);

// Whether an edit() call of the grid starts a new edit of the cell: a valid
// cell not opened by a change of the current cell, by a trigger the grid
// takes, while no edit is under way (editing) and no editor is open on it.
bool editStarts(const QTableView* grid, const QModelIndex& index, QAbstractItemView::EditTrigger trigger, bool editing);

// Tab (forward) or Shift+Tab in a line grid, in a cell or in its editor:
// the next (previous) visible cell that takes typing becomes current, on to
// the next row as Enter moves; false from the last such cell of the last
// row (the first), where Tab leaves the grid for the next control.
bool tabToCell(QTableView* grid, bool forward);

// The visible cell after the grid's current one that takes typing
// (cellTakesTyping), on to the next row after the last column (from the
// first cell when none is current); a cell whose CellRefusal::NextColumnRole
// names a column further along sends the move on from there. After the
// last row's last cell: addRow, when given, may add a row (true) to go on
// into; otherwise there is none (an invalid index).
QModelIndex nextVisibleCell(const QTableView* grid, const std::function<bool()>& addRow = {});
