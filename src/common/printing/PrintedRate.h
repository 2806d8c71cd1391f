#pragma once

#include <QString>

// How a printed layout shows a rate, a cost or a price: the figure stored,
// with every decimal it holds (a rate holds up to four), two at least, never
// rounded to fewer, so that a line's quantity times its rate is the amount
// it prints beside them (999,999.50 at 1.2345 is 1,234,499.38). Every layout
// that prints a rate, a unit cost or a price takes its format from here.
// Amounts (what a line or a document comes to) keep two decimals.
namespace PrintedRate {

// Thousands grouped, a negative one in parentheses: 1.50, 1.2345,
// 12,345.6789.
inline const QString Decimals = QStringLiteral("#,##0.00##;(#,##0.00##)");

// The same without thousands separators, where a layout prints its
// figures so (the narrow layouts): 1.50, 12345.6789.
inline const QString Plain = QStringLiteral("0.00##;(0.00##)");

} // namespace PrintedRate
