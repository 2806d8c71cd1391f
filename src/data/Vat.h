#pragma once

#include "data/Amount.h"

// The VAT of the books: one rate, 5 %, charged on documents dated from
// 2018. Every figure that adds it, takes it out of a price that holds it or
// finds a price from a figure without it comes from here, each rounded once
// to the cent from the exact figure.
namespace Vat {

// The rate, in percent.
inline constexpr std::int64_t Percent = 5;

// The VAT added on top of a figure that holds none: 5 % of it, to the cent.
Amount on(Amount withoutVat);

// The VAT a figure that holds it carries: the share of it that is 5 % of
// the rest (5 / 105), to the cent.
Amount heldIn(Amount withVat);

// A figure that holds VAT, without it (100 / 105), to the cent. For a figure
// in cents this is the figure less heldIn() of it.
Amount outOf(Amount withVat);

} // namespace Vat
