#include "common/session/ListCache.h"

#include "data/Sql.h"

QString ListCache::key(const QVariant& code)
{
    bool ok = false;
    const qlonglong n = code.toLongLong(&ok);
    if (ok && code.typeId() != QMetaType::QString) return QString::number(n);
    return code.toString().trimmed().toLower();
}

void ListCache::load(const QSqlDatabase& db, const QString& query, const QString& keyColumn)
{
    Sql q(db, query);
    q.exec();
    QList<QSqlRecord> rows;
    QHash<QString, int> index;
    while (q.next()) {
        const QSqlRecord r = q.query().record();
        index.insert(key(r.value(keyColumn)), rows.size());
        rows.append(r);
    }
    m_rows = std::move(rows);
    m_index = std::move(index);
    m_open = true;
    ++m_loads;
}

void ListCache::close()
{
    m_rows.clear();
    m_index.clear();
    m_open = false;
}

const QSqlRecord* ListCache::find(const QVariant& code) const
{
    const auto it = m_index.constFind(key(code));
    if (it == m_index.constEnd()) return nullptr;
    return &m_rows[it.value()];
}
