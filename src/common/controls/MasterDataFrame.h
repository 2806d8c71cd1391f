#pragma once

#include "core/rows/MasterData.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

class LoginContext;
class QKeyEvent;
class QStandardItem;
class QStandardItemModel;
class QWidget;

// One level of a master-data window (main account types, customers,
// regions, sectors, employees ...): a list bound to the rows of a table,
// boxes bound to the columns of the current row, and the buttons Add, Save,
// Cancel and Delete.
//
// - Add starts a pending row (newRow gives its values, a computed code
//   among them) and locks the list, Add and Delete until Save or Cancel.
//   Like a move, it first stores the edits of the row it leaves.
// - Save runs checkSave (the window's checks, in their order, on the row
//   with the values in the boxes); when it passes, storeRow writes the row
//   inside one write transaction (it may still refuse, all or nothing), the
//   rows are read again and the stored row becomes current.
// - Cancel reads the rows again: a pending row or unsaved edits go. After a
//   pending row the first row becomes current, else the same row again.
// - Delete runs checkDelete, asks "Delete Confirmation" (Yes/No), removes
//   the row inside one write transaction (removeRow may refuse) and reads
//   the rows again.
// - Save and Delete of a stored row read the rows again inside their write
//   transaction: when another login (or window) changed or deleted the row
//   since the frame read it, they refuse, store nothing and keep the input.
//   Columns the program keeps itself (keptByProgram) are left out of that
//   comparison.
// - A frame over a master's own table (its key column is the master's key,
//   see MasterReferences::keyedBy) checks inside the same transaction,
//   after storeRow, that every master the stored row names (its type,
//   category, region ...) is on record, and after removeRow that no row of
//   any kind names the removed one; either refuses the whole write. Another
//   login may have deleted the parent, or filed a row under the master,
//   since this one read it.
// - Moving to another row (a click in the list, positioning from a find
//   window) first stores the edits of the current row through Save, and of
//   the frames below it (addDependent); when a check refuses, its message is
//   shown and the move does not happen.
// - Closing the window stores nothing: edits live only in the boxes.
//
// Refusals are information boxes; database failures are shown through the
// message seam and leave the frame as it was, with the typed input kept.
// The frame does not enable or disable other frames: the window does that
// on stateChanged, currentChanged and rowsChanged.
class MasterDataFrame : public QObject {
    Q_OBJECT
public:
    enum class State {
        Browsing, // the boxes show the current row; edits may be saved or cancelled
        Editing,  // the user changed a box of a frame that locks on edit
        Adding,   // a pending row is shown
    };
    // Whether a change typed into a bound box locks the list, Add and Delete
    // (for frames with setLockOnEdit(true)).
    enum class EditLock { Locks, Free };

    // list shows shownColumn of the rows; keyColumn identifies a row.
    MasterDataFrame(LoginContext& ctx, QAbstractItemView* list, QString shownColumn, QString keyColumn, QObject* parent = nullptr);

    // Wires the buttons to add(), save(), cancel() and remove(); any may be null.
    void setButtons(QAbstractButton* add, QAbstractButton* save, QAbstractButton* cancel, QAbstractButton* del);
    // Binds a control to a column of the current row: QLineEdit,
    // QPlainTextEdit, QTextEdit (text), QCheckBox (1/0), QComboBox (the item
    // data of the chosen entry; an editable combo without item data: its
    // text), QDateEdit (the date).
    void bind(QWidget* control, const QString& column, EditLock lock = EditLock::Locks);
    // Typing into a bound box puts the frame in the Editing state.
    void setLockOnEdit(bool on) { m_lockOnEdit = on; }
    // Save with no row current (no rows stored and Add not pressed) stores
    // what the boxes hold as a new row, instead of doing nothing.
    void setSaveWithoutRowAdds(bool on) { m_saveWithoutRowAdds = on; }
    // A frame whose rows follow this frame's current row: its edits are
    // stored (or the move refused) before this frame moves.
    void addDependent(MasterDataFrame* frame) { m_dependents.append(frame); }
    // Where the focus goes after the user's Add (when it started a new
    // row), after a stored row (however Save was reached) and after the
    // user's Cancel; a null target leaves the focus where it is.
    void setFocusAfter(QWidget* added, QWidget* saved, QWidget* cancelled);

    // The frame's keys, which act wherever the focus is in the window while
    // the frame's area is enabled: Esc cancels and puts the focus on the
    // list; Ctrl+N adds a row (a row already being entered or edited stays
    // as it is) and puts the focus on firstBox; Ctrl+S saves.
    struct Keys {
        QWidget* area = nullptr;
        QWidget* firstBox = nullptr;
        // Ctrl+S; save() when empty.
        std::function<void()> save;
        // Esc with Shift, Ctrl, Alt or Meta held cancels too.
        bool escapeWithModifiers = false;
        // A section whose window gives its other keys to another frame:
        // only Ctrl+S, and only while the focus is inside the area. Take
        // such keys after the other frame's, so that they are asked first.
        bool saveOnlyInside = false;
    };
    void takeKeys(QWidget* window, Keys keys);

