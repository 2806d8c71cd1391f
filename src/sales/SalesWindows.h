#pragma once

class WindowRegistry;

// Registers the windows of sale invoices and the other sales documents.
void registerSalesWindows(WindowRegistry& registry);
