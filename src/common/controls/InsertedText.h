#pragma once

#include <functional>

class QChar;
class QLineEdit;
class QString;

// Holds a box with a key rule (amount and digits boxes) to that rule
// whatever way text enters it: the context menu's Paste, text dropped on
// it, the middle button's paste of the selection and an input method's
// text go in one character at a time, each judged by takes as a typed key
// is (on the box's text before it), and what the rule refuses is left out.
// The keyboard's own keys stay with the box's key handling. Text the
// program sets is not filtered.
//
//   filterInsertedText(box, [box](QChar c) { return c.isDigit(); });
void filterInsertedText(QLineEdit* box, std::function<bool(QChar)> takes);

// Types text into the box at its cursor as the routes above do.
void typeThrough(QLineEdit* box, const QString& text, const std::function<bool(QChar)>& takes);
