#pragma once

#include "core/documents/DocumentPosting.h"
#include "sales/SaleInvoice.h"

// The rows a sale invoice writes: its Transactions header, a StockFlow line
// per item line (blank slots dropped, numbered from 1), its double-entry
// lines (cash or account received, customer, income, VAT) and, unless it is
// cancelled, its receivable row. No database, no window.
namespace SaleInvoicePosting {

// The account debited with what is received when none is named.
inline constexpr qint64 DefaultDebitAccount = 10001001;

DocumentPosting post(const SaleInvoice& invoice, const PostingContext& context);

// The narration of the lines: "(name - quantityunit @symbolrate =symbolvalue) "
// for each item line in order.
QString lineNarration(const QList<ItemLine>& lines, const QString& currencySymbol);

} // namespace SaleInvoicePosting
