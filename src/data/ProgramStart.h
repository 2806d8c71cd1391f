#pragma once

#include <QString>

// What every program of ours sets as it starts, right after its application
// object is made and before any company or window: the brisco program, its
// test programs, its benchmarks and its tools start alike, so that what they
// test and time is the program as it runs.
namespace ProgramStart {

// The program's name, as the application object carries it.
inline const QString Name = QStringLiteral("Brisco");

// The part without windows (a QCoreApplication is enough): the C library's
// numeric conventions set to C's (NumericLocale::useC: printf keeps its
// decimal point whatever the desktop's language), and the program's name.
void start();

} // namespace ProgramStart
