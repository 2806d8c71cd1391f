#include "accounts/RowChecks.h"

#include "data/DbError.h"
#include "data/Sql.h"

namespace RowChecks {

bool exists(const QSqlDatabase& db, const QString& text, qint64 key)
{
    Sql q(db, text);
    q.bind(QStringLiteral(":k"), key);
    return q.scalar().isValid();
}

void requireRow(const Sql& executed, const QString& what)
{
    if (executed.rowsAffected() == 0)
        throw DbError(DbError::Kind::Other, what + QStringLiteral(" is no longer on record."), executed.text());
}

} // namespace RowChecks
