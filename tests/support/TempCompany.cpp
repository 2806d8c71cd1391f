#include "support/TempCompany.h"

#include "data/CompanyDatabase.h"
#include "data/Database.h"
#include "data/StartupUpkeep.h"

TempCompany::TempCompany()
    : m_name(Database::uniqueConnectionName(QStringLiteral("test")))
{
    m_db = CompanyDatabase::open(m_dir.path(), m_name);
    StartupUpkeep::run(m_db);
}

TempCompany::~TempCompany()
{
    m_db = QSqlDatabase();
    Database::close(m_name);
    for (const QString& n : m_extra) Database::close(n);
}

void TempCompany::closeConnection()
{
    m_db = QSqlDatabase();
    Database::close(m_name);
}

QSqlDatabase TempCompany::openSecondConnection()
{
    const QString name = Database::uniqueConnectionName(QStringLiteral("test2"));
    m_extra.append(name);
    return Database::open(CompanyPaths::databaseFile(m_dir.path()), name);
}
