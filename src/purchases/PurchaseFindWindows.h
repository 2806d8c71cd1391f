#pragma once

#include "common/documents/FindDocumentForm.h"

class WindowRegistry;

// The find windows of purchase orders and inward gate passes: the current
// year's documents of one type, searched by one criterion, sorted by number
// or date, and opened in their document window after the type's view right.
// Each document window's "Find" opens its own.
namespace PurchaseFindWindows {

inline const QString FindPO = QStringLiteral("FindPO");
inline const QString FindIGP = QStringLiteral("FindIGP");

FindDocumentConfig purchaseOrders();
FindDocumentConfig gatePasses();

// The find windows of purchase bills and of purchase returns, given the
// window and the references each keeps of its own: searched by number,
// date, terms of payment, the references, the vendor's name or the amount;
// the references' columns stand between the date and the vendor.
FindDocumentConfig billsOrReturns(FindDocumentConfig window, const QList<FindSearch>& references,
                                  const QList<FindColumn>& referenceColumns);

void registerWindows(WindowRegistry& registry);

} // namespace PurchaseFindWindows
