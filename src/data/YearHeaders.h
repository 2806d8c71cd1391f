#pragma once

#include <QDate>
#include <QSqlDatabase>

// The two header documents every financial year owns: the opening header
// (type 11, dated the day before the year's first day), under which the
// year's opening balances hang, and the closing header (type 51, dated the
// year's last day) with its pair of closing-stock lines.
namespace YearHeaders {

// Adds the opening header, the closing header and the closing header's two
// lines (amounts 0) for a year just created. Run inside the caller's
// transaction or its own.
void add(const QSqlDatabase& db, int fyid, const QDate& first, const QDate& last, int user);

} // namespace YearHeaders
