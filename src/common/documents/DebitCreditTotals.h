#pragma once

#include "data/Amount.h"

#include <QString>

// The debit and credit totals of a grid with both sides, as a window shows
// them: each to the cent, and the line naming their difference when the two
// texts differ (the currency word is fixed).
struct DebitCreditTotals {
    QString DTot;
    QString CTot;
    QString DiffLbl; // empty when the totals agree

    static DebitCreditTotals of(Amount debits, Amount credits);
};
