#include "reports/ReportsWindows.h"

#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "reports/ActivityReportInvoice.h"
#include "reports/ActivityReportParty.h"
#include "reports/InventorySaleAnalysis.h"
#include "reports/OrdersTracking.h"
#include "reports/SummaryReport.h"
#include "reports/VoucherReport.h"

void registerReportsWindows(WindowRegistry& registry)
{
    for (const ReportSide& side : {ReportSide::sale(), ReportSide::purchase()}) {
        registry.registerWindow(SummaryReport::description(side).name,
                                [side](LoginContext& ctx, QWidget* parent) { return new SummaryReport(ctx, side, parent); });
        registry.registerWindow(ActivityReportInvoice::description(side).name,
                                [side](LoginContext& ctx, QWidget* parent) { return new ActivityReportInvoice(ctx, side, parent); });
        registry.registerWindow(ActivityReportParty::description(side).name,
                                [side](LoginContext& ctx, QWidget* parent) { return new ActivityReportParty(ctx, side, parent); });
        registry.registerWindow(VoucherReport::description(side).name,
                                [side](LoginContext& ctx, QWidget* parent) { return new VoucherReport(ctx, side, parent); });
        registry.registerWindow(OrdersTracking::description(side).name,
                                [side](LoginContext& ctx, QWidget* parent) { return new OrdersTracking(ctx, side, parent); });
    }
    registry.registerWindow(WindowNames::InventorySaleAnalysis,
                            [](LoginContext& ctx, QWidget* parent) { return new InventorySaleAnalysis(ctx, parent); });
}
