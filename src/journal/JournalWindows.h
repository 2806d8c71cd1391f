#pragma once

class WindowRegistry;

// Registers the windows of the journal area: the general journal voucher
// window, its find window and the account ledger.
void registerJournalWindows(WindowRegistry& registry);
