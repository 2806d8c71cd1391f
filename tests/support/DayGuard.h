#pragma once

#include <QDateTime>

// The windows date what they make by today's date, and so do the tests
// that check them: a test that ran across midnight would compare two days.
// A test program started in the last DayGuardSeconds before midnight first
// waits for the new day; CTest gives each test program one test and ends
// any that runs longer than the guard (tests/CMakeLists.txt gives a test
// twice as long, waiting included), so no test sees the date change under
// it.
inline constexpr int DayGuardSeconds = 120;

// How long a test program started at now waits: until a second into the
// next day when the day has less than DayGuardSeconds left, else not at all.
qint64 dayGuardWaitMs(const QDateTime& now);

// Waits as dayGuardWaitMs says for the present moment.
void waitForTheDayToTurnWhenItEndsSoon();
