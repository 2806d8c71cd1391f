#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The upkeep run at every start before anyone logs in: adds right 129 and
// document type 95 when missing, removes account and inventory rows that
// lack their parent codes, and hashes any password still stored as typed.
// One transaction. Throws DbError.
//
// A row that lacks a parent code is removed only while nothing names it: no
// document, line or open item, no other master (an account or item filed
// under a sub-type or sub-category), and no fixed account of the program.
// Such a row is kept, filed under the parent its own code tells (an
// account's sub-type and main type, a sub-category's category) where that
// parent is on record, and otherwise left as it is and returned.
namespace StartupUpkeep {

// The rows kept without a parent, as a message names them: "the item W9
// (Widget Nine), which Sale Invoice No. 1 names: no sub category".
QStringList run(const QSqlDatabase& db);

// The titled message that names the rows run() kept without a parent.
inline const QString KeptTitle = QStringLiteral("Records Kept Without Their Group");
QString keptText(const QStringList& kept);

} // namespace StartupUpkeep
