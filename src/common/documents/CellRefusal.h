#pragma once

#include "data/Amount.h"

#include <QString>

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
// The refusal of a save that finds a refused value in its cell.
QString stopsSave(int row, const QString& reason);

} // namespace CellRefusal
