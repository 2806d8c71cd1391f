#include "accounts/AccountsWindows.h"

#include "accounts/ChartofAccounts.h"
#include "accounts/ModifyAccounts.h"
#include "common/WindowNames.h"
#include "common/WindowRegistry.h"

void registerAccountsWindows(WindowRegistry& registry)
{
    registry.registerWindow(WindowNames::ModifyAccounts, [](LoginContext& ctx, QWidget* parent) { return new ModifyAccounts(ctx, parent); });
    registry.registerWindow(ChartofAccounts::WindowName, [](LoginContext& ctx, QWidget* parent) { return new ChartofAccounts(ctx, parent); });
}
