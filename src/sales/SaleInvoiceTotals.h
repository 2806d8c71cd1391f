#pragma once

#include "core/documents/DocumentTotals.h"

// How a sale invoice totals its lines: the invoice window totals by this
// rule, and so does a conversion into an invoice, so that the invoice it
// writes stores the figures its window shows once opened there (and saves
// again unchanged).
namespace SaleInvoiceTotals {

// The lines' net values summed, no rounding, the VAT from 2018 under the
// basis given, what is left to pay as the balance, and the walk-in customer
// (12001001) paying the whole invoice at once: received the net total,
// nothing left to pay.
DocumentTotals::Rule rule(DocumentTotals::VatBasis basis = DocumentTotals::VatBasis::Added);

} // namespace SaleInvoiceTotals
