#pragma once

#include <QSqlDatabase>

class LoginContext;

// Fills the login context from the stored settings, in the order the login
// fills it: the year, then the company header texts and the template-report
// settings, the layout codes and margins, the currency, the default stock
// location and the stock-movement flags. Throws DbError.
namespace CompanySettings {

// Reads the financial year into FYID, FYStart and FYEnd; false when the
// year does not exist.
bool loadYear(LoginContext& ctx, int fyid);
// The same, read through another connection (the login's own).
bool loadYear(LoginContext& ctx, const QSqlDatabase& db, int fyid);
// Reads the businessinfo row into the company, layout, currency, location
// and stock-movement members; returns businessinfo.StockMovement (0 when
// Null) so the caller can warn about an invalid code.
int loadCompany(LoginContext& ctx);
int loadCompany(LoginContext& ctx, const QSqlDatabase& db);
// "Tel: " + telephones, with "   Fax: " + fax only when a fax is given.
QString telephoneLine(const QString& telephones, const QString& fax);

} // namespace CompanySettings
