#pragma once

#include "data/Amount.h"

#include <QList>
#include <QString>

class LoginContext;
class ReportLayout;
struct ReportItem;
struct InvoiceFigures;
struct InvoiceSnapshot;

// Initialisation steps shared by the sale invoice layouts.
namespace InvoiceLayoutSteps {

// The amount formats of the layouts.
inline const QString Grouped = QStringLiteral("#,##0.00; (#,##0.00)");         // a negative after a blank, in parentheses
inline const QString GroupedDeduction = QStringLiteral("(#,##0.00); #,##0.00"); // a discount printed as a deduction
inline const QString Plain = QStringLiteral("0.00; (0.00)");
inline const QString PlainDeduction = QStringLiteral("(0.00); 0.00");
inline const QString LineAmount = QStringLiteral("#,##0.00;(#,##0.00)");
inline const QString LinePlain = QStringLiteral("0.00;(0.00)");   // no thousands separators

// An amount in a format.
QString amountText(Amount value, const QString& pattern);

// Service invoice: the title reads "SERVICE INVOICE" and the quantity, unit
// and rate headings and fields are hidden; other kinds keep "TAX INVOICE"
// and every column.
void serviceColumns(ReportLayout& layout, const InvoiceSnapshot& invoice);

// The document values of the heading: number, date ("dd-mm-yyyy") and
// customer name in `DocNo`, `TranDate` and `PartyName`.
void documentValues(ReportLayout& layout, const InvoiceSnapshot& invoice);

// Each amount heading: its words, two blanks and the currency symbol.
struct Caption {
    const char* item;
    const char* words;
};
void amountCaptions(ReportLayout& layout, const LoginContext& ctx, const QList<Caption>& captions);

// The company lines `CoName`, `CoAdd` and `CoTel` filled under every layout
// code (layouts whose heading is not switched by the code).
void companyLines(ReportLayout& layout, const LoginContext& ctx);

// The heading of the half-sheet layouts: no logo, the three company lines
// and the heading line hidden on the letterhead (letterheadCode), the
// company lines and the TRN line `lblTRN` printed under printedCode.
void halfSheetHeading(ReportLayout& layout, const LoginContext& ctx, int letterheadCode, int printedCode);

// A total row: its caption TLbl<n> and its amount T<n>.
struct TotalRow {
    ReportItem& caption;
    ReportItem& amount;
};
TotalRow totalRow(ReportLayout& layout, int n);
// Hides a total row: its caption and its amount take no height.
void hideRow(const TotalRow& row);
// Puts a row right under the row above it (plus gap twips).
void stackUnder(const TotalRow& row, const TotalRow& above, int gap = 0);

// The VAT row's words where the VAT is inside the net total.
inline constexpr const char* VatIncludedCaption = "Sales VAT 5% incl.";
// The VAT row's words for the figures.
const char* vatCaption(const InvoiceFigures& figures);

// Fills and stacks the total rows T1 (discount), T3 (VAT) and T4 (net
// total) of the half sheets and the receipt rolls from the design top of
// the discount row: the discount, then the VAT and the net total, or where
// the VAT is included the net total and the VAT under it. A row with
// nothing to show takes no height: the discount row without a discount, the
// VAT row without VAT, and the net-total row, where netMayHide, when no VAT
// row prints and the totals row already shows the net total. Returns the
// lowest row, printed or not, for the rows that follow.
struct RowFormats {
    QString deduction; // the discount
    QString amount;    // the VAT and the net total
};
TotalRow stackTotalRows(ReportLayout& layout, const InvoiceFigures& figures, const RowFormats& formats, bool netMayHide);

// The total rows of the half sheets and the 80 mm receipt as
// stackTotalRows fills them (the net total hidden where it may be), with
// the captions of those rows and of the totals row (TLbl). Returns the
// lowest row.
TotalRow captionedTotalRows(ReportLayout& layout, const LoginContext& ctx, const InvoiceFigures& figures, const RowFormats& formats);

} // namespace InvoiceLayoutSteps
