#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

class LoginContext;

// What the login window decides without widgets: the user and year lists
// with the saved defaults, the password check, filling the login context,
// storing the defaults and the year text of the status bar. Every function
// throws DbError.
namespace LoginService {

struct Entry {
    int id = 0;
    QString text;
};

struct Lists {
    QList<Entry> users; // by user number
    QList<Entry> years; // by abbreviation
    int defaultUser = 0; // businessinfo.userid (may name no listed user)
    int defaultYear = 0; // businessinfo.FYID
};

Lists readLists(const QSqlDatabase& db);

// True when the typed text is the user's password: the whole text,
// case-sensitive, nothing trimmed. False when the user no longer exists.
bool passwordMatches(const QSqlDatabase& db, int userId, const QString& typed);

struct Filled {
    bool yearFound = false;
    bool stockMovementValid = false;
};

// Fills the login context in the login's order: the user's name and number,
// the year, the company header texts, the template-report settings, the
// telephone and e-mail lines, the layout codes and margins, the currency,
// the default stock location and the stock-movement flags. Nothing is
// filled when the year no longer exists.
Filled fillContext(LoginContext& ctx, const QSqlDatabase& db, int userId, const QString& userName, int fyid);

// Stores the user and year a later start opens on.
void saveDefaults(const QSqlDatabase& db, int userId, int fyid);

// "Financial Year Starting From  Jan 1, 2019  To  Dec 31, 2019"
QString yearStatusText(const QDate& start, const QDate& end);

inline const QString InvalidStockMovementText = QStringLiteral(
    "The stock-movement setting of this company is not valid, so every document kind moves stock. "
    "Please choose one in \"Inventory Movement Settings\" of the Maintain menu.");
inline const QString InvalidStockMovementTitle = QStringLiteral("Inventory Movement Settings");

} // namespace LoginService
