#include "core/documents/LineAmounts.h"
#include "data/Shares.h"
#include "data/Vat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

Amount A(const char* s) { return *Amount::parse(QString::fromLatin1(s)); }
std::optional<Amount> maybe(const char* s) { return s ? std::optional(A(s)) : std::nullopt; }

// quantity × rate to the cent worked out by hand, from the digits: both
// counted in ten-thousandths, their product has eight decimals; the cents
// are its digits up to the sixth from the end, one more where the first
// digit dropped is 5 or over, and the sign is the product's.
std::int64_t centsByHand(std::int64_t quantity, std::int64_t rate)
{
    const std::int64_t product = quantity * rate;
    std::string digits = std::to_string(product < 0 ? -product : product);
    if (digits.size() < 7) digits.insert(0, 7 - digits.size(), '0');
    std::int64_t cents = std::stoll(digits.substr(0, digits.size() - 6));
    if (digits[digits.size() - 6] >= '5') ++cents;
    return product < 0 ? -cents : cents;
}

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

// A line's gross is quantity × rate exact, rounded once, half away from
// zero, to the cent: never the product first taken to four decimals and that
// rounded again (1.5 at 6.6633 is 9.99495, so 9.99, not 9.9950 and then
// 10.00). Stock valued at its unit cost is the same product.
TEST(LineAmounts, AGrossIsTheExactProductRoundedOnceToTheCent)
{
    const struct {
        const char* quantity;
        const char* rate;
        const char* gross;
    } cases[] = {
        {"1.5", "6.6633", "9.99"},
        {"3.5", "1.2557", "4.39"},
        {"-1.5", "6.6633", "-9.99"},
        {"-3.5", "1.2557", "-4.39"},
        // An exact half cent goes away from zero; a hair below it does not.
        {"0.5", "0.01", "0.01"},
        {"-0.5", "0.01", "-0.01"},
        {"1.5", "6.67", "10.01"},
        {"0.0001", "50", "0.01"},
        {"0.0001", "49.9999", "0.00"},
        {"0.5", "0.0099", "0.00"},
        {"0.5", "0.0101", "0.01"},
        {"-0.5", "0.0101", "-0.01"},
        // Stock at its cost.
        {"7", "12.3457", "86.42"},
        {"1", "1.005", "1.01"},
        {"-1", "1.005", "-1.01"},
        {"3", "0.125", "0.38"},
        {"0", "37.9625", "0.00"},
        {"48", "37.9625", "1822.20"},
        {"2.5", "-1.01", "-2.53"},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.quantity) + " x " + c.rate;
        EXPECT_EQ(LineAmounts::compute(A(c.quantity), A(c.rate), std::nullopt, std::nullopt, false).gross, A(c.gross)) << what;
        EXPECT_EQ(Shares::atPrice(A(c.quantity), A(c.rate)), A(c.gross)) << what;
    }
    EXPECT_THROW(Shares::atPrice(Amount::fromRaw(std::numeric_limits<std::int64_t>::max()), A("2")), AmountOverflow);

    // Fractional quantities (eighths, and thirds to four decimals), some
    // negative, at four-decimal rates, each against its cents worked out by
    // hand. The table holds products whose four decimals would round up
    // across the half cent (….xx495 to ….xx50), where rounding twice is a
    // cent off.
    std::vector<std::int64_t> quantities;
    for (std::int64_t k = 1; k <= 80; ++k) quantities.push_back(k % 3 == 0 ? -1250 * k : 1250 * k);
    for (std::int64_t k = 1; k <= 30; ++k) quantities.push_back(3333 * k);
    int acrossTheHalf = 0;
    std::vector<std::string> wrong;
    for (const std::int64_t q : quantities) {
        for (std::int64_t j = 0; j < 1000; ++j) {
            const std::int64_t r = 1 + 7919 * j;
            // What the product holds below the cent, in hundred-millionths.
            const std::int64_t belowTheCent = (q < 0 ? -q : q) * r % 1'000'000;
            if (belowTheCent >= 495'000 && belowTheCent < 500'000) ++acrossTheHalf;
            const Amount gross = LineAmounts::compute(Amount::fromRaw(q), Amount::fromRaw(r), std::nullopt, std::nullopt, false).gross;
            const Amount byHand = Amount::fromCents(centsByHand(q, r));
            if (gross != byHand)
                wrong.push_back(Amount::fromRaw(q).toPlain().toStdString() + " x " + Amount::fromRaw(r).toPlain().toStdString()
                                + " gave " + gross.toString2().toStdString() + ", by hand " + byHand.toString2().toStdString());
        }
    }
    EXPECT_GT(acrossTheHalf, 100);
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " lines a cent off, the first " << wrong.front();
}
