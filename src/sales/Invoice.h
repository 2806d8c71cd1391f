#pragma once

#include "pageengine/ReportLayout.h"

class LoginContext;
struct InvoiceSnapshot;

// The A4 sale invoice with a discount column (layout codes 1 and 11): the
// company heading or the company's own letterhead, the customer and
// reference boxes, the lines with gross amount, discount and net amount and
// their sums, the amount in words and the totals box (additional discount,
// gross total, VAT, net total, received, balance). The line's net amount is
// what it charges at the footing of its gross amount, so that the columns,
// their sums and the box add up as they read.
namespace Invoice {

inline const QString Name = QStringLiteral("Invoice");
inline const QString Caption = QStringLiteral("Sale Invoice");

// The layout as designed, before its initialisation.
ReportLayout layout();

// Initialisation from the saved invoice and the login context: heading
// (logo or centred lines, printed heading or own letterhead), title and
// columns by invoice kind, document values, totals and their captions, the
// "CANCELLED" stamp. The "Prepared By: " line comes with the hand-over.
void initialize(ReportLayout& layout, const LoginContext& ctx, const InvoiceSnapshot& invoice);

// Every step of initialize but filling and placing the totals box's rows T1
// to T4, for the A4 layouts built on this one.
void initializeAllButTotals(ReportLayout& layout, const LoginContext& ctx, const InvoiceSnapshot& invoice);

// layout() initialised.
ReportLayout prepared(const LoginContext& ctx, const InvoiceSnapshot& invoice);

} // namespace Invoice
