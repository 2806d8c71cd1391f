// The sale invoice layout "Invoice0": A4 portrait, without the discount columns.
#pragma once

#include "pageengine/ReportLayout.h"

class LoginContext;
struct InvoiceSnapshot;

// The A4 sale invoice without the discount and net-amount columns (layout
// codes 2 and 12): the twin of Invoice with the customer's TRN in the
// customer box, the company TRN line on every print, one column sum, and a
// totals box whose discount row holds every discount of the invoice and
// closes up, with the gross-total row, when there is none.
namespace InvoiceA4NoDiscounts {

inline const QString Name = QStringLiteral("Invoice0");

// The layout as designed, before its initialisation.
ReportLayout layout();

// Invoice's initialisation with this layout's differences.
void initialize(ReportLayout& layout, const LoginContext& ctx, const InvoiceSnapshot& invoice);

// layout() initialised.
ReportLayout prepared(const LoginContext& ctx, const InvoiceSnapshot& invoice);

} // namespace InvoiceA4NoDiscounts
