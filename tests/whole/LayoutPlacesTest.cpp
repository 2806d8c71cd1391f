// Every printed layout, built and filled as its window prints it, keeps the
// columns of each line apart and inside its width (ReportPlaces): a column
// placed over another fails here, naming the layout, the band and both
// items, where a golden file would only pin it.

#include "pageengine/ReportPlaces.h"
#include "support/LayoutDump.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(LayoutPlaces, EveryPrintedLayoutKeepsItsColumnsApartAndInsideItsWidth)
{
    layoutdump::Company company;
    const QList<layoutdump::Entry> entries = layoutdump::entries();
    ASSERT_GT(entries.size(), 100);
    for (const layoutdump::Entry& e : entries) {
        SCOPED_TRACE(e.name.toStdString());
        QStringList faults;
        try {
            faults = ReportPlaces::faults(layoutdump::built(e, company));
        } catch (const std::logic_error& refused) {
            // A layout whose columns are listed by ReportColumns refuses its
            // places as it is built.
            faults << QString::fromStdString(refused.what());
        }
        EXPECT_EQ(faults, QStringList());
    }
}
