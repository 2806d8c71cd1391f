#pragma once

class WindowRegistry;

// Registers the windows of the inventory catalogue: the goods and services
// windows, brands, locations, the inventory find window and the item search,
// the price, re-order level and costing-method settings, the items below
// their re-order level and the product serial tracking.
void registerInventoryWindows(WindowRegistry& registry);
