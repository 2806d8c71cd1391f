// The start every program of ours runs as its application object is made:
// numbers written through printf (the spreadsheet library writes every
// figure of a workbook so) keep their decimal point whatever the desktop's
// language, and the program carries its name.

#include "data/ProgramStart.h"
#include "support/GermanDesktop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

TEST(ProgramStart, NumbersKeepTheirDecimalPointUnderALanguageThatWritesAComma)
{
    // This program's main() started it as the program starts, also when its
    // environment names a German desktop (CTest runs this test so once more:
    // ProgramStart.CoreTestsUnderAGermanDesktop).
    EXPECT_EQ(printfNumber(8400.61), "8400.61");
    EXPECT_EQ(QCoreApplication::applicationName(), ProgramStart::Name);

    // The start itself, over a German desktop's locale.
    const GermanDesktop german;
    ASSERT_TRUE(german.installed) << "the locale " << GermanDesktop::Locale << " is not installed: scripts/setup generates it";
    ASSERT_EQ(printfNumber(8400.61), "8400,61");
    ProgramStart::start();
    EXPECT_EQ(printfNumber(8400.61), "8400.61");
}
