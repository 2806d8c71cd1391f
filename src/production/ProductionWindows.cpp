#include "production/ProductionWindows.h"

#include "common/session/WindowRegistry.h"
#include "production/Production.h"

void registerProductionWindows(WindowRegistry& registry)
{
    registry.registerWindow(Production::Name, [](LoginContext& ctx, QWidget* parent) { return new Production(ctx, parent); });
}
