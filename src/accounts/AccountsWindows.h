#pragma once

class WindowRegistry;

// Registers the windows of the chart of accounts: "ModifyAccounts" and the
// account find window "ChartofAccounts".
void registerAccountsWindows(WindowRegistry& registry);
