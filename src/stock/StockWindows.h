#pragma once

class WindowRegistry;

// Registers the windows of stock adjustments and transfers.
void registerStockWindows(WindowRegistry& registry);
