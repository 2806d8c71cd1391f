#pragma once

#include "cashbank/CashBankKind.h"
#include "cashbank/CashBankVoucher.h"
#include "core/documents/DocumentPosting.h"

// What a cash or bank receipt writes (no widgets, no database): the
// Transactions header, the double-entry lines in the order they are written
// and, in the party mode, one settlement row per invoice allocated. The
// money comes from the voucher's total figures.
namespace CashBankPosting {

DocumentPosting post(const CashBankKind& kind, const CashBankVoucher& voucher, const PostingContext& context);

// The allocated invoices as the voucher lists them: each number followed by
// ", ", the last one too.
QString invoiceList(const QList<AllocationRow>& rows);

} // namespace CashBankPosting
