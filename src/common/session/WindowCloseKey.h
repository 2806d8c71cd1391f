#pragma once

class QKeyEvent;

// Ctrl+F4 closes the window it is pressed in, as that window's close box
// does (its own close handling runs, and may keep it open): a child window
// of the main window's area (the one the focus is in, else the area's
// active one; never the main window itself), or a window of its own, modal
// or not. A list dropped down from a box closes with its window. The key
// is taken before any control, window or shortcut sees it, so nothing else
// reads it (a grid never takes it for F4).
namespace WindowCloseKey {

// Puts the key in force for the whole application; later calls do nothing.
void install();

// Ctrl+F4, with no other modifier (the keypad's aside).
bool is(const QKeyEvent* event);

} // namespace WindowCloseKey
