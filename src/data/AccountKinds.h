#pragma once

#include "data/Columns.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Which kinds of account (by main type, AccLevel3.Level1ID) an account box
// of a posting document takes, so that every posting keeps a party's ledger
// with its open items. A box whose posting writes an open item takes only
// the parties whose open items that side's reports read: customers for a
// receivable (AgingDr: receivables aging, open invoices, customers'
// balances), vendors for a payable (AgingCr). A box posted without an open
// item (an income, purchase or expense account, the account a card sale is
// received into) takes no customer and no vendor: their entries there would
// stand on the party's ledger apart from its open items. A box that names
// where money is received or paid takes only accounts that hold money (the
// cash account of a cash voucher cash accounts, the bank account of a bank
// voucher bank accounts), so that the cash and bank books show every receipt
// and payment. The boxes of ledgers, reports, petty and journal lines take
// any account.
//
// Each document type declares its account boxes once (boxesOf): the column
// a box keeps its code in, what it takes and what the document calls the
// account there. The code lookup boxes built for those columns
// (common/documents/DocumentAccountBoxes) refuse an account of a kind they
// do not take as they refuse a code of no account; the document store
// refuses, at every save, a header that names one in such a box
// (requireTaken), whoever wrote it: a window, a conversion, an import.
namespace AccountKinds {

enum class Takes {
    Any,        // every account
    Customers,  // customers only (main type 120)
    Suppliers,  // vendors only (main type 210)
    NoParty,    // any account but a customer or a vendor
    CashOrBank, // cash and bank accounts only (main types 100 and 110)
    Cash,       // cash accounts only (main type 100)
    Bank,       // bank accounts only (main type 110)
};

// Whether a box that takes these takes an account of the main type.
bool takes(Takes box, qint64 typeId);

// A condition on the main-type column (an AccLevel3 column, named by the
// caller) that holds for the accounts the box takes; empty for Any. Only
// numbers of this file go into it.
QString typeCondition(Takes box, const QString& typeColumn);

// What the box takes, as a refusal says it: "customers only", "no customer
// or vendor", ...
QString takenText(Takes box);

// The note beside a box refusing an account of a kind it does not take,
// with what the document calls the account there (none: "this box"):
// "40001001 (Sales) is not a customer: the customer box takes customers
// only."
QString refusal(Takes box, const QString& code, const QString& name, qint64 typeId, const QString& what = {});

// An account box of a document type's header: the column its code is kept
// in, what it takes, and what the document calls the account there, as a
// refusal names it ("customer", "debit account").
struct HeaderBox {
    Columns::Name column;
    Takes takes = Takes::Any;
    QString what;
};
// The account boxes of the type's header; empty for a type whose header
// names no account in a box (orders, challans and gate passes post
// nothing; the journal's lines take any account).
QList<HeaderBox> boxesOf(int tranType);
// The box of the type that keeps its code in the column. A box the type
// does not declare is a fault of the program (std::logic_error naming the
// type and the column): a list, check or box built for it would take any
// account.
HeaderBox boxOf(int tranType, Columns::Name column);

// Refuses (DbError::Kind::Refused), naming the document, the box and the
// account, the header of a document of the type (its columns and values,
// as the store writes them) when an account box of its kind (boxesOf)
// names an account of a kind that box does not take. A code of no account
// is left to the check of the masters a document names. Call inside the
// write transaction.
void requireTaken(const QSqlDatabase& db, int tranType, const QStringList& columns, const QVariantList& values);

} // namespace AccountKinds
