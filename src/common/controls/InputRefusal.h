#pragma once

#include <QString>

class QAbstractItemView;
class QModelIndex;
class QWidget;

// A refusal shown where the user typed: a beep and a short note in a
// balloon just under the box or grid cell that refused (inside its window:
// the child window of the main window that holds it, else its own), which
// goes after a few seconds or when the next note takes its place (a note
// about a refused value waiting in a cell's editor stays while the value
// does: below). Boxes that drop a key or a pasted text, and cells that
// refuse a value, say why through it rather than through a message box,
// which would stop the typing at every key.
//
// A box's note keeps under the box as the window is dragged about, and ends
// when the box is hidden or goes.
//   showInputRefusal(box, InputRefusal::noNegative());
void showInputRefusal(QWidget* at, const QString& reason);

// A grid cell's note (also a box's, when the box is a cell's open editor)
// keeps under the cell wherever the grid shows it: as the grid scrolls, its
// columns or rows change size, or the window is resized, maximised,
// restored or moved. While no part of the cell is in sight, neither is the
// note (it comes back with the cell, if its time is not up); it ends when
// the cell's line goes. Shown while an editor is open on the cell, it is
// about the value waiting there: it has no time, and ends as that editor
// closes (the value taken, or put back with Esc) or the value is typed over,
// wherever the focus has gone meanwhile. Shown on a cell without an editor
// (a cell that takes no typing, a refused value the cell has let go), it
// goes by itself.
//   showInputRefusal(grid, grid->currentIndex(), reason);
void showInputRefusal(const QAbstractItemView* grid, const QModelIndex& index, const QString& reason);

// The note the window shows now; empty when none.
QString shownInputRefusal(const QWidget* window);
// Takes the window's note away (a new document, a closed editor).
void hideInputRefusal(const QWidget* window);

// The reasons the boxes and cells give, worded alike everywhere.
namespace InputRefusal {

// How long a note stays (milliseconds).
inline constexpr int ShownFor = 6000;

QString onlyDigits();                     // "Only digits can be typed here."
QString onlyDigitsAndPoint(bool minus);   // "... digits and a decimal point ..." (and the minus sign)
QString secondPoint();                    // a second decimal point
QString noNegative();                     // a minus sign where no negative amount is taken
// At most length characters fit in the box.
QString tooLong(int length);
// The box's value is above limit (shown grouped): only Backspace is taken.
QString aboveLimit(const QString& limit);
// A pasted (dropped) text that did not go in, and why.
QString notPasted(const QString& text, const QString& reason);

} // namespace InputRefusal
