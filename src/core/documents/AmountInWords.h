#pragma once

#include "data/Amount.h"

#include <QString>

// An amount in English words, as every document shows and stores its total:
// the whole part in words, then "and ", the cents as two digits and "/100",
// e.g. 1234.56 gives "one thousand, two hundred thirty-four and 56/100".
// The words say the amount's size: a negative amount reads as its magnitude,
// so -5.25 gives "five and 25/100" (a document shows the sign beside the
// figure, never in the words). The whole part is the largest whole number
// not above the size and the cents are the rest, taken to the nearest (a
// half going up), so 20.9975 reads "twenty and 100/100". Callers add
// " only." and, for display, the currency name. Never fails: an amount out
// of range (16 or more whole-number places, a non-finite number) gives
// "#Error#".
QString AmountInWords(Amount amount);
QString AmountInWords(double amount);
