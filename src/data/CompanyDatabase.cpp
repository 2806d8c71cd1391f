#include "data/CompanyDatabase.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "data/Schema.h"

#include <QDir>

namespace CompanyDatabase {

QSqlDatabase open(const QString& workingFolder, const QString& connectionName)
{
    const QString folder = CompanyPaths::databaseFolder(workingFolder);
    if (!QDir().mkpath(folder))
        throw DbError(DbError::Kind::Open, QStringLiteral("The folder %1 cannot be created.").arg(folder));
    QSqlDatabase db = Database::open(CompanyPaths::databaseFile(workingFolder), connectionName);
    if (Schema::version(db) < Schema::CurrentVersion) Schema::createOrUpgrade(db);
    return db;
}

} // namespace CompanyDatabase
