#pragma once

#include <QSqlDatabase>
#include <QString>

// Where the company keeps its files under the program's working folder, and
// how a connection to the company database is opened.
namespace CompanyPaths {
QString databaseFile(const QString& workingFolder);   // Uninstall/Uninstall.MDB
QString databaseFolder(const QString& workingFolder); // Uninstall
QString logoFile(const QString& workingFolder);       // mylogo.jpg
QString reportsFolder(const QString& workingFolder);  // Reports
} // namespace CompanyPaths

namespace Database {

// Milliseconds a statement waits for another program's write lock.
constexpr int BusyTimeoutMs = 5000;

// Opens (or returns the already open) named connection on the file, with
// foreign keys on, the WAL journal and the busy timeout. Throws DbError.
QSqlDatabase open(const QString& filePath, const QString& connectionName);
// Opens a named connection on the file that can only read (queries that
// come from files users may edit). Throws DbError.
QSqlDatabase openReadOnly(const QString& filePath, const QString& connectionName);
// Opens a named read-only connection for one long read (a report that
// reads its rows as the user scrolls): the file is memory-mapped, so a
// fresh connection reads a large company without copying every page
// through the file system first. Throws DbError.
QSqlDatabase openReader(const QString& filePath, const QString& connectionName);
// Closes and removes the named connection.
void close(const QString& connectionName);
// A connection name not used before in this process.
QString uniqueConnectionName(const QString& prefix);

} // namespace Database
