#pragma once

#include "common/documents/DocumentChecks.h"

// The till's own checks before a sale is saved, after the checks every
// document runs (number over all sale invoices of the year, dates, a
// numeric number): a customer name, the location, job and employee lists,
// an account to debit, a net total not below zero. Each failure is titled "Cannot Save". No database,
// no window.
namespace POSInvoiceChecks {

struct Input {
    QString partyName;
    DocumentChecks::Choice location;
    DocumentChecks::Choice job;
    DocumentChecks::Choice employee;
    QString debitAccount; // the account the sale debits
    QString netTotal;     // as the box shows it
};

std::optional<Refusal> validate(const Input& input);

} // namespace POSInvoiceChecks
