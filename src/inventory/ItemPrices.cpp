#include "inventory/ItemPrices.h"

#include "data/Vat.h"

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

Amount withoutIncludedVat(Amount price) { return Vat::outOf(price); }

} // namespace ItemPrices
