#pragma once

#include "core/documents/DocumentKind.h"

#include <QList>
#include <QString>

#include <optional>

// Everything in which the cash and bank voucher windows differ: the four
// windows are one CashBankVoucherForm configured by one of these.
struct CashBankKind {
    // The cheque boxes of a bank window.
    enum class Cheque {
        None,
        NumberDateBank, // ChqNo, ChqDt and ChqBank
        NumberDate,     // ChqNo and ChqDt
    };

    QString name;               // registry name of the window
    QString caption;            // window title
    QString heading;            // the heading over the window (Label2)
    int menuRight = 0;          // right that opens the window
    // Type, view right, find window, and the side the voucher settles:
    // receipts customers' invoices (AgingDr), payments suppliers' bills
    // (AgingCr).
    DocumentKind document;

    int cashBankType = 0;       // account type the cash/bank box lists
    QString cashBankLabel;      // "Bank Account" / "Cash Account"
    int partyType = 0;          // account type the party box lists
    QString partyLabel;         // "Received From " / "Paid To "
    bool partySelectsEmployee = true; // a recognised party selects its salesman
    Cheque cheque = Cheque::None;

    QString partyMode;          // captions of the two modes
    QString pettyMode;
    QString partyNature;        // Transactions.Nature of the two modes
    QString pettyNature;
    QString allocationCaption;  // the caption over the allocation grid
    QString paymentCaption;     // the money column of the allocation grid
    QString pendingPicker;      // registry name of the pending-item picker
    QString noPartyMessage;     // F4 without a party: message and title
    QString noPartyTitle;

    // The checks before saving: a party code that names no account, an
    // empty cash/bank box, and the opening of the refusal of an allocated
    // invoice of another party ("Sale Invoice No. ").
    QString noPartyAccountMessage;
    QString noCashBankMessage;
    QString foreignInvoiceOpening;

    // What the posting writes by window: the mode of the money (Text3), the
    // opening of the amount note and of the party line's narration.
    QString moneyMode;          // "Cheque" / "Cash"
    QString amountNoteOpening;  // "Chq Rec " / "Cash Rec ", before the currency symbol
    QString partyLineOpening;   // "Cheque Rcvd - Invoices " / "Cash Rcvd - Invoices "
    // The fixed accounts the deductions are posted to, with the names the
    // lines carry: the withholding tax and the discount of the side.
    qint64 taxAccount = 0;
    QString taxAccountName;
    qint64 discountAccount = 0;
    QString discountAccountName;

    int allocationSlots = 50;
    int pettySlots = 100;
    QString pettyAmountColumn;  // Credit (receipts) or Debit (payments)

    // Size of the floating account lists, in twips.
    int listWidthTwips = 8160;
    int listHeightTwips = 2985;

    bool isBank() const { return cheque != Cheque::None; }
    OpenItemTable side() const { return document.openItems; }

    static CashBankKind bankReceipts();
    static CashBankKind cashReceipts();
    static CashBankKind bankPayments();
    static CashBankKind cashPayments();
    // Every kind of the family, and the one of a document type.
    static QList<CashBankKind> all();
    static std::optional<CashBankKind> forType(int tranType);
};
