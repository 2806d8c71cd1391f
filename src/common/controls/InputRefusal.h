#pragma once

#include <QRect>
#include <QString>

class QWidget;

// A refusal shown where the user typed: a beep and a short note in a
// balloon just under the box or grid cell that refused (inside its window:
// the child window of the main window that holds it, else its own), which
// goes after a few seconds or when the next note takes its place. The note
// keeps under its box or cell as the window is dragged about or the grid
// scrolls, and hides and closes with them. Boxes that drop a key or a
// pasted text, and cells that refuse a value, say why through it rather
// than through a message box, which would stop the typing at every key.
//
//   showInputRefusal(box, InputRefusal::noNegative());
//   showInputRefusal(grid->viewport(), reason, grid->visualRect(index));
// area: the part of at the note points to (at's own coordinates); the
// whole of at when empty.
void showInputRefusal(QWidget* at, const QString& reason, const QRect& area = QRect());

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
