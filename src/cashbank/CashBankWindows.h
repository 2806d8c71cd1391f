#pragma once

class WindowRegistry;

// Registers the cash and bank voucher windows and their find windows.
void registerCashBankWindows(WindowRegistry& registry);
