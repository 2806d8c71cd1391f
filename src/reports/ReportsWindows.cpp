#include "reports/ReportsWindows.h"

#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "reports/ActivityReportInvoice.h"
#include "reports/ActivityReportParty.h"
#include "reports/AnalysisWindow.h"
#include "reports/ItemReport.h"
#include "reports/ItemSaleProfit.h"
#include "reports/OrdersTracking.h"
#include "reports/PartyReport.h"
#include "reports/RegisterReport.h"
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
        registry.registerWindow(RegisterReport::description(side).name,
                                [side](LoginContext& ctx, QWidget* parent) { return new RegisterReport(ctx, side, parent); });
        registry.registerWindow(PartyReport::description(side).name,
                                [side](LoginContext& ctx, QWidget* parent) { return new PartyReport(ctx, side, parent); });
        registry.registerWindow(ItemReport::description(side).name,
                                [side](LoginContext& ctx, QWidget* parent) { return new ItemReport(ctx, side, parent); });
        registry.registerWindow(OrdersTracking::description(side).name,
                                [side](LoginContext& ctx, QWidget* parent) { return new OrdersTracking(ctx, side, parent); });
    }
    // The three analyses are one window, configured per kind.
    for (const AnalysisWindow::Config& config : {AnalysisWindow::sale(), AnalysisWindow::purchase(), AnalysisWindow::services()}) {
        registry.registerWindow(config.name,
                                [config](LoginContext& ctx, QWidget* parent) { return new AnalysisWindow(ctx, config, parent); });
    }
    registry.registerWindow(WindowNames::ItemSaleProfit,
                            [](LoginContext& ctx, QWidget* parent) { return new ItemSaleProfit(ctx, parent); });
}
