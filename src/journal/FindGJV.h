#pragma once

#include "common/documents/FindDocumentForm.h"

class WindowRegistry;

// The find window of the general journal vouchers.
namespace FindGJV {

inline const QString Name = QStringLiteral("FindGJV");

// The window's searches, columns and list (no location: journal vouchers
// carry none).
FindDocumentConfig config();

} // namespace FindGJV
