#include "accounts/SectorRules.h"

namespace SectorRules {

std::optional<Refusal> save(const QString& name, std::optional<qint64> sectorId)
{
    if (name.trimmed().isEmpty()) return Refusal{MasterData::CannotSave, QStringLiteral("Give sector name to save."), QString()};
    if (sectorId == SectorStore::FixedSector)
        return Refusal{MasterData::CannotSave, QStringLiteral("You cannot modify this sector."), QString()};
    return std::nullopt;
}

std::optional<Refusal> remove(SectorStore::DeleteBlock block)
{
    switch (block) {
    case SectorStore::DeleteBlock::Fixed:
        return Refusal{MasterData::CannotDelete, QStringLiteral("You cannot delete this sector."), QStringLiteral("LocName")};
    case SectorStore::DeleteBlock::UsedByAccounts:
        return Refusal{MasterData::CannotDelete, QStringLiteral("There have been customers recorded for the selected sector."), QString()};
    case SectorStore::DeleteBlock::None:
        break;
    }
    return std::nullopt;
}

QString question() { return QStringLiteral("Are you sure, you want to delete this sector?"); }

} // namespace SectorRules
