#pragma once

#include "common/printing/FigureRows.h"
#include "core/rows/ReportData.h"
#include "core/rows/RowValues.h"

#include <QList>
#include <QString>

class LoginContext;
class ReportLayout;
struct StoredDocument;

// The bands every trade document print layout (a purchase bill, a debit
// note, a sale return) shares: the detail band of its item lines and the
// report footer with the line sums, the amount in words, the six total rows
// in their box, the signatures and the by-line `PrintByLbl`. What they
// print is read from the saved document, never from a window.
namespace TradeLayoutBands {

// Amounts of the lines and their sums.
inline const QString LineAmount = QStringLiteral("#,##0.00;(#,##0.00)");

// The detail band `Section1`: serial, item name, the quantity (from
// quantityField, "stockin" or "stockout") as it was moved, unit, the rate as
// stored, gross amount, discount and what the line charges (`charged`, so
// that gross less discount is the amount the line prints).
void detail(ReportLayout& layout, int height, const QString& quantityField);
// The report footer `Section7`.
void footer(ReportLayout& layout, int height);

// Whether the prices of a saved document, and so its lines' gross amounts,
// hold the VAT: a line's net is not what it charges (its gross less its
// discount) but that less the VAT it holds.
bool pricesHoldVat(const StoredDocument& saved);

// The figure rows of a saved document (FigureRows): its lines' gross
// amounts and discounts, its stored VAT and net total.
FigureRows figureRows(const StoredDocument& saved);

// Fills the footer from the saved document: the totals box as its figure
// rows print it (FigureRows::fillTotalsBox: the additional discount at the
// footing of the totals row, so that the lines' amounts less the discount
// are the gross total, or where the VAT is included the net total with the
// VAT under it), the amount received or paid and the balance as stored,
// `WrdsLbl` with the currency name and the stored words, and the captions,
// each followed by two blanks and the currency symbol ("Totals", "Additional
// Discount", "Gross Total", "VAT 5%" or "VAT 5% incl.", "Net Total", the
// fifth caption, "Balance").
void fillFooter(ReportLayout& layout, const LoginContext& ctx, const StoredDocument& saved, const QString& fifthCaption);

// Saved lines as a detail band reads them (empty amounts stay empty).
ReportData lineRows(const QList<RowValues>& lines);
// The lines of a saved trade document as its detail band reads them, each
// with what it charges (`charged`, FigureRows::charged).
ReportData lineRows(const StoredDocument& saved);

} // namespace TradeLayoutBands
