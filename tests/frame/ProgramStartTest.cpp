// The start of the program with its windows, which every test program with
// windows runs as its main() makes the application object: the start of
// every program (the numbers' decimal point, the name) and the window icon.

#include "app/ProgramStartWindows.h"
#include "data/ProgramStart.h"
#include "support/GermanDesktop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>

TEST(ProgramStartWindows, TheProgramStartsWithNumbersThatKeepTheirPointItsNameAndItsIcon)
{
    // As this program's main() started it, also under a German desktop
    // (CTest runs this test so once more: ProgramStart.WindowTestsUnderAGermanDesktop).
    EXPECT_EQ(printfNumber(8400.61), "8400.61");
    EXPECT_EQ(QCoreApplication::applicationName(), ProgramStart::Name);
    EXPECT_FALSE(QApplication::windowIcon().isNull());

    const GermanDesktop german;
    ASSERT_TRUE(german.installed) << "the locale " << GermanDesktop::Locale << " is not installed: scripts/setup generates it";
    ASSERT_EQ(printfNumber(8400.61), "8400,61");
    QApplication::setWindowIcon(QIcon());
    ProgramStart::startWindows();
    EXPECT_EQ(printfNumber(8400.61), "8400.61");
    EXPECT_FALSE(QApplication::windowIcon().isNull());
}
