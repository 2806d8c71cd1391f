#pragma once

#include "common/documents/DocumentChecks.h"

#include <QString>

#include <optional>

// The purchase bill's and the purchase return's own checks before saving,
// after the checks every document runs (number, dates, numeric number): the
// first failure, titled "Cannot Save". No database, no window.
namespace PurchaseChecks {

struct Input {
    bool bill = true;       // a bill (else a return, a debit note)
    QString d1;             // vendor invoice number
    QString d2;             // return: the returned bill's number
    QString expenseName;    // the expense account's name box
    QString partyCode;
    QString partyName;
    QString netTotal;       // totals as the boxes show them
    QString received;
    QString balance;
    DocumentChecks::Choice location;
    DocumentChecks::Choice job;
    DocumentChecks::Choice employee;
};

std::optional<Refusal> validate(const Input& input);

} // namespace PurchaseChecks
