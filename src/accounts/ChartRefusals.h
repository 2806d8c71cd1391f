#pragma once

#include "accounts/AccountCodes.h"
#include "core/rows/MasterData.h"

#include <QString>

#include <optional>

// What the chart of accounts window says when it refuses a save or a
// delete, and the questions it asks before deleting. The save checks run in
// the order given; each names the control that takes the focus after it.
namespace ChartRefusals {

// What a frame's Save knows: whether the frame has rows and is adding, and
// what its code and name boxes hold (and, for accounts, the Default mark).
struct SaveInput {
    bool hasRows = false;
    bool adding = false;
    QString code;
    QString name;
    bool isDefault = false;
};

std::optional<Refusal> mainTypeSave(const SaveInput& in);
std::optional<Refusal> subTypeSave(const SaveInput& in);
std::optional<Refusal> accountSave(const SaveInput& in);

// The parent is full (no code left), also when found inside the save.
Refusal mainTypeFull();
Refusal subTypeFull();
Refusal accountFull();
// Save of an account delivered with the company.
Refusal defaultAccountEdit();

// The delete refusals: no row to delete, or the rule that keeps the row.
std::optional<Refusal> mainTypeDelete(bool hasRows, AccountCodes::DeleteBlock block);
std::optional<Refusal> subTypeDelete(bool hasRows, AccountCodes::DeleteBlock block);
std::optional<Refusal> accountDelete(bool hasRows, AccountCodes::DeleteBlock block, const QString& accName);

QString mainTypeQuestion();
QString subTypeQuestion();
QString accountQuestion(const QString& accName);

} // namespace ChartRefusals
