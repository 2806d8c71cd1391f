#pragma once

class WindowRegistry;

// Registers the windows of the chart of accounts: "ModifyAccounts", the
// account find window "ChartofAccounts", and the lists customers draw on:
// "Regions", "Sectors" and "Employees".
void registerAccountsWindows(WindowRegistry& registry);
