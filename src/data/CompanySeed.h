#pragma once

#include <QSqlDatabase>

// The fixed rows a new company starts with: document types, statement sides
// and natures, the fixed account types, sub-types and accounts, the "none"
// rows of brands, regions and sectors, the settings row, a stock location,
// an employee, the service category, the administrator, every right, the
// troubleshooting texts, the currency list and the current calendar year
// with its opening and closing headers.
namespace CompanySeed {

void addFixedRows(const QSqlDatabase& db);

// The company name a new company starts with.
inline constexpr const char* DefaultCompanyName = "My Company";
inline constexpr const char* AdministratorName = "Administrator";

} // namespace CompanySeed
