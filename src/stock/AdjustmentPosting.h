#pragma once

#include "core/documents/DocumentPosting.h"
#include "stock/Adjustment.h"

// The rows an adjustment writes: its Transactions header (InvLedger 0: its
// lines always count in stock), a StockFlow row per filled line with the
// quantity in the kind's column, and exactly two posting rows between the
// purchases account and the inventory-adjusted account, both carrying the
// total (also at 0.00, also when cancelled). No database, no window.
namespace AdjustmentPosting {

DocumentPosting post(const AdjustmentKind& kind, const Adjustment& adjustment, const PostingContext& context);

} // namespace AdjustmentPosting
