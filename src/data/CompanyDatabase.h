#pragma once

#include <QSqlDatabase>
#include <QString>

// The company database under a working folder. ensure() creates the folder,
// the file, the schema and the fixed rows when they are missing and moves an
// older file forward, so a new user can log in at once.
namespace CompanyDatabase {

// Opens the named connection on the working folder's company database,
// creating or upgrading it first. Throws DbError.
QSqlDatabase open(const QString& workingFolder, const QString& connectionName);

} // namespace CompanyDatabase
