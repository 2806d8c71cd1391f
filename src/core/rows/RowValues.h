#pragma once

#include "data/Amount.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>

// One row of a table as column names and values, in the order they were set.
// Documents are read into and written from rows of this kind, so that one
// store serves every document type whatever its columns. Column names are
// found without regard to case.
class RowValues {
public:
    RowValues() = default;
    static RowValues fromRecord(const QSqlRecord& record);

    // Sets a column (replacing its value when it is already set).
    RowValues& set(const QString& column, const QVariant& value);
    RowValues& set(const QString& column, const QString& value) { return set(column, QVariant(value)); }
    RowValues& set(const QString& column, const char* value) { return set(column, QString::fromUtf8(value)); }
    RowValues& set(const QString& column, int value) { return set(column, QVariant(value)); }
    RowValues& set(const QString& column, qint64 value) { return set(column, QVariant::fromValue<qlonglong>(value)); }
    RowValues& set(const QString& column, bool value) { return set(column, QVariant(value ? 1 : 0)); }
    RowValues& set(const QString& column, Amount value) { return set(column, value.toVariant()); }
    RowValues& set(const QString& column, const QDate& value);
    RowValues& setNull(const QString& column);
    void remove(const QString& column);

    bool contains(const QString& column) const { return indexOf(column) >= 0; }
    // The value, or an invalid QVariant when the column is not set.
    QVariant value(const QString& column) const;
    // Readings of a value: a NULL or missing value reads as empty text, 0,
    // an invalid date or No.
    QString text(const QString& column) const;
    qint64 integer(const QString& column) const;
    Amount amount(const QString& column) const;
    QDate date(const QString& column) const;
    bool yes(const QString& column) const { return integer(column) != 0; }
    bool isNull(const QString& column) const { return value(column).isNull(); }

    const QStringList& columns() const { return m_columns; }
    const QVariantList& values() const { return m_values; }
    int size() const { return int(m_columns.size()); }
    bool isEmpty() const { return m_columns.isEmpty(); }

    bool operator==(const RowValues& other) const;

private:
    qsizetype indexOf(const QString& column) const;

    QStringList m_columns;
    QVariantList m_values;
};
