#include "years/YearsWindows.h"

#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "years/ClearTransactions.h"
#include "years/FinancialYears.h"

void registerYearsWindows(WindowRegistry& registry)
{
    registry.registerWindow(WindowNames::FinancialYears,
                            [](LoginContext& ctx, QWidget* parent) { return new FinancialYears(ctx, parent); });
    registry.registerWindow(WindowNames::ClearTransactions,
                            [](LoginContext& ctx, QWidget* parent) { return new ClearTransactions(ctx, parent); });
}
