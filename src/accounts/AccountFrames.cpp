#include "accounts/AccountFrames.h"

#include "common/session/LoginContext.h"
#include "common/controls/MasterDataFrame.h"
#include "data/MasterReferences.h"

namespace AccountFrames {

namespace {

const QString Level2ID = QStringLiteral("Level2ID");
const QString L2AccName = QStringLiteral("L2AccName");
const QString AccCode = QStringLiteral("AccCode");
const QString AccName = QStringLiteral("AccName");

using MasterData::codeOf;
using MasterData::textOf;

// The refusal of an account's delete: the row that names the account when
// one does (a document's header or open item, a job), else the window's
// own words for the block.
std::optional<Refusal> accountDeleteRefusal(LoginContext& ctx, const AccountTexts& texts, bool hasRows,
                                            AccountCodes::DeleteBlock block, const MasterRow& row)
{
    if (block == AccountCodes::DeleteBlock::NamedElsewhere) {
        const std::optional<QString> use = AccountCodes::accountUse(ctx.ZELKconn, codeOf(row, AccCode));
        return Refusal{MasterData::CannotDelete, MasterReferences::inUseText(textOf(row, AccName), use.value_or(QString())), QString()};
    }
    return texts.remove(hasRows, block, textOf(row, AccName));
}

} // namespace

void setUpSubTypes(MasterDataFrame* f, LoginContext& ctx, std::function<std::optional<qint64>()> mainType, SubTypeTexts texts)
{
    f->readRows = [&ctx, mainType] {
        const auto type = mainType();
        return type ? AccountChartStore::subTypes(ctx.ZELKconn, *type) : QList<MasterRow>();
    };
    f->newRow = [&ctx, mainType] {
        const qint64 type = mainType().value_or(0);
        const auto code = AccountCodes::nextSubType(ctx.ZELKconn, type);
        return MasterRow{{Level2ID, code ? QVariant(*code) : QVariant()}, {L2AccName, QString()}, {QStringLiteral("TypeID"), type}};
    };
    f->checkSave = [f, save = texts.save](const MasterRow& row) {
        return save({f->hasRows(), f->isAdding(), textOf(row, Level2ID), textOf(row, L2AccName), false});
    };
    f->storeRow = [&ctx, f, mainType, full = texts.full](MasterRow& row) -> std::optional<Refusal> {
        const QString name = textOf(row, L2AccName);
        if (!f->isAdding()) {
            AccountChartStore::renameSubType(ctx.ZELKconn, codeOf(row, Level2ID), name);
            return std::nullopt;
        }
        const auto code = AccountChartStore::addSubType(ctx.ZELKconn, mainType().value_or(0), name);
        if (!code) return full();
        row.insert(Level2ID, *code);
        return std::nullopt;
    };
    f->checkDelete = [&ctx, f, remove = texts.remove](const MasterRow& row) {
        const auto block = f->hasRows() ? AccountCodes::subTypeDeleteBlock(ctx.ZELKconn, codeOf(row, Level2ID)) : AccountCodes::DeleteBlock::None;
        return remove(f->hasRows(), block);
    };
    f->deleteQuestion = [question = texts.question](const MasterRow&) { return question(); };
    f->removeRow = [&ctx, remove = texts.remove](const MasterRow& row) {
        return remove(true, AccountChartStore::deleteSubType(ctx.ZELKconn, codeOf(row, Level2ID)));
    };
}

void setUpAccounts(MasterDataFrame* f, LoginContext& ctx, std::function<qint64()> mainType, std::function<qint64()> subType,
                   std::function<AccountChartStore::AccountEntry(const MasterRow&)> entry, AccountTexts texts)
{
    f->newRow = [&ctx, mainType, subType] {
        const qint64 sub = subType();
        const auto code = AccountCodes::nextAccount(ctx.ZELKconn, sub);
        return MasterRow{{AccCode, code ? QVariant(*code) : QVariant()},
                         {AccName, QString()},
                         {QStringLiteral("Level1ID"), mainType()},
                         {QStringLiteral("Level2ID"), sub},
                         {QStringLiteral("Default"), 0}};
    };
    f->storeRow = [&ctx, f, entry, full = texts.full](MasterRow& row) -> std::optional<Refusal> {
        const AccountChartStore::AccountEntry written = entry(row);
        if (!f->isAdding()) {
            if (!AccountChartStore::updateAccount(ctx.ZELKconn, codeOf(row, AccCode), written)) return ChartRefusals::defaultAccountEdit();
            return std::nullopt;
        }
        const auto code = AccountChartStore::addAccount(ctx.ZELKconn, written);
        if (!code) return full();
        row.insert(AccCode, *code);
        return std::nullopt;
    };
    f->checkDelete = [&ctx, f, texts](const MasterRow& row) {
        const auto block = f->hasRows() ? AccountCodes::accountDeleteBlock(ctx.ZELKconn, codeOf(row, AccCode)) : AccountCodes::DeleteBlock::None;
        return accountDeleteRefusal(ctx, texts, f->hasRows(), block, row);
    };
    f->deleteQuestion = [question = texts.question](const MasterRow& row) { return question(textOf(row, AccName)); };
    f->removeRow = [&ctx, texts](const MasterRow& row) {
        return accountDeleteRefusal(ctx, texts, true, AccountChartStore::deleteAccount(ctx.ZELKconn, codeOf(row, AccCode)), row);
    };
}

} // namespace AccountFrames
