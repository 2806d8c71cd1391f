#pragma once

#include "core/documents/DocumentPosting.h"
#include "production/ProductionRun.h"

// The rows a production run writes: its Transactions header (the accounts,
// the outsourcing party, material, labour, overhead, outsourcing and the
// goods manufactured; InvLedger 0 whatever the stock-movement settings), a
// StockFlow row per component (StockOut, numbered from 1) and the product's
// row (StockIn, numbered 1 on its own), all at the header's location and
// job, and the posting: the output account debited with the goods, the
// input account credited with the material, and labour, overhead and the
// outsourcing party credited with their charge to the cent (debited with
// the size of a charge below 0; nothing for a charge of 0). The outsourcing
// charge is owed to the party as a bill is: a run that stands writes its
// payable open item (AgingCr: the charge under the run's number and date,
// with OutsourcingCharges::vendorNumber for the supplier's number). No
// database, no window.
namespace ProductionPosting {

DocumentPosting post(const ProductionRun& run, const PostingContext& context);

// A stored run's lines split back: components carry their quantity in
// StockOut, the product in StockIn.
QList<RowValues> components(const QList<RowValues>& lines);
QList<RowValues> product(const QList<RowValues>& lines);

} // namespace ProductionPosting
