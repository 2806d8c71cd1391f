#include "core/valuation/StockValuation.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <gtest/gtest.h>

namespace {

Amount A(const char* s) { return *Amount::parse(QString::fromLatin1(s)); }

// The stock of a date per item and location: the value of each holding to
// the cent, an item's and a location's value and the whole as sums of them;
// services are valued but never count in the books' total.
TEST(StockValuation, PartsAddUpToTheWhole)
{
    TempCompany company;
    const QSqlDatabase db = company.db();
    const qint64 yard = build::location(db, QStringLiteral("Yard"));
    build::item(db, QStringLiteral("T"), QStringLiteral("Tape"));
    build::item(db, QStringLiteral("S"), QStringLiteral("Fitting"), QStringLiteral("Service"), QStringLiteral("SRV"), false, A("2.005"));
    const QDate day = build::yearStart(db).addDays(10);
    build::document(db, {.type = TranPurchaseBill, .date = day,
                         .stock = {{QStringLiteral("T"), A("1"), {}, A("0.12")},
                                   {QStringLiteral("T"), A("1"), {}, A("0.13"), int(yard)},
                                   {QStringLiteral("S"), A("1"), {}, A("2.005")}}});
    // Lines after the date do not count for it.
    build::document(db, {.type = TranPurchaseBill, .date = day.addDays(1), .stock = {{QStringLiteral("T"), A("5"), {}, A("9")}}});

    const StockValuation::Valuation v = StockValuation::Valuation::asOf(db, 1, day);
    EXPECT_EQ(v.cost(QStringLiteral("t")), A("0.125"));
    EXPECT_EQ(v.holdings().size(), 3);
    EXPECT_EQ(v.itemValue(QStringLiteral("T"), 1), A("0.13"));
    EXPECT_EQ(v.itemValue(QStringLiteral("T"), yard), A("0.13"));
    EXPECT_EQ(v.itemValue(QStringLiteral("T")), A("0.26"));
    EXPECT_EQ(v.itemValue(QStringLiteral("S")), A("2.01"));
    EXPECT_EQ(v.total(1), A("0.13"));
    EXPECT_EQ(v.total(yard), A("0.13"));
    EXPECT_EQ(v.total(), A("0.26"));
    // Before the day nothing is held.
    EXPECT_EQ(StockValuation::Valuation::asOf(db, 1, day, StockValuation::Bound::Before).total(), Amount());
}

QString figures(const StockValuation::Valuation& v)
{
    QStringList out;
    for (const StockValuation::Holding& h : v.holdings())
        out << QStringLiteral("%1@%2 %3 %4 cost %5 (%6 %7 / %8 %9)")
                   .arg(h.itemCode)
                   .arg(h.locationId)
                   .arg(h.quantity.toPlain(), h.value.toPlain(), v.cost(h.itemCode).toPlain(), h.openingIn.toPlain(),
                        h.openingOut.toPlain(), h.in.toPlain(), h.out.toPlain());
    return out.join(QStringLiteral("; "));
}

// However the lines' locations are summed (a column per listed location, or
// grouped by location when a line names one not on the list or the list is
// long), the holdings, their movements and the costs are the same, and the
// costs are those WeightedAverageCost gives for the date.
TEST(StockValuation, EveryWayOfSummingTheLocationsGivesTheSameHoldings)
{
    TempCompany company;
    const QSqlDatabase db = company.db();
    const qint64 yard = build::location(db, QStringLiteral("Yard"));
    build::item(db, QStringLiteral("W"), QStringLiteral("Widget"));
    build::item(db, QStringLiteral("M"), QStringLiteral("Manual"), QStringLiteral("GEN"), QStringLiteral("GEN01"), false, A("4.5"));
    const QDate start = build::yearStart(db);
    build::document(db, {.type = TranPurchaseBill, .date = start.addDays(3),
                         .stock = {{QStringLiteral("W"), A("3"), {}, A("10")}, {QStringLiteral("M"), A("2"), {}, A("7")}}});
    build::document(db, {.type = TranPurchaseBill, .date = start.addDays(9),
                         .stock = {{QStringLiteral("W"), A("4"), {}, A("15"), int(yard)}}});
    build::document(db, {.type = TranSaleInvoice, .date = start.addDays(12),
                         .stock = {{QStringLiteral("W"), {}, A("2.5"), A("30")}, {QStringLiteral("M"), {}, A("1"), A("9"), int(yard)}}});

    const auto period = [&] { return StockValuation::Valuation::forPeriod(db, 1, start.addDays(5), start.addDays(20)); };
    const QString listed = figures(period());
    // W: 25 for 7, 3.5714 each; M costed by hand at 4.50.
    EXPECT_EQ(listed, QStringLiteral("M@1 2 9 cost 4.5 (2 0 / 2 0); M@%1 -1 -4.5 cost 4.5 (0 0 / 0 1); "
                                     "W@1 0.5 1.79 cost 3.5714 (3 0 / 3 2.5); W@%1 4 14.29 cost 3.5714 (0 0 / 4 0)")
                          .arg(yard));
    const WeightedAverageCost::Costs costs = WeightedAverageCost::Costs::asOf(db, 1, start.addDays(20));
    for (const char* item : {"W", "M"}) EXPECT_EQ(period().cost(QString::fromLatin1(item)), costs.of(QString::fromLatin1(item)));
    // A first day after the last: the opening side reads further than the
    // closing side (W 10 for 3 by the last day, 3.3333 each).
    const auto reversed = [&] { return figures(StockValuation::Valuation::forPeriod(db, 1, start.addDays(20), start.addDays(5))); };
    const QString backwards = QStringLiteral("M@1 2 9 cost 4.5 (2 0 / 2 0); M@%1 0 0 cost 4.5 (0 1 / 0 0); "
                                             "W@1 3 10 cost 3.3333 (3 2.5 / 3 0); W@%1 0 0 cost 3.3333 (4 0 / 0 0)")
                                  .arg(yard);
    EXPECT_EQ(reversed(), backwards);

    // A long list of locations.
    for (int i = 0; i < 8; ++i) build::location(db, QStringLiteral("Shed %1").arg(i));
    EXPECT_EQ(figures(period()), listed);
    EXPECT_EQ(reversed(), backwards);
    // A line at a location not on the list is held there.
    Sql::run(db, QStringLiteral("DELETE FROM StockLocation WHERE LocationName LIKE 'Shed%'"));
    build::document(db, {.type = TranPurchaseBill, .date = start.addDays(25), .stock = {{QStringLiteral("W"), A("1"), {}, A("4"), 0}}});
    EXPECT_EQ(figures(period()), listed);
    // W: 29 for 8, 3.625 each (a date's valuation holds no movements).
    EXPECT_EQ(figures(StockValuation::Valuation::asOf(db, 1, start.addDays(25))),
              QStringLiteral("M@1 2 9 cost 4.5 (0 0 / 0 0); M@%1 -1 -4.5 cost 4.5 (0 0 / 0 0); W@0 1 3.63 cost 3.625 (0 0 / 0 0); "
                             "W@1 0.5 1.81 cost 3.625 (0 0 / 0 0); W@%1 4 14.5 cost 3.625 (0 0 / 0 0)")
                  .arg(yard));
}

} // namespace
