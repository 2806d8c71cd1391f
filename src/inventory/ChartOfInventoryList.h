// The layout "StockList1": the chart of inventory as a list of codes and names.
#pragma once

#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"

class LoginContext;

// The chart of inventory as a list of codes and names: each category on a
// grey heading with its sub-categories and their items, and the number of
// items of the category below it. The goods window's "Chart" buttons print
// it over ItemListData::chart through the window's CIRst.
namespace ChartOfInventoryList {

// The layout as designed, before its initialisation.
ReportLayout layout();

// Initialises the layout (company name, "Printed By: " line), previews it
// modally over the data in the hand-over member and empties the member
// after.
void show(LoginContext& ctx, ReportData& member);

} // namespace ChartOfInventoryList
