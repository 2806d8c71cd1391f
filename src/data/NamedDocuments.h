#pragma once

#include "data/Amount.h"
#include "data/Columns.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <utility>

// What one document names of another, in the columns it shows, and the
// columns that keep the named document's identity (its TranNo, which is
// never given again) and, where it settles or returns one open item, that
// item's identity (the Serial of the item's own row) beside them:
//  - a header's reference: a credit note's invoice (D1, D1Date), a debit
//    note's bill (D2, D2Date and the supplier's number in D1), a converted
//    document's source or the document its source names (D2, D2Date), kept
//    in Transactions.RefTranNo; a return's item in Transactions.RefSerial;
//  - the marks a conversion leaves on its source ("Invoice No. 5" in Text9,
//    Text10 or Text11), kept in Text9TranNo, Text10TranNo and Text11TranNo;
//  - an open-item row (AgingDr, AgingCr): an invoice's or bill's own row,
//    and each opening item, is an item of its own and names its own
//    document; every other row settles one item, naming the item's own row
//    in RefSerial and its document in RefTranNo, but a return's rows name
//    the invoice or bill it takes back from, as its header does, even where
//    what it settles sits on an item alike of another document (an older
//    file's, shareAlikeItems).
// A reference that named nothing when it was saved holds 0; one an upgrade
// could not place holds NULL. The numbers, dates and texts shown stay what
// they were; the identities say what they mean. DocumentReferences keeps
// them through every save (it rewrites the shown texts when what they name
// changes, and refuses what would leave them naming something else). No
// widgets; failures throw DbError.
namespace NamedDocuments {

// The identity column of Transactions, AgingDr and AgingCr.
inline constexpr Columns::Name Named{"RefTranNo"};
// The column naming the one open item a row settles, or a return returns:
// the Serial of the item's own row.
inline constexpr Columns::Name Item{"RefSerial"};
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

// The invoice-side types of an open-item table: the types whose rows are
// items of their own (opening items, sales-tax and sale invoices; opening
// items, purchase bills and production runs, whose outsourcing charges are
// owed as bills are). A kind whose documents carry open items of
// their own joins this list; every rule reads it from here.
QList<int> invoiceSide(bool payable);
QString typeList(const QList<int>& types);
// Whether an open-item row of the type is an item of its own document.
bool isItem(bool payable, int type);
// SQL: the item the open-item row on the alias counts for: its own Serial
// for an item's own row, else the item it settles (NULL for none).
QString itemOf(const QString& alias, bool payable);
// SQL: the rows on the alias that count for the item bound as :item, its own
// row and the rows naming it.
QString rowsOfItem(const QString& alias, bool payable);
QString openItemTable(bool payable);

// What a reference names: a document and, where it settles or returns an
// open item, that item (0 for none).
struct Target {
    qint64 document = 0;
    qint64 item = 0;
};

// The key a document, an open item or a reference shows: a number, a date,
// a bill's supplier's number (compared trimmed, without regard to case), a
// party and a year.
struct Key {
    qint64 docNo = 0;
    QDate date;
    QString vendor;
    qint64 party = 0;
    qint64 fyid = 0;
    bool operator==(const Key&) const = default;
};

// The item of the document that shows those keys: its own row, or of
// opening balances the first of their rows that shows them. None when the
// document holds no such item (cancelled, gone, or showing other keys).
std::optional<qint64> itemWithin(const QSqlDatabase& db, bool payable, qint64 document, const Key& key);

// A header's reference as it reads: the named document's number, date and
// supplier's number, with the naming document's party and year.
using Shown = Key;
// The key a reference's texts show, read as the documents write them (a
// return's number as its posting reads it, dates as "dd/MM/yyyy" or ISO);
// none when the number names no document.
std::optional<Shown> shown(const Reference& r, const QString& number, const QString& date, const QString& vendor,
                           qint64 party, qint64 fyid);
// The texts a reference shows for a document of that key.
QString numberText(qint64 docNo);
QString dateText(const QDate& date);

// What a header's reference names by what it shows: a document of the named
// types of that number, date, party and year (a bill also of that
// supplier's number), one that is not cancelled first; for a return, else
// an opening item of those keys; a return's item with it. None when no
// document fits. Only an upgrade places stored references so, a converted
// document's reference given without its source's identity is found so
// once, at its save, and a refusal says with it what the number names now:
// a return or a settlement is never settled by number at save (its writer
// hands over what it chose), and a stored reference is never looked up
// again.
std::optional<Target> resolve(const QSqlDatabase& db, const Reference& r, const Shown& key);
// The opening item a return's reference of that key names, with the opening
// balances that hold it (the first of their rows that shows it); none for
// another reference, or when there is no such item.
std::optional<Target> openingItemOf(const QSqlDatabase& db, const Reference& r, const Shown& key);

// Moves a file of the version before identities forward: the identity
// columns, their indexes, and every identity of the stored rows filled from
// what the rows name today. A settlement or return is not taken to name a
// document made after it (the older program kept numbers, not documents,
// and a number freed by a deletion went to the next document): it names
// the opening item of its number, date and party where there is one, else
// nothing it can be sure of (NULL), and its save is refused until the
// document is chosen again.
void install(const QSqlDatabase& db);

// Moves a file that names documents forward to name items: the item columns
// and their indexes, each stored settlement's and return's item filled from
// the document it names and the keys it shows, and the trigger of the
// version before, which named rows by their number, dropped.
void installItems(const QSqlDatabase& db);

// What an older program settled by number it settled on every item that
// showed the number: items alike (of one party, number, date and year; bills
// also of one supplier's number), whatever document holds them (opening
// items, invoices, bills, a production run's charge). Run once on a file
// moved forward from such a program, after installItems and once every item
// it could have meant stands, it shares what settles a group of items alike
// out among them, so that none is left below zero while they hold enough
// between them. A return goes first, whole to the item its header names when
// that holds it, else to the first that does; one that no item holds alone
// is cut into parts over the items, its header's item first, each taking up
// to what it holds. The rows of receipts and payments then fill the items in
// order, each item up to what it holds and the last any rest, a row cut into
// parts where one item cannot hold it. A row goes only to an item of a
// document made before its own (the older program never settled a document
// that did not yet exist), and a row of a cancelled document settles nothing
// and stays where it is. Each row names the item it settles; a receipt's or
// payment's row that item's document, a return's the invoice or bill its
// goods came from, as its header does (what the return's limits count it
// against stays where it was: only its settlement moves). A return's header
// follows its first part only to a twin of the item it names, in the same
// document.
void shareAlikeItems(const QSqlDatabase& db);

// What an open-item row settles of its item (TotPayment) and what that is
// made of: the money (Payment) and, beside it, what a return takes back
// (Return), withholding tax, advance adjusted and discount. A value that is
// NULL in the row is none.
struct Settled {
    Amount total;
    std::optional<Amount> payment, returned, whTax, advAdj, discount;
};

// A settlement of the total shared over items with the room given, in their
// order: each item up to its room, passing those with none, until the rest
// fits, and the last item all that is left. The places of the items taking a
// part and the parts, in order; the parts add up to the total.
QList<std::pair<qsizetype, Amount>> fillItems(const QList<Amount>& room, Amount total);

// A settlement row cut into parts of the totals given (which add up to its
// total): of each part but the last, the amounts beside the money take their
// share of the row's, to the cent, and the money the rest of the part; each
// is held on the side of zero the row's is on and no further from zero than
// what is left of it (where the money would fall outside, the shares give
// way, the last amount first, or grow, the first first, within their own
// bounds); the last part takes what is left of each. So each part adds up
// as the row did, the parts add up to the row, and an amount at or above
// zero in the row is at or above zero in every part.
QList<Settled> cutSettled(const Settled& row, const QList<Amount>& totals);

} // namespace NamedDocuments
