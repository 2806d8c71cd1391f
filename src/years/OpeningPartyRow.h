#pragma once

#include "data/Amount.h"

#include <QString>

// The current row of the accounts opening-balance window, as the windows of
// a party's opening unpaid invoices and bills read it when they open and
// hand their total back to it when they save.
class OpeningPartyRow {
public:
    virtual ~OpeningPartyRow() = default;

    // The text of the window's opening-header number box.
    virtual QString headerNumberText() const = 0;
    // The account code and name on the current row.
    virtual QString rowCode() const = 0;
    virtual QString rowName() const = 0;
    // Writes a total into the current row's Debit (or Credit) cell.
    virtual void takePartyTotal(bool debit, Amount total) = 0;
};