    // --- what the window supplies -----------------------------------------
    // The rows, in list order (may throw DbError).
    std::function<QList<MasterRow>()> readRows;
    // A list of several columns (a table view): the cells of a row and the
    // column headings. Without them the list shows the shown column alone.
    std::function<QList<QStandardItem*>(const MasterRow& row)> listCells;
    QStringList listHeadings;
    // The values of a new pending row (may throw DbError).
    std::function<MasterRow()> newRow;
    // The window's save checks in order; the first that fails.
    std::function<std::optional<Refusal>(const MasterRow& edited)> checkSave;
    // Writes the row inside the frame's write transaction; sets the row's
    // key column to the key it was stored under. A refusal rolls it back.
    std::function<std::optional<Refusal>(MasterRow& edited)> storeRow;
    // The in-use tests before the question; the row is empty when there is
    // no row.
    std::function<std::optional<Refusal>(const MasterRow& current)> checkDelete;
    std::function<QString(const MasterRow& current)> deleteQuestion;
    // Deletes the row inside the frame's write transaction; may refuse.
    std::function<std::optional<Refusal>(const MasterRow& current)> removeRow;
    // The columns of a stored row, as the frame read it, that the program
    // keeps itself rather than a user edits (an item's weighted-average
    // cost): another login's change of them is nobody's edit, so the check
    // for one leaves them out, and storeRow must not write them back.
    std::function<QStringList(const MasterRow& read)> keptByProgram;

    // --- state -------------------------------------------------------------
    State state() const { return m_state; }
    bool isAdding() const { return m_state == State::Adding; }
    // Stored rows (the pending row not counted).
    bool hasRows() const { return !m_rows.isEmpty(); }
    int rowCount() const { return int(m_rows.size()); }
    const QList<MasterRow>& rows() const { return m_rows; }
    // The index of the current stored row; -1 with no rows or while adding.
    int currentIndex() const { return m_current; }
    // The current row as read (the pending row while adding); empty when none.
    MasterRow current() const;
    bool hasCurrent() const { return m_pending.has_value() || m_current >= 0; }
    QVariant currentKey() const { return current().value(m_keyColumn); }
    // The current row with the values its bound controls hold.
    MasterRow edited() const;
    // Whether a bound control holds a value other than the current row's.
    bool isEdited() const;
    // The value a bound control holds; put a value into it (not a user edit).
    QVariant shown(const QString& column) const;
    void show(const QString& column, const QVariant& value);

    QAbstractItemView* list() const { return m_list; }

    // --- operations (false when refused or failed) --------------------------
    // Reads the rows again and makes the row with the key current (the first
    // row when the key is missing or not found). Drops a pending row and
    // unsaved edits.
    bool reload(const QVariant& key = QVariant());
    // Makes the row with the key current, after storing the current edits.
    bool moveToKey(const QVariant& key);
    // Stores the edits of the dependent frames and of this one, if any.
    bool leaveRow();
    void add();
    bool save();
    void cancel();
    bool remove();

signals:
    // The current row is another one (or none, or the pending row).
    void currentChanged();
    void stateChanged(MasterDataFrame::State state);
    // The rows were read again.
    void rowsChanged();
    void saved();
    void removed();

private:
    struct Binding {
        QPointer<QWidget> control;
        QString column;
        EditLock lock;
    };

    QVariant valueOf(const Binding& b) const;
    void put(const Binding& b, const QVariant& value);
    bool holds(const Binding& b, const QVariant& value) const;
    void fill(const MasterRow& row);
    void fillList();
    void selectRow(int row);
    void setState(State s);
    void updateControls();
    void userEdited(EditLock lock);
    void refuse(const Refusal& r);
    bool frameKey(QKeyEvent* event, const Keys& keys);
    // Runs check; when it passes and proceed() agrees, runs write inside one
    // write transaction. A refusal of either is shown (a refused write is
    // rolled back), as is a database error. True when the write was stored.
    // Inside a write of the current stored row: refuses it (under the title)
    // when the row as stored now differs from the row as the frame read it,
    // or is gone: another login or window changed or deleted it meanwhile.
    std::optional<Refusal> changedSinceRead(const QString& title) const;
    // Inside the write, after storeRow: refuses when the stored row names a
    // master (a parent) that is not on record.
    std::optional<Refusal> missingParent(const MasterRow& stored) const;
    // Inside the write, after removeRow: refuses when a row still names the
    // removed master.
    std::optional<Refusal> stillNamed(const MasterRow& removed) const;
    // How a refusal names the row: its shown column, else "This record".
    QString nameOf(const MasterRow& row) const;
    bool checkThenWrite(const std::function<std::optional<Refusal>()>& check, const std::function<bool()>& proceed,
                        const std::function<std::optional<Refusal>()>& write);
    int indexOf(const QVariant& key) const;
    static bool sameKey(const QVariant& a, const QVariant& b);

    LoginContext& m_ctx;
    QPointer<QAbstractItemView> m_list;
    QStandardItemModel* m_model = nullptr;
    QString m_shownColumn;
    QString m_keyColumn;
    QPointer<QAbstractButton> m_add;
    QPointer<QAbstractButton> m_cancel;
    QPointer<QAbstractButton> m_del;
    QList<Binding> m_bindings;
    QList<MasterDataFrame*> m_dependents;
    QList<MasterRow> m_rows;
    std::optional<MasterRow> m_pending;
    int m_current = -1;
    State m_state = State::Browsing;
    bool m_lockOnEdit = false;
    bool m_saveWithoutRowAdds = false;
    int m_filling = 0; // > 0 while the frame itself puts values into controls
};
