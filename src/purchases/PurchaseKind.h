#pragma once

#include "core/documents/DocumentKind.h"
#include "core/documents/DocumentTotals.h"

#include <QString>

// What makes a purchase bill or a purchase return (debit note) what it is.
// The two are twins: one window class serves both, configured by one of the
// two values below; every difference between them is a field here.
struct PurchaseKind {
    enum class Which { Bill, Return };
    Which which = Which::Bill;

    QString windowName;   // registry name
    QString caption;      // window caption
    QString banner;       // heading across the top
    int tranType = 0;
    int menuRight = 0;    // the menu's right
    int browseRight = 0;  // "<<" and ">>"
    int openRight = 0;    // opening from find windows, ledgers and reports
    int lineSlots = 200;
    QString findWindow;

    // Header.
    qint64 expenseAccount = 0;        // the expense account of a new document
    QString telephoneCaption;         // what PartyTel holds
    QString telephoneColumn;          // the vendor's column it is filled from
    QString referenceCaption;         // D2: the order or the returned bill
    bool referenceDateIsPicker = false; // D2Dt: a date picker (else free text)
    bool hasNoteType = false;         // the nature of a debit note
    bool hasTemplates = false;        // the print-template list

    // Lines.
    QString quantityField;            // StockIn or StockOut
    bool stockPanel = false;          // the item's balance and purchase history beside the list

    // Totals.
    QString vatCaption;               // the VAT box's caption
    bool quantityTotal = false;       // the lines' quantity sum (Qtotal)

    bool isBill() const { return which == Which::Bill; }
    // The engine's view of the kind.
    DocumentKind documentKind() const;
    // The totals of bills and returns alike: the line values less the
    // additional discount, rounded to a whole amount, with 5 % VAT on top
    // from 2018; the words of the net total.
    static DocumentTotals::Rule totals();

    static const PurchaseKind& bill();
    static const PurchaseKind& purchaseReturn();
};
