// A test program waits for the next day only when the day ends before a
// test could have run.

#include "support/DayGuard.h"

#include <gtest/gtest.h>

TEST(DayGuard, ATestProgramWaitsOnlyInTheDaysLastTwoMinutes)
{
    const QDate day(2026, 3, 14);
    const struct {
        QTime at;
        qint64 waitMs;
    } cases[] = {
        {QTime(12, 0), 0},
        {QTime(23, 58, 0), 0},                 // two minutes left: time enough
        {QTime(23, 58, 0, 1), 119999 + 1000},  // a second into the next day
        {QTime(23, 59, 59, 500), 500 + 1000},
        {QTime(0, 0), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.toString(Qt::ISODateWithMs).toStdString());
        EXPECT_EQ(dayGuardWaitMs(QDateTime(day, c.at, Qt::UTC)), c.waitMs);
    }
}
