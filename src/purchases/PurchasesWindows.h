#pragma once

class WindowRegistry;

// Registers the windows of purchase bills and returns under their names.
void registerPurchasesWindows(WindowRegistry& registry);
