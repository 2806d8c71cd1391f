#pragma once

#include "core/rows/RowValues.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// One search column of a find window: the entry of its list, the column it
// searches (of Transactions, or of a table the list joins: Employees for
// the employee's name, Users_1 for the user who last saved the document),
// how it compares and the refusal shown when the value does not fit.
struct FindSearch {
    enum class Kind {
        WholeNumber, // a number equal to a whole-number column (DocNo)
        Amount,      // a number equal to an amount column (TrAmount)
        Date,        // the date picker's date equal to a date column
        Matches,     // LIKE the typed text as a whole (% and _ act as wildcards)
        Contains,    // the typed text anywhere in the column, its % and _ acting as wildcards
    };
    QString entry;
    QString column;
    Kind kind = Kind::Matches;
    QString message; // "Give ... to find." (no refusal for dates)
    QString table = QStringLiteral("Transactions");

    // The searches of Transactions most find windows list. A refusal left
    // empty is worded from the entry: "Give " + the entry in small letters
    // + " to find." ("Vendor Name": "Give vendor name to find.").
    static FindSearch serialNo(const QString& message = {}); // "Serial No." in DocNo
    static FindSearch date();                                 // "Date" in TranDate
    static FindSearch amount();                               // "Amount" in TrAmount
    static FindSearch amount(const QString& entry, const QString& column, const QString& message = {});
    // The typed text as a whole (Matches) or anywhere in the column (Contains).
    static FindSearch matching(const QString& entry, const QString& column, const QString& message = {});
    static FindSearch containing(const QString& entry, const QString& column, const QString& message = {});
    // The refusal worded from the entry.
    static QString giveToFind(const QString& entry);
};

// The list of a find window: the documents of one type in one financial
// year, narrowed by at most one search, ordered by number. Each row holds
// the document's header columns, its employee's and location's names and
// who added and last edited it (AddedBy, EditedBy). Documents whose location
// (where the list joins it) or users are missing are not listed. No widgets; failures throw DbError.
namespace FindDocumentQuery {

// What a list joins beyond the standard columns.
struct ListOptions {
    // The document's location (LocationFrom) joined, its name as
    // LocationName: a document whose location is no location is not listed.
    // Off for kinds that carry no location (journal vouchers): every
    // document is listed and LocationName is empty.
    bool location = true;
    // The document's target location (LocationTo) joined as well, its name
    // as TargetLocationName: a document whose target is no location is not
    // listed (transfers).
    bool targetLocation = false;
    // Documents of every year, joined only to their users: a document
    // without a location or employee is listed (bills of materials).
    bool allYears = false;
    // A fixed condition on Transactions that narrows the list, where two
    // windows share one document type (the document kind's browse
    // condition); empty for every document of the type.
    QString condition;
};

// The refusal text when the value does not fit the search; none when it
// does. Numbers are read as typed amounts ("1,500" is 1500).
std::optional<QString> refusal(const FindSearch& search, const QString& value);

// Every document of the type in the year.
QList<RowValues> read(const QSqlDatabase& db, int tranType, int fyid, const ListOptions& options = {});
// The documents that match the search; the value has passed refusal().
// Typed values are bound, never placed in the statement's text.
QList<RowValues> read(const QSqlDatabase& db, int tranType, int fyid, const FindSearch& search, const QString& value,
                      const QDate& date, const ListOptions& options = {});

// Orders rows already read by one column, ascending; rows that compare
// equal keep their order.
void sort(QList<RowValues>& rows, const QString& column);

} // namespace FindDocumentQuery
