#pragma once

#include "data/Amount.h"

#include <QString>

// The debit and credit totals of a grid with both sides, as a window shows
// them: each to the cent, and the line naming their difference when the two
// texts differ, in the company's currency. A total beyond what the program
// holds (none: its sum overflowed) shows AmountLimits::TooLargeText, with no
// difference line.
struct DebitCreditTotals {
    QString DTot;
    QString CTot;
    QString DiffLbl; // empty when the totals agree

    static DebitCreditTotals of(std::optional<Amount> debits, std::optional<Amount> credits, const QString& currencySymbol);
};
