#include "frame/UserAccounts.h"

#include "data/DbError.h"
#include "data/Passwords.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"

namespace UserAccounts {

namespace {

// Refuses an empty login name, and one that another user holds as
// comparedName() compares them: the login and the user lists could not
// tell the two apart. Stored names are compared as they are, whatever
// program wrote them. Runs inside the write's transaction, so two programs
// cannot add the same name at once.
void refuseName(const QSqlDatabase& db, const QString& name, int userId)
{
    if (name.isEmpty()) throw DbError(DbError::Kind::Refused, NoNameText);
    const QString compared = comparedName(name);
    Sql q(db, QStringLiteral("SELECT UserID, UserName FROM Users"));
    q.exec();
    while (q.next()) {
        if (q.integer(QStringLiteral("UserID")) == userId) continue;
        const QString other = q.text(QStringLiteral("UserName"));
        if (comparedName(other) == compared) throw DbError(DbError::Kind::Refused, NameTakenText.arg(name, other));
    }
}

// The text without its Unicode format characters (invisible: they only
// steer how the text around them is shown).
QString withoutFormatCharacters(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (QChar::category(c) != QChar::Other_Format) out.append(QString::fromUcs4(&c, 1));
    }
    return out;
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

QString loginName(const QString& typed) { return withoutFormatCharacters(typed).trimmed(); }

QString comparedName(const QString& name)
{
    // The compatibility form may itself leave blanks around the name (an
    // ideographic space) or, rarely, a format character: taken off again.
    return loginName(loginName(name).normalized(QString::NormalizationForm_KC)).toCaseFolded();
}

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
