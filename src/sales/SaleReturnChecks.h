#pragma once

#include "core/documents/DocumentChecks.h"

#include <QString>

#include <optional>

// The credit note's own checks before saving, after the checks every
// document runs (number among the year's credit notes, dates, numeric
// number): the first failure, titled "Cannot Save". No database, no window.
namespace SaleReturnChecks {

// The customer, totals and lists, with the note's own boxes.
struct Input : DocumentChecks::TradeEntry {
    QString d1;             // the returned invoice's number
    QString incomeName;     // the income account's name box
};

std::optional<Refusal> validate(const Input& input);

} // namespace SaleReturnChecks
