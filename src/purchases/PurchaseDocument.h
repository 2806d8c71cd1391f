#pragma once

#include "common/documents/ItemLineModel.h"

#include <QDate>
#include <QList>
#include <QString>

// A purchase bill or a purchase return (debit note) as its window holds it:
// the header fields, the texts of the totals boxes as they are shown
// ("0.00; (0.00)") and the line slots (blank slots included).
struct PurchaseDocument {
    // Natures of a debit note (Transactions.Text7).
    enum Nature : int { GoodsReturned = 0, RateAdjustment = 1 };

    bool bill = true;        // a bill (else a return)
    QString docNo;
    QDate date;
    QString d1;              // the vendor's invoice number and its date as typed
    QString d1Date;
    QString d2;              // bill: the purchase order; return: the returned bill's number
    QString d2Date;          // bill: the order's date as typed; return: the returned bill's date as stored text
    QDate returnedBillDate;  // return: the returned bill's date (its picker)
    int nature = GoodsReturned; // return only
    QString terms;
    QString expenseCode;
    QString expenseName;
    QString partyCode;
    QString partyName;
    QString partyAddress;
    QString partyTel;
    qint64 location = 0;
    qint64 employee = 0;
    qint64 job = 0;
    QString remarks;
    bool cancelled = false;

    QString grossTotal;      // GTotal
    QString discount;
    QString carriage;        // VAT
    QString netTotal;
    QString received;        // paid to the vendor (bill) or paid back by the vendor (return)
    QString balance;

    QList<ItemLine> lines;
};
