#include "data/Vat.h"

namespace Vat {

namespace {

constexpr std::int64_t Cent = Amount::Scale / 100;

// figure × numerator ÷ denominator, rounded once to the cent.
Amount toCent(Amount figure, std::int64_t numerator, std::int64_t denominator)
{
    return Amount::fromRaw(divideRoundHalfAway(__int128(figure.raw()) * numerator, __int128(denominator) * Cent) * Cent);
}

} // namespace

Amount on(Amount withoutVat) { return toCent(withoutVat, Percent, 100); }

Amount heldIn(Amount withVat) { return toCent(withVat, Percent, 100 + Percent); }

Amount outOf(Amount withVat) { return toCent(withVat, 100, 100 + Percent); }

} // namespace Vat
