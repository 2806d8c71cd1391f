/*
 * Checks which items the re-order window lists, how its zero filter changes the list, and what it
 * prints. SetUp gives the items levels and stock documents chosen so that a single rule decides
 * whether an item appears. The tests open the window, click the filter and print buttons, and
 * compare the grid with fixed row texts or read the strings of the document in the report viewer.
 */
#include "common/printing/ReportHandOver.h"
#include "common/session/WindowNames.h"
#include "inventory/InvBelowReorder.h"
#include "inventory/InventoryWindows.h"
#include "pageengine/ReportViewer.h"
#include "InventoryTestData.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTableView>

namespace {

// The column name goes into the SQL text, as it cannot be bound, while value and item are bound.
// The item must exist already, or nothing is updated.
void setColumn(const QSqlDatabase& db, const QString& item, const QString& column, const QVariant& value)
{
    Sql q(db, QStringLiteral("UPDATE StockLevel3 SET %1 = :v WHERE ItemCode = :i").arg(column));
    q.bind(QStringLiteral(":v"), value).bind(QStringLiteral(":i"), item).exec();
}

// Raw amounts carry four decimals: 10.5 becomes 105000. The cast cuts off any further fraction.
Amount units(double n) { return Amount::fromRaw(qint64(n * 10000)); }

// One document of the type holding one stock line.
void line(const QSqlDatabase& db, const QString& item, std::optional<Amount> in, std::optional<Amount> out,
          std::function<void(build::Document&)> adjust = {})
{
    build::Document d;
    d.type = 22;
    d.stock = {{item, in, out, Amount()}};
    // Runs after the defaults are set, so a caller can replace the type, the year or a flag before
    // the document is stored.
    if (adjust) adjust(d);
    build::document(db, d);
}

// Joins the first five cells of a row with a bar, as in "B-40|Bolt 40mm|Pcs|20.00|12.00", so that
// a failed comparison prints whole rows.
QStringList rowsOf(QTableView* grid)
{
    QStringList out;
    for (int r = 0; r < ui::rowCount(grid); ++r) {
        QStringList cells;
        for (int c = 0; c < 5; ++c) cells.append(ui::cell(grid, r, c));
        out.append(cells.join(u'|'));
    }
    return out;
}

// Items against their re-order levels in year 1:
//   B-10 level 10, stock exactly 10 (listed)
//   B-12 level 10, stock 10.5 (not)
//   P-1  level 0, stock 0 (listed only without the zero filter)
//   P-2  level 0, stock -2 (likewise)
//   P-3  level 5, lines only in year 2 (never: no line this year)
//   B-30 level 5, stock 3 but inactive (never)
//   INST a service, level 5, stock 1 (never)
//   B-40 level 20: opening stock 4 and a purchase of 8 count; a cancelled
//        document, one that moves no stock and one of year 2 (100 each) do
//        not (listed with 12)
// Category EM has no items.
class BelowReorderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerInventoryWindows(*s.host);
        const QSqlDatabase db = s.db();
        inv::catalogue(db);
        // A category without items, there to show that the printed list still gives it a section.
        build::category(db, QStringLiteral("EM"), QStringLiteral("Empty Shelf"));
        build::item(db, QStringLiteral("P-2"), QStringLiteral("Plastic Pipe"), QStringLiteral("PL"), QStringLiteral("PL01"));
        build::item(db, QStringLiteral("P-3"), QStringLiteral("Steel Pipe"), QStringLiteral("PL"), QStringLiteral("PL01"));
        build::item(db, QStringLiteral("B-30"), QStringLiteral("Bolt 30mm"), QStringLiteral("HW"), QStringLiteral("HW01"));
        build::item(db, QStringLiteral("B-40"), QStringLiteral("Bolt 40mm"), QStringLiteral("HW"), QStringLiteral("HW01"));
        const QList<std::pair<const char*, double>> levels = {{"B-10", 10}, {"B-12", 10}, {"P-1", 0}, {"P-2", 0},
                                                               {"P-3", 5},  {"B-30", 5},  {"B-40", 20}, {"INST", 5}};
        // setColumn only updates, so this has to come after the items are built.
        for (const auto& [code, level] : levels) setColumn(db, QString::fromLatin1(code), QStringLiteral("ReorderLevel"), units(level).toVariant());
        setColumn(db, QStringLiteral("B-30"), QStringLiteral("Status"), 1);

