#pragma once

#include <QSqlDatabase>
#include <QString>

// Makes the database refuse writes, to drive a window's failure path.
namespace faults {

// Every UPDATE of the table fails with the message until the returned
// trigger is dropped (restoreUpdates).
void refuseUpdates(const QSqlDatabase& db, const QString& table, const QString& message = QStringLiteral("disk I/O error"));
void restoreUpdates(const QSqlDatabase& db, const QString& table);
// The same for every INSERT into the table (only the rows that meet the
// condition, an SQL expression on NEW, when one is given).
void refuseInserts(const QSqlDatabase& db, const QString& table, const QString& condition = QString(),
                   const QString& message = QStringLiteral("disk I/O error"));
void restoreInserts(const QSqlDatabase& db, const QString& table);

// The connection may only read, as on a company file that may not be
// changed: every write fails with SQLite's own read-only error until it is
// turned off again.
void readOnly(const QSqlDatabase& db, bool on);

} // namespace faults
