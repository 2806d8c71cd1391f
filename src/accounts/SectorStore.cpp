#include "accounts/SectorStore.h"

#include "accounts/RowChecks.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"

namespace SectorStore {

QList<MasterRow> sectors(const QSqlDatabase& db)
{
    Sql q(db, QStringLiteral("SELECT * FROM bizsectors ORDER BY SectorName, SectorID"));
    q.exec();
    return MasterData::rows(q);
}

qint64 addSector(const QSqlDatabase& db, const QString& name)
{
    Sql q(db, QStringLiteral("INSERT INTO bizsectors (SectorName) VALUES (:n)"));
    q.bind(QStringLiteral(":n"), name).exec();
    return q.lastInsertId();
}

void renameSector(const QSqlDatabase& db, qint64 sectorId, const QString& name)
{
    Sql q(db, QStringLiteral("UPDATE bizsectors SET SectorName = :n WHERE SectorID = :k"));
    q.bind(QStringLiteral(":n"), name).bind(QStringLiteral(":k"), sectorId).exec();
    RowChecks::requireRow(q, QStringLiteral("The sector"));
}

DeleteBlock deleteBlock(const QSqlDatabase& db, qint64 sectorId)
{
    if (sectorId == FixedSector) return DeleteBlock::Fixed;
    if (RowChecks::exists(db, QStringLiteral("SELECT 1 FROM AccLevel3 WHERE SectorID = :k LIMIT 1"), sectorId)) return DeleteBlock::UsedByAccounts;
    return DeleteBlock::None;
}

DeleteBlock deleteSector(const QSqlDatabase& db, qint64 sectorId)
{
    WriteTransaction t(db);
    const DeleteBlock block = deleteBlock(db, sectorId);
    if (block != DeleteBlock::None) return block;
    Sql q(db, QStringLiteral("DELETE FROM bizsectors WHERE SectorID = :k"));
    q.bind(QStringLiteral(":k"), sectorId).exec();
    t.commit();
    return DeleteBlock::None;
}

} // namespace SectorStore
