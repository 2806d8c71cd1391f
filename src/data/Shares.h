#pragma once

#include "data/Amount.h"

// The share of an amount that falls to a part of a whole: amount × part ÷
// whole, exact before it is rounded half away from zero. Every writer that
// divides an amount in proportion (what a return takes back of its invoice,
// what a cut settlement row gives each of its parts, what an upgrade hands
// each of several alike open items) takes its shares from here, so that one
// figure is always split alike. A whole of 0 gives no share.
namespace Shares {

// To the cent.
Amount of(Amount amount, Amount part, Amount whole);

// To the ten-thousandth: a figure that is added up with others before the
// sum is rounded (each rounded to the cent on its own, the sum would drift).
Amount exactly(Amount amount, Amount part, Amount whole);

} // namespace Shares
