#pragma once

#include "data/Amount.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The current year's balance of an account as a document window shows it
// beside the account's code box: debits less credits over the lines of the
// year's documents that are not cancelled, written as the amount with two
// decimals and " Dr" (more debit) or " Cr" (otherwise), e.g. "1500.00 Dr".
struct AccountBalance {
    QString text;                 // what the balance box shows
    std::optional<Amount> value;  // debits less credits; none when no code was given
};

// An empty code, or one that is not a plain number, shows "0.00" and gives no
// value (the caller keeps the value it had). An account without lines in the
// year shows "0.00" with the value 0; lines that balance show "0.00 Cr".
// Throws DbError.
AccountBalance AccountBalanceText(const QSqlDatabase& db, const QString& code, int fyid);

// True when the text is a plain account code: digits only, blanks around it
// allowed, short enough to be a whole number.
bool isAccountCodeText(const QString& text);
