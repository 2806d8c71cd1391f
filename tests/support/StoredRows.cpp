#include "support/StoredRows.h"

#include "data/Sql.h"

#include <QSqlRecord>

namespace stored {

QList<RowValues> rows(const QSqlDatabase& db, const QString& table, qint64 tranNo)
{
    QList<RowValues> l;
    Sql q(db, QStringLiteral("SELECT * FROM %1 WHERE TranNo = :t ORDER BY Serial").arg(table));
    q.bind(QStringLiteral(":t"), tranNo).exec();
    while (q.next()) l << RowValues::fromRecord(q.query().record());
    return l;
}

RowValues row(const QSqlDatabase& db, const QString& table, qint64 tranNo)
{
    Sql q(db, QStringLiteral("SELECT * FROM %1 WHERE TranNo = :t").arg(table));
    q.bind(QStringLiteral(":t"), tranNo).exec();
    return q.next() ? RowValues::fromRecord(q.query().record()) : RowValues();
}

qint64 documents(const QSqlDatabase& db, int tranType)
{
    Sql q(db, QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = :type"));
    q.bind(QStringLiteral(":type"), tranType);
    return q.scalar().toLongLong();
}

} // namespace stored
