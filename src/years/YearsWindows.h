#pragma once

class WindowRegistry;

// The windows of financial years and opening balances.
void registerYearsWindows(WindowRegistry& registry);
