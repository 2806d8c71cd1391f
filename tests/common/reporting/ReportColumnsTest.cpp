// A report's column list refuses places of its printed columns that
// overlap, fields or headings, or run past the layout's width: a fault of
// the layout code, told as the layout is built.

#include "common/reporting/ReportColumns.h"
#include "pageengine/ReportLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// An account code [0..1000] and an amount [1008..2448] with its heading.
QList<ReportColumn> planted()
{
    return {
        {.caption = QStringLiteral("Code"), .field = QStringLiteral("acccode"),
         .print = {.item = QStringLiteral("Text1"), .left = 0, .width = 1000, .headingItem = QStringLiteral("Label1"),
                   .heading = QStringLiteral("Code")}},
        {.caption = QStringLiteral("Amount"), .field = QStringLiteral("amount"), .kind = ReportColumn::Kind::Amount,
         .print = {.item = QStringLiteral("Text2"), .left = 1008, .width = 1440, .align = Qt::AlignRight,
                   .headingItem = QStringLiteral("Label2"), .heading = QStringLiteral("Amount")}},
    };
}

// The refusal building a print of the columns on a layout of the design
// width given (0: none, the page inside its margins), as its headings and
// its fields; empty when they are built.
QString refusal(const QList<ReportColumn>& columns, int width)
{
    ReportLayout l;
    l.width = width;
    try {
        ReportColumns::headings(l.pageHeader, columns, l, 0, 285, {});
        ReportColumns::fields(l.detail, columns, l, 0, 285);
    } catch (const std::logic_error& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

} // namespace

TEST(ReportColumns, OverlappingPlacesAndARightEdgePastTheWidthAreRefused)
{
    const QString prefix = QStringLiteral("printed columns out of place: ");
    const struct {
        const char* what;
        std::function<void(QList<ReportColumn>&)> change;
        int width;
        QString refused;
    } cases[] = {
        {"apart and inside", [](QList<ReportColumn>&) {}, 2448, {}},
        {"the amount placed over the code", [](QList<ReportColumn>& c) { c[1].print.left = 500; }, 2448,
         prefix + "Text1 [0..1000] overlaps Text2 [500..1940]; Label1 [0..1000] overlaps Label2 [500..1940]"},
        {"placed just right of the code", [](QList<ReportColumn>& c) { c[1].print.left = -1; }, 2448, {}},
        {"a heading wider than its field, over the next", [](QList<ReportColumn>& c) { c[0].print.headingWidth = 1500; }, 2448,
         prefix + "Label1 [0..1500] overlaps Label2 [1008..2448]"},
        {"a heading moved left over the one before", [](QList<ReportColumn>& c) { c[1].print.headingLeft = 700; }, 2448,
         prefix + "Label1 [0..1000] overlaps Label2 [700..2140]"},
        {"the amount past the width", [](QList<ReportColumn>&) {}, 2200,
         prefix + "Text2 [1008..2448] runs past the width 2200; Label2 [1008..2448] runs past the width 2200"},
        {"a column not printed takes no place", [](QList<ReportColumn>& c) { c[1].print.item.clear(); c[1].print.left = 0; }, 1000, {}},
        {"no design width: inside the page's margins", [](QList<ReportColumn>&) {}, 0, {}},
        {"no design width, past the A4 page inside its margins (9026)", [](QList<ReportColumn>& c) { c[1].print.width = 20000; }, 0,
         prefix + "Text2 [1008..21008] runs past the width 9026; Label2 [1008..21008] runs past the width 9026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<ReportColumn> columns = planted();
        c.change(columns);
        EXPECT_EQ(refusal(columns, c.width), c.refused);
    }
}
