#include "accounts/RegionStore.h"

#include "accounts/RowChecks.h"
#include "data/MasterReferences.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"

namespace RegionStore {

using RowChecks::exists;
using RowChecks::requireRow;

namespace {

// The fixed main region that stands for none.
constexpr qint64 FixedRegion = 1;

} // namespace

QList<MasterRow> mainRegions(const QSqlDatabase& db)
{
    Sql q(db, QStringLiteral("SELECT * FROM Regions1 WHERE Region1ID > :fixed ORDER BY Region1Name, Region1ID"));
    q.bind(QStringLiteral(":fixed"), FixedRegion).exec();
    return MasterData::rows(q);
}

QList<MasterRow> subRegions(const QSqlDatabase& db, qint64 region1Id)
{
    Sql q(db, QStringLiteral("SELECT * FROM Regions2 WHERE Region1ID = :r ORDER BY Region2Name, Region2ID"));
    q.bind(QStringLiteral(":r"), region1Id).exec();
    return MasterData::rows(q);
}

qint64 addMainRegion(const QSqlDatabase& db, const QString& name)
{
    Sql q(db, QStringLiteral("INSERT INTO Regions1 (Region1Name) VALUES (:n)"));
    q.bind(QStringLiteral(":n"), name).exec();
    return q.lastInsertId();
}

void renameMainRegion(const QSqlDatabase& db, qint64 region1Id, const QString& name)
{
    Sql q(db, QStringLiteral("UPDATE Regions1 SET Region1Name = :n WHERE Region1ID = :r AND Region1ID > :fixed"));
    q.bind(QStringLiteral(":n"), name).bind(QStringLiteral(":r"), region1Id).bind(QStringLiteral(":fixed"), FixedRegion).exec();
    requireRow(q, QStringLiteral("The region"));
}

qint64 addSubRegion(const QSqlDatabase& db, qint64 region1Id, const QString& name)
{
    Sql q(db, QStringLiteral("INSERT INTO Regions2 (Region2Name, Region1ID) VALUES (:n, :r)"));
    q.bind(QStringLiteral(":n"), name).bind(QStringLiteral(":r"), region1Id).exec();
    const qint64 region2Id = q.lastInsertId();
    // The main region must still be there (another program may have deleted
    // it): a sub-region of none would be offered nowhere.
    MasterReferences::requireInRow(db, QStringLiteral("Regions2"), QStringLiteral("Region2ID"), region2Id, name);
    return region2Id;
}

void updateSubRegion(const QSqlDatabase& db, qint64 region2Id, qint64 region1Id, const QString& name)
{
    Sql q(db, QStringLiteral("UPDATE Regions2 SET Region2Name = :n, Region1ID = :r WHERE Region2ID = :k"));
    q.bind(QStringLiteral(":n"), name).bind(QStringLiteral(":r"), region1Id).bind(QStringLiteral(":k"), region2Id).exec();
    requireRow(q, QStringLiteral("The sub region"));
}

DeleteBlock mainRegionDeleteBlock(const QSqlDatabase& db, qint64 region1Id)
{
    // Beyond its sub-regions, a main region that a customer still carries is
    // kept too (a customer may carry a main region under the fixed
    // sub-region): like every master, a region is deleted only while no row
    // names it, so that no customer is left filed under a region that is
    // gone and drops out of every report filtered by region.
    if (exists(db, QStringLiteral("SELECT 1 FROM Regions2 WHERE Region1ID = :k LIMIT 1"), region1Id)) return DeleteBlock::HasSubRegions;
    if (exists(db, QStringLiteral("SELECT 1 FROM AccLevel3 WHERE Region1ID = :k LIMIT 1"), region1Id)) return DeleteBlock::UsedByAccounts;
    return DeleteBlock::None;
}

DeleteBlock subRegionDeleteBlock(const QSqlDatabase& db, qint64 region2Id)
{
    if (exists(db, QStringLiteral("SELECT 1 FROM AccLevel3 WHERE Region2ID = :k LIMIT 1"), region2Id)) return DeleteBlock::UsedByAccounts;
    return DeleteBlock::None;
}

DeleteBlock deleteMainRegion(const QSqlDatabase& db, qint64 region1Id)
{
    WriteTransaction t(db);
    const DeleteBlock block = mainRegionDeleteBlock(db, region1Id);
    if (block != DeleteBlock::None) return block;
    Sql q(db, QStringLiteral("DELETE FROM Regions1 WHERE Region1ID = :r AND Region1ID > :fixed"));
    q.bind(QStringLiteral(":r"), region1Id).bind(QStringLiteral(":fixed"), FixedRegion).exec();
    t.commit();
    return DeleteBlock::None;
}

DeleteBlock deleteSubRegion(const QSqlDatabase& db, qint64 region2Id)
{
    WriteTransaction t(db);
    const DeleteBlock block = subRegionDeleteBlock(db, region2Id);
    if (block != DeleteBlock::None) return block;
    Sql q(db, QStringLiteral("DELETE FROM Regions2 WHERE Region2ID = :k"));
    q.bind(QStringLiteral(":k"), region2Id).exec();
    t.commit();
    return DeleteBlock::None;
}

} // namespace RegionStore
