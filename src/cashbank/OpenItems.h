#pragma once

#include "core/documents/DocumentKind.h"
#include "core/documents/ItemChoice.h"
#include "data/Amount.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// One open invoice (or bill) of a party, with everything settled on it so
// far: the sums over its own row and the rows naming it (NamedDocuments::Item)
// of not-cancelled documents.
struct OpenItem {
    qint64 tranNo = 0;    // the document that wrote the invoice's own row
    qint64 serial = 0;    // the invoice's own row: the item what settles it names
    int type = 0;         // the type of that document (an opening item's: opening balances)
    qint64 docNo = 0;     // the invoice's (bill's) own number
    QString vendorInvNo;  // bills: the supplier's invoice number
    QDate date;
    qint64 partyCode = 0;
    Amount trAmounts;     // the invoice amount
    Amount returns;
    Amount payments;
    Amount whTaxs;
    Amount advAdjs;
    Amount discounts;
    Amount totPayments;   // everything settled
    Amount balance;       // trAmounts - totPayments, always above 0
};
Q_DECLARE_TYPEINFO(OpenItem, Q_RELOCATABLE_TYPE);

// The open invoices of a party in a year (no widgets). Receivable: the
// items of AgingDr (opening balances 11, sales-tax invoices 31, sale
// invoices 32); payable: those of AgingCr (11, purchase bills 21 and 22,
// production runs' outsourcing charges 42);
// NamedDocuments::invoiceSide() lists them. Each item is listed with the
// rows that name it; two items of one number are two items. Rows of
// cancelled documents count nowhere; an invoice is open while its balance
// is above 0. Oldest first: by date, then by number (bills: by the
// supplier's number as text). Throws DbError.
namespace OpenItems {

// partyCode: the party whose open invoices are read; 0 for every party's.
// exceptTranNo: a stored voucher whose own settlements are left out (the
// balances as they stand for it); 0 for none.
QList<OpenItem> read(const QSqlDatabase& db, OpenItemTable side, qint64 partyCode, int fyid, qint64 exceptTranNo = 0);

// The items of the list that a number typed into an allocation row names:
// an invoice by its number (a whole number), a bill by its supplier's
// number (trimmed, without regard to case). More than one is a choice the
// row leaves open (ItemChoice).
QList<OpenItem> numbered(const QList<OpenItem>& items, bool payable, const QString& typed);

// An item as the list of items of one number shows it.
ItemChoice::Candidate candidate(const OpenItem& item);

} // namespace OpenItems
