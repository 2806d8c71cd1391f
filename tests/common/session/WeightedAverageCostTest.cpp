#include "common/session/WeightedAverageCostUpdate.h"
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
TEST(WeightedAverageCost, LeavesOutCancelledNonStockAndUncountedKinds)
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
        {"purchase bill that does not move stock", TranPurchaseBill, false, true, false},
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

TEST(WeightedAverageCost, DateBoundsAndTargetColumn)
{
    Fixture f;
    build::item(f.db, QStringLiteral("W1"), QStringLiteral("Widget"));
    const QDate first = f.day;
    const QDate second = f.day.addDays(10);
    f.in(TranPurchaseBill, QStringLiteral("W1"), "1", "10", first);
    f.in(TranPurchaseBill, QStringLiteral("W1"), "1", "20", second);
    WeightedAverageCost::update(f.db, 1, second);
    EXPECT_EQ(cost(f.db, QStringLiteral("W1")), A("15")); // on the day counts
    WeightedAverageCost::update(f.db, 1, second, WeightedAverageCost::Bound::Before, WeightedAverageCost::Target::OpeningCost);
    EXPECT_EQ(cost(f.db, QStringLiteral("W1"), "valuationcost1"), A("10")); // before the day only
    EXPECT_EQ(cost(f.db, QStringLiteral("W1")), A("15"));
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
    build::item(s.db(), QStringLiteral("W1"), QStringLiteral("Widget"));
    build::document(s.db(), {.type = TranPurchaseBill, .date = s.ctx.FYEnd, .stock = {{"W1", A("4"), {}, A("10")}}});
    s.ctx.CostTimer.start();
    s.ctx.CostTimer.start();
    EXPECT_TRUE(ui::waitFor([&] { return cost(s.db(), QStringLiteral("W1")) == A("2.5"); }));
    EXPECT_FALSE(s.ctx.CostTimer.isActive());
}

} // namespace
