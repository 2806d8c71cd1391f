#pragma once

#include "data/Amount.h"

// The share of an amount that falls to a part of a whole: amount × part ÷
// whole, exact before it is rounded, and rounded once (a quantity at a
// price is the same product over a whole of 1). Every writer that divides
// an amount in proportion (what a return takes back of its invoice, what a
// cut settlement row gives each of its parts, what an upgrade hands each of
// several alike open items), every figure that is a percentage of an amount
// (a line's discount from its discount rate, the VAT, a selling price from
// a profit margin, a withholding tax) and every quantity at a price takes
// its figure from here, so that one figure is always split alike and never
// rounded twice. A whole of 0 gives no share.
namespace Shares {

// The whole of a percentage: rate % of an amount is its share rate of 100.
inline constexpr Amount Hundred = Amount::fromUnits(100);

// To the cent, half away from zero.
Amount of(Amount amount, Amount part, Amount whole);

// A quantity at a price, to the cent: the exact quantity × price rounded
// once, half away from zero (1.5 at 6.6633 is 9.99495, so 9.99; taken to
// four decimals first it would be 9.9950 and then 10.00). A line's gross,
// stock valued at its unit cost, a production's labour and overhead for the
// quantity made: every quantity at a price that becomes money is this one
// product. (A quantity scaled by a factor stays a quantity, to four
// decimals: Amount's own product.)
Amount atPrice(Amount quantity, Amount price);

// To the ten-thousandth, half away from zero: a figure that is added up with
// others before the sum is rounded (each rounded to the cent on its own, the
// sum would drift), or one kept to four decimals.
Amount exactly(Amount amount, Amount part, Amount whole);

// To a whole amount, a half going to the even neighbour (25 % of 54 is
// 13.5, so 14; of 50 it is 12.5, so 12).
Amount wholeHalfEven(Amount amount, Amount part, Amount whole);

} // namespace Shares
