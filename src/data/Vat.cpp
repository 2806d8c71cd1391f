#include "data/Vat.h"

#include "data/Shares.h"

namespace Vat {

namespace {

// figure × numerator ÷ denominator, rounded once to the cent.
Amount toCent(Amount figure, std::int64_t numerator, std::int64_t denominator)
{
    return Shares::of(figure, Amount::fromUnits(numerator), Amount::fromUnits(denominator));
}

} // namespace

Amount on(Amount withoutVat) { return toCent(withoutVat, Percent, 100); }

Amount heldIn(Amount withVat) { return toCent(withVat, Percent, 100 + Percent); }

Amount outOf(Amount withVat) { return toCent(withVat, 100, 100 + Percent); }

} // namespace Vat
