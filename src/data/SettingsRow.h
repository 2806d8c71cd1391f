#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// A row of settings that every login of the company shares (the businessinfo
// row, a country of the currency list, a print template), as a window read
// it, and the save of what its user changed in it.
//
// Several programs may hold the row open at once. A save writes only the
// fields whose value differs from the one this window read, so that a field
// another login saved meanwhile keeps its value; when the other login
// changed one of those same fields to something else, the save is refused
// and writes nothing, so that no change is put back unseen. Both run inside
// one write transaction, which reads the row again.
//
// Values are compared as the boxes show them: NULL and empty text are alike,
// and a number equals its text.
class SettingsRow {
public:
    struct Field {
        QString column; // named by the code, never by input
        QString label;  // what the window calls it, for the refusal
    };

    struct Table {
        QString name;
        QList<Field> fields;
        // The key of the row; empty for a table of one row (businessinfo).
        QString keyColumn;
        // What the row is, for the refusal: "the company settings".
        QString what;
    };

    SettingsRow() = default;

    // The row as stored now; a row not there reads as missing. Throws DbError.
    static SettingsRow read(const QSqlDatabase& db, const Table& table, const QVariant& key = QVariant());
    // A row a window read earlier in a query of its own (a list of rows).
    static SettingsRow fromValues(const Table& table, const QVariant& key, const QVariantMap& values);

    bool exists() const { return m_exists; }
    const QVariant& key() const { return m_key; }
    QVariant value(const QString& column) const { return m_values.value(column); }
    QString text(const QString& column) const;
    const QVariantMap& values() const { return m_values; }

    // Saves the values given (column -> value) that differ from the ones
    // read, in one write transaction (a savepoint inside the caller's). A
    // field the window left as read is not written. Refuses (DbError Refused,
    // naming the fields) when a field it changes was changed to another value
    // since it was read, or when the row is no longer there; nothing is
    // written then. Returns the row as stored after the save. Throws DbError.
    SettingsRow save(const QSqlDatabase& db, const QVariantMap& values) const;

    // The fields whose values differ from the ones read.
    QStringList changedColumns(const QVariantMap& values) const;

    static bool sameValue(const QVariant& a, const QVariant& b);

private:
    Table m_table;
    QVariant m_key;
    QVariantMap m_values;
    bool m_exists = false;
};
