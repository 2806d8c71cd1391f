#pragma once

#include "core/documents/TradeDocument.h"

#include <QDate>
#include <QList>
#include <QString>

// A purchase bill or a purchase return (debit note) as its window holds it:
// the trade document's fields and the purchase's own.
struct PurchaseDocument : TradeDocument {
    // Natures of a debit note (Transactions.Text7).
    enum Nature : int { GoodsReturned = 0, RateAdjustment = 1 };

    // d1 and d1Date: the vendor's invoice number and its date as typed;
    // d2: a bill's purchase order, a return's returned bill number; d2Date:
    // the order's date as typed, or the returned bill's date as stored text.
    // received: paid to the vendor (bill) or paid back by the vendor (return).
    bool bill = true;        // a bill (else a return)
    QDate returnedBillDate;  // return: the returned bill's date (its picker)
    int nature = GoodsReturned; // return only
    QString expenseCode;
    QString expenseName;
};
