#pragma once

#include <QIcon>

class QLineEdit;
class QWidget;

// The program's icon, shown by every window.
QIcon applicationIcon();

// The common look every window gives itself while it loads, before it is
// first shown (the template preview, the about box and print layouts keep
// their designed look). It sets the window's icon and, on the window's own
// controls (nested containers included, other windows inside it excluded):
//   labels (QLabel)            italic off; 14 points or more: transparent
//   shapes (a bare QFrame drawn as a box or line, holding nothing)
//                              border width 1, transparent
//   check boxes, option buttons (QCheckBox, QRadioButton)   italic off
//   data grids (QTableView, not the editable QTableWidget)  bold text,
//                              heading not italic, rows of 320 twips
//   every grid (QTableView, QTableWidget too)   columns fitted to their
//                              captions and figures (ColumnFit); the whole
//                              text of a cell cut short on hover
//                              (WholeCellText)
//   data lists (QListView)     "Arabic Transparent", bold; the whole text of
//                              an entry cut short on hover
//   text boxes (QLineEdit, QTextEdit, QPlainTextEdit)   "Arabic Transparent"
//   one-line boxes (QLineEdit) that are read only: the window's background
//                              (showReadOnlyLook), also when locked later
// Every other control keeps its design (buttons, combo boxes, date boxes,
// QTableWidget grids, group boxes, the status bar, menus). Font sizes are
// never changed.
void ApplyFormTheme(QWidget* window);

// Gives a one-line box the look of what it is: read only, the window's
// background (as the totals show their figures), so that it does not look
// like a box to type into; else the white of a box to type into.
void showReadOnlyLook(QLineEdit* box);

// The family given to text boxes and data lists.
inline constexpr const char* ThemeTextFont = "Arabic Transparent";
