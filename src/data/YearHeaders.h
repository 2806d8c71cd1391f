#pragma once

#include <QDate>
#include <QSqlDatabase>

// The two header documents every financial year owns: the opening header
// (type 11, dated the day before the year's first day), under which the
// year's opening balances hang, and the closing header (type 51, dated the
// year's last day) with its pair of closing-stock lines.
//
// Each operation runs inside the caller's transaction or its own.
namespace YearHeaders {

// Adds the opening header, the closing header and the closing header's two
// lines (amounts 0) for a year just created.
void add(const QSqlDatabase& db, int fyid, const QDate& first, const QDate& last, int user);

// Rewrites the year's opening and closing headers for the given dates: every
// header column goes back to the header's values (number 1, empty texts,
// zero amounts, neither cancelled nor out of stock), the edit stamp is the
// user's and now; TranNo, UserAdded, TimeAdded and every line are kept. Of
// two headers of a type only the first (headerOf) is rewritten. A missing
// header is added: the opening one alone, the closing one with its lines.
void redate(const QSqlDatabase& db, int fyid, const QDate& first, const QDate& last, int user);

// The year's closing header (headerOf), made whole first: a missing header
// is added with both closing-stock lines, dated last; a header missing one
// of its two lines gets it back (amount 0). Returns its TranNo.
qint64 ensureClosing(const QSqlDatabase& db, int fyid, const QDate& last, int user);

// Adds an opening header for the year, dated the day before first, with no
// lines; returns its TranNo.
qint64 addOpening(const QSqlDatabase& db, int fyid, const QDate& first, int user);

// The year's header of the type (11 opening, 51 closing) that readers take:
// the first by DocNo, then TranNo. 0 when the year has none.
qint64 headerOf(const QSqlDatabase& db, int fyid, int tranType);
inline qint64 openingHeader(const QSqlDatabase& db, int fyid) { return headerOf(db, fyid, 11); }

} // namespace YearHeaders
