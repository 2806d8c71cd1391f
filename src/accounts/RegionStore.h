#pragma once

#include "core/rows/MasterData.h"

#include <QSqlDatabase>

// Reading and writing customer regions: main regions (Regions1) and the
// sub-regions of each (Regions2). Main region 1 is the fixed "none" row that
// comes with the company: it is never listed, changed or deleted here. All
// functions throw DbError.
namespace RegionStore {

// The main regions but the fixed one, by name.
QList<MasterRow> mainRegions(const QSqlDatabase& db);
// The sub-regions of a main region, by name.
QList<MasterRow> subRegions(const QSqlDatabase& db, qint64 region1Id);

// A new main region; returns its id.
qint64 addMainRegion(const QSqlDatabase& db, const QString& name);
void renameMainRegion(const QSqlDatabase& db, qint64 region1Id, const QString& name);
// A new sub-region of a main region; returns its id.
qint64 addSubRegion(const QSqlDatabase& db, qint64 region1Id, const QString& name);
void updateSubRegion(const QSqlDatabase& db, qint64 region2Id, qint64 region1Id, const QString& name);

// What keeps a region from being deleted.
enum class DeleteBlock {
    None,
    HasSubRegions, // a main region that still has sub-regions
    UsedByAccounts, // a customer (any account) carries the region
};

DeleteBlock mainRegionDeleteBlock(const QSqlDatabase& db, qint64 region1Id);
DeleteBlock subRegionDeleteBlock(const QSqlDatabase& db, qint64 region2Id);

// Delete the row unless a block is found (tested again inside the write
// transaction); return the block, None when deleted.
DeleteBlock deleteMainRegion(const QSqlDatabase& db, qint64 region1Id);
DeleteBlock deleteSubRegion(const QSqlDatabase& db, qint64 region2Id);

} // namespace RegionStore
