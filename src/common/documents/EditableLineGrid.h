#pragma once

#include "core/documents/EditableLineModel.h"

#include <QAbstractItemDelegate>
#include <QTableView>

class FloatingCodeList;
class Messages;

// A grid the user types into, cell by cell, on an EditableLineModel. An edit
// the model refuses shows the model's message (if any) and does not start; a
// typed value the model refuses keeps the cell in edit with the typed text
// and shows why beside it (Enter, Tab, the focus leaving for another
// control: a save finds it there, refusedCellStopsSave); a click on another
// cell drops it, saying so. Enter and Tab move to
// the next visible cell and on to the next row (Shift+Tab back); Tab leaves
// the grid from its last cell (Shift+Tab from its first). Esc ends an edit (restoring the cell) and reports it,
// so the window recomputes its totals; Delete (or Ctrl+Delete, also in a
// cell being edited) removes the selected rows, or the current cell's row.
//
// Grids with a floating list (accounts, items) refine the edit through the
// protected hooks.
class EditableLineGrid : public QTableView {
    Q_OBJECT
public:
    EditableLineGrid(Messages& messages, EditableLineModel* model, QWidget* parent);

    EditableLineModel* lineModel() const { return m_model; }

    // Ends an edit in progress: a value the cell takes is kept, any other is
    // dropped.
    void finishEditing();
    // Makes the next visible cell current (on to the next row after the
    // last column); nothing after the last row's last cell.
    void moveToNextCell();
    // Whether the grid shows the lines of a stored document (taking all of
    // them out asks first).
    void setDocumentStored(bool stored) { m_documentStored = stored; }
    // Removes the lines Delete takes (see linesToDelete); false when none
    // went.
    bool deleteLines();
    // Read-only: the grid is moved about in and its cells read, but no cell
    // opens, no key fills or removes a line.
    void setReadOnly(bool on);
    bool isReadOnly() const { return m_readOnly; }

signals:
    // A typed value was taken into the cell.
    void cellCommitted(int row, int column);
    // Rows were deleted.
    void rowsRemoved();
    // Esc was pressed in the grid or in a cell being edited.
    void escapePressed();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    bool focusNextPrevChild(bool next) override;

    // An edit the model allows is starting in the cell.
    virtual void editStarting(const QModelIndex& index) { Q_UNUSED(index); }
    // A key pressed in a cell's editor, before the editor; true when taken.
    virtual bool editorKeyPressed(const QModelIndex& index, QKeyEvent* event)
    {
        Q_UNUSED(index);
        Q_UNUSED(event);
        return false;
    }
    // A key was released in a cell's editor that holds text.
    virtual void editorKeyReleased(const QModelIndex& index, const QString& text)
    {
        Q_UNUSED(index);
        Q_UNUSED(text);
    }
    // A key pressed in the grid (no cell in edit), before the grid's own
    // handling; true when taken.
    virtual bool gridKeyPressed(QKeyEvent* event)
    {
        Q_UNUSED(event);
        return false;
    }
    // True while a value is being taken into a cell (a box it shows must
    // not end the edit).
    bool committing() const { return m_committing; }
    // Whether the widget is the grid's own pick list (which a refused typed
    // code gives way to without a word).
    virtual bool isPickList(const QWidget* w) const
    {
        Q_UNUSED(w);
        return false;
    }
    // The floating list of codes the cell picks from; null for a cell
    // without one (see LineCellDelegate).
    virtual FloatingCodeList* pickList(const QModelIndex& index) const
    {
        Q_UNUSED(index);
        return nullptr;
    }
    // Whether the text names a code of the cell as it stands (Enter takes
    // it, not the list's highlighted entry); as a rule the cell takes it.
    virtual bool namesCode(const QModelIndex& index, const QString& text) const { return cellAccepts(index, text); }
    void focusInEvent(QFocusEvent* event) override;

private:
    friend class EditableLineDelegate;

    bool cellAccepts(const QModelIndex& index, const QString& text) const;
    QString cellRefusal(const QModelIndex& index, const QString& text) const;
    void commitCell(const QModelIndex& index, const QString& text);
    void leaveGrid(bool forward);

    Messages& m_messages;
    EditableLineModel* m_model;
    bool m_committing = false;
    bool m_documentStored = false;
    bool m_readOnly = false;
};
