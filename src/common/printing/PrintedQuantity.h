#pragma once

#include <QString>

// How a printed document shows a line's quantity: as it was sold, bought or
// moved, with every decimal it holds (a quantity holds up to four), never
// rounded to fewer. Every layout that prints a line quantity takes its
// format from here.
namespace PrintedQuantity {

// Where a layout prints quantities with two decimals: 2.00, 1.50, and the
// third and fourth decimal where the quantity has them (0.125); thousands
// grouped, a negative one in parentheses.
inline const QString Decimals = QStringLiteral("#,##0.00##;(#,##0.00##)");

// Where a layout prints whole numbers (the narrow layouts): a whole quantity
// without decimals (2), any other with the decimals it has (1.5, 0.125); a
// negative one in parentheses.
inline const QString Whole = QStringLiteral("0.####;(0.####)");

} // namespace PrintedQuantity
