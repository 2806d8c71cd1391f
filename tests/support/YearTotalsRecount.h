#pragma once

#include <QSqlDatabase>
#include <QStringList>

// The running totals of the years beside a recount from the lines, both as
// texts ("fyid/code:debit/credit" for accounts, "fyid/ITEM:in/out/lines" for
// stock), zero rows left out, so a test compares the two lists.
namespace recount {

QStringList keptAccounts(const QSqlDatabase& db);
QStringList recomputedAccounts(const QSqlDatabase& db);
QStringList keptStock(const QSqlDatabase& db);
QStringList recomputedStock(const QSqlDatabase& db);
// The same per day: "fyid/date/code:debit/credit" and "fyid/date/ITEM:in/out".
QStringList keptDayAccounts(const QSqlDatabase& db);
QStringList recomputedDayAccounts(const QSqlDatabase& db);
QStringList keptDayStock(const QSqlDatabase& db);
QStringList recomputedDayStock(const QSqlDatabase& db);

} // namespace recount
