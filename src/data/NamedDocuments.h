#pragma once

#include "data/Columns.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// What one document names of another, in the columns it shows, and the
// columns that keep the named document's identity (its TranNo, which is
// never given again) beside them:
//  - a header's reference: a credit note's invoice (D1, D1Date), a debit
//    note's bill (D2, D2Date and the supplier's number in D1), a converted
//    document's source or the document its source names (D2, D2Date), kept
//    in Transactions.RefTranNo;
//  - the marks a conversion leaves on its source ("Invoice No. 5" in Text9,
//    Text10 or Text11), kept in Text9TranNo, Text10TranNo and Text11TranNo;
//  - an open-item row (AgingDr, AgingCr) under the invoice or bill it is
//    filed under (its own TranNo on an invoice's own row), kept in the
//    row's RefTranNo.
// The numbers, dates and texts shown stay what they were; the identity says
// which document they mean. No widgets; failures throw DbError.
namespace NamedDocuments {

// The identity column of Transactions, AgingDr and AgingCr.
inline constexpr Columns::Name Named{"RefTranNo"};
// The identity beside a mark column (Text9, Text10, Text11); empty for
// another column.
Columns::Name markNamed(const QString& markColumn);

// The reference a document type's header holds: its columns and the types
// it names. Returns also name opening items through their open item.
struct Reference {
    int naming = 0;
    Columns::Name number;
    Columns::Name date;
    Columns::Name vendor; // a debit note's supplier's invoice number; empty for the others
    QList<int> named;
    bool isReturn() const;
    bool payable() const; // a debit note: its bill's open item is payable
};
// The reference of documents of the type; none for a type that names none.
const Reference* referenceOf(int namingType);
const QList<Reference>& references();

// A mark naming a document of the target type ("Invoice No. 5"), left by a
// conversion on its source.
struct Mark {
    int target = 0;
    QString prefix;
    QList<int> sources;
};
const QList<Mark>& marks();
// The mark naming documents of the type; none for a type no conversion
// makes.
const Mark* markOf(int targetType);
// The number a mark's text names after its prefix; none when the text is
// no such mark.
std::optional<qint64> markNumber(const QString& text, const QString& prefix);
// A mark's text for a new number: the text's own prefix kept.
QString renumberedMark(const QString& text, qint64 docNo);

// The invoice-side types of an open-item table: opening items, sales-tax
// and sale invoices; opening items, purchase bills and production runs
// (their outsourcing charges).
QList<int> invoiceSide(bool payable);
QString typeList(const QList<int>& types);

// A header's reference as it reads: the named document's number, date and
// supplier's number, with the naming document's party and year.
struct Shown {
    qint64 docNo = 0;
    QDate date;
    QString vendor;
    qint64 party = 0;
    qint64 fyid = 0;
};
// The key a reference's texts show, read as the documents write them (a
// return's number as its posting reads it, dates as "dd/MM/yyyy" or ISO);
// none when the number names no document.
std::optional<Shown> shown(const Reference& r, const QString& number, const QString& date, const QString& vendor,
                           qint64 party, qint64 fyid);
// The texts a reference shows for a document of that key.
QString numberText(qint64 docNo);
QString dateText(const QDate& date);

// The document the reference names by what it shows, as the program found
// it by number before it kept identities: a document of the named types
// of that number, date, party and year (a bill also of that supplier's
// number), one that is not cancelled first; for a return, else an opening
// item of those keys. None when no document fits.
std::optional<qint64> resolve(const QSqlDatabase& db, const Reference& r, const Shown& key);

// The invoice or bill an open-item row of those keys is filed under, as the
// open items are settled: the invoice-side row of the keys (a document that
// is not cancelled first, an opening item last), else a sale invoice (bill)
// of the keys that is cancelled. None when nothing fits.
std::optional<qint64> resolveOpenItem(const QSqlDatabase& db, bool payable, qint64 docNo, const QDate& date, qint64 party,
                                      qint64 fyid, const QString& vendor);

// Writes again the triggers that give an open-item row added without its
// identity the document it names, for the invoice-side types of today.
void renewOpenItemTriggers(const QSqlDatabase& db);

// Moves a file of the version before forward: the identity columns, their
// indexes, every identity of the stored rows filled from what the rows name
// today, and the trigger that fills the identity of an open-item row any
// writer adds without one.
void install(const QSqlDatabase& db);

} // namespace NamedDocuments
