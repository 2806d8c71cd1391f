#pragma once

class QLineEdit;

// Makes a text box take only what a price or quantity is typed with: digits,
// one decimal point and Backspace, up to bound characters. Every other
// typed character (a second point, '/', letters, signs) is dropped. While
// the box already holds more than bound characters (a longer value put
// there by the program) it takes only Backspace. A dropped character shows
// why beside the box. Keys that type nothing (arrows, Delete, Tab, Enter,
// Esc), the editing keys (select all, copy, cut, undo, redo) and the
// program's own text are left alone, so the window still checks the value
// where it uses it. Text pasted by the keys or the menu, dropped or put in
// by an input method goes in whole by the same rule or not at all, with the
// reason shown (filterInsertedText, pasteKey).
//
//   DecimalBox(InvTxt[2], 14);
void DecimalBox(QLineEdit* box, int bound);
