#pragma once

#include "accounts/RegionStore.h"
#include "core/rows/MasterData.h"

#include <QString>

#include <optional>

// What the regions window says when it refuses a save or a delete, and the
// questions it asks before deleting. Each save refusal names the box that
// takes the focus afterwards.
namespace RegionRules {

// What a frame's Save knows: whether the frame has stored rows, whether a
// new row is being entered, and the name typed.
struct SaveInput {
    bool hasRows = false;
    bool adding = false;
    QString name;
};

std::optional<Refusal> mainRegionSave(const SaveInput& in);
std::optional<Refusal> subRegionSave(const SaveInput& in);

// No row to delete, or the rule that keeps the row (name: the region's).
std::optional<Refusal> mainRegionDelete(bool hasRows, RegionStore::DeleteBlock block, const QString& name);
std::optional<Refusal> subRegionDelete(bool hasRows, RegionStore::DeleteBlock block, const QString& name);

QString mainRegionQuestion();
QString subRegionQuestion(const QString& name);

} // namespace RegionRules
