#pragma once

#include "inventory/InventoryRefusals.h"

#include <QList>
#include <QPair>
#include <QString>

class MasterDataFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QWidget;

// The controls the catalogue windows are built from, named as the windows
// name them (object names are the member names).
namespace FormParts {

// A text box taking at most maxLength characters (0: no limit of its own).
QLineEdit* box(const QString& name, QWidget* parent, int maxLength = 0);
QListView* list(const QString& name, QWidget* parent);
QGroupBox* frame(const QString& name, const QString& title, QWidget* parent);
// The heading label of a window.
QLabel* heading(const QString& text, QWidget* parent);

// Places a window at the top-left corner of the main window's work area: a
// child window at the corner of its area, a separate window over the
// corner of its owner's central area. Called when the window is first
// shown.
void placeTopLeft(QWidget* window);

// Lays out a frame: its list on the left; beside it the labelled boxes, one
// row of buttons below them, then any further widgets.
void layOut(QGroupBox* frame, QListView* list, const QList<QPair<QString, QWidget*>>& boxes, const QList<QWidget*>& buttons,
            const QList<QWidget*>& extra = {});

// What a frame's Save check needs to know of the frame; keyColumn holds
// the code.
InventoryRefusals::FrameState stateOf(const MasterDataFrame* frame, const QString& keyColumn);
// Whether a new row is entered in the frame or its boxes were edited.
bool busy(const MasterDataFrame* frame);
// Typing into the boxes of a frame locks it only while it shows a row, so a
// frame without rows never locks itself out of Add.
void lockEditsOfShownRow(MasterDataFrame* frame);

} // namespace FormParts
