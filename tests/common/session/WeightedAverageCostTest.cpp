#include "core/valuation/WeightedAverageCostUpdate.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "support/Builders.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

namespace {

Amount A(const char* s) { return *Amount::parse(QString::fromLatin1(s)); }

Amount cost(const QSqlDatabase& db, const QString& item, const char* column = "ValuationCost2")
{
    Sql q(db, QStringLiteral("SELECT %1 FROM StockLevel3 WHERE ItemCode = :i").arg(QString::fromLatin1(column)));
    q.bind(QStringLiteral(":i"), item);
    return Amount::fromVariant(q.scalar());
}

struct Fixture {
    TempCompany company;
    QSqlDatabase db = company.db();
    QDate day = build::yearStart(db).addDays(20);

    void in(int type, const QString& item, const char* qty, const char* value, QDate date = {}, bool cancelled = false,
            bool invLedger = false)
    {
        build::document(db, {.type = type, .date = date.isValid() ? date : day, .cancelled = cancelled,
                             .invLedger = invLedger, .stock = {{item, A(qty), {}, A(value)}}});
    }
};

TEST(WeightedAverageCost, AveragesTheCountedStockInLines)
{
    Fixture f;
    build::item(f.db, QStringLiteral("W1"), QStringLiteral("Widget"), QStringLiteral("GEN"), QStringLiteral("GEN01"), true, A("9"));
    f.in(TranPurchaseBill, QStringLiteral("W1"), "10", "100");
    f.in(TranPurchaseBill, QStringLiteral("W1"), "30", "500");
    // Sales take stock out; they never change the average.
    build::document(f.db, {.type = TranSaleInvoice, .date = f.day, .stock = {{"W1", {}, A("5"), A("999")}}});
    EXPECT_EQ(WeightedAverageCost::update(f.db, 1, build::yearStart(f.db).addYears(1)), 1);
    EXPECT_EQ(cost(f.db, QStringLiteral("W1")), A("15"));
}

// Which lines enter the average: a table over document kinds and marks.
TEST(WeightedAverageCost, LeavesOutCancelledAndUncountedKinds)
{
    struct Case {
        const char* what;
        int type;
        bool cancelled;
        bool invLedger;
        bool counted;
    };
    const Case cases[] = {
        {"opening balance", TranOpeningBalance, false, false, true},
        {"purchase with sales tax", TranSalesTaxPurchase, false, false, true},
        {"purchase bill", TranPurchaseBill, false, false, true},
        {"production", TranProduction, false, false, true},
        {"add adjustment", TranAddAdjustment, false, false, true},
        {"cancelled purchase bill", TranPurchaseBill, true, false, false},
        // A bill prices the goods whatever document moves them.
        {"purchase bill that does not move stock", TranPurchaseBill, false, true, true},
        {"purchase with sales tax that does not move stock", TranSalesTaxPurchase, false, true, true},
        {"add adjustment that does not move stock", TranAddAdjustment, false, true, false},
        {"sale return", TranSaleReturn, false, false, false},
        {"inward gate pass", TranInwardGatePass, false, false, false},
        {"transfer", TranInventoryTransfer, false, false, false},
    };
    for (const Case& c : cases) {
        Fixture f;
        build::item(f.db, QStringLiteral("W1"), QStringLiteral("Widget"));
        f.in(TranPurchaseBill, QStringLiteral("W1"), "10", "100"); // 10 each
        f.in(c.type, QStringLiteral("W1"), "10", "300", {}, c.cancelled, c.invLedger); // 30 each
        WeightedAverageCost::update(f.db, 1, build::yearStart(f.db).addYears(1));
        EXPECT_EQ(cost(f.db, QStringLiteral("W1")), c.counted ? A("20") : A("10")) << c.what;
    }
}

TEST(WeightedAverageCost, WritesOnlyAverageCostedItemsThatHaveCountedLines)
{
    Fixture f;
    build::item(f.db, QStringLiteral("ZERO"), QStringLiteral("Zero quantity"), QStringLiteral("GEN"), QStringLiteral("GEN01"), true, A("4"));
    build::item(f.db, QStringLiteral("MAN"), QStringLiteral("Manual"), QStringLiteral("GEN"), QStringLiteral("GEN01"), false, A("7"));
    build::item(f.db, QStringLiteral("IDLE"), QStringLiteral("No lines"), QStringLiteral("GEN"), QStringLiteral("GEN01"), true, A("8"));
    build::item(f.db, QStringLiteral("SRV"), QStringLiteral("Service"), QStringLiteral("Service"), QStringLiteral("Service01"), true, A("6"));
    build::item(f.db, QStringLiteral("O'BRIEN"), QStringLiteral("Quoted code"));
    f.in(TranPurchaseBill, QStringLiteral("ZERO"), "5", "50");
    f.in(TranAddAdjustment, QStringLiteral("ZERO"), "-5", "10");
    f.in(TranPurchaseBill, QStringLiteral("MAN"), "2", "100");
    f.in(TranPurchaseBill, QStringLiteral("SRV"), "2", "100");
    f.in(TranPurchaseBill, QStringLiteral("O'BRIEN"), "3", "10");
    f.in(TranPurchaseBill, QStringLiteral("IDLE"), "3", "10", f.day, false, false);
    // IDLE's only line lies in another year.
    Sql::run(f.db, QStringLiteral("UPDATE Transactions SET FYID = 2 WHERE TranNo = (SELECT MAX(TranNo) FROM Transactions)"));

    EXPECT_EQ(WeightedAverageCost::update(f.db, 1, build::yearStart(f.db).addYears(1)), 2);
    EXPECT_EQ(cost(f.db, QStringLiteral("ZERO")), Amount());
    EXPECT_EQ(cost(f.db, QStringLiteral("MAN")), A("7"));
    EXPECT_EQ(cost(f.db, QStringLiteral("IDLE")), A("8"));
    EXPECT_EQ(cost(f.db, QStringLiteral("SRV")), A("6"));
    EXPECT_EQ(cost(f.db, QStringLiteral("O'BRIEN")), A("3.3333"));
}

// The cost as of a date counts the lines up to that day (or before it, for
// the cost a period opens with), falls back on the stored cost where the
// average does not apply, and stores nothing.
TEST(WeightedAverageCost, CostsAsOfADateComeFromTheLinesOfThatDateAndStoreNothing)
{
    Fixture f;
    build::item(f.db, QStringLiteral("W1"), QStringLiteral("Widget"), QStringLiteral("GEN"), QStringLiteral("GEN01"), true, A("9"));
    build::item(f.db, QStringLiteral("MAN"), QStringLiteral("Manual"), QStringLiteral("GEN"), QStringLiteral("GEN01"), false, A("7"));
    build::item(f.db, QStringLiteral("SRV"), QStringLiteral("Service"), QStringLiteral("Service"), QStringLiteral("Service01"), true, A("6"));
    const QDate first = f.day;
    const QDate second = f.day.addDays(10);
    f.in(TranPurchaseBill, QStringLiteral("W1"), "1", "10", first);
    f.in(TranPurchaseBill, QStringLiteral("W1"), "1", "20", second);
    f.in(TranPurchaseBill, QStringLiteral("MAN"), "1", "50", first);
    f.in(TranPurchaseBill, QStringLiteral("SRV"), "1", "50", first);
    using WeightedAverageCost::Bound;
    struct Case {
        const char* what;
        QDate date;
        Bound bound;
        const char* w1;
    };
    const Case cases[] = {
        {"before any line: the stored cost", first.addDays(-1), Bound::UpTo, "9"},
        {"before the first day", first, Bound::Before, "9"},
        {"on the first day", first, Bound::UpTo, "10"},
        {"between the two", second.addDays(-1), Bound::UpTo, "10"},
        {"before the second day", second, Bound::Before, "10"},
        {"on the second day", second, Bound::UpTo, "15"},
        {"at the year's end", build::yearStart(f.db).addYears(1).addDays(-1), Bound::UpTo, "15"},
    };
    for (const Case& c : cases) {
        const WeightedAverageCost::Costs costs = WeightedAverageCost::Costs::asOf(f.db, 1, c.date, c.bound);
        EXPECT_EQ(costs.of(QStringLiteral("W1")), A(c.w1)) << c.what;
        EXPECT_EQ(costs.of(QStringLiteral("w1")), A(c.w1)) << c.what << ", the code in small letters";
        EXPECT_EQ(costs.of(QStringLiteral("MAN")), A("7")) << c.what;
        EXPECT_EQ(costs.of(QStringLiteral("SRV")), A("6")) << c.what;
        EXPECT_EQ(costs.of(QStringLiteral("NONE")), Amount()) << c.what;
    }
    EXPECT_EQ(cost(f.db, QStringLiteral("W1")), A("9"));
    EXPECT_EQ(cost(f.db, QStringLiteral("W1"), "valuationcost1"), A("9"));
}

// The update writes what the costs as of the year's last day give, item by
// item: one computation behind both.
TEST(WeightedAverageCost, TheUpdateWritesTheCostsAsOfTheYearsEnd)
{
    Fixture f;
    build::item(f.db, QStringLiteral("A"), QStringLiteral("a"));
    build::item(f.db, QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("GEN"), QStringLiteral("GEN01"), true, A("4"));
    build::item(f.db, QStringLiteral("R"), QStringLiteral("returned"));
    f.in(TranPurchaseBill, QStringLiteral("A"), "3", "2");
    f.in(TranOpeningBalance, QStringLiteral("A"), "7", "13.5");
    f.in(TranPurchaseBill, QStringLiteral("R"), "10", "100");
    build::document(f.db, {.type = TranPurchaseReturn, .date = f.day, .stock = {{"R", {}, A("4"), A("46")}}});
    const QDate end = build::yearStart(f.db).addYears(1).addDays(-1);
    const WeightedAverageCost::Costs asOf = WeightedAverageCost::Costs::asOf(f.db, 1, end);
    WeightedAverageCost::update(f.db, 1, end);
    for (const char* item : {"A", "B", "R"}) EXPECT_EQ(asOf.of(QString::fromLatin1(item)), cost(f.db, QString::fromLatin1(item))) << item;
    EXPECT_EQ(cost(f.db, QStringLiteral("A")), A("1.55"));
    EXPECT_EQ(cost(f.db, QStringLiteral("R")), A("9"));
}

TEST(WeightedAverageCost, RoundsHalfAwayFromZeroToTenThousandths)
{
    Fixture f;
    build::item(f.db, QStringLiteral("A"), QStringLiteral("a"));
    build::item(f.db, QStringLiteral("B"), QStringLiteral("b"));
    f.in(TranPurchaseBill, QStringLiteral("A"), "3", "2");      // 0.66666.. -> 0.6667
    f.in(TranPurchaseBill, QStringLiteral("B"), "8", "0.0004"); // 0.00005 -> 0.0001
    WeightedAverageCost::update(f.db, 1, build::yearStart(f.db).addYears(1));
    EXPECT_EQ(cost(f.db, QStringLiteral("A")).raw(), 6667);
    EXPECT_EQ(cost(f.db, QStringLiteral("B")).raw(), 1);
}

// The timer runs the update once, shortly after a window arms it, with the
// year's last day as the cut-off.
TEST(WeightedAverageCost, CostTimerRunsTheUpdateOnce)
{
    TestSession s;
    s.releaseTimers();
    build::item(s.db(), QStringLiteral("W1"), QStringLiteral("Widget"));
    build::document(s.db(), {.type = TranPurchaseBill, .date = s.ctx.FYEnd, .stock = {{"W1", A("4"), {}, A("10")}}});
    s.ctx.CostTimer.start();
    s.ctx.CostTimer.start();
    EXPECT_TRUE(ui::waitFor([&] { return cost(s.db(), QStringLiteral("W1")) == A("2.5"); }));
    EXPECT_FALSE(s.ctx.CostTimer.isActive());
}

} // namespace
