#include "core/documents/LineAmounts.h"

#include "data/Shares.h"
#include "data/Vat.h"

namespace {

// The net of a charge whose price holds the VAT: the charge less its VAT to
// the cent.
Amount netOfVat(Amount x) { return x - Vat::heldIn(x); }

} // namespace

LineAmounts LineAmounts::compute(std::optional<Amount> quantity, std::optional<Amount> rate,
                                 std::optional<Amount> discountRate, std::optional<Amount> typedDiscount,
                                 bool pricesIncludeVat)
{
    LineAmounts l;
    try {
        l.gross = Shares::atPrice(quantity.value_or(Amount()), rate.value_or(Amount()));
        // A discount rate gives gross × rate ÷ 100 rounded once to the cent
        // (1.00 at 0.4951 % is 0.004951, so 0.00). A typed discount counts to
        // the cent the grid shows of it: the line's net, its sums and its
        // posting all read that one figure.
        l.discount = discountRate ? Shares::of(l.gross, *discountRate, Shares::Hundred)
                                  : typedDiscount.value_or(Amount()).roundedToCents();
        const Amount x = l.gross - l.discount;
        l.net = pricesIncludeVat ? netOfVat(x) : x;
    } catch (const AmountOverflow&) {
        l = LineAmounts();
        l.tooLarge = true;
    }
    return l;
}

Amount LineAmounts::chargeNetting(Amount net, bool pricesIncludeVat)
{
    const Amount cents = net.roundedToCents();
    if (!pricesIncludeVat) return cents;
    // The net rises a cent for each cent of charge but where the VAT rises
    // too (about one cent in twenty-one), so from the net with its VAT on
    // top the charge sought lies a cent or two away.
    const Amount cent = Amount::fromCents(1);
    Amount x = cents + Vat::on(cents);
    while (netOfVat(x) < cents) x += cent;
    while (netOfVat(x - cent) >= cents) x -= cent;
    return x;
}
