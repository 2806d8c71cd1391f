#include "common/session/StockValuation.h"
#include "data/Codes.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <gtest/gtest.h>

namespace {

Amount A(const char* s) { return *Amount::parse(QString::fromLatin1(s)); }

// Quantity × cost goes to the cent in one rounding of the exact product,
// half away from zero (never to the ten-thousandth first: 0.5 × 0.0099 is
// 0.00495, not 0.0050 and then 0.01).
TEST(StockValuation, AValueIsTheExactProductRoundedOnceToTheCent)
{
    const struct {
        const char* quantity;
        const char* cost;
        const char* value;
    } cases[] = {
        {"7", "12.3457", "86.42"},   {"1", "1.005", "1.01"},     {"-1", "1.005", "-1.01"}, {"3", "0.125", "0.38"},
        {"0.5", "0.0099", "0"},      {"0.5", "0.0101", "0.01"},  {"-0.5", "0.0101", "-0.01"}, {"0", "37.9625", "0"},
        {"48", "37.9625", "1822.2"}, {"2.5", "-1.01", "-2.53"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StockValuation::value(A(c.quantity), A(c.cost)).toPlain(), A(c.value).toPlain()) << c.quantity << " x " << c.cost;
    EXPECT_THROW(StockValuation::value(Amount::fromRaw(std::numeric_limits<std::int64_t>::max()), A("2")), AmountOverflow);
}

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

} // namespace
