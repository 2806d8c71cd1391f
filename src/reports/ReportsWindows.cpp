#include "reports/ReportsWindows.h"

#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "reports/AnalysisWindow.h"
#include "reports/ItemSaleProfit.h"
#include "reports/SummaryReport.h"

void registerReportsWindows(WindowRegistry& registry)
{
    for (const ReportSide& side : {ReportSide::sale(), ReportSide::purchase()}) {
        registry.registerWindow(SummaryReport::description(side).name,
                                [side](LoginContext& ctx, QWidget* parent) { return new SummaryReport(ctx, side, parent); });
    }
    // The three analyses are one window, configured per kind.
    for (const AnalysisWindow::Config& config : {AnalysisWindow::sale(), AnalysisWindow::purchase(), AnalysisWindow::services()}) {
        registry.registerWindow(config.name,
                                [config](LoginContext& ctx, QWidget* parent) { return new AnalysisWindow(ctx, config, parent); });
    }
    registry.registerWindow(WindowNames::ItemSaleProfit,
                            [](LoginContext& ctx, QWidget* parent) { return new ItemSaleProfit(ctx, parent); });
}
