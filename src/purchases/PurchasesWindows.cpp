#include "purchases/PurchasesWindows.h"

#include "common/session/WindowRegistry.h"
#include "purchases/FindPReturns.h"
#include "purchases/FindPurchasesSimple.h"
#include "purchases/GatePassesIn.h"
#include "purchases/PurchaseBillsSimple.h"
#include "purchases/PurchaseFindWindows.h"
#include "purchases/PurchaseOrders.h"
#include "purchases/PurchaseReturns.h"

void registerPurchasesWindows(WindowRegistry& registry)
{
    registry.registerWindow(PurchaseBillsSimple::Name,
                            [](LoginContext& ctx, QWidget* parent) { return new PurchaseBillsSimple(ctx, parent); });
    registry.registerWindow(PurchaseReturns::Name,
                            [](LoginContext& ctx, QWidget* parent) { return new PurchaseReturns(ctx, parent); });
    registry.registerWindow(PurchaseOrders::Name,
                            [](LoginContext& ctx, QWidget* parent) { return new PurchaseOrders(ctx, parent); });
    registry.registerWindow(GatePassesIn::Name,
                            [](LoginContext& ctx, QWidget* parent) { return new GatePassesIn(ctx, parent); });
    PurchaseFindWindows::registerWindows(registry);
    registry.registerWindow(FindPurchasesSimple::Name,
                            [](LoginContext& ctx, QWidget* parent) { return new FindPurchasesSimple(ctx, parent); });
    registry.registerWindow(FindPReturns::Name,
                            [](LoginContext& ctx, QWidget* parent) { return new FindPReturns(ctx, parent); });
}
