#pragma once

#include <QSqlDatabase>

// What keeps the running totals (YearTotals, DayTotals) exact whatever is
// written: SQLite turns an integer sum beyond 64 bits into a floating-point
// number, so every totals row is refused unless its figures are whole
// numbers, and the write that would have made it fails as a refusal
// (DbError::Kind::Refused) with nothing of it stored.
namespace RunningTotals {

// The message of that refusal.
extern const char* const TooLargeText;

// The triggers refusing such rows on AccountYearTotals, ItemYearStock,
// AccountDayTotals and ItemDayStock. Run inside a transaction.
void installGuards(const QSqlDatabase& db);

// Counts the four tables again from the stored lines: a company file whose
// totals an older program let go beyond 64 bits (or left with the remains
// of such a figure) is set right. A group of lines whose own sum is beyond
// what the program holds gets no row. Run inside a transaction.
void recount(const QSqlDatabase& db);

} // namespace RunningTotals
