#pragma once

#include "common/documents/FindDocumentForm.h"

class WindowRegistry;

// The find windows of the bank and cash receipts and payments: the current
// year's vouchers of one type, searched by one criterion, sorted by serial or
// date, and opened in their voucher window after the type's view right.
namespace CashBankFindWindows {

inline const QString FindBankReceipts = QStringLiteral("FindBankReceipts");
inline const QString FindCashReceipts = QStringLiteral("FindCashReceipts");
inline const QString FindBankPayments = QStringLiteral("FindBankPayments");
inline const QString FindCashPayments = QStringLiteral("FindCashPayments");

FindDocumentConfig bankReceipts();
FindDocumentConfig cashReceipts();
FindDocumentConfig bankPayments();
FindDocumentConfig cashPayments();

void registerWindows(WindowRegistry& registry);

} // namespace CashBankFindWindows
