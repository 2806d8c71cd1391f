// A failure of the company file itself (in use, read-only, full, not a
// company database) is told in a user's words, under a title, with the
// driver's text as detail; any other failure keeps its own text.

#include "common/session/Messages.h"
#include "data/CompanyDatabase.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/Sql.h"
#include "support/DbFaults.h"
#include "support/ScriptedMessages.h"
#include "support/TempCompany.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The error a statement ends with.
DbError failureOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const DbError& e) {
        return e;
    }
    ADD_FAILURE() << "the work did not fail";
    return DbError(DbError::Kind::Other, QString());
}

} // namespace

TEST(DatabaseErrors, TheCompanyFilesOwnFailuresAreToldFromSQLitesCodes)
{
    TempCompany c;

    // Full: the file may not grow by the pages a large row needs.
    Sql::run(c.db(), QStringLiteral("CREATE TABLE scratch (b BLOB)"));
    const qint64 pages = Sql(c.db(), QStringLiteral("PRAGMA page_count")).scalar().toLongLong();
    Sql(c.db(), QStringLiteral("PRAGMA max_page_count = %1").arg(pages)).exec();
    const DbError full = failureOf([&] { Sql::run(c.db(), QStringLiteral("INSERT INTO scratch VALUES (zeroblob(1000000))")); });
    EXPECT_EQ(full.kind(), DbError::Kind::DiskFull) << full.message().toStdString();
    EXPECT_TRUE(full.detail().contains(QStringLiteral("database or disk is full"))) << full.detail().toStdString();
    EXPECT_TRUE(full.detail().contains(QStringLiteral("INSERT INTO scratch")));

    // Read-only.
    faults::readOnly(c.db(), true);
    const DbError readOnly = failureOf([&] { Sql::run(c.db(), QStringLiteral("UPDATE businessinfo SET name = 'x'")); });
    EXPECT_EQ(readOnly.kind(), DbError::Kind::ReadOnly) << readOnly.message().toStdString();
    faults::readOnly(c.db(), false);

    // A file that is no database at all, and a company file cut short.
    QTemporaryDir dir;
    const QString foreign = dir.filePath(QStringLiteral("foreign.MDB"));
    {
        QFile f(foreign);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    const DbError notDb = failureOf([&] { Database::open(foreign, QStringLiteral("foreign")); });
    Database::close(QStringLiteral("foreign"));
    EXPECT_EQ(notDb.kind(), DbError::Kind::NotADatabase) << notDb.message().toStdString();

    const QString company = c.db().databaseName();
    c.closeConnection();
    QDir().mkpath(dir.filePath(QStringLiteral("cut/Uninstall")));
    const QString cut = dir.filePath(QStringLiteral("cut/Uninstall/Uninstall.MDB"));
    ASSERT_TRUE(QFile::copy(company, cut));
    ASSERT_TRUE(QFile::resize(cut, QFileInfo(cut).size() / 3));
    const DbError truncated = failureOf([&] { CompanyDatabase::open(dir.filePath(QStringLiteral("cut")), QStringLiteral("cut")); });
    Database::close(QStringLiteral("cut"));
    EXPECT_EQ(truncated.kind(), DbError::Kind::NotADatabase) << truncated.message().toStdString();
}

TEST(DatabaseErrors, EachIsShownTitledWithWhatToDoAndTheTechnicalTextAsDetail)
{
    struct Case {
        DbError::Kind kind;
        QString title;
        QString whatToDo;
    };
    const QList<Case> cases{
        {DbError::Kind::DiskFull, QStringLiteral("Disk Full"), QStringLiteral("Free disk space and save again.")},
        {DbError::Kind::ReadOnly, QStringLiteral("Company File Read-Only"), QStringLiteral("Allow changes to the company file")},
        {DbError::Kind::NotADatabase, QStringLiteral("Not a Company Database"),
         QStringLiteral("The company file is not a company database")},
        {DbError::Kind::Busy, QStringLiteral("Company File in Use"), QStringLiteral("close the program that holds the company file")},
    };
    for (const Case& c : cases) {
        ScriptedMessages messages;
        messages.error(DbError(c.kind, QStringLiteral("database or disk is full Unable to fetch row"),
                               QStringLiteral("INSERT INTO Transactions")));
        const ScriptedMessages::Box box = messages.take();
        EXPECT_EQ(box.kind, ScriptedMessages::Kind::Failure) << c.title.toStdString();
        EXPECT_EQ(box.title, c.title);
        EXPECT_TRUE(box.text.contains(c.whatToDo)) << box.text.toStdString();
        EXPECT_FALSE(box.text.contains(QStringLiteral("Unable to fetch row"))) << box.text.toStdString();
        EXPECT_EQ(box.detail, QStringLiteral("database or disk is full Unable to fetch row\nINSERT INTO Transactions"));
    }

    // Any other failure keeps its own text under a title, the failing
    // statement as detail; a refusal keeps its title.
    ScriptedMessages messages;
    messages.error(DbError(DbError::Kind::Other, QStringLiteral("The saved document was not found.")));
    messages.expectOnly(ScriptedMessages::Kind::Failure, Messages::ErrorTitle, QStringLiteral("The saved document was not found."));
    messages.error(DbError(DbError::Kind::Constraint, QStringLiteral("UNIQUE constraint failed"), QStringLiteral("INSERT INTO Users")),
                   QStringLiteral("Cannot Add"));
    const ScriptedMessages::Box constraint = messages.take();
    EXPECT_EQ(constraint.kind, ScriptedMessages::Kind::Failure);
    EXPECT_EQ(constraint.title, QStringLiteral("Cannot Add"));
    EXPECT_EQ(constraint.detail, QStringLiteral("INSERT INTO Users"));
    // Only the template route's failures stay plain, as the system shows them.
    messages.templateError(DbError(DbError::Kind::Other, QStringLiteral("The report file is missing.")));
    messages.expectOnly(ScriptedMessages::Kind::Plain, QString(), QStringLiteral("The report file is missing."));
    messages.templateError(DbError(DbError::Kind::Busy, QStringLiteral("database is locked")));
    EXPECT_EQ(messages.take().kind, ScriptedMessages::Kind::Failure);
    messages.error(DbError(DbError::Kind::Refused, QStringLiteral("Debits and credits differ.")));
    messages.expectOnly(ScriptedMessages::Kind::Information, DbError::RefusedTitle, QStringLiteral("Debits and credits differ."));
}
