#pragma once

#include "core/documents/DocumentPosting.h"
#include "sales/SaleInvoice.h"

#include <QDate>

// A credit note as its window holds it: the sale document's fields (D1 the
// returned invoice's number), the returned invoice's date from the picker
// and the nature of the note.
struct SaleReturn : SaleInvoice {
    enum Nature : int { GoodsReturned = 0, RateAdjustment = 1 };
    QDate invoiceDate;
    int nature = GoodsReturned;
};

// The rows a credit note writes: its Transactions header, a StockFlow line
// per item line in StockIn (blank slots dropped, numbered from 1), its
// double-entry lines (income and VAT debited, the customer and cash
// credited) and, unless it is cancelled, its AgingDr row settling the
// returned invoice. No database, no window.
namespace SaleReturnPosting {

// The form in which a credit note keeps the returned invoice's date (D1Date).
inline const QString InvoiceDateFormat = QStringLiteral("dd/MM/yyyy");

// context.invLedger is the stock-movement setting of purchases (InvPB),
// which every return follows.
DocumentPosting post(const SaleReturn& note, const PostingContext& context);

} // namespace SaleReturnPosting
