#pragma once

#include "core/documents/DocumentChecks.h"
#include "data/Amount.h"

#include <QString>
#include <QStringList>

#include <optional>

// The sale invoice's own checks before saving, after the checks every
// document runs (number, dates): each returns the first failure, titled
// "Cannot Save". No database, no window.
namespace SaleInvoiceChecks {

struct Input {
    QString incomeName;     // the income account's name box
    QString partyCode;
    QString partyName;
    int kind = 1;           // invoice kind: 0 point of sale, 1 sale, 2 service
    Amount netTotal;        // the figures the totals boxes show
    Amount received;
    Amount balance;
    QString location;       // texts of the three lists and their entries
    QStringList locations;
    QString job;
    QStringList jobs;
    QString employee;
    QStringList employees;
};

std::optional<Refusal> validate(const Input& input);

// Whether saving raises the customer's balance above a credit limit worth
// asking about: never while the invoice leaves no balance (0) or the
// limit is not above 0. partyBalance is the customer's balance when the
// customer was chosen or the invoice opened; a stored invoice's own stored
// balance is already inside it.
bool exceedsCreditLimit(Amount balance, Amount creditLimit, Amount partyBalance,
                        std::optional<Amount> storedBalance);

inline const QString CreditLimitQuestion =
    QStringLiteral("This will increase the balance of party from assigned credit limit. Do you want to continue?");
inline const QString CreditLimitTitle = QStringLiteral("Credit Limit Increase");

} // namespace SaleInvoiceChecks
