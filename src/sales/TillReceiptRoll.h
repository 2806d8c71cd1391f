// The till receipt layout "Invoice7": the 80 mm roll of the receipt printer.
#pragma once

#include "pageengine/ReportLayout.h"

class LoginContext;
struct InvoiceSnapshot;

// The till's receipt on the 80 mm roll of the receipt printer: the company
// and "TAX INVOICE" at the top, each line with its item code above its
// name and its gross amount, and the totals at the end: the sum of those
// amounts, the discount (only when there is one), the VAT (only when there
// is some) and the net total as every layout of the invoice prints them,
// what the customer handed over and the change (for a card, the card
// payment and no change), the by-line and the thanks line.
namespace TillReceiptRoll {

inline const QString Name = QStringLiteral("Invoice7");

// The layout as designed, before its initialisation.
ReportLayout layout();

void initialize(ReportLayout& layout, const LoginContext& ctx, const InvoiceSnapshot& invoice);

// layout() initialised.
ReportLayout prepared(const LoginContext& ctx, const InvoiceSnapshot& invoice);

} // namespace TillReceiptRoll
