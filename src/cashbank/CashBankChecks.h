#pragma once

#include "cashbank/AllocationModel.h"
#include "cashbank/CashBankKind.h"
#include "core/documents/DocumentChecks.h"

#include <QList>
#include <QString>

#include <optional>

// The checks a cash or bank voucher runs after the engine's (number and
// dates), in order: the party (party mode), the cash or bank account, the
// job and the employee, an allocated invoice of another party (party mode),
// a row whose number names more than one open item and none is picked
// (party mode; naming the items as they stand), an invoice allocated beyond
// its open balance and beyond what the stored voucher settled of it (party
// mode, unless the voucher is cancelled), a petty total of 0 (petty mode).
// No widgets.
namespace CashBankChecks {

struct Input {
    bool petty = false;
    QString partyCode;     // the party code box
    QString partyName;     // its name box: empty when the code names no account
    QString cashBankName;  // the cash or bank account's name box
    DocumentChecks::Choice job;
    DocumentChecks::Choice employee;
    QList<AllocationRow> allocations;
    std::optional<Amount> pettyTotal; // TAmt; none when beyond what the program holds
    bool cancelled = false;
    // The party's open items with what this voucher settled before its save
    // left out (OpenItems::read with the voucher's TranNo): an invoice's
    // rows may settle at most its balance there.
    QList<OpenItem> openItems;
    // A stored voucher's allocations as it was read: whatever other
    // documents have done since, it may keep settling an invoice by what it
    // settled then (only an allocation raised beyond the balance is refused).
    QList<AllocationRow> stored;
};

struct Result {
    Refusal refusal;
    // The allocation row the grid is put on (an invoice of another party);
    // -1 for none.
    int row = -1;
};

std::optional<Result> check(const CashBankKind& kind, const Input& input);

} // namespace CashBankChecks
