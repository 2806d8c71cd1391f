// The sale invoice layout "Invoice6": the 80 mm receipt roll.
#pragma once

#include "pageengine/ReportLayout.h"

class LoginContext;
struct InvoiceSnapshot;

// The 80 mm receipt sale invoice (layout codes 6, 16, 7 and 17): one strip
// as long as its lines, with the company and the heading at the top, a line
// per item and the totals at the end. Its totals row is its own sum of the
// printed amounts.
namespace InvoiceReceiptRoll {

inline const QString Name = QStringLiteral("Invoice6");

// The layout as designed, before its initialisation.
ReportLayout layout();

void initialize(ReportLayout& layout, const LoginContext& ctx, const InvoiceSnapshot& invoice);

// layout() initialised.
ReportLayout prepared(const LoginContext& ctx, const InvoiceSnapshot& invoice);

} // namespace InvoiceReceiptRoll
