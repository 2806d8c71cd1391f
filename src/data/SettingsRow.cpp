/*
 * Loads one row of a described table and writes back only what a window changed. A save weighs
 * three states of each column: the value read earlier, the value wanted and the value stored now.
 * The Table description supplies the names in both statements and the words of the refusals, while
 * the key and the values are bound. Changed columns are sorted into those to write and those that
 * clash, and one clash stops the whole save.
 */
#include "data/SettingsRow.h"

#include "data/DbError.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"

namespace {

// Without a key column the UPDATE in save() has no filter and sets every row, so the key column
// may be empty only for a table of one row.
QString whereClause(const SettingsRow::Table& t)
{
    return t.keyColumn.isEmpty() ? QString() : QStringLiteral(" WHERE %1 = :key").arg(t.keyColumn);
}

QString labelsOf(const SettingsRow::Table& t, const QStringList& columns)
{
    QStringList labels;
    for (const QString& c : columns) {
        for (const SettingsRow::Field& f : t.fields)
            if (f.column == c) labels << f.label;
    }
    if (labels.size() <= 1) return labels.join(QString());
    const QString last = labels.takeLast();
    return labels.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

QString capitalised(QString text)
{
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

} // namespace

SettingsRow SettingsRow::read(const QSqlDatabase& db, const Table& table, const QVariant& key)
{
    QStringList columns;
    for (const Field& f : table.fields) columns << f.column;
    Sql q(db, QStringLiteral("SELECT %1 FROM %2%3 LIMIT 1").arg(columns.join(QStringLiteral(", ")), table.name, whereClause(table)));
    if (!table.keyColumn.isEmpty()) q.bind(QStringLiteral(":key"), key);
    q.exec();
    SettingsRow row;
    row.m_table = table;
    row.m_key = key;
    if (!q.next()) return row;
    row.m_exists = true;
    for (int i = 0; i < columns.size(); ++i) row.m_values.insert(columns[i], q.value(i));
    return row;
}

SettingsRow SettingsRow::fromValues(const Table& table, const QVariant& key, const QVariantMap& values)
{
    SettingsRow row;
    row.m_table = table;
    row.m_key = key;
    row.m_values = values;
    row.m_exists = true;
    return row;
}

QString SettingsRow::text(const QString& column) const
{
    const QVariant v = value(column);
    return v.isNull() ? QString() : v.toString();
}

// The comparison is of text: 5 equals "5" and NULL equals empty text, but NULL differs from 0, and
// the number 1.5 from the text "1.50".
bool SettingsRow::sameValue(const QVariant& a, const QVariant& b)
{
    const QString x = a.isNull() ? QString() : a.toString();
    const QString y = b.isNull() ? QString() : b.toString();
    return x == y;
}

QStringList SettingsRow::changedColumns(const QVariantMap& values) const
{
    QStringList changed;
    for (const Field& f : m_table.fields) {
        // A field left out of values counts as unchanged, and a column that is no field of the
        // table is passed over.
        if (values.contains(f.column) && !sameValue(values.value(f.column), m_values.value(f.column))) changed << f.column;
    }
    return changed;
}

SettingsRow SettingsRow::save(const QSqlDatabase& db, const QVariantMap& values) const
{
    WriteTransaction tx(db);
    // What is stored now, read under the write lock: what the save would
    // replace.
    const SettingsRow now = read(db, m_table, m_key);
    if (!now.exists()) {
        throw DbError(DbError::Kind::Refused,
                      capitalised(m_table.what)
                          + QStringLiteral(" was deleted by another user or window after you opened this window. Nothing was saved."));
    }
    QStringList write;
    QStringList clashes;
    for (const QString& column : changedColumns(values)) {
        const QVariant wanted = values.value(column);
        const QVariant stored = now.value(column);
        // With A read earlier and B wanted: a stored B needs no write, a stored A is overwritten,
        // and a stored C is a clash.
        if (sameValue(stored, wanted)) continue; // already what this window saves
        if (!sameValue(stored, m_values.value(column))) clashes << column;
        write << column;
    }
    if (!clashes.isEmpty()) {
        throw DbError(DbError::Kind::Refused,
                      QStringLiteral("Another user or window changed the %1 of %2 after you opened this window. Nothing was "
                                     "saved; close the window and open it again to see the change.")
                          .arg(labelsOf(m_table, clashes), m_table.what));
    }
    if (!write.isEmpty()) {
        QStringList sets;
        // The number in :v0, :v1 is the column's place in write; the binding loop below counts the
        // same way.
        for (int i = 0; i < write.size(); ++i) sets << QStringLiteral("%1 = :v%2").arg(write[i]).arg(i);
        Sql q(db, QStringLiteral("UPDATE %1 SET %2%3").arg(m_table.name, sets.join(QStringLiteral(", ")), whereClause(m_table)));
        for (int i = 0; i < write.size(); ++i) {
            const QVariant v = values.value(write[i]);
            if (v.isNull()) q.bindNull(QStringLiteral(":v%1").arg(i));
            else q.bind(QStringLiteral(":v%1").arg(i), v);
        }
        if (!m_table.keyColumn.isEmpty()) q.bind(QStringLiteral(":key"), m_key);
        q.exec();
    }
    // This object keeps its old values, so further editing needs the returned row. Saving C from
    // the old one, after A became B, would find B stored where A was read and be refused as a
    // clash.
    const SettingsRow after = read(db, m_table, m_key);
    tx.commit();
    return after;
}
