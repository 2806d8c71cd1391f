#include "accounts/AccountsWindows.h"

#include "accounts/ChartofAccounts.h"
#include "accounts/Employees.h"
#include "accounts/ModifyAccounts.h"
#include "accounts/PartyWindow.h"
#include "accounts/Regions.h"
#include "accounts/Sectors.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"

void registerAccountsWindows(WindowRegistry& registry)
{
    registry.registerWindow(WindowNames::ModifyAccounts, [](LoginContext& ctx, QWidget* parent) { return new ModifyAccounts(ctx, parent); });
    // The party windows; the document windows' "New Customer" and "New
    // Vendor" buttons open them by these names too.
    for (const PartyKind* kind : {&PartyKind::customers(), &PartyKind::suppliers(), &PartyKind::banks()}) {
        registry.registerWindow(kind->windowName, [kind](LoginContext& ctx, QWidget* parent) { return new PartyWindow(*kind, ctx, parent); });
    }
    registry.registerWindow(ChartofAccounts::WindowName, [](LoginContext& ctx, QWidget* parent) { return new ChartofAccounts(ctx, parent); });
    registry.registerWindow(WindowNames::Regions, [](LoginContext& ctx, QWidget* parent) { return new Regions(ctx, parent); });
    registry.registerWindow(WindowNames::Sectors, [](LoginContext& ctx, QWidget* parent) { return new Sectors(ctx, parent); });
    registry.registerWindow(WindowNames::Employees, [](LoginContext& ctx, QWidget* parent) { return new Employees(ctx, parent); });
}
