#include "reports/ReportsWindows.h"

#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "reports/InventorySaleAnalysis.h"
#include "reports/ItemReport.h"
#include "reports/PartyReport.h"
#include "reports/RegisterReport.h"
#include "reports/SummaryReport.h"

void registerReportsWindows(WindowRegistry& registry)
{
    for (const ReportSide& side : {ReportSide::sale(), ReportSide::purchase()}) {
        registry.registerWindow(SummaryReport::description(side).name,
                                [side](LoginContext& ctx, QWidget* parent) { return new SummaryReport(ctx, side, parent); });
        registry.registerWindow(RegisterReport::description(side).name,
                                [side](LoginContext& ctx, QWidget* parent) { return new RegisterReport(ctx, side, parent); });
        registry.registerWindow(PartyReport::description(side).name,
                                [side](LoginContext& ctx, QWidget* parent) { return new PartyReport(ctx, side, parent); });
        registry.registerWindow(ItemReport::description(side).name,
                                [side](LoginContext& ctx, QWidget* parent) { return new ItemReport(ctx, side, parent); });
    }
    registry.registerWindow(WindowNames::InventorySaleAnalysis,
                            [](LoginContext& ctx, QWidget* parent) { return new InventorySaleAnalysis(ctx, parent); });
}
