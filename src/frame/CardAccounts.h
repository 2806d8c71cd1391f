#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The cash and bank accounts a card payment can be received into.
namespace CardAccounts {

struct Entry {
    qint64 code = 0;
    QString name;
    QString account; // code, two blanks, name: the text the drop-down shows
};

// The cash and bank accounts by code whose code-and-name text contains the
// typed text anywhere (without regard to case); all of them when nothing is
// typed. Throws DbError.
QList<Entry> matching(const QSqlDatabase& db, const QString& typed);

} // namespace CardAccounts
