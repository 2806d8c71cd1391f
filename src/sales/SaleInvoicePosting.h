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

// The parts of post() that a conversion into an invoice writes too, from
// the invoice's figures: its double-entry lines (what is received debited
// to its debit account, 10001001 when it names none; the customer debited
// with the net total while a balance is left and credited with what is
// received; income credited with the gross total, the VAT account with the
// VAT) and its receivable row (the net total, what is received paid on it).
QList<LedgerLine> ledger(const SaleInvoice& invoice, const QString& currencySymbol);
RowValues openItem(const SaleInvoice& invoice, int fyid);

// The narration of the lines: "(name - quantityunit @symbolrate =symbolvalue) "
// for each item line in order.
QString lineNarration(const QList<ItemLine>& lines, const QString& currencySymbol);

} // namespace SaleInvoicePosting
