/*
 * Enters the sales windows in the window registry, each under its class's Name with a function
 * that creates it. The invoice, order, return and dispatch windows and three find windows are
 * entered directly, and the remaining find windows through SalesFindWindows.
 */
#include "sales/SalesWindows.h"

#include "common/session/WindowRegistry.h"
#include "sales/DeliveryChallans.h"
#include "sales/FindSalesPOS.h"
#include "sales/FindSReturns.h"
#include "sales/FindSalesSimple.h"
#include "sales/GatePassesOut.h"
#include "sales/Quotations.h"
#include "sales/SaleInvoicesPOS.h"
#include "sales/SaleReturns.h"
#include "sales/SaleInvoicesSimple.h"
#include "sales/SaleOrders.h"
#include "sales/SalesFindWindows.h"

void registerSalesWindows(WindowRegistry& registry)
{
    // The function makes a new window on each call and captures nothing: login context and parent
    // both come from whoever calls it. No window is built during registration.
    registry.registerWindow(SaleInvoicesSimple::Name,
                            [](LoginContext& ctx, QWidget* parent) { return new SaleInvoicesSimple(ctx, parent); });
    registry.registerWindow(SaleInvoicesPOS::Name,
                            [](LoginContext& ctx, QWidget* parent) { return new SaleInvoicesPOS(ctx, parent); });
    registry.registerWindow(Quotations::Name, [](LoginContext& ctx, QWidget* parent) { return new Quotations(ctx, parent); });
    registry.registerWindow(SaleOrders::Name, [](LoginContext& ctx, QWidget* parent) { return new SaleOrders(ctx, parent); });
    registry.registerWindow(SaleReturns::Name, [](LoginContext& ctx, QWidget* parent) { return new SaleReturns(ctx, parent); });
    registry.registerWindow(FindSReturns::Name, [](LoginContext& ctx, QWidget* parent) { return new FindSReturns(ctx, parent); });
    registry.registerWindow(DeliveryChallans::Name,
                            [](LoginContext& ctx, QWidget* parent) { return new DeliveryChallans(ctx, parent); });
    registry.registerWindow(GatePassesOut::Name, [](LoginContext& ctx, QWidget* parent) { return new GatePassesOut(ctx, parent); });
    registry.registerWindow(FindSalesPOS::Name, [](LoginContext& ctx, QWidget* parent) { return new FindSalesPOS(ctx, parent); });
    registry.registerWindow(FindSalesSimple::Name,
                            [](LoginContext& ctx, QWidget* parent) { return new FindSalesSimple(ctx, parent); });
    // These find windows are configurations of one form class, so they register from their own
    // list; FindSReturns, FindSalesPOS and FindSalesSimple are classes and stand above.
    SalesFindWindows::registerWindows(registry);
}
