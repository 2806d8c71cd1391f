#include "core/rows/RowValues.h"

#include "data/Dates.h"

RowValues RowValues::fromRecord(const QSqlRecord& record)
{
    RowValues r;
    for (int i = 0; i < record.count(); ++i) r.set(record.fieldName(i), record.value(i));
    return r;
}

qsizetype RowValues::indexOf(const QString& column) const
{
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(column, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

RowValues& RowValues::set(const QString& column, const QVariant& value)
{
    const qsizetype i = indexOf(column);
    if (i >= 0) {
        m_values[i] = value;
    } else {
        m_columns.append(column);
        m_values.append(value);
    }
    return *this;
}

RowValues& RowValues::set(const QString& column, const QDate& value) { return set(column, Dates::toVariant(value)); }

RowValues& RowValues::setNull(const QString& column) { return set(column, QVariant(QMetaType(QMetaType::QString))); }

void RowValues::remove(const QString& column)
{
    const qsizetype i = indexOf(column);
    if (i < 0) return;
    m_columns.removeAt(i);
    m_values.removeAt(i);
}

QVariant RowValues::value(const QString& column) const
{
    const qsizetype i = indexOf(column);
    return i < 0 ? QVariant() : m_values[i];
}

QString RowValues::text(const QString& column) const
{
    const QVariant v = value(column);
    return v.isNull() ? QString() : v.toString();
}

qint64 RowValues::integer(const QString& column) const
{
    const QVariant v = value(column);
    return v.isNull() ? 0 : v.toLongLong();
}

Amount RowValues::amount(const QString& column) const { return Amount::fromVariant(value(column)); }

QDate RowValues::date(const QString& column) const { return Dates::fromSql(value(column)); }

bool RowValues::operator==(const RowValues& other) const
{
    if (m_columns.size() != other.m_columns.size()) return false;
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(other.m_columns[i], Qt::CaseInsensitive) != 0) return false;
        const QVariant& a = m_values[i];
        const QVariant& b = other.m_values[i];
        if (a.isNull() != b.isNull()) return false;
        if (!a.isNull() && a.toString() != b.toString()) return false;
    }
    return true;
}
