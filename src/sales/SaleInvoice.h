#pragma once

#include "core/documents/DocumentPosting.h"
#include "core/documents/ItemLineModel.h"
#include "core/documents/TradeDocument.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// A sale invoice as its window holds it: the trade document's fields and
// the sale's own.
struct SaleInvoice : TradeDocument {
    // Invoice kinds (Transactions.Text12).
    enum Kind : int { PointOfSale = 0, Sale = 1, Service = 2 };
    // Pay modes (Transactions.Text11), in the order the lists offer them.
    enum PayMode : int {
        PayModeCash = 0,
        PayModeCheque,
        PayModeCreditCard,
        PayModeDemandDraft,
        PayModePayOrder,
        PayModeOnlineTransfer
    };

    // d1 and d1Date: the customer's purchase order number and its date;
    // d2 and d2Date: the delivery challan's number and its date.
    int kind = Sale;
    QString incomeCode;
    QString incomeName;
    QString debitAccount;  // the account debited with the amount received
    QString debitAccountName;
    int payMode = 0;       // Transactions.Text11: 0 cash, 1 cheque, 2 credit card, ...
};
