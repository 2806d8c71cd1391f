#pragma once

#include "common/documents/DocumentPosting.h"
#include "common/documents/ItemLineModel.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// A sale invoice as its window holds it: the header fields, the texts of
// the totals boxes as they are shown ("0.00; (0.00)") and the line slots
// (blank slots included).
struct SaleInvoice {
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

    QString docNo;
    QDate date;
    int kind = Sale;
    QString d1;            // customer's purchase order number and its date
    QString d1Date;
    QString d2;            // delivery challan number and its date
    QString d2Date;
    QString terms;
    QString incomeCode;
    QString incomeName;
    QString partyCode;
    QString partyName;
    QString partyAddress;
    QString partyTel;
    QString debitAccount;  // the account debited with the amount received
    QString debitAccountName;
    int payMode = 0;       // Transactions.Text11: 0 cash, 1 cheque, 2 credit card, ...
    qint64 location = 0;
    qint64 employee = 0;
    qint64 job = 0;
    QString remarks;
    bool cancelled = false;

    QString grossTotal;    // GTotal
    QString discount;
    QString carriage;      // VAT
    QString netTotal;
    QString received;
    QString balance;

    QList<ItemLine> lines;
};
