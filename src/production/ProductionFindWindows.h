#pragma once

#include "common/documents/FindDocumentForm.h"

class WindowRegistry;

// The find windows of the production runs (the current year's) and of the
// bills of materials (every year's), as configurations of the shared find
// window.
namespace ProductionFindWindows {

inline const QString FindProduction = QStringLiteral("FindProduction");
inline const QString FindBillMaterial = QStringLiteral("FindBillMaterial");

FindDocumentConfig production();
FindDocumentConfig billsOfMaterials();

void registerWindows(WindowRegistry& registry);

} // namespace ProductionFindWindows
