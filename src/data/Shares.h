#pragma once

#include "data/Amount.h"

// The share of an amount that falls to a part of a whole: amount × part ÷
// whole, exact before it is rounded, and rounded once. Every writer that
// divides an amount in proportion (what a return takes back of its invoice,
// what a cut settlement row gives each of its parts, what an upgrade hands
// each of several alike open items) and every figure that is a percentage of
// an amount (a line's discount from its discount rate, the VAT, a selling
// price from a profit margin, a withholding tax) takes its share from here,
// so that one figure is always split alike and never rounded twice. A whole
// of 0 gives no share.
namespace Shares {

// The whole of a percentage: rate % of an amount is its share rate of 100.
inline constexpr Amount Hundred = Amount::fromUnits(100);

// To the cent, half away from zero.
Amount of(Amount amount, Amount part, Amount whole);

// To the ten-thousandth, half away from zero: a figure that is added up with
// others before the sum is rounded (each rounded to the cent on its own, the
// sum would drift), or one kept to four decimals.
Amount exactly(Amount amount, Amount part, Amount whole);

// To a whole amount, a half going to the even neighbour (25 % of 54 is
// 13.5, so 14; of 50 it is 12.5, so 12).
Amount wholeHalfEven(Amount amount, Amount part, Amount whole);

} // namespace Shares
