#pragma once

#include "core/documents/DocumentStore.h"

#include <QString>

// What differs between the twins that enter a party's opening unpaid
// documents: a customer's invoices (receivables) and a supplier's bills
// (payables).
struct OpenItemSide {
    QString windowName;
    QString caption;
    QString pendingLabel;
    LineScope::Table table = LineScope::Table::Receivable;
    // Bills are told apart by the supplier's number (text); invoices by
    // their own number (a whole number).
    bool bills = false;

    static const OpenItemSide& invoices();
    static const OpenItemSide& billsOf();

    // The open-item column holding the number typed in the first column.
    QString numberColumn() const { return bills ? QStringLiteral("VendorInvNo") : QStringLiteral("DocNo"); }
    // The total is handed back as the party's debit (customer) or credit.
    bool totalIsDebit() const { return !bills; }
};
