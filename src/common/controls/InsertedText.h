#pragma once

#include <functional>

class QChar;
class QKeyEvent;
class QLineEdit;
class QString;

// Why a box with a key rule (amount and digits boxes) refuses one
// character typed into it, judged on the box's text before it; empty when
// the box takes it.
using CharacterRule = std::function<QString(const QString& before, QChar c)>;
// The form a pasted text goes in as, already trimmed of the blanks around
// it (an amount box reads "1,234.50" as 1234.50); unchanged when not given.
using PastedForm = std::function<QString(const QString& text)>;

// The pasted form of an amount: a number written with thousands separators
// or in brackets ("1,234.50", "(5.00)") goes in plain ("1234.5", "-5"), so
// that the box's rule judges the number and not its writing.
QString amountPastedForm(const QString& text);

// Holds a box with a key rule to that rule whatever way text enters it: the
// context menu's Paste, text dropped on it, the middle button's paste of
// the selection and an input method's text go in whole or not at all.
// The text replaces the selection and is judged a character at a time, as
// if typed one after another; when the rule refuses one, or the box's
// length has no room for the whole, nothing goes in and the box shows why
// (showInputRefusal), so a pasted "-5" or "1e20" never becomes 5 or 120.
// The keyboard's paste keys go the same way (pasteKey); its other keys stay
// with the box's key handling. Text the program sets is not filtered.
//
//   filterInsertedText(box, [](const QString&, QChar c) {
//       return c.isDigit() ? QString() : InputRefusal::onlyDigits(); });
void filterInsertedText(QLineEdit* box, CharacterRule rule, PastedForm form = {});

// Puts text into the box at its cursor (over its selection) by the rules
// above; true when it went in.
bool insertWhole(QLineEdit* box, const QString& text, const CharacterRule& rule, const PastedForm& form = {});

// A character typed into the box: empty when the rule and the box's length
// take it; otherwise why not. The rule sees the box's whole text.
QString typedRefusal(const QLineEdit* box, QChar c, const CharacterRule& rule);

// The standard editing keys a box with a key rule leaves to the box: select
// all, copy, cut, undo and redo (none of them types a character).
bool isStandardEditingKey(const QKeyEvent* key);
// The keyboard's paste keys (Ctrl+V, Shift+Insert) in a box with a key
// rule: the clipboard's text goes in whole by the rule or not at all, as
// the menu's Paste does (insertWhole). True when the key was one of them
// (it is then taken).
bool pasteKey(QLineEdit* box, const QKeyEvent* key, const CharacterRule& rule, const PastedForm& form = {});
