#pragma once

#include <QSqlDatabase>
#include <QString>

// The write-transaction guard: everything written while it lives is stored
// on commit() or not at all. The outermost guard takes the database's write
// lock at once (BEGIN IMMEDIATE), so a save never finds the lock taken half
// way; a guard opened while another is active on the same connection becomes
// a savepoint inside it.
class WriteTransaction {
public:
    explicit WriteTransaction(const QSqlDatabase& db);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    void commit();
    void rollback();

    // True while a guard is open on the connection.
    static bool active(const QSqlDatabase& db);

private:
    QSqlDatabase m_db;
    QString m_savepoint; // empty for the outermost guard
    bool m_open = false;
};
