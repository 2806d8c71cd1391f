#pragma once

#include "data/Dates.h"

class QDateTimeEdit;
class QWidget;

// A date box that takes a date typed whole. Tab or a click into it selects
// the day (the first part where the box shows no day), so that "01122026"
// typed at once reads day, month and year; typing that starts on the month
// or the year replaces that part, and a separator typed before one moves
// to the next part. What is typed is read whole (TypedDate) when it is
// complete (a four-digit year typed at the end), and on Enter, Tab, Up,
// Down, a shortcut key or the focus leaving for another control: the box
// then shows exactly the date typed, or refuses it, saying why beside the
// box (showInputRefusal), keeps the text for correction and keeps the focus
// (a click on another control of its window is dropped). Esc drops the
// typing and shows the box's date again; so does the focus leaving for
// another window with a refused text. Select all, copy, cut, paste and
// undo work on the typed text; a paste goes in only when it is digits and
// separators. The box's own date changed by the program ends the typing.
// Tab and Shift+Tab leave the box; the arrows move between its parts.
// Boxes whose display format is not day, month and year keep Qt's own
// typing.
void DateTyping(QDateTimeEdit* box);
// The same for every date box inside the window.
void DateTypingIn(QWidget* window);
// Whether the box holds typed text that it has not read yet (a refused
// date waiting for correction, or typing under way).
bool dateTypingPending(const QDateTimeEdit* box);
