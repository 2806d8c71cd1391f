#pragma once

// The start of a program with windows (a QApplication): ProgramStart::start
// and what only a program with windows has, the window icon every window
// takes by default.
namespace ProgramStart {

void startWindows();

} // namespace ProgramStart
