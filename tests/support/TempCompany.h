#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

// A temporary working folder with a fresh company database made by the
// program's own start-up (schema, fixed rows, upkeep). Removed afterwards.
class TempCompany {
public:
    TempCompany();
    ~TempCompany();

    QString folder() const { return m_dir.path(); }
    QSqlDatabase db() const { return m_db; }
    const QString& connectionName() const { return m_name; }
    // A second, independent connection on the same file (another program).
    QSqlDatabase openSecondConnection();
    // Closes the folder's own connection (as the program does at exit).
    void closeConnection();

private:
    QTemporaryDir m_dir;
    QString m_name;
    QStringList m_extra;
    QSqlDatabase m_db;
};
