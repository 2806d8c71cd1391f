#pragma once

#include "core/documents/ItemChoice.h"
#include "data/NamedDocuments.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The open item a credit note (debit note) takes back, as its window looks
// it up from the number typed into its reference box: a standing sale
// invoice or till sale (purchase bill) of the year of that number, or an
// opening invoice (bill) of the year's opening balances shown under it. The
// window keeps the item found (its document and its own row) and hands it
// to the save, which never looks an item up by number. No widgets; failures
// throw DbError.
namespace ReturnedItems {

// What the note shows beside the number, which tells apart items of one
// number: its party (0: none chosen yet), the returned date, and a debit
// note's supplier's invoice number.
struct Shown {
    qint64 party = 0;
    QDate date;
    QString vendor;
};

// An item a note may take back.
struct Item {
    NamedDocuments::Target named; // the invoice (bill) or opening balances, and the item's own row
    int type = 0;                 // the type of the document holding it
    qint64 docNo = 0;             // the number the item is open under
    QDate date;
    qint64 party = 0;
    QString vendor; // a bill's: the supplier's number it is open under
    bool opening() const;
};

// What a number names: the item, nothing (neither item nor undecided), or
// undecided: several items fit that what the note shows does not yet tell
// apart, with the reason as the save's refusal gives it, and (of one
// party) those items, for the window to list them to choose from.
struct Found {
    std::optional<Item> item;
    QString undecided;
    QList<ItemChoice::Candidate> choices;
};

// The item the number typed (as its window reads it) names. The year's
// standing invoices (bills) of the number, the first stored first, and its
// opening items of the number; of those, the note's party's when it has a
// party among them (else the first, which the save refuses as another
// party's); of several left, those that show the note's supplier's number
// (a debit note; while it shows none, the bills, as an opening bill shows
// no number but its supplier's) and date when any do. One left is found; of
// several, none is taken (ItemChoice): undecided, with the items to choose
// from (of several parties, until the note has its party).
Found lookUp(const QSqlDatabase& db, bool payable, int fyid, qint64 docNo, const Shown& shown);

// The item chosen before, by its identity (a document alone: its own item),
// while it stands in the year.
std::optional<Item> chosen(const QSqlDatabase& db, bool payable, int fyid, const NamedDocuments::Target& named);

} // namespace ReturnedItems
