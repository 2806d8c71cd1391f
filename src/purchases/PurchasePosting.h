#pragma once

#include "core/documents/DocumentPosting.h"
#include "purchases/PurchaseDocument.h"

// The rows a purchase bill or a purchase return writes: its Transactions
// header, a StockFlow line per item line (blank slots dropped, numbered from
// 1), its double-entry lines and, unless it is cancelled, its AgingCr row:
// the bill's payable, or the return's settlement of the returned bill. No
// database, no window.
namespace PurchasePosting {

// The form in which a debit note keeps the returned bill's date (D2Date).
inline const QString ReturnedBillDateFormat = QStringLiteral("dd/MM/yyyy");

// context.invLedger is the stock-movement setting of purchases (InvPB).
DocumentPosting post(const PurchaseDocument& document, const PostingContext& context);

} // namespace PurchasePosting
