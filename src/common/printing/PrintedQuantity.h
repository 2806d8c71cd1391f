#pragma once

#include <QString>

// How a printed layout shows a quantity: as it was sold, bought, moved or
// counted, with every decimal it holds (a quantity holds up to four), never
// rounded to fewer. Every layout that prints a quantity, a line's or a
// report's (a ledger's running balance, a stock balance, a quantity sold),
// takes its format from here, and so do the sums of such quantities.
namespace PrintedQuantity {

// Where a layout prints quantities with two decimals: 2.00, 1.50, and the
// third and fourth decimal where the quantity has them (0.125); thousands
// grouped, a negative one in parentheses.
inline const QString Decimals = QStringLiteral("#,##0.00##;(#,##0.00##)");

// The same with a blank before a negative one's parenthesis, where a
// layout prints its figures so (1,234.50, " (0.125)").
inline const QString Spaced = QStringLiteral("#,##0.00##; (#,##0.00##)");

// The same without thousands separators, where a layout prints its
// quantities so (2.00, 1234.0625, (0.125)).
inline const QString Plain = QStringLiteral("0.00##;(0.00##)");

// Where a layout prints whole numbers (the narrow layouts): a whole quantity
// without decimals (2), any other with the decimals it has (1.5, 0.125); a
// negative one in parentheses.
inline const QString Whole = QStringLiteral("0.####;(0.####)");

} // namespace PrintedQuantity
