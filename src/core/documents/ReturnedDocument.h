#pragma once

#include "core/rows/RowValues.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// What a return note names of the document it returns, and keeping it so.
// A credit note keeps the sale invoice's (or till sale's) number in D1 and
// its date in D1Date; a debit note keeps the purchase bill's number in D2,
// its date in D2Date and the supplier's invoice number in D1 (dates as text
// in the note's own form). Its open item carries the same keys, and so does
// the cash line's narration. No widgets; failures throw DbError.
namespace ReturnedDocument {

// The keys an invoice's (bill's) open item carries, which its returns name.
struct Key {
    qint64 docNo = 0;
    QDate date;
    QString vendor; // a bill's supplier's invoice number; empty for invoices
    qint64 party = 0;
    qint64 fyid = 0;
};

// The keys a return's header names (returnType: TranSaleReturn or
// TranPurchaseReturn); none for another type.
std::optional<Key> namedBy(int returnType, const RowValues& header);

// A return dated before the document it names is refused: the reason,
// naming that document where it stands; none for a return dated on or after
// it, for a header that names no date, and for documents of other types.
// header: the return's Transactions row as it is written.
std::optional<QString> datedBefore(const QSqlDatabase& db, int returnType, const RowValues& header);

// An invoice (bill) of invoiceType saved under new keys takes the returns
// that name it along, inside the save's transaction and before the rows
// settling it follow: every return naming the old keys (a cancelled one
// by its header) is given the new number, date and supplier's number in its
// header and cash-line narration, so that a later save of it settles,
// names and limits against the same document. A new date after a return's
// own is refused (DbError Refused), naming the returns. Every return that
// follows counts as changed from outside (its version is raised).
void followInvoice(const QSqlDatabase& db, bool payable, int invoiceType, const Key& before, const Key& after,
                   qint64 invoiceTranNo);

} // namespace ReturnedDocument
