#pragma once

#include "data/Amount.h"

#include <QString>
#include <QVariant>

#include <optional>

// Prices, quantities and costs of the item boxes: how a stored amount is
// shown in a box and how the box's text is read back.
namespace ItemPrices {

// A stored amount (ten-thousandths) as a box shows it: two decimals, more
// only when the amount has them ("12.50", "0.3333").
QString shown(const QVariant& stored);
QString shown(Amount amount);

// The text of a box read as a number ("12.5", "1,250.00"); nothing when it
// is empty or not a number.
std::optional<Amount> read(const QString& text);

// A selling price with the VAT included, the VAT taken out, to the cent
// (105 gives 100.00).
Amount withoutIncludedVat(Amount price);

} // namespace ItemPrices
