#pragma once

#include "inventory/InventoryRefusals.h"

#include <QString>

class MasterDataFrame;
class QWidget;

// What the catalogue windows share beyond the common controls.
namespace FormParts {

// Places a window at the top-left corner of the main window's work area: a
// child window at the corner of its area, a separate window over the
// corner of its owner's central area. Called when the window is first
// shown.
void placeTopLeft(QWidget* window);

// What a frame's Save check needs to know of the frame; keyColumn holds
// the code.
InventoryRefusals::FrameState stateOf(const MasterDataFrame* frame, const QString& keyColumn);
// Whether a new row is entered in the frame or its boxes were edited.
bool busy(const MasterDataFrame* frame);
// Typing into the boxes of a frame locks it only while it shows a row, so a
// frame without rows never locks itself out of Add.
void lockEditsOfShownRow(MasterDataFrame* frame);

} // namespace FormParts
