// The layout "StockList2": the price list of the chart of inventory.
#pragma once

#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"

class LoginContext;

// The price list of the chart of inventory: the chart's categories,
// sub-categories and items with each item's selling price, without the item
// count. The goods window's "Price List" buttons print it over
// ItemListData::chart through the window's CIRst.
namespace ChartPriceList {

// The layout as designed, before its initialisation.
ReportLayout layout();

// The currency captions; the company name and the "Printed By: " line come
// through the hand-over.
void initialize(ReportLayout& layout, const LoginContext& ctx);

// Initialises the layout (company name, currency captions, "Printed By: "
// line), previews it modally over the data in the hand-over member and
// empties the member after.
void show(LoginContext& ctx, ReportData& member);

// The layout built and filled as the window prints it.
ReportLayout prepared(const LoginContext& ctx);

} // namespace ChartPriceList
