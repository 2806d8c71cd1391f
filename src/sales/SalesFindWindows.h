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

// The searches of the sale invoices' and the sale returns' find windows,
// given the window and the references each keeps of its own: number, date,
// terms of payment, the references, the customer's name or the amount. The
// columns stay each window's own: their captions and widths differ.
FindDocumentConfig invoicesOrReturns(FindDocumentConfig window, const QList<FindSearch>& references);

void registerWindows(WindowRegistry& registry);

} // namespace SalesFindWindows
