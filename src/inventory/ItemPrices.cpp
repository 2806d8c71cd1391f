#include "inventory/ItemPrices.h"

namespace ItemPrices {

QString shown(const QVariant& stored) { return shown(Amount::fromVariant(stored)); }

QString shown(Amount amount)
{
    if (amount.rounded(2) == amount) return amount.toString2();
    return amount.toPlain();
}

std::optional<Amount> read(const QString& text)
{
    if (text.trimmed().isEmpty()) return std::nullopt;
    return Amount::parse(text);
}

Amount withoutIncludedVat(Amount price)
{
    const Amount vat = Amount::fromRaw(divideRoundHalfAway(__int128(price.raw()) * 5, 105));
    return (price - vat).roundedToCents();
}

} // namespace ItemPrices
