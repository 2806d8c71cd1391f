#include "data/Shares.h"

namespace Shares {

namespace {

// The exact product amount × part, and the divisor whole × unit, the unit
// in ten-thousandths (100 for a cent, 10000 for a whole amount): their
// quotient counts the share in that unit. 128 bits hold both; a quotient
// beyond an Amount throws AmountOverflow.
__int128 product(Amount amount, Amount part) { return __int128(amount.raw()) * part.raw(); }
__int128 divisor(Amount whole, std::int64_t unitRaw) { return __int128(whole.raw()) * unitRaw; }

} // namespace

Amount exactly(Amount amount, Amount part, Amount whole)
{
    if (whole.isZero()) return Amount();
    return Amount::fromRaw(divideRoundHalfAway(product(amount, part), whole.raw()));
}

Amount of(Amount amount, Amount part, Amount whole)
{
    if (whole.isZero()) return Amount();
    // Rounded once, to the cent, from the exact quotient.
    return Amount::fromCents(divideRoundHalfAway(product(amount, part), divisor(whole, Amount::Scale / 100)));
}

Amount atPrice(Amount quantity, Amount price)
{
    // The product counts hundred-millionths; a cent is a million of them.
    return Amount::fromCents(divideRoundHalfAway(product(quantity, price), Amount::Scale * (Amount::Scale / 100)));
}

Amount wholeHalfEven(Amount amount, Amount part, Amount whole)
{
    if (whole.isZero()) return Amount();
    return Amount::fromUnits(divideRoundHalfEven(product(amount, part), divisor(whole, Amount::Scale)));
}

} // namespace Shares
