#pragma once

#include "common/documents/PartyDocumentForm.h"

// What the purchase documents before billing share in their windows: the
// vendor frame and the two item line grids (the purchase order's and the
// inward gate pass's).
namespace PurchaseDocumentKinds {

// A vendor from the vendors' list, with "New Vendor"; the vendor fills the
// name, address, telephone and terms, never the employee.
void vendor(PartyDocumentForm::Config& config);

// Purchase orders: Item Code to Amount shown at the purchase price, the
// quantity received; no item panel, serials or stock warning.
ItemLineConfig orderLines();
// Inward gate passes: Item Code, Description (with its serials button),
// Quantity, Unit and Packing Detail shown; the purchase price as the rate
// and the amount kept hidden but computed.
ItemLineConfig gatePassLines();

// The purchase order's total: a gate pass's (DispatchDocumentRows::totals,
// the sum of the line amounts to a whole unit, half to even), with its
// words shown.
::DocumentTotals::Rule orderTotals();

} // namespace PurchaseDocumentKinds
