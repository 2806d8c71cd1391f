#pragma once

#include "data/Amount.h"
#include "data/NamedDocuments.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The rule every box and grid cell that takes a typed reference to an open
// item keeps (a receipt's or payment's allocation row, a return's invoice or
// bill): a number that names more than one item the box cannot tell apart
// (two opening items of one number and date, a production run's charge
// beside a bill under the same supplier's number) chooses none of them. The
// box lists just those items for the user to choose from, and a save while
// the choice is open is refused naming them. This unit describes the items
// as the list and the refusals show them. No widgets.
namespace ItemChoice {

// One item a typed number names, as the list shows it.
struct Candidate {
    NamedDocuments::Target named; // the document and the item's own row
    int type = 0;                 // the type of the document holding the item
    qint64 docNo = 0;             // the number the item is open under
    QString vendor;               // a bill's: the supplier's number it is open under
    QDate date;
    qint64 party = 0;
    Amount amount;                // what the item was for
    Amount open;                  // what is open of it now
};

// The kind of an item's document, as the lists show it: "Opening invoice",
// "Sale invoice", "Opening bill", "Bill", "Production run" ...
QString kindOf(bool payable, int type);

// An item as a refusal names it: "Opening invoice No. 101 dated 10-01-2026
// (50.00, 20.00 open)", "Production No. 1 dated ... (40.00, 40.00 open)".
QString described(bool payable, const Candidate& item);
// Several of them: "A, B and C".
QString listed(bool payable, const QList<Candidate>& items);

// The amount of each item and what is open of it, read as they stand.
// Throws DbError.
void readAmounts(const QSqlDatabase& db, bool payable, QList<Candidate>& items);

} // namespace ItemChoice
