#pragma once

#include "data/Amount.h"

#include <QList>
#include <QString>

class LoginContext;
class ReportLayout;
struct ReportItem;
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
inline const QString WholeQuantity = QStringLiteral("0;(0)");     // rounded to a whole number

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

// The total rows of the half-sheet layouts: the discounts
// together (T1, in the deduction format), the VAT (T3) and the net total
// (T4) in the amount format, the captions of those rows and of the totals
// row, and the rows closed up as collapseTotalRows does.
void totalRows(ReportLayout& layout, const LoginContext& ctx, const InvoiceSnapshot& invoice, const QString& deductionFormat,
               const QString& amountFormat);

// The total rows of the half-sheet layouts close their gaps:
// the discount row (T1) is hidden when every discount together is 0, the
// VAT row (T3) stands under it and is hidden when the VAT is 0, the net-total
// row (T4) stands under that and is hidden when no VAT row prints and the
// net total equals the lines' gross total; a hidden row takes no height.
void collapseTotalRows(ReportLayout& layout, const InvoiceSnapshot& invoice);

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

} // namespace InvoiceLayoutSteps
