#pragma once

#include "common/documents/DispatchDocumentForm.h"

// What the sales documents around the sale invoice share in their windows:
// the customer frame, the item line grids, and the dispatch windows' common
// configuration.
namespace SalesDocumentKinds {

// A customer from the customers' list (the walk-in customer's name typed),
// with "New Customer".
void customer(PartyDocumentForm::Config& config);

// Quotations and sale orders: Item Code to Amount shown at the selling
// price; no serials, no stock warning, no VAT step.
ItemLineConfig orderLines();
// Delivery challans and gate passes: Item Code, Description (with its
// serials button), Quantity, Unit and Packing Detail shown; the rate from
// the selling price kept hidden; quantities above the stock warn.
ItemLineConfig dispatchLines();

// The delivery challan and outward gate pass windows: a customer, the
// customer's order reference, a job, the dispatch lines and a total in
// whole units kept for the save.
DispatchDocumentForm::Config dispatch();

} // namespace SalesDocumentKinds
