#pragma once

#include "pageengine/ReportLayout.h"

#include <QColor>

#include <array>

// What the two 80 mm receipt rolls (the sale invoice's receipt and the
// till's receipt) build alike: the roll page, the serial and date row, the
// party row, the five column headings between a grey shade and a grey rule,
// and the line band. The columns start at the same lefts on both rolls;
// each roll keeps its own tops and widths.
namespace ReceiptRollParts {

inline const QColor Grey(0x80, 0x80, 0x80);

// The widths of the five columns: S.No, Particulars, Qty, Rate, Amount.
using Widths = std::array<int, 5>;

// A layout of the sale invoice on the 80 mm roll, `width` twips wide, in
// Arial 8.25.
ReportLayout rollLayout(const QString& name, int width);

// "Serial" with the number and "Date" with the date, at `top`.
void serialAndDate(ReportBand& band, int top, int serialCaptionWidth, int dateWidth);

// "To: M/s" and the customer's name, at `top`.
void partyRow(ReportBand& band, int top);

// The grey shade at `shadeTop`, the column headings under it and the grey
// rule at `ruleTop`; shade and rule are `ruleWidth` wide.
void columnHeadings(ReportBand& band, int shadeTop, int ruleTop, int ruleWidth, const Widths& widths);

// The line band `height` high: serial, name (`nameField`), quantity as
// sold (PrintedQuantity::Whole), rate as stored (PrintedRate::Plain) and
// amount (`amountField`).
void lineBand(ReportLayout& layout, int height, const QString& nameField, const QString& amountField, const Widths& widths);

} // namespace ReceiptRollParts
