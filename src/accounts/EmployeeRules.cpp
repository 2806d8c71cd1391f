#include "accounts/EmployeeRules.h"

namespace EmployeeRules {

std::optional<Refusal> save(const QString& name)
{
    if (name.trimmed().isEmpty()) return Refusal{MasterData::CannotSave, QStringLiteral("Give employee name to save record."), QString()};
    return std::nullopt;
}

std::optional<Refusal> remove(EmployeeStore::DeleteBlock block)
{
    using EmployeeStore::DeleteBlock;
    const auto cannotDelete = [](const QString& text, const QString& focus = QString()) {
        return Refusal{MasterData::CannotDelete, text, focus};
    };
    switch (block) {
    case DeleteBlock::LastEmployee:
        return cannotDelete(QStringLiteral("You cannot delete the last employee in record."), QStringLiteral("EmpTxt0"));
    case DeleteBlock::Documents:
        return cannotDelete(QStringLiteral("There have been transactions recorded for the selected employee."));
    case DeleteBlock::Customers:
        return cannotDelete(QStringLiteral("There have been customers linked with the selected employee."));
    // The program's own refusals, worded as the two above: an employee that a
    // job or another row names is kept (EmployeeStore::deleteBlock).
    case DeleteBlock::Jobs:
        return cannotDelete(QStringLiteral("There have been jobs linked with the selected employee."));
    case DeleteBlock::OtherRows:
        return cannotDelete(QStringLiteral("There have been records linked with the selected employee."));
    case DeleteBlock::None:
        break;
    }
    return std::nullopt;
}

QString question() { return QStringLiteral("Are you sure, you want to delete this employee?"); }

} // namespace EmployeeRules
