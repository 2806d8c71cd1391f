#include "data/Sql.h"

#include "data/Dates.h"
#include "data/DbError.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlResult>

#include <QHash>
#include <QObject>

namespace {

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
    const int code = native.toInt(&numeric) & 0xff;
    if (numeric && code == 8) return DbError::Kind::ReadOnly;
    if (numeric && code == 13) return DbError::Kind::DiskFull;
    if (numeric && (code == 26 || code == 11)) return DbError::Kind::NotADatabase;
    if (native == u"19" || text.contains(u"constraint failed", Qt::CaseInsensitive)
        || text.contains(u"UNIQUE", Qt::CaseSensitive))
        return DbError::Kind::Constraint;
    return DbError::Kind::Other;
}

DbError errorOf(const QSqlError& e, const QString& statement)
{
    const DbError::Kind kind = kindOf(e);
    if (kind == DbError::Kind::Refused) return DbError(kind, e.databaseText().mid(DbError::RefusalMark.size()), statement);
    return DbError(kind, e.text(), statement);
}

// The statements a connection keeps prepared, by text. It is a child of the
// connection's driver, so it goes when the connection is removed.
class StatementCache : public QObject {
public:
    using QObject::QObject;

    // How many statements a connection keeps; beyond it, the one used least
    // recently (and not in use) is dropped.
    static constexpr int Limit = 400;

    QHash<QString, std::shared_ptr<Sql::Statement>> statements;
    quint64 clock = 0;

    static StatementCache* of(QSqlDriver* driver)
    {
        for (QObject* child : driver->children()) {
            if (auto* cache = dynamic_cast<StatementCache*>(child)) return cache;
        }
        return new StatementCache(driver);
    }

    void makeRoom()
    {
        if (statements.size() < Limit) return;
        auto oldest = statements.end();
        for (auto it = statements.begin(); it != statements.end(); ++it) {
            if (!it.value()->inUse && (oldest == statements.end() || it.value()->lastUse < oldest.value()->lastUse)) oldest = it;
        }
        if (oldest != statements.end()) statements.erase(oldest);
    }
};

// Statements worth keeping: those that read and write rows and those that
// open and close transactions; not the PRAGMAs and schema changes run once.
bool keepable(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace()) ++i;
    const QStringView rest = QStringView(text).mid(i);
    for (const char* word : {"SELECT", "INSERT", "UPDATE", "DELETE", "WITH", "REPLACE", "BEGIN", "COMMIT", "END", "ROLLBACK",
                             "SAVEPOINT", "RELEASE"}) {
        const QLatin1StringView w(word);
        if (rest.startsWith(w, Qt::CaseInsensitive) && (rest.size() == w.size() || !rest.at(w.size()).isLetterOrNumber()))
            return true;
    }
    return false;
}

// A kept statement still prepared on its connection: closing a connection
// finalizes every statement prepared on it.
bool stillPrepared(const QSqlQuery& q)
{
    const QSqlResult* r = q.result();
    if (!r) return false;
    const QVariant h = r->handle();
    return h.isValid() && *static_cast<void* const*>(h.constData()) != nullptr;
}

std::shared_ptr<Sql::Statement> prepared(const QSqlDatabase& db, const QString& text)
{
    auto s = std::make_shared<Sql::Statement>(Sql::Statement{QSqlQuery(db)});
    s->query.setForwardOnly(true);
    if (!s->query.prepare(text)) {
        const QSqlError e = s->query.lastError();
        throw errorOf(e, text);
    }
    return s;
}

} // namespace

Sql::Sql(const QSqlDatabase& db, const QString& text)
    : m_text(text)
{
    if (!db.isOpen()) throw DbError(DbError::Kind::Open, QStringLiteral("The company database is not open."), text);
    QSqlDriver* driver = db.driver();
    if (!driver || !keepable(text)) {
        m_statement = prepared(db, text);
        return;
    }
    StatementCache* cache = StatementCache::of(driver);
    auto it = cache->statements.find(text);
    if (it != cache->statements.end() && !it.value()->inUse && stillPrepared(it.value()->query)) {
        m_statement = it.value();
    } else if (it != cache->statements.end() && it.value()->inUse) {
        // Taken by a live Sql of the same text: one of its own, not kept.
        m_statement = prepared(db, text);
        return;
    } else {
        if (it != cache->statements.end()) cache->statements.erase(it);
        cache->makeRoom();
        m_statement = prepared(db, text);
        cache->statements.insert(text, m_statement);
    }
    m_statement->inUse = true;
    m_statement->lastUse = ++cache->clock;
}

Sql::~Sql()
{
    if (!m_statement) return;
    // Resets the statement: it holds no read lock and no rows while kept.
    m_statement->query.finish();
    m_statement->inUse = false;
}

Sql& Sql::bind(const QString& placeholder, const QVariant& value)
{
    m_statement->query.bindValue(placeholder, value);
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
    m_statement->query.bindValue(placeholder, QVariant(QMetaType(QMetaType::QString)));
    return *this;
}

Sql& Sql::exec()
{
    if (!m_statement->query.exec()) {
        const QSqlError e = m_statement->query.lastError();
        throw errorOf(e, m_text);
    }
    return *this;
}

bool Sql::next()
{
    if (m_statement->query.next()) return true;
    const QSqlError e = m_statement->query.lastError();
    if (e.type() != QSqlError::NoError) throw errorOf(e, m_text);
    return false;
}

QVariant Sql::scalar()
{
    exec();
    if (next()) return m_statement->query.value(0);
    return {};
}

QVariant Sql::value(int column) const { return m_statement->query.value(column); }
QVariant Sql::value(const QString& column) const { return m_statement->query.value(column); }
QString Sql::text(const QString& column) const { return m_statement->query.value(column).toString(); }
qint64 Sql::integer(const QString& column) const { return m_statement->query.value(column).toLongLong(); }
Amount Sql::amount(const QString& column) const { return Amount::fromVariant(m_statement->query.value(column)); }
QDate Sql::date(const QString& column) const { return Dates::fromSql(m_statement->query.value(column)); }
bool Sql::yes(const QString& column) const { return m_statement->query.value(column).toLongLong() != 0; }
bool Sql::isNull(const QString& column) const { return m_statement->query.value(column).isNull(); }
qint64 Sql::lastInsertId() const { return m_statement->query.lastInsertId().toLongLong(); }
int Sql::rowsAffected() const { return m_statement->query.numRowsAffected(); }

void Sql::run(const QSqlDatabase& db, const QString& text)
{
    Sql(db, text).exec();
}

namespace SqlText {

QString mulAmounts(const QString& a, const QString& b)
{
    const QString p = QStringLiteral("(COALESCE(%1,0) * COALESCE(%2,0))").arg(a, b);
    return QStringLiteral("CAST((%1 + CASE WHEN %1 < 0 THEN -5000 ELSE 5000 END) / 10000 AS INTEGER)").arg(p);
}

QString escapeLike(const QString& typed)
{
    QString out;
    out.reserve(typed.size());
    for (const QChar c : typed) {
        if (c == u'\\' || c == u'%' || c == u'_') out += u'\\';
        out += c;
    }
    return out;
}

} // namespace SqlText
