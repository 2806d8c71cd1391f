#include "reports/ReportsWindows.h"

#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "reports/InventorySaleAnalysis.h"

void registerReportsWindows(WindowRegistry& registry)
{
    registry.registerWindow(WindowNames::InventorySaleAnalysis,
                            [](LoginContext& ctx, QWidget* parent) { return new InventorySaleAnalysis(ctx, parent); });
}
