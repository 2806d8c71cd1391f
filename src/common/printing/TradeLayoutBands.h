#pragma once

#include "core/rows/RowValues.h"
#include "data/Amount.h"
#include "core/rows/ReportData.h"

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

// Amounts of the lines and their sums; of the total rows (a blank before a
// negative's parenthesis).
inline const QString LineAmount = QStringLiteral("#,##0.00;(#,##0.00)");
inline const QString TotalAmount = QStringLiteral("#,##0.00; (#,##0.00)");

// The detail band `Section1`: serial, item name, the quantity (from
// quantityField, "stockin" or "stockout"), unit, rate, gross amount,
// discount and net amount of a line.
void detail(ReportLayout& layout, int height, const QString& quantityField);
// The report footer `Section7`.
void footer(ReportLayout& layout, int height);

// The total rows of a saved document as it stored them.
struct Totals {
    Amount discount;
    Amount grossTotal; // the net total less the VAT
    Amount vat;
    Amount netTotal;
    Amount received;
    Amount balance;
    QString words;     // the currency name, a blank and the stored words
};
Totals storedTotals(const RowValues& header, const QString& currencyName);
// The total rows of a saved return note: as it stored them, its additional
// discount as its rows show it (ReturnLimits::shownDiscount), so that the
// lines' net amounts less the discount are its gross total.
Totals noteTotals(const StoredDocument& saved, const QString& currencyName);

// Fills the footer: T1 to T6 with the totals, `WrdsLbl` with the words, and
// the captions, each followed by two blanks and the currency symbol
// ("Totals", "Additional Discount", "Gross Total", "VAT 5%", "Net Total",
// the fifth caption, "Balance").
void fillFooter(ReportLayout& layout, const LoginContext& ctx, const Totals& totals, const QString& fifthCaption);

// The saved lines as the detail band reads them (empty amounts stay empty).
ReportData lineRows(const QList<RowValues>& lines);

} // namespace TradeLayoutBands
