#pragma once

#include "accounts/EmployeeStore.h"
#include "core/rows/MasterData.h"

#include <QString>

#include <optional>

// What the employees window says when it refuses a save or a delete, and
// the question it asks before deleting.
namespace EmployeeRules {

std::optional<Refusal> save(const QString& name);
std::optional<Refusal> remove(EmployeeStore::DeleteBlock block);
QString question();

} // namespace EmployeeRules
