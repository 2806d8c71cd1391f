#include "inventory/InventoryWindows.h"

#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "inventory/ChartofInventory.h"
#include "inventory/InvBelowReorder.h"
#include "inventory/InvBrands.h"
#include "inventory/InvLocations.h"
#include "inventory/InvPrices.h"
#include "inventory/InvReorderSettings.h"
#include "inventory/InvValuation.h"
#include "inventory/ModifyInventory.h"
#include "inventory/ModifyServices.h"
#include "inventory/ProductSerial.h"
#include "inventory/SearchItem.h"

void registerInventoryWindows(WindowRegistry& registry)
{
    registry.registerWindow(WindowNames::ModifyInventory, [](LoginContext& ctx, QWidget* parent) { return new ModifyInventory(ctx, parent); });
    registry.registerWindow(WindowNames::ModifyServices, [](LoginContext& ctx, QWidget* parent) { return new ModifyServices(ctx, parent); });
    registry.registerWindow(WindowNames::InvBrands, [](LoginContext& ctx, QWidget* parent) { return new InvBrands(ctx, parent); });
    registry.registerWindow(WindowNames::InvLocations, [](LoginContext& ctx, QWidget* parent) { return new InvLocations(ctx, parent); });
    registry.registerWindow(ChartofInventory::WindowName, [](LoginContext& ctx, QWidget* parent) { return new ChartofInventory(ctx, parent); });
    registry.registerWindow(WindowNames::InvPrices, [](LoginContext& ctx, QWidget* parent) { return new InvPrices(ctx, parent); });
    registry.registerWindow(WindowNames::InvReorderSettings, [](LoginContext& ctx, QWidget* parent) { return new InvReorderSettings(ctx, parent); });
    registry.registerWindow(WindowNames::InvValuation, [](LoginContext& ctx, QWidget* parent) { return new InvValuation(ctx, parent); });
    registry.registerWindow(WindowNames::InvBelowReorder, [](LoginContext& ctx, QWidget* parent) { return new InvBelowReorder(ctx, parent); });
    registry.registerWindow(WindowNames::ProductSerial, [](LoginContext& ctx, QWidget* parent) { return new ProductSerial(ctx, parent); });
    registry.registerWindow(SearchItem::WindowName, [](LoginContext& ctx, QWidget* parent) { return new SearchItem(ctx, parent); });
}
