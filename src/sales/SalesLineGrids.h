#pragma once

#include "common/documents/ItemLineModel.h"

// The item line grids of the sales documents that follow and precede the
// sale invoice: their captions and widths, and what each family shows.
namespace SalesLineGrids {

// Quotations and sale orders: Item Code to Amount shown at the selling
// price; no serials, no stock warning, no VAT step.
ItemLineConfig orderLines();
// Delivery challans and gate passes: Item Code, Description (with its
// serials button), Quantity, Unit and Packing Detail shown; the rate from
// the selling price kept hidden; quantities above the stock warn.
ItemLineConfig dispatchLines();

} // namespace SalesLineGrids
