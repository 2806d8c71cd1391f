#include "statements/StatementsWindows.h"

#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "statements/AccBalances.h"

void registerStatementsWindows(WindowRegistry& registry)
{
    registry.registerWindow(WindowNames::AccBalances, [](LoginContext& ctx, QWidget* parent) { return new AccBalances(ctx, parent); });
}
