#pragma once

#include "accounts/AccountChartStore.h"
#include "accounts/AccountCodes.h"
#include "accounts/ChartRefusals.h"
#include "core/rows/MasterData.h"

#include <functional>
#include <optional>

class LoginContext;
class MasterDataFrame;

// The hooks of the sub-type and account frames that the chart of accounts
// window and the party window share: the same rows, codes and writes, with
// each window's own refusal texts.
namespace AccountFrames {

// What a sub-type frame says when it refuses, and the question it asks.
struct SubTypeTexts {
    std::function<std::optional<Refusal>(const ChartRefusals::SaveInput&)> save;
    std::function<Refusal()> full;
    std::function<std::optional<Refusal>(bool hasRows, AccountCodes::DeleteBlock block)> remove;
    std::function<QString()> question;
};

// Sets every hook of a frame of the sub-types (Level2ID, L2AccName) of the
// main type mainType() names; without a main type the frame has no rows.
// A new sub-type's code is worked out again inside the write, as another
// program may have taken the one shown.
void setUpSubTypes(MasterDataFrame* frame, LoginContext& ctx, std::function<std::optional<qint64>()> mainType, SubTypeTexts texts);

// What an account frame says when it refuses, and the question it asks.
struct AccountTexts {
    std::function<Refusal()> full;
    std::function<std::optional<Refusal>(bool hasRows, AccountCodes::DeleteBlock block, const QString& accName)> remove;
    std::function<QString(const QString& accName)> question;
};

// Sets the hooks of an account frame (AccCode, AccName) but readRows and
// checkSave: a new row numbered in the sub-type subType() names, with the
// codes of its main type and sub-type and Default No; Save rewrites a stored
// account (a default account is refused) or adds one under a new code,
// written as entry() makes it from the row; Delete as the chart's rules
// allow.
void setUpAccounts(MasterDataFrame* frame, LoginContext& ctx, std::function<qint64()> mainType, std::function<qint64()> subType,
                   std::function<AccountChartStore::AccountEntry(const MasterRow&)> entry, AccountTexts texts);

} // namespace AccountFrames
