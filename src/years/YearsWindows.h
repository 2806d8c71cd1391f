#pragma once

class WindowRegistry;

// Registers the windows of financial years: the years themselves and the
// clearing of a year's transactions.
void registerYearsWindows(WindowRegistry& registry);
