#pragma once

#include <QSqlDatabase>
#include <QString>

class Sql;

// Small tests the master-list stores (regions, sectors, employees) share.
namespace RowChecks {

// Whether the statement, with :k bound to key, returns a row.
bool exists(const QSqlDatabase& db, const QString& text, qint64 key);

// Throws DbError when an executed update changed no row: another program
// deleted the row meanwhile ("<what> is no longer on record.").
void requireRow(const Sql& executed, const QString& what);

} // namespace RowChecks
