#include "production/ProductionWindows.h"

#include "common/session/WindowRegistry.h"
#include "production/BillofMaterial.h"
#include "production/Production.h"
#include "production/ProductionFindWindows.h"

void registerProductionWindows(WindowRegistry& registry)
{
    registry.registerWindow(Production::Name, [](LoginContext& ctx, QWidget* parent) { return new Production(ctx, parent); });
    registry.registerWindow(BillofMaterial::Name,
                            [](LoginContext& ctx, QWidget* parent) { return new BillofMaterial(ctx, parent); });
    ProductionFindWindows::registerWindows(registry);
}
