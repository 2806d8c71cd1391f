#include "core/documents/LineAmounts.h"
#include "data/Shares.h"
#include "data/Vat.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

Amount A(const char* s) { return *Amount::parse(QString::fromLatin1(s)); }
std::optional<Amount> maybe(const char* s) { return s ? std::optional(A(s)) : std::nullopt; }

} // namespace

// A line's discount from its discount rate is gross × rate ÷ 100 rounded
// once, half away from zero, to the cent: never the percentage first taken
// to four decimals and that rounded again (1.00 at 0.4951 % is 0.004951, so
// 0.00, not 0.0050 and then 0.01). Under either setting of prices that
// include VAT the net is then what is left, less the VAT it holds. A typed
// discount counts to the cent the grid shows. Every other percentage of an
// amount is the same share, rounded once to its own figure's decimals.
TEST(LineAmounts, ADiscountFromARateAndEveryOtherPercentageAreRoundedOnce)
{
    const struct {
        const char* quantity;
        const char* rate;
        const char* discountRate; // none: the typed discount stands
        const char* typedDiscount;
        bool pricesIncludeVat;
        const char* gross;
        const char* discount;
        const char* net;
    } cases[] = {
        {"1", "1.00", "0.4951", nullptr, false, "1.00", "0.00", "1.00"},
        {"1", "1.00", "0.4951", nullptr, true, "1.00", "0.00", "0.95"},
        // 10.00 × 0.0495 % is 0.00495.
        {"1", "10.00", "0.0495", nullptr, false, "10.00", "0.00", "10.00"},
        {"1", "10.00", "0.0495", nullptr, true, "10.00", "0.00", "9.52"},
        // 3.33 × 0.15 % is 0.004995.
        {"3", "1.11", "0.15", nullptr, false, "3.33", "0.00", "3.33"},
        // A half cent goes up, and a negative one down, away from zero.
        {"1", "1.00", "0.5", nullptr, false, "1.00", "0.01", "0.99"},
        {"1", "1.00", "0.5", nullptr, true, "1.00", "0.01", "0.94"},
        {"-1", "1.00", "0.5", nullptr, false, "-1.00", "-0.01", "-0.99"},
        {"-1", "1.00", "0.4951", nullptr, false, "-1.00", "0.00", "-1.00"},
        {"-1", "1.00", "0.4951", nullptr, true, "-1.00", "0.00", "-0.95"},
        // Whole percentages as the grid's own examples give them.
        {"3", "12.50", "10", nullptr, false, "37.50", "3.75", "33.75"},
        {"1", "200", "10", nullptr, true, "200.00", "20.00", "171.43"},
        {"2", "49.99", "100", nullptr, false, "99.98", "99.98", "0.00"},
        // A discount rate of 0, and a typed discount to the cent it shows.
        {"1", "1.00", "0", "0.50", false, "1.00", "0.00", "1.00"},
        {"1", "10.00", nullptr, "1.255", false, "10.00", "1.26", "8.74"},
        {"1", "10.00", nullptr, "1.255", true, "10.00", "1.26", "8.32"},
    };
    for (const auto& c : cases) {
        const LineAmounts l = LineAmounts::compute(A(c.quantity), A(c.rate), maybe(c.discountRate), maybe(c.typedDiscount),
                                                   c.pricesIncludeVat);
        const std::string what = std::string(c.quantity) + " x " + c.rate + " at " + (c.discountRate ? c.discountRate : "-")
                               + " % " + (c.pricesIncludeVat ? "(price holds VAT)" : "");
        EXPECT_FALSE(l.tooLarge) << what;
        EXPECT_EQ(l.gross, A(c.gross)) << what;
        EXPECT_EQ(l.discount, A(c.discount)) << what;
        EXPECT_EQ(l.net, A(c.net)) << what;
    }

    // A rate whose discount the program cannot hold makes the line too large,
    // not a wrapped figure.
    const LineAmounts huge = LineAmounts::compute(A("99999999"), A("1000"), A("-99999999"), std::nullopt, false);
    EXPECT_TRUE(huge.tooLarge);
    EXPECT_EQ(huge.discount, Amount());

    // The other percentages of an amount come from the same share, each
    // rounded once from the exact product to its own figure's decimals: the
    // VAT to the cent, a selling price from a profit margin to the
    // ten-thousandth, a withholding tax to a whole amount with a half to the
    // even neighbour.
    const struct {
        const char* what;
        Amount figure;
        const char* expected;
    } others[] = {
        {"VAT on 0.10 (0.005)", Vat::on(A("0.10")), "0.01"},
        {"VAT on -0.10", Vat::on(A("-0.10")), "-0.01"},
        {"VAT on 0.09 (0.0045)", Vat::on(A("0.09")), "0.00"},
        {"VAT held in 0.11 (0.005238)", Vat::heldIn(A("0.11")), "0.01"},
        {"VAT held in 0.10 (0.004762)", Vat::heldIn(A("0.10")), "0.00"},
        {"1.05 without its VAT", Vat::outOf(A("1.05")), "1.00"},
        {"0.4951 % of 1.00 to the cent", Shares::of(A("1.00"), A("0.4951"), Shares::Hundred), "0.00"},
        {"0.4951 % of 1.00 exactly", Shares::exactly(A("1.00"), A("0.4951"), Shares::Hundred), "0.005"},
        {"a 12.5 % margin on 0.0333", A("0.0333") + Shares::exactly(A("0.0333"), A("12.5"), Shares::Hundred), "0.0375"},
        {"25 % of 54 to a whole amount", Shares::wholeHalfEven(A("54"), A("25"), Shares::Hundred), "14"},
        {"25 % of 50 to a whole amount", Shares::wholeHalfEven(A("50"), A("25"), Shares::Hundred), "12"},
        // 3.49995: taken to four decimals first it would be 3.5000, so 4.
        {"50 % of 6.9999 to a whole amount", Shares::wholeHalfEven(A("6.9999"), A("50"), Shares::Hundred), "3"},
    };
    for (const auto& c : others) EXPECT_EQ(c.figure, A(c.expected)) << c.what;
}
