#pragma once

#include "data/Sql.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>

// A statement of the save path kept prepared for its connection: the first
// KeptStatement of a text prepares it, later ones take it back reset instead
// of preparing it again. A text already taken by a live KeptStatement (the
// same statement run while another is still being read) gets a statement of
// its own. A KeptStatement resets its statement when it goes, so a kept
// statement holds neither rows nor a read of the database.
//
//   KeptStatement q(db, "SELECT Version FROM Transactions WHERE TranNo = :tran");
//   q->bind(":tran", tranNo).scalar();
class KeptStatement {
public:
    KeptStatement(const QSqlDatabase& db, const QString& text);
    ~KeptStatement();
    KeptStatement(const KeptStatement&) = delete;
    KeptStatement& operator=(const KeptStatement&) = delete;

    // Runs a kept statement that returns nothing and has no values to bind.
    static void run(const QSqlDatabase& db, const QString& text);

    Sql& operator*() { return m_entry->sql; }
    Sql* operator->() { return &m_entry->sql; }

    struct Entry {
        Sql sql;
        bool inUse = false;
        quint64 lastUse = 0;
    };

private:
    std::shared_ptr<Entry> m_entry;
};
