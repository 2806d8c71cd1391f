#pragma once

class QAbstractButton;
class QWidget;

// Enter (or Return) pressed in one of the window's selection boxes (a text,
// date or number box, a list, a tick or an option) that has no use of its
// own for the key presses the button, when the button is on: the Display
// of a report window. Keys a box takes itself (a code box's list pick) and
// Enter on a button or in a grid are left alone.
void EnterRuns(QWidget* window, QAbstractButton* button);
