#pragma once

#include "data/Amount.h"

#include <optional>

// The arithmetic of one item line: gross = quantity × rate, exact and
// rounded once to the cent, half away from zero (Shares::atPrice: 1.5 at
// 6.6633 is 9.99495, so 9.99, never 9.9950 and then 10.00); a
// discount rate, when given, makes the discount that percentage of the gross,
// gross × rate ÷ 100 rounded once to the cent, half away from zero (else the
// typed discount, to the cent: 1.255 counts 1.26, as the grid shows it); the
// net is gross less discount, and where selling prices include 5 % VAT, the
// VAT the price holds is taken out of it: net = x − x × 5 / 105 with
// x = gross − discount, to the cent, so that the line's net and its VAT add up
// to what it charges and the document's net sales read the same from its
// lines and from its postings.
// A line whose amounts the program cannot hold (quantity × rate beyond the
// money type) is tooLarge, its amounts 0: the window shows it and the
// checks refuse it.
struct LineAmounts {
    Amount gross;
    Amount discount;
    Amount net;
    bool tooLarge = false;

    static LineAmounts compute(std::optional<Amount> quantity, std::optional<Amount> rate,
                               std::optional<Amount> discountRate, std::optional<Amount> typedDiscount,
                               bool pricesIncludeVat);

    // What a line charges (gross less discount) to net the amount given:
    // that amount itself, or where prices include VAT the least charge in
    // cents whose net is that amount (every net in cents has one). The
    // discount a line of some gross needs to net an amount is that gross
    // less this charge.
    static Amount chargeNetting(Amount net, bool pricesIncludeVat);
};
