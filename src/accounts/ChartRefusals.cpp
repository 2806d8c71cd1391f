#include "accounts/ChartRefusals.h"

namespace ChartRefusals {

namespace {

const QString NoAdd = QStringLiteral("Click on Add Button before adding record.");

Refusal cannotSave(const QString& text, const char* focus)
{
    return Refusal{MasterData::CannotSave, text, QString::fromLatin1(focus)};
}

Refusal cannotDelete(const QString& text) { return Refusal{MasterData::CannotDelete, text, QString()}; }

bool blank(const QString& s) { return s.trimmed().isEmpty(); }

// A rule that keeps a row, in the words of the chart window.
Refusal blocked(AccountCodes::DeleteBlock block, const QString& accName)
{
    using AccountCodes::DeleteBlock;
    switch (block) {
    case DeleteBlock::FixedType:
        return cannotDelete(QStringLiteral("This account type cannot be deleted."));
    case DeleteBlock::HasSubTypes:
        return cannotDelete(QStringLiteral("There have been sub account types present in this main account type. Delete them before deleting it."));
    case DeleteBlock::HasAccounts:
        return cannotDelete(QStringLiteral("There have been accounts present in this sub account type. Delete them before deleting it."));
    case DeleteBlock::DefaultAccount:
        return cannotDelete(QStringLiteral("This is a default account. You cannot delete it."));
    case DeleteBlock::LedgerLines:
    case DeleteBlock::NamedElsewhere: // the account frames name the row themselves
    case DeleteBlock::None:
        break;
    }
    return cannotDelete(QStringLiteral("There have been ledger entries recorded for the selected account, ") + accName + u'.');
}

} // namespace

Refusal mainTypeFull()
{
    return cannotSave(QStringLiteral("Select correct financial statements component to save or you may have added maximum number of "
                                     "account types in the selected component."),
                      "FSList");
}

Refusal subTypeFull()
{
    return cannotSave(QStringLiteral("You have added maximum number of sub account types in the selected main account type."), "SubCatCodeTxt");
}

Refusal accountFull()
{
    return cannotSave(QStringLiteral("You have added maximum number of accounts in the selected sub account type."), "AccCodeTxt");
}

Refusal defaultAccountEdit() { return cannotSave(QStringLiteral("This is a default account. You cannot edit it."), "AccCodeTxt"); }

std::optional<Refusal> mainTypeSave(const SaveInput& in)
{
    if (!in.hasRows && !in.adding) return cannotSave(NoAdd, "CatCodeTxt");
    if (blank(in.code)) return mainTypeFull();
    if (blank(in.name)) return cannotSave(QStringLiteral("Enter main account type to save."), "CatCodeTxt");
    return std::nullopt;
}

std::optional<Refusal> subTypeSave(const SaveInput& in)
{
    if (!in.hasRows && !in.adding) return cannotSave(NoAdd, "SubCatCodeTxt");
    if (blank(in.code)) return subTypeFull();
    if (blank(in.name)) return cannotSave(QStringLiteral("Enter sub account type to save."), "SubCatCodeTxt");
    return std::nullopt;
}

std::optional<Refusal> accountSave(const SaveInput& in)
{
    if (!in.hasRows && !in.adding) return cannotSave(NoAdd, "AccCodeTxt");
    if (blank(in.code)) return accountFull();
    if (blank(in.name)) return cannotSave(QStringLiteral("Enter account name to save."), "AccCodeTxt");
    if (in.isDefault) return defaultAccountEdit();
    return std::nullopt;
}

std::optional<Refusal> mainTypeDelete(bool hasRows, AccountCodes::DeleteBlock block)
{
    if (!hasRows) return Refusal{QStringLiteral("No Main Account Type"), QStringLiteral("There is no main account type to be deleted."), QString()};
    if (block == AccountCodes::DeleteBlock::None) return std::nullopt;
    return blocked(block, QString());
}

std::optional<Refusal> subTypeDelete(bool hasRows, AccountCodes::DeleteBlock block)
{
    if (!hasRows) return Refusal{QStringLiteral("No Sub Account Type"), QStringLiteral("There is no sub account type to be deleted."), QString()};
    if (block == AccountCodes::DeleteBlock::None) return std::nullopt;
    return blocked(block, QString());
}

std::optional<Refusal> accountDelete(bool hasRows, AccountCodes::DeleteBlock block, const QString& accName)
{
    if (!hasRows) return Refusal{QStringLiteral("No Account Found"), QStringLiteral("There is no account to be deleted."), QString()};
    if (block == AccountCodes::DeleteBlock::None) return std::nullopt;
    return blocked(block, accName);
}

QString mainTypeQuestion() { return QStringLiteral("Are you sure, you want to delete this selected main account type?"); }

QString subTypeQuestion() { return QStringLiteral("Are you sure, you want to delete this selected sub account type?"); }

QString accountQuestion(const QString& accName)
{
    return QStringLiteral("Are you sure, you want to delete this selected account, ") + accName + u'?';
}

} // namespace ChartRefusals
