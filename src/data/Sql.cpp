/*
 * Wraps a QSqlQuery so that a failure to prepare, run or step a statement arrives as a DbError
 * with a kind, instead of a false return. The constructor prepares, values are then bound, exec()
 * or scalar() runs the statement, and next() must have returned true before a column is read.
 * Amounts and dates are converted by Amount and Dates on the way in and out.
 */
#include "data/Sql.h"

#include "data/Dates.h"
#include "data/DbError.h"

#include <QSqlError>

namespace {

// The order of the tests matters: a database text that opens with the refusal mark is a refusal
// whatever its code.
DbError::Kind kindOf(const QSqlError& e)
{
    if (e.databaseText().startsWith(DbError::RefusalMark)) return DbError::Kind::Refused;
    const QString native = e.nativeErrorCode();
    const QString text = e.text();
    if (native == u"5" || native == u"6" || text.contains(u"database is locked", Qt::CaseInsensitive)
        || text.contains(u"database table is locked", Qt::CaseInsensitive))
        return DbError::Kind::Busy;
    // SQLite's primary result codes (an extended code keeps its primary code
    // in its low byte): READONLY, FULL, and NOTADB or CORRUPT.
    bool numeric = false;
    // For example, 1032 is 4 × 256 + 8, so the mask leaves 8. A code that is no number leaves
    // numeric false and skips the three tests below.
    const int code = native.toInt(&numeric) & 0xff;
    if (numeric && code == 8) return DbError::Kind::ReadOnly;
    if (numeric && code == 13) return DbError::Kind::DiskFull;
    if (numeric && (code == 26 || code == 11)) return DbError::Kind::NotADatabase;
    // An extended code such as 2067 does not equal "19"; its message, "UNIQUE constraint failed",
    // still sorts it here.
    if (native == u"19" || text.contains(u"constraint failed", Qt::CaseInsensitive)
        || text.contains(u"UNIQUE", Qt::CaseSensitive))
        return DbError::Kind::Constraint;
    return DbError::Kind::Other;
}

DbError errorOf(const QSqlError& e, const QString& statement)
{
    const DbError::Kind kind = kindOf(e);
    // The mark only serves to recognise a refusal, so it is cut off and the message holds just the
    // text after it.
    if (kind == DbError::Kind::Refused) return DbError(kind, e.databaseText().mid(DbError::RefusalMark.size()), statement);
    return DbError(kind, e.text(), statement);
}

} // namespace

Sql::Sql(const QSqlDatabase& db, const QString& text)
    : m_query(db)
    , m_text(text)
{
    if (!db.isOpen()) throw DbError(DbError::Kind::Open, QStringLiteral("The company database is not open."), text);
    m_query.setForwardOnly(true);
    if (!m_query.prepare(text)) {
        const QSqlError e = m_query.lastError();
        throw errorOf(e, text);
    }
}

Sql& Sql::bind(const QString& placeholder, const QVariant& value)
{
    m_query.bindValue(placeholder, value);
    return *this;
}

Sql& Sql::bind(const QString& placeholder, std::optional<Amount> value)
{
    if (value) return bind(placeholder, value->toVariant());
    return bindNull(placeholder);
}

Sql& Sql::bind(const QString& placeholder, const QDate& value)
{
    return bind(placeholder, Dates::toVariant(value));
}

Sql& Sql::bindNull(const QString& placeholder)
{
    m_query.bindValue(placeholder, QVariant(QMetaType(QMetaType::QString)));
    return *this;
}

Sql& Sql::exec()
{
    if (!m_query.exec()) {
        const QSqlError e = m_query.lastError();
        throw errorOf(e, m_text);
    }
    return *this;
}

bool Sql::next()
{
    // QSqlQuery::next() returns false both at the end and on an error. Without asking for the last
    // error, a read that broke off would pass for a complete result.
    if (m_query.next()) return true;
    const QSqlError e = m_query.lastError();
    if (e.type() != QSqlError::NoError) throw errorOf(e, m_text);
    return false;
}

// Values must be bound before the call, since it runs the statement itself.
QVariant Sql::scalar()
{
    exec();
    if (next()) return m_query.value(0);
    return {};
}

QVariant Sql::value(int column) const { return m_query.value(column); }
QVariant Sql::value(const QString& column) const { return m_query.value(column); }
// NULL reads as empty text here, as 0 from integer() and as false from yes(); isNull() tells the
// difference.
QString Sql::text(const QString& column) const { return m_query.value(column).toString(); }
qint64 Sql::integer(const QString& column) const { return m_query.value(column).toLongLong(); }
Amount Sql::amount(const QString& column) const { return Amount::fromVariant(m_query.value(column)); }
QDate Sql::date(const QString& column) const { return Dates::fromSql(m_query.value(column)); }
bool Sql::yes(const QString& column) const { return m_query.value(column).toLongLong() != 0; }
bool Sql::isNull(const QString& column) const { return m_query.value(column).isNull(); }
qint64 Sql::lastInsertId() const { return m_query.lastInsertId().toLongLong(); }
int Sql::rowsAffected() const { return m_query.numRowsAffected(); }

void Sql::run(const QSqlDatabase& db, const QString& text)
{
    Sql(db, text).exec();
}

namespace SqlText {

QString escapeLike(const QString& typed)
{
    QString out;
    out.reserve(typed.size());
    for (const QChar c : typed) {
        // Typed 5%_a comes out as 5\%\_a. A typed backslash is doubled, or it would act as the
        // escape for the character after it.
        if (c == u'\\' || c == u'%' || c == u'_') out += u'\\';
        out += c;
    }
    return out;
}

} // namespace SqlText
