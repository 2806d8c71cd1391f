#pragma once

class QWidget;

// Child windows open at the top-left corner of the main window's work area.
namespace WindowPlacement {

// Moves the window's sub-window frame to the work area's top-left corner;
// a window outside the work area stays where it is. Returns whether the
// window is in the work area.
bool toTopLeft(QWidget* window);

} // namespace WindowPlacement
