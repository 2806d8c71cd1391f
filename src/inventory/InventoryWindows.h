#pragma once

class WindowRegistry;

// Registers the windows of the inventory catalogue: the goods and services
// windows, brands, locations, the inventory find window and the item search.
void registerInventoryWindows(WindowRegistry& registry);
