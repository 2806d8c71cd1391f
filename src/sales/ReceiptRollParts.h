#pragma once

#include "data/Amount.h"
#include "pageengine/ReportLayout.h"
#include "sales/InvoiceLayoutSteps.h"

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

// The line band `height` high: serial, name (`nameField`), quantity as a
// whole number, rate and amount (`amountField`).
void lineBand(ReportLayout& layout, int height, const QString& nameField, const QString& amountField, const Widths& widths);

// The figures of a roll's total rows, made to add up row by row: the totals
// row is the sum of the printed amount column; the discount row takes it
// down to what the VAT is added to, so that totals less discount plus VAT
// is the net total. Where the printed amounts hold the VAT (prices that
// include it, the lines at those prices), the VAT cannot be added again:
// the discount row takes the totals row down to the net total and the VAT
// row says how much of it is VAT.
struct Totals {
    Amount total;             // the totals row
    Amount discount;          // the discount row, a deduction
    Amount vat;
    Amount net;
    bool vatIncluded = false; // the VAT is inside the net total, not added to it
};
Totals totals(Amount linesTotal, Amount vat, Amount net, bool amountsHoldVat);

// The VAT row's words where the VAT is inside the net total.
inline constexpr const char* VatIncludedCaption = "Sales VAT 5% incl.";

// Fills and stacks the total rows T1 (discount), T3 (VAT) and T4 (net
// total) from the design top of the discount row: the discount, then the
// VAT and the net total, or where the VAT is included the net total and
// the VAT under it. A row with nothing to show takes no height: the
// discount row without a discount, the VAT row without VAT, and the
// net-total row, where netMayHide, when no VAT row prints and the totals
// row already shows the net total. Returns the lowest row, printed or not,
// for the rows that follow.
struct RowFormats {
    QString deduction; // the discount
    QString amount;    // the VAT and the net total
};
InvoiceLayoutSteps::TotalRow placeTotals(ReportLayout& layout, const Totals& totals, const RowFormats& formats, bool netMayHide);

} // namespace ReceiptRollParts
