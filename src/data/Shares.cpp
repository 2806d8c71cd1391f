#include "data/Shares.h"

namespace Shares {

Amount exactly(Amount amount, Amount part, Amount whole)
{
    if (whole.isZero()) return Amount();
    return Amount::fromRaw(divideRoundHalfAway(__int128(amount.raw()) * part.raw(), whole.raw()));
}

Amount of(Amount amount, Amount part, Amount whole)
{
    if (whole.isZero()) return Amount();
    // Rounded once, to the cent, from the exact quotient.
    constexpr std::int64_t cent = Amount::Scale / 100;
    return Amount::fromRaw(divideRoundHalfAway(__int128(amount.raw()) * part.raw(), __int128(whole.raw()) * cent) * cent);
}

} // namespace Shares
