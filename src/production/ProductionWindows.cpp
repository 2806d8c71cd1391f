#include "production/ProductionWindows.h"

#include "common/session/WindowRegistry.h"
#include "production/BillofMaterial.h"
#include "production/JobLedgers.h"
#include "production/Jobs.h"
#include "production/Production.h"
#include "production/ProductionFindWindows.h"

void registerProductionWindows(WindowRegistry& registry)
{
    registry.registerWindow(Production::Name, [](LoginContext& ctx, QWidget* parent) { return new Production(ctx, parent); });
    registry.registerWindow(BillofMaterial::Name,
                            [](LoginContext& ctx, QWidget* parent) { return new BillofMaterial(ctx, parent); });
    registry.registerWindow(Jobs::Name, [](LoginContext& ctx, QWidget* parent) { return new Jobs(ctx, parent); });
    registry.registerWindow(JobLedgers::Name, [](LoginContext& ctx, QWidget* parent) { return new JobLedgers(ctx, parent); });
    ProductionFindWindows::registerWindows(registry);
}
