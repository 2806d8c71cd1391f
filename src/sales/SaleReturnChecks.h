#pragma once

#include "common/documents/DocumentChecks.h"

#include <QString>

#include <optional>

// The credit note's own checks before saving, after the checks every
// document runs (number among the year's credit notes, dates, numeric
// number): the first failure, titled "Cannot Save". No database, no window.
namespace SaleReturnChecks {

struct Input {
    QString d1;             // the returned invoice's number
    QString incomeName;     // the income account's name box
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

} // namespace SaleReturnChecks
