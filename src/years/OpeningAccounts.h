#pragma once

#include "core/documents/PettyLineModel.h"
#include "core/rows/RowValues.h"
#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"

#include <QByteArray>
#include <QSqlDatabase>

#include <optional>

class LoginContext;

// The opening balances of the accounts: SubTransactions lines under the
// year's opening header, one account with a debit or a credit each. No
// widgets: the accounts opening-balance window and tests use it.
namespace OpeningAccounts {

// The rows the accounts window's grid is padded to beyond its base count.
constexpr int SpareRows = 500;
// The description every stored line carries.
inline const QString LineDescription = QStringLiteral("Balance Brought Forward");

// Level-3 accounts whose type exists.
int accountCount(const QSqlDatabase& db);

// The stored lines of the header, in Serial order.
QList<RowValues> lines(const QSqlDatabase& db, qint64 tranNo);

// The rows a grid's lines are stored as: lines without an account dropped,
// the others with the line description, their debit or credit (an empty
// side stays NULL); a line read from the database keeps its Serial.
QList<RowValues> rows(const QList<PettyLine>& lines);

// Why the closing inventory account (13001001) stands on no line: its
// balance comes from the stock ("the closing inventory account ...").
QString closingStockBarred();

// Writes the header's lines in one transaction (refused, nothing written,
// when a line names the closing inventory account): listed stored lines
// updated in place, new ones added, stored lines left out deleted; the
// header itself untouched. Throws DbError, the store's "no longer in the
// company database" one when the header is gone.
void save(const QSqlDatabase& db, int fyid, qint64 tranNo, const QList<PettyLine>& lines,
          const std::optional<QByteArray>& asRead = std::nullopt);
// The stamp of the accounts' lines as they are read (DocumentStore::linesStamp):
// a save given it is refused when another login changed them since.
QByteArray stamp(const QSqlDatabase& db, qint64 tranNo);

// The print's data: one row per account type with opening lines in the
// year's type-11 documents, its sub-types as children and their lines of
// the header as theirs; each type and sub-type with Debits and Credits
// (NULL when none), Drs, Crs, Diff, Bal and Status ("Credit" when Diff is
// below 0, else "Debit"). Lines of accounts, types or sub-types no longer
// in the chart are left out.
ReportData printData(const QSqlDatabase& db, int fyid, qint64 tranNo);

// The print layout AccOB, its texts set for the login.
ReportLayout layout(const LoginContext& ctx);

} // namespace OpeningAccounts
