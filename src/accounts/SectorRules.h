#pragma once

#include "accounts/SectorStore.h"
#include "core/rows/MasterData.h"

#include <QString>

#include <optional>

// What the business sectors window says when it refuses a save or a delete,
// and the question it asks before deleting.
namespace SectorRules {

// The name typed and the id of the sector shown (none for a new one).
std::optional<Refusal> save(const QString& name, std::optional<qint64> sectorId);
std::optional<Refusal> remove(SectorStore::DeleteBlock block);
QString question();

} // namespace SectorRules
