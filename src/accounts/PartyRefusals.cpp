#include "accounts/PartyRefusals.h"

#include "accounts/PartyRules.h"

namespace PartyRefusals {

namespace {

Refusal cannotSave(const QString& text, const QString& focus = QString()) { return Refusal{MasterData::CannotSave, text, focus}; }

Refusal cannotDelete(const QString& text) { return Refusal{MasterData::CannotDelete, text, QString()}; }

bool blank(const QString& s) { return s.trimmed().isEmpty(); }

const QString SubTypeName = QStringLiteral("SubCatCodeTxt");
const QString AccountName = QStringLiteral("AccCodeTxt");

} // namespace

std::optional<Refusal> subTypeSave(const PartyKind& kind, const ChartRefusals::SaveInput& in)
{
    if (!in.hasRows && !in.adding) return cannotSave(QStringLiteral("Click on Add Button before adding sub account types."), SubTypeName);
    if (blank(in.code)) return subTypeFull(kind);
    if (blank(in.name)) return cannotSave(QStringLiteral("Enter sub account type to save."), SubTypeName);
    return std::nullopt;
}

Refusal subTypeFull(const PartyKind& kind)
{
    return cannotSave(QStringLiteral("You have added maximum number of sub account types in %1.").arg(kind.many), SubTypeName);
}

std::optional<Refusal> subTypeDelete(const PartyKind& kind, bool hasRows, AccountCodes::DeleteBlock block)
{
    if (!hasRows) return Refusal{QStringLiteral("No Sub Account Type"), QStringLiteral("There is no sub account type to be deleted."), QString()};
    if (block == AccountCodes::DeleteBlock::None) return std::nullopt;
    return cannotDelete(QStringLiteral("There have been %1 present in this sub account type. Delete them before deleting it.").arg(kind.many));
}

QString subTypeQuestion() { return QStringLiteral("Are you sure, you want to delete this selected sub account type?"); }

std::optional<Refusal> accountSave(const PartyKind& kind, const AccountInput& in)
{
    if (!in.hasRows && !in.adding) return cannotSave(QStringLiteral("Click on Add Button before adding %1.").arg(kind.one));
    if (blank(in.code)) return accountFull(kind);
    if (blank(in.name)) return cannotSave(QStringLiteral("Enter %1 name to save.").arg(kind.one), AccountName);
    if (in.isDefault) return ChartRefusals::defaultAccountEdit();
    if (kind.choiceLists) {
        if (!in.regionChosen) return cannotSave(QStringLiteral("Select correct region name."), QStringLiteral("RegionList1"));
        if (!in.subRegionChosen) return cannotSave(QStringLiteral("Select correct sub region name."), QStringLiteral("RegionList2"));
        if (!in.sectorChosen) return cannotSave(QStringLiteral("Select correct sector name."), QStringLiteral("SectorList"));
        if (!in.managerChosen) return cannotSave(QStringLiteral("Select correct account manager name."), QStringLiteral("EmpList"));
    }
    if (!PartyRules::isNumber(in.creditLimit)) return creditLimitNotNumeric(kind);
    return std::nullopt;
}

Refusal creditLimitNotNumeric(const PartyKind& kind)
{
    // A hidden box cannot take the focus.
    return cannotSave(QStringLiteral("Enter numeric credit limit."), kind.creditLimitShown ? QStringLiteral("AccBox12") : QString());
}

Refusal accountFull(const PartyKind& kind)
{
    return cannotSave(QStringLiteral("You have added maximum number of %1 in the selected sub account type.").arg(kind.many), AccountName);
}

std::optional<Refusal> accountDelete(const PartyKind& kind, bool hasRows, AccountCodes::DeleteBlock block, const QString& accName)
{
    using AccountCodes::DeleteBlock;
    if (!hasRows) return Refusal{kind.notFoundTitle, QStringLiteral("There is no %1 to be deleted.").arg(kind.one), QString()};
    switch (block) {
    case DeleteBlock::None:
        return std::nullopt;
    case DeleteBlock::DefaultAccount:
        return cannotDelete(QStringLiteral("This is a default account. You cannot delete it."));
    default:
        break;
    }
    return cannotDelete(QStringLiteral("There have been ledger entries recorded for the selected account, ") + accName + u'.');
}

QString accountQuestion(const PartyKind& kind, const QString& accName)
{
    return QStringLiteral("Are you sure, you want to delete this selected %1, ").arg(kind.one) + accName + u'?';
}

} // namespace PartyRefusals
