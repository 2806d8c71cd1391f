#include "accounts/RegionRules.h"

namespace RegionRules {

namespace {

const QString NoAdd = QStringLiteral("Click on Add Button before adding record.");

Refusal cannotSave(const QString& text, const char* focus) { return Refusal{MasterData::CannotSave, text, QString::fromLatin1(focus)}; }

Refusal cannotDelete(const QString& text) { return Refusal{MasterData::CannotDelete, text, QString()}; }

bool blank(const QString& s) { return s.trimmed().isEmpty(); }

} // namespace

std::optional<Refusal> mainRegionSave(const SaveInput& in)
{
    if (!in.hasRows && !in.adding) return cannotSave(NoAdd, "CatCodeTxt");
    if (blank(in.name)) return cannotSave(QStringLiteral("Enter region name to save."), "CatCodeTxt");
    return std::nullopt;
}

std::optional<Refusal> subRegionSave(const SaveInput& in)
{
    if (!in.hasRows && !in.adding) return cannotSave(NoAdd, "SubCatCodeTxt");
    if (blank(in.name)) return cannotSave(QStringLiteral("Enter sub region name to save."), "SubCatCodeTxt");
    return std::nullopt;
}

std::optional<Refusal> mainRegionDelete(bool hasRows, RegionStore::DeleteBlock block, const QString& name)
{
    using RegionStore::DeleteBlock;
    if (!hasRows) return Refusal{QStringLiteral("No Region"), QStringLiteral("There is no region to be deleted."), QString()};
    switch (block) {
    case DeleteBlock::HasSubRegions:
        return cannotDelete(QStringLiteral("There have been sub regions present in this region. Delete them before deleting it."));
    case DeleteBlock::UsedByAccounts:
        // The program's own refusal, worded as the sub-region's: a main
        // region that customers carry is kept (RegionStore).
        return cannotDelete(QStringLiteral("There have been customers recorded in this region, ") + name + u'.');
    case DeleteBlock::None:
        break;
    }
    return std::nullopt;
}

std::optional<Refusal> subRegionDelete(bool hasRows, RegionStore::DeleteBlock block, const QString& name)
{
    if (!hasRows) return Refusal{QStringLiteral("No Sub Region Found"), QStringLiteral("There is no sub region to be deleted."), QString()};
    if (block == RegionStore::DeleteBlock::None) return std::nullopt;
    return cannotDelete(QStringLiteral("There have been customers recorded in this sub region, ") + name + u'.');
}

QString mainRegionQuestion() { return QStringLiteral("Are you sure, you want to delete this selected region?"); }

QString subRegionQuestion(const QString& name)
{
    return QStringLiteral("Are you sure, you want to delete this selected sub region, ") + name + u'?';
}

} // namespace RegionRules
