#include "core/documents/LineAmounts.h"

LineAmounts LineAmounts::compute(std::optional<Amount> quantity, std::optional<Amount> rate,
                                 std::optional<Amount> discountRate, std::optional<Amount> typedDiscount,
                                 bool pricesIncludeVat)
{
    LineAmounts l;
    try {
        l.gross = (quantity.value_or(Amount()) * rate.value_or(Amount())).roundedToCents();
        // A typed discount counts to the cent the grid shows of it, as a
        // discount rate's does: the line's net, its sums and its posting
        // all read that one figure.
        l.discount = (discountRate ? l.gross.percent(*discountRate) : typedDiscount.value_or(Amount())).roundedToCents();
        const Amount x = l.gross - l.discount;
        l.net = pricesIncludeVat ? x - Amount::fromRaw(divideRoundHalfAway((__int128)x.raw() * 5, 105 * 100) * 100) : x;
    } catch (const AmountOverflow&) {
        l = LineAmounts();
        l.tooLarge = true;
    }
    return l;
}
