#include "frame/UserAccounts.h"

#include "data/DbError.h"
#include "data/Passwords.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"

#include <unicode/uchar.h>
#include <unicode/uspoof.h>

namespace UserAccounts {

namespace {

// A character that shows nothing at all: Unicode's default-ignorable code
// points (zero-width spaces and joiners, the byte-order mark, soft hyphens,
// direction marks, variation selectors, the Hangul fillers ...), the Khitan
// filler, the other format characters but those that draw a sign over the
// digits after them (the Arabic number signs), and the control characters
// that are no blank (a tab or a line break is one).
bool invisible(char32_t c)
{
    const auto u = UChar32(c);
    if (u_hasBinaryProperty(u, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || c == U'\U00016FE4') return true;
    switch (u_charType(u)) {
    case U_FORMAT_CHAR: return !u_hasBinaryProperty(u, UCHAR_PREPENDED_CONCATENATION_MARK);
    case U_CONTROL_CHAR: return !u_hasBinaryProperty(u, UCHAR_WHITE_SPACE);
    default: return false;
    }
}

// A character that draws as a blank: Unicode's white space (spaces of
// every width, tabs, line and paragraph breaks) and the symbols drawn
// empty: the blank Braille pattern and the null note head.
bool blank(char32_t c)
{
    return u_hasBinaryProperty(UChar32(c), UCHAR_WHITE_SPACE) || c == U'\u2800' || c == U'\U0001D159';
}

// The text without its invisible characters and without the blanks around
// it. A blank inside it stays as typed, or with spaces becomes a plain
// space (as names are compared: every blank looks like one).
QString plainName(const QString& text, bool spaces)
{
    QList<char32_t> kept;
    for (const char32_t c : text.toUcs4())
        if (!invisible(c)) kept.append(spaces && blank(c) ? U' ' : c);
    qsizetype from = 0;
    qsizetype to = kept.size();
    while (from < to && blank(kept[from])) ++from;
    while (to > from && blank(kept[to - 1])) --to;
    return QString::fromUcs4(kept.constData() + from, to - from);
}

// ICU's spoof checker, opened once; its skeletons are computed on a checker
// that is never changed again, which ICU allows from any thread.
const USpoofChecker* spoofChecker()
{
    static const USpoofChecker* const checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* c = uspoof_open(&status);
        if (U_FAILURE(status)) {
            uspoof_close(c);
            return static_cast<USpoofChecker*>(nullptr);
        }
        return c;
    }();
    if (!checker)
        throw DbError(DbError::Kind::Refused, QStringLiteral("Login names cannot be compared: the Unicode library's look-alike "
                                                             "data is missing. Nothing was saved."));
    return checker;
}

// The confusable skeleton of the text: every character replaced by the one
// it is mistaken for, so that texts that look alike have one skeleton.
QString skeleton(const QString& text)
{
    const auto* in = reinterpret_cast<const UChar*>(text.utf16());
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uspoof_getSkeleton(spoofChecker(), 0, in, int32_t(text.size()), nullptr, 0, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        throw DbError(DbError::Kind::Refused, QStringLiteral("The login name \"%1\" cannot be compared with the others (%2). "
                                                             "Nothing was saved.")
                                                  .arg(text, QString::fromLatin1(u_errorName(status))));
    QString out(length, Qt::Uninitialized);
    status = U_ZERO_ERROR;
    uspoof_getSkeleton(spoofChecker(), 0, in, int32_t(text.size()), reinterpret_cast<UChar*>(out.data()), length, &status);
    if (U_FAILURE(status))
        throw DbError(DbError::Kind::Refused, QStringLiteral("The login name \"%1\" cannot be compared with the others (%2). "
                                                             "Nothing was saved.")
                                                  .arg(text, QString::fromLatin1(u_errorName(status))));
    return out;
}

// The name as it is compared: its login name in compatibility form, once as
// typed (an "I" and an "l" look alike) and once without letter case.
struct Compared {
    QString asTyped;
    QString caseless;
};
Compared compared(const QString& name)
{
    // Every blank inside reads as a plain space. The compatibility form may
    // itself leave blanks around the name (an ideographic space) or, rarely,
    // a character that shows nothing: taken off again.
    const QString plain = plainName(plainName(name, true).normalized(QString::NormalizationForm_KC), true);
    return {skeleton(plain), skeleton(plain.toCaseFolded())};
}

bool lookAlike(const Compared& a, const Compared& b) { return a.asTyped == b.asTyped || a.caseless == b.caseless; }

// Refuses an empty login name, and one that looks like another user's
// (lookAlike): the login and the user lists could not tell the two apart.
// Stored names are compared as they are, whatever program wrote them. Runs
// inside the write's transaction, so two programs cannot add the same name
// at once.
void refuseName(const QSqlDatabase& db, const QString& name, int userId)
{
    if (name.isEmpty()) throw DbError(DbError::Kind::Refused, NoNameText);
    const Compared given = compared(name);
    Sql q(db, QStringLiteral("SELECT UserID, UserName FROM Users"));
    q.exec();
    while (q.next()) {
        if (q.integer(QStringLiteral("UserID")) == userId) continue;
        const QString other = q.text(QStringLiteral("UserName"));
        if (lookAlike(given, compared(other))) throw DbError(DbError::Kind::Refused, NameTakenText.arg(name, other));
    }
}

QList<User> list(const QSqlDatabase& db, const QString& text)
{
    QList<User> users;
    Sql q(db, text);
    q.exec();
    while (q.next()) users.append({int(q.integer(QStringLiteral("UserID"))), q.text(QStringLiteral("UserName"))});
    return users;
}

} // namespace

QString loginName(const QString& typed) { return plainName(typed, false); }

bool lookAlike(const QString& name, const QString& other) { return lookAlike(compared(name), compared(other)); }

QList<User> byNumber(const QSqlDatabase& db)
{
    return list(db, QStringLiteral("SELECT UserID, UserName FROM Users ORDER BY UserID"));
}

QList<User> byName(const QSqlDatabase& db)
{
    return list(db, QStringLiteral("SELECT UserID, UserName FROM Users ORDER BY UserName, UserID"));
}

QList<User> operatorsByName(const QSqlDatabase& db)
{
    return list(db, QStringLiteral("SELECT UserID, UserName FROM Users WHERE UserID > 1 ORDER BY UserName, UserID"));
}

int add(const QSqlDatabase& db, const QString& typed)
{
    const QString name = loginName(typed);
    // Hash before taking the write lock: hashing takes a moment.
    const QString emptyPassword = Passwords::hash(QString());
    WriteTransaction tx(db);
    const int count = Sql(db, QStringLiteral("SELECT COUNT(*) FROM Users")).scalar().toInt();
    if (count >= MaximumUsers) return 0;
    const int id = count + 1;
    refuseName(db, name, id);
    Sql q(db, QStringLiteral("INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (:id, :name, :pwd, '')"));
    q.bind(QStringLiteral(":id"), id).bind(QStringLiteral(":name"), name).bind(QStringLiteral(":pwd"), emptyPassword).exec();
    tx.commit();
    return id;
}

void rename(const QSqlDatabase& db, int userId, const QString& typed)
{
    const QString name = loginName(typed);
    WriteTransaction tx(db);
    refuseName(db, name, userId);
    Sql q(db, QStringLiteral("UPDATE Users SET UserName = :name WHERE UserID = :id"));
    q.bind(QStringLiteral(":name"), name).bind(QStringLiteral(":id"), userId).exec();
    tx.commit();
}

void resetPassword(const QSqlDatabase& db, int userId)
{
    const QString emptyPassword = Passwords::hash(QString());
    WriteTransaction tx(db);
    Sql q(db, QStringLiteral("UPDATE Users SET Password = :pwd WHERE UserID = :id"));
    q.bind(QStringLiteral(":pwd"), emptyPassword).bind(QStringLiteral(":id"), userId).exec();
    tx.commit();
}

PasswordChange changePassword(const QSqlDatabase& db, int userId, const QString& oldPassword,
                              const QString& newPassword, const QString& retyped)
{
    const QString newHash = Passwords::hash(newPassword);
    // The stored password is compared and replaced under one write lock, so
    // a change made meanwhile by another program is not overwritten unseen.
    WriteTransaction tx(db);
    Sql stored(db, QStringLiteral("SELECT Password FROM Users WHERE UserID = :id"));
    stored.bind(QStringLiteral(":id"), userId).exec();
    if (!stored.next() || !Passwords::verify(stored.text(QStringLiteral("Password")), oldPassword))
        return PasswordChange::WrongOldPassword;
    if (retyped != newPassword) return PasswordChange::Mismatch;
    Sql q(db, QStringLiteral("UPDATE Users SET Password = :pwd WHERE UserID = :id"));
    q.bind(QStringLiteral(":pwd"), newHash).bind(QStringLiteral(":id"), userId).exec();
    tx.commit();
    return PasswordChange::Changed;
}

} // namespace UserAccounts
