#include "accounts/AccountsWindows.h"

#include "accounts/ChartofAccounts.h"
#include "accounts/ModifyAccounts.h"
#include "common/WindowRegistry.h"

void registerAccountsWindows(WindowRegistry& registry)
{
    registry.registerWindow(QStringLiteral("ModifyAccounts"), [](LoginContext& ctx, QWidget* parent) { return new ModifyAccounts(ctx, parent); });
    registry.registerWindow(QStringLiteral("ChartofAccounts"), [](LoginContext& ctx, QWidget* parent) { return new ChartofAccounts(ctx, parent); });
}
