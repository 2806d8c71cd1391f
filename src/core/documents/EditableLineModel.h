#pragma once

#include "core/rows/MasterData.h"
#include "data/Amount.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <optional>

// The rows of a grid the user types into, with the rules of its cells: which
// cells may be edited (and the message shown when not), which typed values
// are taken, and what taking one changes. No widgets: EditableLineGrid asks
// these questions as the user edits, tests ask them directly.
class EditableLineModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    struct EditDecision {
        bool allowed = true;
        std::optional<Refusal> message; // shown before the edit is refused
        std::optional<Refusal> then;    // a second message shown after the first
    };
    // Whether a cell may be edited.
    virtual EditDecision beforeEdit(int row, int column) const = 0;
    // Why a typed value is refused, for the grid to show beside the cell
    // ("Amount: \"abc\" is not a number.", CellRefusal); empty when it is
    // taken. Nothing changes.
    virtual QString refusal(int row, int column, const QString& text) const = 0;
    // Whether a typed value is taken (nothing changes).
    bool accepts(int row, int column, const QString& text) const { return refusal(row, column, text).isEmpty(); }
    // Takes a typed value; false (and nothing changed) when refused.
    virtual bool apply(int row, int column, const QString& text) = 0;
    // Removes rows (the grid's row deletion); blank rows stay, and the
    // slots are padded again.
    void removeLines(QList<int> rows);
    // Whether a row is a blank slot to type into (no cell shows a value).
    virtual bool isBlankLine(int row) const;
    // The rows that are not blank slots.
    int filledLines() const;

    // Every cell is editable but those whose edit beforeEdit refuses
    // without a message: they take no typing (the grid passes over them and
    // answers a key typed on them).
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // A number as the grids take it: plain decimal notation with an
    // optional leading sign ("12", "-5", "0.5", "+3."); blanks around it
    // allowed, nothing else (no grouping, no brackets, no exponent). Empty
    // text is no number.
    static std::optional<Amount> plainNumber(const QString& text);

protected:
    // One row out of the list, and blank slots added up to the row count.
    virtual void removeLine(int row) = 0;
    virtual void padLines() = 0;
};
