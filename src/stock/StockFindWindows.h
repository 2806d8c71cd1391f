#pragma once

#include "common/documents/FindDocumentForm.h"

class WindowRegistry;

// The find windows of the add and reduce adjustments and of the transfers:
// the current year's documents of one type, searched by serial number,
// date, remarks or amount, sorted by number or date, and opened in their
// document window after the type's view right.
namespace StockFindWindows {

inline const QString FindAddAdjustments = QStringLiteral("FindAddAdjustments");
inline const QString FindReduceAdjustments = QStringLiteral("FindReduceAdjustments");
inline const QString FindTransfers = QStringLiteral("FindTransfers");

FindDocumentConfig addAdjustments();
FindDocumentConfig reduceAdjustments();
FindDocumentConfig transfers();

void registerWindows(WindowRegistry& registry);

} // namespace StockFindWindows
