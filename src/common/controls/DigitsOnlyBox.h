#pragma once

class QLineEdit;

// Makes a text box take only digits and Backspace from the keyboard, at
// most maxLength characters (the box's own limit). Every other typed
// character is dropped: letters, signs, the decimal point, space. While the
// box already holds more than bound characters (text the program put
// there) it takes no digit. A dropped character shows why beside the box.
// Keys that type nothing (Backspace, Delete, Home, End, arrows, Tab, Enter,
// Esc) and the editing keys (select all, copy, cut, undo, redo) keep their
// usual meaning. Text pasted by the keys or the context menu, dropped or
// put in by an input method goes in whole by the same rule or not at all,
// with the reason shown (filterInsertedText, pasteKey). Text put into the box by the program is not
// filtered, so a window still checks the value where it uses it.
//
//   DigitsOnlyBox(DocNo, 8);            // document numbers
//   DigitsOnlyBox(TM, 4);               // top margins
//   DigitsOnlyBox(SerialFrom, 8, 10);   // serial range
void DigitsOnlyBox(QLineEdit* box, int maxLength, int bound);
inline void DigitsOnlyBox(QLineEdit* box, int maxLength) { DigitsOnlyBox(box, maxLength, maxLength); }
