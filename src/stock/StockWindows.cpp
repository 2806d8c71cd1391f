#include "stock/StockWindows.h"

#include "common/session/WindowRegistry.h"
#include "common/session/WindowNames.h"
#include "stock/InventoryAdjustments.h"
#include "stock/InventoryLedgers.h"
#include "stock/InventoryTransfers.h"
#include "stock/StockFindWindows.h"

void registerStockWindows(WindowRegistry& registry)
{
    for (const AdjustmentKind* kind : {&AdjustmentKind::add(), &AdjustmentKind::reduce()}) {
        registry.registerWindow(kind->windowName, [kind](LoginContext& ctx, QWidget* parent) {
            return new InventoryAdjustments(ctx, *kind, parent);
        });
    }
    registry.registerWindow(InventoryTransfers::Name,
                            [](LoginContext& ctx, QWidget* parent) { return new InventoryTransfers(ctx, parent); });
    StockFindWindows::registerWindows(registry);
    registry.registerWindow(WindowNames::InventoryLedgers,
                            [](LoginContext& ctx, QWidget* parent) { return new InventoryLedgers(ctx, parent); });
}
