#pragma once

#include <QDate>
#include <QSqlDatabase>

// Clears a financial year's transactions: every document of the year but
// its closing header goes with its lines (the opening header and the bills
// of materials last saved in the year included), every open-item row of
// the year goes, and the year gets a fresh opening header without lines,
// dated the day before first. The closing header keeps its date, lines and
// amounts; master data and other years stay as they are.
//
// One transaction: on a failure nothing is deleted (DbError is thrown).
// The running totals follow through the lines' own triggers.
namespace YearClearing {

// The confirmation the user types: "yes" in any letter case, nothing more.
bool confirmed(const QString& answer);

// Returns the TranNo of the new opening header.
qint64 clear(const QSqlDatabase& db, int fyid, const QDate& first, int user);

} // namespace YearClearing
