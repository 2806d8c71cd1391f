#pragma once

#include "core/documents/DocumentKind.h"
#include "core/rows/MasterData.h"
#include "data/Amount.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// The checks every document window runs first when it saves. A failed check
// is a Refusal (its title, message and the control that takes the focus).
namespace DocumentChecks {

inline const QString CannotSave = QStringLiteral("Cannot Save");
// A refusal titled "Cannot Save".
inline Refusal cannotSave(const QString& text, const QString& focus = QString()) { return Refusal{CannotSave, text, focus}; }

// Refusals of a document's totals below zero, worded alike in every window
// that takes money.
inline const QString NetTotalBelowZero = QStringLiteral("Net total cannot be less than zero.");
inline const QString ReceivedBelowZero = QStringLiteral("Amount received cannot be less than zero.");
inline const QString PaidBelowZero = QStringLiteral("Amount paid cannot be less than zero.");

// The refusals of a location, job or employee list whose typed text names
// no entry.
inline const QString LocationNotListed = QStringLiteral("Select a correct location of inventory.");
inline const QString JobNotListed =
    QStringLiteral("Select a correct job or leave it blank if you do not want to save a job reference.");
inline const QString EmployeeNotListed =
    QStringLiteral("Select a correct employee or leave it blank if you do not want to save an employee reference.");

// A serial number as the checks accept it: a plain whole number of digits
// (blanks around it allowed), nothing else.
bool isSerialNumber(const QString& text);

struct Header {
    bool stored = false;   // a stored document is open (else a new one)
    qint64 tranNo = 0;     // the stored document's TranNo
    QString docNo;         // the serial number box
    QDate date;            // the document date
};

// Whether a choice list's typed text names one of its entries (case-free).
bool listed(const QString& text, const QStringList& entries);

// A choice list as a check reads it: the typed text and the entries offered.
struct Choice {
    QString text;
    QStringList entries;
};
// The lists of a stock document, in order: a location that names no entry,
// then a job and an employee that are neither empty nor listed.
std::optional<Refusal> stockLists(const Choice& location, const Choice& job, const Choice& employee);
// A job, then an employee, that is neither empty nor listed.
std::optional<Refusal> jobAndEmployee(const Choice& job, const Choice& employee);

// What the own checks of a trade document with a party, totals and stock
// lists (a return note, a purchase bill) read of them, as the boxes show
// them.
struct TradeEntry {
    QString partyCode;
    QString partyName;
    Amount netTotal;        // the figures the totals boxes show ("Too large": 0)
    Amount received;
    Amount balance;
    Choice location;
    Choice job;
    Choice employee;
};
// (A window reads it from its boxes with tradeEntry, TradeEntryBoxes.h.)

// In order: the number another document of the kind holds in the year, a
// date before or after the year (kinds that span years skip both), a number
// that is not numeric. A stored document keeps its own number. Throws DbError.
std::optional<Refusal> common(const QSqlDatabase& db, const DocumentKind& kind, int fyid, const QDate& fyStart,
                              const QDate& fyEnd, const Header& header);

} // namespace DocumentChecks
