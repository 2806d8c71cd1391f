#pragma once

#include "data/Amount.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <optional>

// One prepared statement with bound values. Every failure throws DbError
// carrying the statement text; nothing is ever concatenated into SQL text.
//
//   Sql q(db, "SELECT AccName FROM AccLevel3 WHERE AccCode = :code");
//   q.bind(":code", code).exec();
//   while (q.next()) ...
class Sql {
public:
    Sql(const QSqlDatabase& db, const QString& text);

    Sql& bind(const QString& placeholder, const QVariant& value);
    Sql& bind(const QString& placeholder, const QString& value) { return bind(placeholder, QVariant(value)); }
    Sql& bind(const QString& placeholder, const char* value) { return bind(placeholder, QVariant(QString::fromUtf8(value))); }
    Sql& bind(const QString& placeholder, int value) { return bind(placeholder, QVariant(value)); }
    Sql& bind(const QString& placeholder, qint64 value) { return bind(placeholder, QVariant::fromValue<qlonglong>(value)); }
    Sql& bind(const QString& placeholder, bool value) { return bind(placeholder, QVariant(value ? 1 : 0)); }
    Sql& bind(const QString& placeholder, Amount value) { return bind(placeholder, value.toVariant()); }
    Sql& bind(const QString& placeholder, std::optional<Amount> value);
    Sql& bind(const QString& placeholder, const QDate& value);
    // Binds NULL.
    Sql& bindNull(const QString& placeholder);

    Sql& exec();
    bool next();
    // Runs the statement and returns the first column of the first row
    // (an invalid QVariant when there is no row).
    QVariant scalar();

    QVariant value(int column) const;
    QVariant value(const QString& column) const;
    QString text(const QString& column) const;
    qint64 integer(const QString& column) const;
    Amount amount(const QString& column) const;
    QDate date(const QString& column) const;
    bool yes(const QString& column) const;
    bool isNull(const QString& column) const;

    qint64 lastInsertId() const;
    int rowsAffected() const;
    QSqlQuery& query() { return m_query; }
    const QString& text() const { return m_text; }

    // Runs a statement that returns nothing and has no values to bind.
    static void run(const QSqlDatabase& db, const QString& text);

private:
    QSqlQuery m_query;
    QString m_text;
};

// SQL snippets shared by the queries of every area.
namespace SqlText {

// Escapes % and _ (and the escape character itself) in typed text that is
// used with LIKE ... ESCAPE '\'.
QString escapeLike(const QString& typed);

} // namespace SqlText
