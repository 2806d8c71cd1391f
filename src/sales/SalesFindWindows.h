#pragma once

#include "common/documents/FindDocumentForm.h"

class WindowRegistry;

// The find windows of quotations, sale orders, delivery challans and
// outward gate passes: the current year's documents of one type, searched
// by one criterion, sorted by number or date, and opened in their document
// window after the type's view right. Each document window's "Find" opens
// its own.
namespace SalesFindWindows {

inline const QString FindQuotations = QStringLiteral("FindQuotations");
inline const QString FindSO = QStringLiteral("FindSO");
inline const QString FindDC = QStringLiteral("FindDC");
inline const QString FindOGP = QStringLiteral("FindOGP");

FindDocumentConfig quotations();
FindDocumentConfig saleOrders();
FindDocumentConfig deliveryChallans();
FindDocumentConfig gatePasses();

void registerWindows(WindowRegistry& registry);

} // namespace SalesFindWindows
