#pragma once

#include <initializer_list>

class QWidget;

// A text box (QLineEdit, QTextEdit, QPlainTextEdit, or an editable combo or
// spin box's text) that receives the focus, by Tab, by a click or from code,
// selects its whole text, so that typing replaces the old value.
//
//   SelectAllOnFocus({Desc, DocNo, Discount});
void SelectAllOnFocus(QWidget* box);
void SelectAllOnFocus(std::initializer_list<QWidget*> boxes);
