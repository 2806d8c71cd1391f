#pragma once

#include <QString>

// The maker's name and contact lines shown on the login window and the
// about box.
namespace Maker {
inline const QString Name = QStringLiteral("Brisco Software");
inline const QString City = QStringLiteral("London, United Kingdom");
inline const QString Telephones = QStringLiteral("Tel: +44 20 7946 0018, +44 20 7946 0019");
inline const QString EMail = QStringLiteral("E-Mail: info@brisco.example");
inline const QString WebAddress = QStringLiteral("https://www.brisco.example");
} // namespace Maker
