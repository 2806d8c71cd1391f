#pragma once

#include "core/documents/DocumentPosting.h"
#include "sales/SaleInvoice.h"

// The rows a point-of-sale sale writes. A till sale is settled in full when
// it is saved: its header records the net total as received with no
// balance, the whole net total is debited to the sale's cash, bank or card
// account (its debitAccount, named debitAccountName), the sales account and
// the output VAT are credited, every row carries the remarks, and its
// receivables row (unless cancelled) is paid in full. The tendered amount
// and the change are never stored. No database, no window.
namespace POSInvoicePosting {

DocumentPosting post(const SaleInvoice& sale, const PostingContext& context);

} // namespace POSInvoicePosting
