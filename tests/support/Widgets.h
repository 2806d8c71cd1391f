#pragma once

#include "support/GTestPrinters.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QTimer>
#include <QWidget>

// Drives windows the way a user does, finding controls by objectName.
namespace ui {

// The child with the object name (fails the test when there is none).
template <class T = QWidget>
T* child(QWidget* root, const QString& name)
{
    T* w = root->findChild<T*>(name);
    if (!w && root->objectName() == name) w = qobject_cast<T*>(root);
    EXPECT_NE(w, nullptr) << "no control named " << name.toStdString();
    return w;
}

// Focuses the box, selects its text and types over it, key by key.
void type(QWidget* root, const QString& name, const QString& text);
// Types into a widget (without clearing first).
void keys(QWidget* w, const QString& text);
// Presses a key on a widget.
void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier);
// Puts text on the clipboard and pastes it into a box through the box's
// right-click menu, as a user does (fails when the menu has no Paste).
void pasteByMenu(QLineEdit* box, const QString& text);
// Moves the focus away from a widget (to its window), as Tab does.
void leave(QWidget* w);
// Clicks a button with the mouse (fails when it is disabled or hidden).
void click(QWidget* root, const QString& name);
// Clicks any control with the mouse, such as a label that acts on a click
// (fails when it is hidden).
void clickOn(QWidget* root, const QString& name);
// Clicks a check box or option button on its box, as a user does (its
// middle may lie beyond its caption, where a click does nothing).
void tick(QWidget* root, const QString& name);
// Picks the entry with the text in a combo box, as a user does.
void pick(QWidget* root, const QString& name, const QString& text);
// Selects a row of a list or table view (and makes it current).
void pickRow(QWidget* root, const QString& name, int row);
// Selects the row of a list or table view whose first column shows text.
void pickText(QWidget* root, const QString& name, const QString& text);
// What a list or table view shows in its first column, row by row.
QStringList texts(QWidget* root, const QString& name);
// The text of a list or table view's current cell (empty when none).
QString currentText(const QAbstractItemView* view);
// The entries of a combo box, top to bottom.
QStringList entries(const QComboBox* combo);
// The object name of the control that has the focus (empty when none).
QString focusedName();
// Clicks any widget (a label that acts as a link) with the mouse.
void clickWidget(QWidget* w);
// Double-clicks a cell of a table view.
void doubleClickCell(QTableView* view, int row, int column);
// Types into a cell of a table view as a user does: makes the cell current,
// presses F2, replaces the editor's text and presses the finishing key.
// Where no editor opens (a locked cell), the keys go to the grid.
void typeCell(QTableView* view, int row, int column, const QString& text, Qt::Key finish = Qt::Key_Return);
// Types into a cell as a user does who just starts typing: makes the cell
// current, then each key goes to whatever has the focus (the first opens the
// cell's editor, the others reach the editor); Enter ends the entry when
// asked. A cell that refuses to open gets every key as a new attempt.
void typeInGrid(QTableView* view, int row, int column, const QString& typed, bool enter = true);
// The text a table view shows in a cell.
QString cell(QTableView* view, int row, int column);
int rowCount(QTableView* view);
// The tip shown as the mouse rests on a widget at a point of it, or on a
// cell of a table view (empty when none shows).
QString tipAt(QWidget* w, const QPoint& at);
QString tipAt(QTableView* view, int row, int column);
// How long a wait for a condition is given before it counts as failed:
// long enough for a machine busy with other builds, as a wait ends as soon
// as its condition holds.
inline constexpr int PatientWaitMs = 20000;
// Shows a window and waits until it is the active window, so that focus
// and key presses reach its controls.
bool showActive(QWidget* window);
// Lets queued events and zero-length timers run.
void settle();
// Waits up to ms milliseconds, processing events, until cond() holds.
bool waitFor(const std::function<bool()>& cond, int ms = PatientWaitMs);
// Runs a one-shot timer's work now, as its firing would, when it is armed:
// the timer is stopped and its timeout delivered at once. False (and
// nothing run) when it was not armed. A test calls it where the program
// would have fired the timer, so that what the timer does lands between
// two known steps, however slowly the machine runs the test.
bool fireNow(QTimer& timer);

} // namespace ui
