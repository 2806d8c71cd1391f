#pragma once

class WindowRegistry;

// Registers the windows of financial years: the years themselves, the
// clearing of a year's transactions, and the opening balances.
void registerYearsWindows(WindowRegistry& registry);
