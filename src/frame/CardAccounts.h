#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The cash and bank accounts a card payment can be received into, and the
// one the card-payment setting keeps.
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

// What the setting keeps for a typed code: the account's code, its own key
// (AccLevel3.AccKey) and its name; or why it keeps nothing. The setting
// takes only a cash or bank account (the kinds its list offers): a code of
// no account, or of another kind, is refused, saying so. An empty code takes
// no account and is no refusal (the setting is cleared).
struct Choice {
    QString code;
    qint64 key = 0;
    QString name;
    QString refusal; // empty when the code may be kept
};
Choice choose(const QSqlDatabase& db, const QString& typed);

} // namespace CardAccounts
