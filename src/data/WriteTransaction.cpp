/*
 * Keeps a count of open guards per connection name, which decides whether a guard begins a real
 * transaction or a savepoint. The constructor raises the count, and commit() or rollback(),
 * whichever runs first, lowers it; the destructor rolls back a guard that neither has closed.
 * Guards on one connection must close in the reverse order of opening, because an outer COMMIT or
 * RELEASE also ends the savepoints inside it.
 */
#include "data/WriteTransaction.h"

#include "data/DbError.h"
#include "data/KeptStatement.h"
#include "data/Sql.h"

#include <QHash>

namespace {
// Open guards per connection (all windows run on the one UI thread).
QHash<QString, int>& depths()
{
    static QHash<QString, int> d;
    return d;
}
} // namespace

WriteTransaction::WriteTransaction(const QSqlDatabase& db)
    : m_db(db)
{
    int& depth = depths()[m_db.connectionName()];
    if (depth == 0) {
        KeptStatement::run(m_db, QStringLiteral("BEGIN IMMEDIATE"));
    } else {
        // The depth makes the name unique among open guards: the second guard gets sp_1, the third
        // sp_2.
        m_savepoint = QStringLiteral("sp_%1").arg(depth);
        Sql::run(m_db, QStringLiteral("SAVEPOINT ") + m_savepoint);
    }
    // Counted only once BEGIN or SAVEPOINT has succeeded; if either throws, the destructor never
    // runs and could not lower the count.
    ++depth;
    m_open = true;
}

WriteTransaction::~WriteTransaction()
{
    if (m_open) {
        try {
            rollback();
        } catch (...) {
        }
    }
}

void WriteTransaction::commit()
{
    if (!m_open) return;
    if (m_savepoint.isEmpty()) KeptStatement::run(m_db, QStringLiteral("COMMIT"));
    else Sql::run(m_db, QStringLiteral("RELEASE ") + m_savepoint);
    // Not reached when COMMIT or RELEASE throws, so the guard stays open and the destructor still
    // rolls it back.
    m_open = false;
    --depths()[m_db.connectionName()];
}

void WriteTransaction::rollback()
{
    if (!m_open) return;
    // Marked closed before the SQL runs, so a ROLLBACK that throws is not tried a second time by
    // the destructor.
    m_open = false;
    --depths()[m_db.connectionName()];
    if (m_savepoint.isEmpty()) {
        Sql::run(m_db, QStringLiteral("ROLLBACK"));
    } else {
        // ROLLBACK TO undoes the writes but leaves the savepoint on SQLite's stack; RELEASE then
        // removes it.
        Sql::run(m_db, QStringLiteral("ROLLBACK TO ") + m_savepoint);
        Sql::run(m_db, QStringLiteral("RELEASE ") + m_savepoint);
    }
}

bool WriteTransaction::active(const QSqlDatabase& db)
{
    return depths().value(db.connectionName()) > 0;
}
