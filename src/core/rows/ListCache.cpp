#include "core/rows/ListCache.h"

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
    m_keyColumn = keyColumn;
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

bool ListCache::fitsLike(const QString& code, const QString& pattern)
{
    // Matched with backtracking to the last "%": linear in practice, and no
    // pattern can make it run away.
    const auto isAny = [](QChar c) { return c == u'%' || c == u'*'; };
    qsizetype c = 0;
    qsizetype p = 0;
    qsizetype starP = -1;
    qsizetype starC = 0;
    while (c < code.size()) {
        if (p < pattern.size() && isAny(pattern[p])) {
            starP = p++;
            starC = c;
        } else if (p < pattern.size()
                   && (pattern[p] == u'_' || pattern[p].toCaseFolded() == code[c].toCaseFolded())) {
            ++p;
            ++c;
        } else if (starP >= 0) {
            p = starP + 1;
            c = ++starC;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && isAny(pattern[p])) ++p;
    return p == pattern.size();
}

const QSqlRecord* ListCache::findLike(const QString& pattern) const
{
    const bool wild = pattern.contains(u'%') || pattern.contains(u'*') || pattern.contains(u'_');
    if (!wild) return find(pattern);
    for (const QSqlRecord& r : m_rows)
        if (fitsLike(r.value(m_keyColumn).toString(), pattern)) return &r;
    return nullptr;
}
