#include "support/DbFaults.h"

#include "data/Sql.h"

namespace faults {

namespace {
// Table names come from the test's own text, never from input.
QString triggerName(const QString& table) { return QStringLiteral("refuse_updates_") + table; }
QString quoted(const QString& text)
{
    QString q = text;
    q.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}
} // namespace

void refuseUpdates(const QSqlDatabase& db, const QString& table, const QString& message)
{
    Sql::run(db, QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE ON %2 BEGIN SELECT RAISE(ABORT, %3); END")
                     .arg(triggerName(table), table, quoted(message)));
}

void restoreUpdates(const QSqlDatabase& db, const QString& table)
{
    Sql::run(db, QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(triggerName(table)));
}

void refuseInserts(const QSqlDatabase& db, const QString& table, const QString& condition, const QString& message)
{
    const QString when = condition.isEmpty() ? QString() : QStringLiteral(" WHEN ") + condition;
    Sql::run(db, QStringLiteral("CREATE TRIGGER refuse_inserts_%1 BEFORE INSERT ON %1%2 BEGIN SELECT RAISE(ABORT, %3); END")
                     .arg(table, when, quoted(message)));
}

void restoreInserts(const QSqlDatabase& db, const QString& table)
{
    Sql::run(db, QStringLiteral("DROP TRIGGER IF EXISTS refuse_inserts_%1").arg(table));
}

void readOnly(const QSqlDatabase& db, bool on)
{
    Sql::run(db, on ? QStringLiteral("PRAGMA query_only = ON") : QStringLiteral("PRAGMA query_only = OFF"));
}

} // namespace faults
