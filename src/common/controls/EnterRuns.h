#pragma once

class QAbstractButton;
class QWidget;

// The keyboard rules of a report window, given its Display button:
// - Enter (or Return) pressed in one of the window's selection boxes (a
//   text, date or number box, a list, a tick or an option, a code box or
//   the name box beside it) that has no use of its own for the key presses
//   the button, when the button is on. A code box's own use comes first:
//   Enter on part of a code or name takes the entry its list highlights
//   and moves on to the name box, where Enter again displays; a whole code
//   displays at once. Enter on a button or in a grid is left alone.
// - The window opens with the focus on its first selection box (in its tab
//   order), unless it put the focus somewhere itself, so that a keyboard
//   user picks and presses Enter at once.
void EnterRuns(QWidget* window, QAbstractButton* button);
