#include "statements/StatementsWindows.h"

#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "statements/AccBalances.h"
#include "statements/AgingWindow.h"
#include "statements/BalanceSheet.h"
#include "statements/IncomeStatement.h"
#include "statements/PartyBalances.h"

void registerStatementsWindows(WindowRegistry& registry)
{
    registry.registerWindow(WindowNames::AccBalances, [](LoginContext& ctx, QWidget* parent) { return new AccBalances(ctx, parent); });
    registry.registerWindow(WindowNames::BalanceSheet, [](LoginContext& ctx, QWidget* parent) { return new BalanceSheet(ctx, parent); });
    registry.registerWindow(WindowNames::IncomeStatement,
                            [](LoginContext& ctx, QWidget* parent) { return new IncomeStatement(ctx, parent); });
    for (const PartyBalances::Kind kind : {PartyBalances::Kind::Customers, PartyBalances::Kind::Vendors, PartyBalances::Kind::Cash}) {
        registry.registerWindow(PartyBalances::config(kind).name,
                                [kind](LoginContext& ctx, QWidget* parent) { return new PartyBalances(ctx, kind, parent); });
    }
    for (const OpenItemTable side : {OpenItemTable::Receivable, OpenItemTable::Payable}) {
        registry.registerWindow(AgingWindow::config(side).name,
                                [side](LoginContext& ctx, QWidget* parent) { return new AgingWindow(ctx, side, parent); });
    }
}
