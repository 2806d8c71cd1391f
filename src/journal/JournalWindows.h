#pragma once

class WindowRegistry;

// Registers the windows of the journal area: the general journal voucher
// window and its find window.
void registerJournalWindows(WindowRegistry& registry);
