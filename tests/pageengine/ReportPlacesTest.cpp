// The places of printed columns: texts of one line stand apart and inside
// the layout's width, and what is not a column of its own (a stamp printed
// across the document, a hidden item, a line or box, a line above or below)
// takes no place.

#include "pageengine/ReportLayout.h"
#include "pageengine/ReportPlaces.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A made-up report of width 10080: a detail line of an amount A at
// [0..1000] and the column B the case places.
ReportLayout twoColumns(const std::function<void(ReportBand&)>& placeB, int width = 10080)
{
    ReportLayout l(QStringLiteral("Planted"));
    l.setMargins(1000, 800, 720, 720);
    l.width = width;
    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 285);
    d.field(QStringLiteral("A"), QStringLiteral("amount"), 0, 0, 1000, 285).right();
    placeB(d);
    return l;
}

} // namespace

TEST(ReportPlaces, ColumnsThatShareTheirLineOrRunPastTheWidthAreFaults)
{
    const auto field = [](int left, int top, int width) {
        return [=](ReportBand& d) { d.field(QStringLiteral("B"), QStringLiteral("name"), left, top, width, 285); };
    };
    const struct {
        const char* what;
        std::function<void(ReportBand&)> placeB;
        QStringList faults;
    } cases[] = {
        {"beside it", field(1000, 0, 2000), {}},
        {"a grain into it, as the layouts' grid has it", field(985, 0, 2000), {}},
        {"over it", field(900, 0, 2000), {"band Section1: A [0..1000] overlaps B [900..2900]"}},
        {"wholly over it", field(0, 0, 1000), {"band Section1: A [0..1000] overlaps B [0..1000]"}},
        {"on the line below, its box reaching in", field(0, 200, 1000), {}},
        {"half a line lower: on the same line", field(500, 140, 1000), {"band Section1: A [0..1000] overlaps B [500..1500]"}},
        {"past the width", field(9000, 0, 1100), {"band Section1: B [9000..10100] runs past the width 10080"}},
        {"over it and past the left margin", field(-100, 0, 500),
         {"band Section1: A [0..1000] overlaps B [-100..400]", "band Section1: B [-100..400] starts left of the margin"}},
        {"a sum over it", [](ReportBand& d) { d.sum(QStringLiteral("B"), QStringLiteral("amount"), 500, 0, 1000, 285); },
         {"band Section1: A [0..1000] overlaps B [500..1500]"}},
        {"hidden", [](ReportBand& d) { d.field(QStringLiteral("B"), QStringLiteral("name"), 500, 0, 1000, 285).hide(); }, {}},
        {"a stamp across the line",
         [](ReportBand& d) { d.label(QStringLiteral("B"), QStringLiteral("CANCELLED"), 0, 0, 10080, 720).overprints(); }, {}},
        {"a box and a line under it",
         [](ReportBand& d) {
             d.box(QStringLiteral("B"), 0, 0, 10080, 285);
             d.line(QStringLiteral("C"), 0, 100, 10080, 0);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReportPlaces::faults(twoColumns(c.placeB)), c.faults);
    }
}

// A layout without a design width keeps inside its page's margins; a
// hidden band is not printed and not checked.
TEST(ReportPlaces, TheWidthIsThePageInsideItsMarginsWhereTheLayoutGivesNone)
{
    ReportLayout l = twoColumns([](ReportBand& d) { d.field(QStringLiteral("B"), QStringLiteral("name"), 9000, 0, 1100, 285); }, 0);
    ASSERT_EQ(ReportPlaces::contentWidth(l), PaperTwips::A4Width - 1800);
    EXPECT_EQ(ReportPlaces::faults(l), QStringList());
    l.item(QStringLiteral("B")).width = 1300;
    EXPECT_EQ(ReportPlaces::faults(l), QStringList{"band Section1: B [9000..10300] runs past the width 10106"});
    l.detail.visible = false;
    EXPECT_EQ(ReportPlaces::faults(l), QStringList());
}
