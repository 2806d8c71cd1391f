#pragma once

#include "core/documents/DocumentChecks.h"
#include "data/Amount.h"

// The till's own checks before a sale is saved, after the checks every
// document runs (number over all sale invoices of the year, dates, a
// numeric number): a customer name, the location, job and employee lists,
// an account to debit, a net total not below zero, and, unless the sale is
// paid by card, a tender that covers the net total (the sale is stored as
// paid in full). Each failure is titled "Cannot Save". No window; only the
// card account's check reads the database.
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

// The card account of a sale paid by card as the card-payment setting keeps
// it (Other Settings): its code, and the own key and name of the account it
// named when it was chosen (key 0: kept without one, by an older program).
struct CardSetting {
    QString code;
    qint64 key = 0;
    QString name;
};
// Refuses the sale, naming the account and the way out (choose the card
// account again under Other Settings), when the account of the setting's
// key is gone or no longer under its code (deleted and the code given to
// another account, or given a new code), or when the code names no cash or
// bank account. None when the setting still names its account. Throws
// DbError.
std::optional<Refusal> cardAccount(const QSqlDatabase& db, const CardSetting& card);

} // namespace POSInvoiceChecks
