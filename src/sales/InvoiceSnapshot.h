#pragma once

#include "data/Amount.h"
#include "pageengine/ReportData.h"
#include "sales/SaleInvoice.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// A saved sale invoice as its print layouts read it: the stored header and
// lines, with the few values only the window holds (the line sums, the
// total before VAT, the amount in words with the currency name and the
// customer's TRN). The layouts read this, never the window's controls, so
// what prints is what was saved.
struct InvoiceSnapshot {
    // What the window alone shows of the saved invoice.
    struct WindowValues {
        QString GrTot;    // sum of the lines' gross amounts
        QString Disc;     // sum of the lines' discounts
        QString GTotal;   // the total after all discounts, before VAT
        QString AmtWords; // the currency name, the words and " only."
        QString lblTRN;   // the customer's tax registration number
        // The till's tender, never stored: what the customer handed over
        // and the change. Empty: the stored received amount and balance.
        QString tendered;
        QString change;
    };

    qint64 tranNo = 0;
    QString docNo;
    QDate date;
    int kind = SaleInvoice::Sale;
    int payMode = SaleInvoice::PayModeCash;
    bool cancelled = false;
    QString partyName;
    QString partyAddress;
    QString partyTel;
    QString partyTrn;
    QString terms;
    QString d1;
    QString d1Date;
    QString d2;
    QString d2Date;

    // The totals boxes as shown ("0.00; (0.00)").
    QString GrTot;
    QString Disc;
    QString Discount; // the additional discount
    QString GTotal;
    QString Carriage; // the VAT
    QString NetTotal;
    QString Received; // on a till receipt the tendered amount
    QString Balance;  // on a till receipt the change
    QString AmtWords;

    // The stored lines (StockFlow rows) in Serial order; an empty amount
    // stays empty. Each row also holds `vat` (ItemValue x 0.05) and `itm`
    // (the item code, a line break, a blank and the item name).
    ReportData lines;

    bool isService() const { return kind == SaleInvoice::Service; }
    // Every discount of the invoice: the lines' and the additional one, each
    // read from the start of its text (a parenthesised amount counts 0).
    Amount allDiscounts() const;

    // The saved invoice with the TranNo and what the window shows of it.
    // Throws DbError, also when there is no such invoice.
    static InvoiceSnapshot read(const QSqlDatabase& db, qint64 tranNo, const WindowValues& window);
};
