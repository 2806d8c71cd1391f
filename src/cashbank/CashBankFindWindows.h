#pragma once

#include "common/documents/FindDocumentForm.h"

class WindowRegistry;

// The find windows of the bank and cash receipts: the current year's
// receipts of one type, searched by one criterion, sorted by serial or
// date, and opened in their voucher window after the type's view right.
namespace CashBankFindWindows {

inline const QString FindBankReceipts = QStringLiteral("FindBankReceipts");
inline const QString FindCashReceipts = QStringLiteral("FindCashReceipts");

FindDocumentConfig bankReceipts();
FindDocumentConfig cashReceipts();

void registerWindows(WindowRegistry& registry);

} // namespace CashBankFindWindows
