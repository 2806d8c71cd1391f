#include "support/DayGuard.h"

#include <QThread>

#include <cstdio>

qint64 dayGuardWaitMs(const QDateTime& now)
{
    const qint64 left = now.msecsTo(QDateTime(now.date().addDays(1), QTime(0, 0), now.timeSpec()));
    return left < qint64(DayGuardSeconds) * 1000 ? left + 1000 : 0;
}

void waitForTheDayToTurnWhenItEndsSoon()
{
    const qint64 wait = dayGuardWaitMs(QDateTime::currentDateTime());
    if (wait == 0) return;
    std::fprintf(stderr, "The day ends in %lld s: the tests wait for the next one.\n", wait / 1000);
    QThread::msleep(static_cast<unsigned long>(wait));
}
