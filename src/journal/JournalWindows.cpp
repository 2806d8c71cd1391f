#include "journal/JournalWindows.h"

#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "journal/AccLedgers.h"
#include "journal/FindGJV.h"
#include "journal/GeneralJournal.h"
#include "journal/DailyJournal.h"
#include "journal/PrintLedgers.h"
#include "journal/PrintVouchers.h"

void registerJournalWindows(WindowRegistry& registry)
{
    registry.registerWindow(WindowNames::GeneralJournal,
                            [](LoginContext& ctx, QWidget* parent) { return new GeneralJournal(ctx, parent); });
    registry.registerWindow(FindGJV::Name,
                            [](LoginContext& ctx, QWidget* parent) { return new FindDocumentForm(ctx, FindGJV::config(), parent); });
    registry.registerWindow(WindowNames::AccLedgers, [](LoginContext& ctx, QWidget* parent) { return new AccLedgers(ctx, parent); });
    registry.registerWindow(WindowNames::frmAccLedgers, [](LoginContext& ctx, QWidget* parent) {
        return new AccLedgers(ctx, parent, AccLedgers::Kind::AllAccounts);
    });
    registry.registerWindow(WindowNames::DailyJournal, [](LoginContext& ctx, QWidget* parent) { return new DailyJournal(ctx, parent); });
    registry.registerWindow(WindowNames::PrintVouchers,
                            [](LoginContext& ctx, QWidget* parent) { return new PrintVouchers(ctx, parent); });
    registry.registerWindow(WindowNames::PrintLedgers, [](LoginContext& ctx, QWidget* parent) { return new PrintLedgers(ctx, parent); });
}
