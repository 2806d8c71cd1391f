#pragma once

#include "accounts/AccountCodes.h"
#include "accounts/ChartRefusals.h"
#include "accounts/PartyKind.h"
#include "core/rows/MasterData.h"

#include <QString>

#include <optional>

// What the party window (customers, suppliers, bank accounts) says when it
// refuses a save or a delete, and the questions it asks before deleting.
// The save checks run in the order given; each names the control that takes
// the focus after it (empty: the focus stays where it is).
namespace PartyRefusals {

// --- sub-types ----------------------------------------------------------
std::optional<Refusal> subTypeSave(const PartyKind& kind, const ChartRefusals::SaveInput& in);
// The main type is full (no sub-type code left), also when found inside the
// save.
Refusal subTypeFull(const PartyKind& kind);
std::optional<Refusal> subTypeDelete(const PartyKind& kind, bool hasRows, AccountCodes::DeleteBlock block);
QString subTypeQuestion();

// --- accounts -----------------------------------------------------------
// What an account's Save knows.
struct AccountInput {
    bool hasRows = false;
    bool adding = false;
    QString code;
    QString name;
    bool isDefault = false;
    // Whether the text of each choice list matches one of its rows (only
    // kinds with choice lists test them).
    bool regionChosen = true;
    bool subRegionChosen = true;
    bool sectorChosen = true;
    bool managerChosen = true;
    QString creditLimit;
};

std::optional<Refusal> accountSave(const PartyKind& kind, const AccountInput& in);
// The sub-type is full (no account code left), also when found inside the
// save.
Refusal accountFull(const PartyKind& kind);
// The credit limit is not a number (the last save check).
Refusal creditLimitNotNumeric(const PartyKind& kind);
std::optional<Refusal> accountDelete(const PartyKind& kind, bool hasRows, AccountCodes::DeleteBlock block, const QString& accName);
QString accountQuestion(const PartyKind& kind, const QString& accName);

} // namespace PartyRefusals
