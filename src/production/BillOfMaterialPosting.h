#pragma once

#include "core/documents/DocumentPosting.h"
#include "production/MaterialBill.h"

// The rows a bill of materials writes: its Transactions header (dated the
// day of the save in the year in use, the product in Text1 to Text3, the
// materials, labour, overhead and product quantity in Discount, Tax1, Tax2
// and AdditionalTax, the total cost; always Cancel 1 and InvLedger 1, so
// that no book, stock figure or cost ever counts it) and a StockFlow row per
// input line numbered from 1 at the given location, without a job. No
// posting rows, no open item. No database, no window.
namespace BillOfMaterialPosting {

DocumentPosting post(const MaterialBill& bill, qint64 location, const PostingContext& context);

} // namespace BillOfMaterialPosting
