#pragma once

#include <QWidget>

// A window of the program whose native window something outside destroyed
// (a tool, or a window manager that destroys a client's window instead of
// asking it to close) is closed as the window manager's close box closes
// it: a modal box or window then ends, and the windows below it answer
// again, instead of running on unseen and blocking them for good. A window
// that refuses to close (its close handling says no) gets a new native
// window and shows again.
namespace LostWindows {

// Watches the window system for such windows; once per program, later
// calls do nothing.
void install();

// What the watch does when the native window is destroyed: the visible
// window of the program that had it is closed once the events of the
// moment have run. False when no visible window had it (a window the
// program itself let go).
bool windowDestroyed(WId window);

} // namespace LostWindows
