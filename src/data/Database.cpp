#include "data/Database.h"

#include "data/DbError.h"
#include "data/Sql.h"

#include <QDir>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <atomic>

namespace CompanyPaths {
QString databaseFolder(const QString& workingFolder) { return QDir(workingFolder).filePath(QStringLiteral("Uninstall")); }
QString databaseFile(const QString& workingFolder) { return QDir(databaseFolder(workingFolder)).filePath(QStringLiteral("Uninstall.MDB")); }
QString logoFile(const QString& workingFolder) { return QDir(workingFolder).filePath(QStringLiteral("mylogo.jpg")); }
QString reportsFolder(const QString& workingFolder) { return QDir(workingFolder).filePath(QStringLiteral("Reports")); }
} // namespace CompanyPaths

namespace {

// SQLite's process-wide settings, made before it opens its first file (they
// cannot change once it has). Every temporary table a statement builds (for
// IN lists, DISTINCT, GROUP BY and sub-selects) gets a page cache of its own;
// by default each such cache first takes a block of pages at once, which
// the C library hands back to the system as soon as the statement frees it,
// so a save of many small statements spent most of its time faulting fresh
// pages in. Without the block, pages are taken one at a time as needed and
// reused from the heap.
void configureSqlite()
{
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
        return true;
    }();
    Q_UNUSED(configured);
}

// Whether SQLite could open the connection's company file for reading
// only: the file, or the medium it lies on, does not let this program
// write (a read-only folder or share).
bool fileReadOnly(const QSqlDatabase& db)
{
    const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return false;
    sqlite3* handle = *static_cast<sqlite3* const*>(h.constData());
    return handle && sqlite3_db_readonly(handle, "main") == 1;
}

// Closes and removes a connection that failed as it was opened: nothing is
// written on the way out.
void discard(QSqlDatabase& db, const QString& connectionName)
{
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
}

} // namespace

namespace Database {

QSqlDatabase open(const QString& filePath, const QString& connectionName)
{
    if (QSqlDatabase::contains(connectionName)) {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isOpen() && db.databaseName() == filePath) return db;
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
    }
    configureSqlite();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(filePath);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!db.open()) {
        const QString text = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw DbError(DbError::Kind::Open, QStringLiteral("The company database %1 cannot be opened: %2").arg(filePath, text));
    }
    try {
        Sql::run(db, QStringLiteral("PRAGMA foreign_keys = ON"));
        Sql::run(db, QStringLiteral("PRAGMA busy_timeout = %1").arg(BusyTimeoutMs));
        // journal_mode returns a row; run it through a query of its own.
        Sql(db, QStringLiteral("PRAGMA journal_mode = WAL")).exec();
        // FULL syncs the WAL at every commit, so a save the user was told
        // about survives a power cut or a crash of the operating system
        // (NORMAL may lose the last commits then).
        Sql::run(db, QStringLiteral("PRAGMA synchronous = FULL"));
        // A page cache of up to 64 MiB keeps the pages of a company's busy
        // tables in memory, so the reads behind lists and balances do not go
        // back to the file for every page (the default is 2 MiB).
        Sql::run(db, QStringLiteral("PRAGMA cache_size = -65536"));
    } catch (const DbError& e) {
        // A file that may only be read, on a medium or in a folder that
        // lets nothing be created beside it, cannot have its WAL files made:
        // SQLite says it cannot open the file. That is told as the read-only
        // company it is.
        const bool readOnly = e.kind() == DbError::Kind::ReadOnly || fileReadOnly(db);
        discard(db, connectionName);
        if (readOnly) throw DbError(DbError::Kind::ReadOnly, e.message(), e.statement());
        throw;
    }
    // A company file that may only be read is refused here, whatever files
    // lie beside it, before the user starts work that could not be saved.
    if (fileReadOnly(db)) {
        discard(db, connectionName);
        throw DbError(DbError::Kind::ReadOnly, QStringLiteral("The company database %1 may only be read.").arg(filePath));
    }
    return db;
}

QSqlDatabase openReadOnly(const QString& filePath, const QString& connectionName)
{
    close(connectionName);
    configureSqlite();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(filePath);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!db.open()) {
        const QString text = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw DbError(DbError::Kind::Open, QStringLiteral("The company database %1 cannot be opened: %2").arg(filePath, text));
    }
    return db;
}

QSqlDatabase openReader(const QString& filePath, const QString& connectionName)
{
    QSqlDatabase db = openReadOnly(filePath, connectionName);
    // mmap_size returns a row; run it through a query of its own.
    Sql(db, QStringLiteral("PRAGMA mmap_size = 1073741824")).exec();
    Sql::run(db, QStringLiteral("PRAGMA cache_size = -65536"));
    return db;
}

void close(const QString& connectionName)
{
    if (!QSqlDatabase::contains(connectionName)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        // Moves every committed page into the company file and empties the
        // WAL, so the file alone holds every save after a clean exit (a copy
        // of it is a complete back-up). Busy readers elsewhere only make the
        // checkpoint partial; the WAL then stays for the next connection.
        if (db.isOpen() && !db.connectOptions().contains(QStringLiteral("QSQLITE_OPEN_READONLY"))) {
            QSqlQuery checkpoint(db);
            checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

QString uniqueConnectionName(const QString& prefix)
{
    static std::atomic<int> counter{0};
    return QStringLiteral("%1_%2").arg(prefix).arg(++counter);
}

} // namespace Database
