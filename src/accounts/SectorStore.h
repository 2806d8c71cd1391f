#pragma once

#include "core/rows/MasterData.h"

#include <QSqlDatabase>

// Reading and writing business sectors (bizsectors). Sector 1 is the fixed
// "none" sector that comes with the company: it is listed, but never changed
// or deleted. All functions throw DbError.
namespace SectorStore {

inline constexpr qint64 FixedSector = 1;

// Every sector, the fixed one included, by name.
QList<MasterRow> sectors(const QSqlDatabase& db);

// A new sector; returns its id.
qint64 addSector(const QSqlDatabase& db, const QString& name);
void renameSector(const QSqlDatabase& db, qint64 sectorId, const QString& name);

// What keeps a sector from being deleted.
enum class DeleteBlock {
    None,
    Fixed,          // sector 1
    UsedByAccounts, // a customer (any account) carries the sector
};

DeleteBlock deleteBlock(const QSqlDatabase& db, qint64 sectorId);
// Deletes the sector unless a block is found (tested again inside the write
// transaction); returns the block, None when deleted.
DeleteBlock deleteSector(const QSqlDatabase& db, qint64 sectorId);

} // namespace SectorStore
