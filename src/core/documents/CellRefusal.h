#pragma once

#include "data/Amount.h"

#include <QString>
#include <QtCore/qnamespace.h>

// Why a grid cell refuses a typed value, worded alike in every grid: the
// column's caption, then the reason ("Quantity: \"abc\" is not a number.").
// The grids show it beside the cell; a save that meets the value still in
// its cell names the line as well. No widgets.
namespace CellRefusal {

// "Quantity: \"abc\" is not a number." (an empty cell: "... a number is needed.")
QString notANumber(const QString& column, const QString& text);
// "Quantity: 100000000 is above 99,999,999, the largest this cell takes."
QString aboveLimit(const QString& column, const QString& text, const QString& limit);
// "Rate: -6 is below 0, the smallest this cell takes."
QString belowLimit(const QString& column, const QString& text, const QString& limit);
// A whole limit as the refusals show it: "99,999,999".
QString limitText(Amount limit);
// "Description: at most 250 characters fit in this cell."
QString tooLong(const QString& column, int length);
// "Item Code: no item has the code \"XYZ\"." (what: "item has the code")
QString notFound(const QString& column, const QString& what, const QString& text);
// "Unit: this cell is not typed into."
QString notTyped(const QString& column);
// "Unit: this cell is not typed into; it comes from the item code."
// (source: "the item code")
QString notTyped(const QString& column, const QString& source);
// The refusal of a save that finds a refused value in its cell.
QString stopsSave(int row, const QString& reason);

// What a line model answers the grid editing with, beside the display and
// edit texts (see LineGridEditing):
enum Role {
    // Why a cell that takes no typing (its flags leave out ItemIsEditable)
    // takes none: shown beside it when a key is typed on it.
    NotTypedRole = Qt::UserRole + 0x100,
    // On a cell, the column Tab and Enter go on to from it, past the cells a
    // value in it fills (an item code fills the description: the line goes
    // on at its quantity); none: the next cell that takes typing.
    NextColumnRole,
};

} // namespace CellRefusal
