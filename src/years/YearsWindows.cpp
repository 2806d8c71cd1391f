#include "years/YearsWindows.h"

#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "years/ClearTransactions.h"
#include "years/FinancialYears.h"
#include "years/OpeningBalancesAcc.h"
#include "years/OpeningBalancesInv.h"
#include "years/OpeningFYImport.h"
#include "years/OpeningOpenItems.h"

void registerYearsWindows(WindowRegistry& registry)
{
    registry.registerWindow(WindowNames::FinancialYears,
                            [](LoginContext& ctx, QWidget* parent) { return new FinancialYears(ctx, parent); });
    registry.registerWindow(WindowNames::ClearTransactions,
                            [](LoginContext& ctx, QWidget* parent) { return new ClearTransactions(ctx, parent); });

    registry.registerWindow(WindowNames::OpeningBalancesAcc,
                            [](LoginContext& ctx, QWidget* parent) { return new OpeningBalancesAcc(ctx, parent); });
    registry.registerWindow(WindowNames::OpeningBalancesInv,
                            [](LoginContext& ctx, QWidget* parent) { return new OpeningBalancesInv(ctx, parent); });
    for (const OpenItemSide* side : {&OpenItemSide::invoices(), &OpenItemSide::billsOf()}) {
        registry.registerWindow(side->windowName, [side](LoginContext& ctx, QWidget* parent) {
            return new OpeningOpenItems(ctx, *side, parent);
        });
    }
    for (const CarryForwardSide* side : {&CarryForwardSide::ofAccounts(), &CarryForwardSide::ofStock()}) {
        registry.registerWindow(side->windowName, [side](LoginContext& ctx, QWidget* parent) {
            return new OpeningFYImport(ctx, *side, parent);
        });
    }
}
