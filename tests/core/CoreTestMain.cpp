// The main() of the core's test program: a QCoreApplication (the core holds
// no widget, and this program links none) started as the program starts,
// settings and files kept away from the user's own, then GoogleTest.
#include "data/ProgramStart.h"
#include "support/DayGuard.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    qputenv("TZ", "UTC");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toUtf8());
    QStandardPaths::setTestModeEnabled(true);

    QCoreApplication app(argc, argv);
    ProgramStart::start();
    ::testing::InitGoogleTest(&argc, argv);
    if (!GTEST_FLAG_GET(list_tests)) waitForTheDayToTurnWhenItEndsSoon();
    return RUN_ALL_TESTS();
}
