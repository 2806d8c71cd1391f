#pragma once

#include "common/documents/DocumentChecks.h"
#include "data/Amount.h"

// The till's own checks before a sale is saved, after the checks every
// document runs (number over all sale invoices of the year, dates, a
// numeric number): a customer name, the location, job and employee lists,
// an account to debit, a net total not below zero, and, unless the sale is
// paid by card, a tender that covers the net total (the sale is stored as
// paid in full). Each failure is titled "Cannot Save". No database, no
// window.
namespace POSInvoiceChecks {

struct Input {
    QString partyName;
    DocumentChecks::Choice location;
    DocumentChecks::Choice job;
    DocumentChecks::Choice employee;
    QString debitAccount; // the account the sale debits
    Amount netTotal;      // the figure the box shows
    int payMode = 0;      // SaleInvoice::PayMode
    Amount tendered;      // what the customer handed over, as the box shows it
};

inline const QString ShortTender =
    QStringLiteral("Amount received is less than the net total. Take the whole net total before saving the sale.");

std::optional<Refusal> validate(const Input& input);

} // namespace POSInvoiceChecks