        // 12 in and 2 out leave 10, equal to the level, so this item tests that the limit itself
        // counts as reached.
        line(db, QStringLiteral("B-10"), units(12), std::nullopt);
        line(db, QStringLiteral("B-10"), std::nullopt, units(2));
        // Half a unit above the level of 10 is enough to stay off the list.
        line(db, QStringLiteral("B-12"), units(10.5), std::nullopt);
        // 5 in and 5 out give 0, but the item now has a line in the year, without which it would
        // not be listed at all.
        line(db, QStringLiteral("P-1"), units(5), units(5));
        line(db, QStringLiteral("P-2"), std::nullopt, units(2));
        // A stock of 1 is below the level of 5, so only the year of the document keeps this item
        // out.
        line(db, QStringLiteral("P-3"), units(1), std::nullopt, [](build::Document& d) { d.fyid = 2; });
        line(db, QStringLiteral("B-30"), units(3), std::nullopt);
        line(db, QStringLiteral("INST"), units(1), std::nullopt);
        line(db, QStringLiteral("B-40"), units(4), std::nullopt, [](build::Document& d) { d.type = 11; });
        line(db, QStringLiteral("B-40"), units(8), std::nullopt);
        // This document and the next two each carry 100. Counting just one of them would raise the
        // balance from 12 to 112, above the level of 20, and B-40 would vanish from the list.
        line(db, QStringLiteral("B-40"), units(100), std::nullopt, [](build::Document& d) { d.cancelled = true; });
        line(db, QStringLiteral("B-40"), units(100), std::nullopt, [](build::Document& d) {
            d.type = 94;
            d.invLedger = true;
        });
        line(db, QStringLiteral("B-40"), units(100), std::nullopt, [](build::Document& d) { d.fyid = 2; });
    }

    InvBelowReorder* openList()
    {
        auto* w = qobject_cast<InvBelowReorder*>(s.host->open(WindowNames::InvBelowReorder, OpenMode::Child));
        EXPECT_NE(w, nullptr);
        return w;
    }

    const ReportDocument& printed()
    {
        auto* viewer = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
        // Gives the returned reference something to bind to when no viewer is open, so the test
        // records the failure and does not crash on a null pointer.
        static const ReportDocument none;
        EXPECT_NE(viewer, nullptr);
        return viewer ? viewer->document() : none;
    }

    TestSession s;
};

// The cells are code, name, unit, level and balance; a negative balance is shown in parentheses,
// so -2 reads "(2.00)".
const QStringList listedAll = {"B-10|Bolt 10mm|Pcs|10.00|10.00", "B-40|Bolt 40mm|Pcs|20.00|12.00", "P-1|Copper Pipe|Pcs|0.00|0.00",
                               "P-2|Plastic Pipe|Pcs|0.00|(2.00)"};
const QStringList listedAboveZero = {"B-10|Bolt 10mm|Pcs|10.00|10.00", "B-40|Bolt 40mm|Pcs|20.00|12.00"};

} // namespace

TEST_F(BelowReorderTest, ListsTheItemsAtOrBelowTheirLevelInTheYear)
{
    InvBelowReorder* w = openList();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Inventory Below Re-Order Level"));
    EXPECT_EQ(w->TitleLbl->text(), QStringLiteral("Inventory Below Re-Order Quantity"));
    EXPECT_TRUE(w->ShowAllItems());
    EXPECT_EQ(rowsOf(w->DetailGrid), listedAll);

    // The filter goes by the level, not by the balance: P-2 has a balance of -2 and still drops
    // out, because its level is 0.
    ui::click(w, QStringLiteral("NonZeroBttn"));
    EXPECT_FALSE(w->ShowAllItems());
    EXPECT_EQ(rowsOf(w->DetailGrid), listedAboveZero);
    ui::click(w, QStringLiteral("AllBttn"));
    EXPECT_EQ(rowsOf(w->DetailGrid), listedAll);
    s.messages.expectNone();
}

TEST_F(BelowReorderTest, PrintShowsTheListOnScreenUnderEveryCategory)
{
    InvBelowReorder* w = openList();
    ASSERT_NE(w, nullptr);
    // Set before printing because the report starts with the business name.
    s.ctx.BizName = QStringLiteral("Harbour Traders");
    const QStringList heading = {"Item Code", "Item Name", "Unit", "Re-Order Level", "Balance in Hand"};

    ui::click(w, QStringLiteral("NonZeroBttn"));
    ui::click(w, QStringLiteral("PrintBttn"));
    const ReportDocument& zeroLeftOut = printed();
    EXPECT_EQ(zeroLeftOut.name, QStringLiteral("InvBelowReorderRep"));
    // The categories come in the order EM, HW, PL, and the column headings are repeated under
    // each, even under EM, which has no items. The expected text ends at the headings of PL, since
    // its two items have level 0 and are filtered out.
    QStringList expected = QStringList{"Harbour Traders", "Inventory Below Re-Order Level Quantity", "EM", "Empty Shelf"} + heading
                           + QStringList{"HW", "Hardware"} + heading
                           + QStringList{"B-10", "Bolt 10mm", "Pcs", "10.00", "10.00", "B-40", "Bolt 40mm", "Pcs", "20.00", "12.00",
                                         "PL", "Plumbing"}
                           + heading;
    QStringList strings = zeroLeftOut.strings();
    // Compares only the start of the report; what follows, such as the line with the user's name,
    // is checked separately.
    EXPECT_EQ(strings.mid(0, expected.size()), expected);
    EXPECT_TRUE(strings.contains(QStringLiteral("Printed By: ") + s.ctx.UName));
    EXPECT_FALSE(strings.contains(QStringLiteral("P-1")));
    // The rows handed over for printing must not stay behind in the session context.
    EXPECT_TRUE(s.ctx.DetailRepRst.isEmpty());

    ui::click(w, QStringLiteral("AllBttn"));
    ui::click(w, QStringLiteral("PrintBttn"));
    strings = printed().strings();
    const QStringList pipes = {"P-1", "Copper Pipe", "Pcs", "0.00", "0.00", "P-2", "Plastic Pipe", "Pcs", "0.00", "(2.00)"};
    // Starts at the first pipe and takes ten strings, two rows of five cells, so the sections
    // before it do not matter.
    EXPECT_EQ(strings.mid(strings.indexOf(QStringLiteral("P-1")), pipes.size()), pipes);
    s.messages.expectNone();
}
