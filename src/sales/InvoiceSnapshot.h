#pragma once

#include "core/documents/DocumentTotals.h"
#include "data/Amount.h"
#include "core/rows/ReportData.h"
#include "sales/SaleInvoice.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// A saved sale invoice as its print layouts read it: the stored header and
// lines, with the few values only the window holds (the line sums, the
// total before VAT, the amount in words with the currency name and the
// customer's TRN). The layouts read this, never the window's controls, so
// what prints is what was saved.
struct InvoiceSnapshot {
    // What the window alone shows of the saved invoice: its figures as the
    // totals hand them to the posting, never read back from the boxes' text.
    struct WindowValues {
        Amount GrTot;     // sum of the lines' gross amounts
        Amount Disc;      // sum of the lines' discounts
        Amount TExc;      // sum of the lines' net amounts
        Amount GTotal;    // the total after all discounts, before VAT
        // How the VAT stands to the invoice's prices.
        DocumentTotals::VatBasis basis = DocumentTotals::VatBasis::Added;
        QString AmtWords; // the currency name, the words and " only."
        QString lblTRN;   // the customer's tax registration number
        // The till's tender, never stored: what the customer handed over
        // and the change. None: the stored received amount and balance.
        std::optional<Amount> tendered;
        std::optional<Amount> change;

        // The figures of the window's totals under its rule (a box reading
        // "Too large" counts 0: such an invoice is never saved, so never
        // printed).
        static WindowValues of(const DocumentTotals::Figures& totals, const DocumentTotals::Rule& rule);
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

    // The totals, each the figure its box shows.
    Amount GrTot;
    Amount Disc;
    Amount TExc;
    Amount Discount; // the additional discount
    Amount GTotal;
    Amount Carriage; // the VAT
    Amount NetTotal;
    Amount Received; // on a till receipt the tendered amount
    Amount Balance;  // on a till receipt the change
    QString AmtWords;
    DocumentTotals::VatBasis basis = DocumentTotals::VatBasis::Added;

    // The stored lines (StockFlow rows) in Serial order; an empty amount
    // stays empty. Each row also holds `vat` (the VAT on ItemValue), `itm` (the
    // item code, a line break, a blank and the item name) and `charged`
    // (what the line charges at the footing of its gross amount: its net
    // where the VAT is added to the prices, its gross less its discount
    // where the prices hold the VAT).
    ReportData lines;

    bool isService() const { return kind == SaleInvoice::Service; }
    // Whether the prices, and so the lines' gross amounts, hold the VAT.
    bool pricesHoldVat() const { return basis != DocumentTotals::VatBasis::Added; }

    // The saved invoice with the TranNo and what the window shows of it.
    // Throws DbError, also when there is no such invoice.
    static InvoiceSnapshot read(const QSqlDatabase& db, qint64 tranNo, const WindowValues& window);
};
