#include "data/KeptStatement.h"

#include <QHash>
#include <QObject>
#include <QSqlDriver>
#include <QSqlResult>

namespace {

// The statements a connection keeps prepared, by text: a child of the
// connection's driver, so that it goes when the connection is removed.
class KeptStatements : public QObject {
public:
    using QObject::QObject;

    // How many statements a connection keeps; beyond it, the one used least
    // recently (and not in use) is dropped.
    static constexpr int Limit = 300;

    QHash<QString, std::shared_ptr<KeptStatement::Entry>> statements;
    quint64 clock = 0;

    static KeptStatements* of(QSqlDriver* driver)
    {
        for (QObject* child : driver->children()) {
            if (auto* kept = dynamic_cast<KeptStatements*>(child)) return kept;
        }
        return new KeptStatements(driver);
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

// A kept statement still prepared on its connection: closing a connection
// finalizes every statement prepared on it.
bool stillPrepared(Sql& sql)
{
    const QSqlResult* r = sql.query().result();
    if (!r) return false;
    const QVariant h = r->handle();
    return h.isValid() && *static_cast<void* const*>(h.constData()) != nullptr;
}

} // namespace

KeptStatement::KeptStatement(const QSqlDatabase& db, const QString& text)
{
    QSqlDriver* driver = db.isOpen() ? db.driver() : nullptr;
    if (!driver) {
        m_entry = std::make_shared<Entry>(Entry{Sql(db, text)});
        return;
    }
    KeptStatements* kept = KeptStatements::of(driver);
    auto it = kept->statements.find(text);
    if (it != kept->statements.end() && it.value()->inUse) {
        // Taken by a live KeptStatement of the same text: one of its own.
        m_entry = std::make_shared<Entry>(Entry{Sql(db, text)});
        return;
    }
    if (it != kept->statements.end() && stillPrepared(it.value()->sql)) {
        m_entry = it.value();
    } else {
        if (it != kept->statements.end()) kept->statements.erase(it);
        kept->makeRoom();
        m_entry = std::make_shared<Entry>(Entry{Sql(db, text)});
        kept->statements.insert(text, m_entry);
    }
    m_entry->inUse = true;
    m_entry->lastUse = ++kept->clock;
}

void KeptStatement::run(const QSqlDatabase& db, const QString& text)
{
    KeptStatement kept(db, text);
    kept->exec();
}

KeptStatement::~KeptStatement()
{
    // Resets the statement: kept, it holds no rows and no read lock.
    m_entry->sql.query().finish();
    m_entry->inUse = false;
}
