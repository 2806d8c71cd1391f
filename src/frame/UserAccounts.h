#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The user logins of the Users table, without widgets: the lists the user
// windows show, adding and renaming users, resetting and changing
// passwords. Users are numbered 1 (the administrator) to 10 in the order
// they were added and are never deleted. Passwords are stored as hashes and
// never read back. Every function throws DbError; every write runs in one
// write transaction.
namespace UserAccounts {

inline constexpr int MaximumUsers = 10;
inline constexpr int MaximumNameLength = 20;
inline constexpr int MaximumPasswordLength = 20;

struct User {
    int id = 0;
    QString name;
};

// Every user by number.
QList<User> byNumber(const QSqlDatabase& db);
// Every user by name.
QList<User> byName(const QSqlDatabase& db);
// The operators (users 2 to 10) by name.
QList<User> operatorsByName(const QSqlDatabase& db);

// The login name a typed name stands for: without the characters that show
// nothing (Unicode's default-ignorable code points: zero-width spaces and
// joiners, the combining grapheme joiner, the byte-order mark, soft hyphens,
// direction marks, variation selectors, the Hangul fillers ...; the other
// format and control characters) and without the characters that draw as a
// blank around it (Unicode's white space, the empty Braille pattern). Names
// are stored so.
QString loginName(const QString& typed);
// Whether two login names cannot be told apart in the login and user lists:
// their login names, every blank inside read as a plain space, in Unicode
// compatibility form (NFKC: full-width letters, ligatures, no-break and
// other spaces read as the plain forms they stand for), have the same
// confusable skeleton (ICU's spoof checker: Cyrillic, Greek and other
// letters that look like Latin ones, "rn" and "m", "l" and "I" ...),
// compared once as typed and once without letter case.
bool lookAlike(const QString& name, const QString& other);

// The refusal of a name that is empty or blanks only.
inline const QString NoNameText = QStringLiteral("Give login name to save record.");
// The refusal of a login name that looks like another user's (%1 the name
// given, %2 the other user's), as lookAlike() compares them.
inline const QString NameTakenText = QStringLiteral(
    "The login name \"%1\" is already taken by the user \"%2\". Login names must differ in more than letter case, "
    "blanks around them, characters that cannot be seen and letters that only look different: give another login "
    "name.");

// Adds a user with the name (as loginName() gives it), an empty password
// and empty notes, numbered the count of users plus one. Returns the
// number, or 0 when there are already MaximumUsers users (nothing is
// written). An empty name (NoNameText) and a name that looks like another
// user's, as lookAlike() compares them (NameTakenText), are refused
// (DbError::Kind::Refused).
int add(const QSqlDatabase& db, const QString& name);

// Writes the user's name (as loginName() gives it), and nothing else: the
// password and notes stay as they are stored. Refuses a name as add() does.
void rename(const QSqlDatabase& db, int userId, const QString& name);

// Sets the user's password to the empty password.
void resetPassword(const QSqlDatabase& db, int userId);

enum class PasswordChange {
    Changed,
    WrongOldPassword, // the old password is not the stored one (nothing written)
    Mismatch,         // the new password and its re-typing differ (nothing written)
};

// Changes a user's password: the old one must be the stored one (exact,
// case-sensitive), then the re-typed new one must equal the new one.
PasswordChange changePassword(const QSqlDatabase& db, int userId, const QString& oldPassword,
                              const QString& newPassword, const QString& retyped);

} // namespace UserAccounts
