#pragma once

#include "data/Amount.h"

#include <optional>

// The arithmetic of one item line: gross = quantity × rate to the cent; a
// discount rate, when given, makes the discount that percentage of the gross
// to the cent (else a typed discount stays); the net is gross less discount,
// and where selling prices include 5 % VAT, the VAT the price holds is taken
// out of it: net = x − x × 5 / 105 with x = gross − discount, kept to the
// ten-thousandth.
struct LineAmounts {
    Amount gross;
    Amount discount;
    Amount net;

    static LineAmounts compute(std::optional<Amount> quantity, std::optional<Amount> rate,
                               std::optional<Amount> discountRate, std::optional<Amount> typedDiscount,
                               bool pricesIncludeVat);
};
