#pragma once

#include "data/Amount.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// One line of an account's ledger: a posting line of a document that is not
// cancelled, with the account's running balance after it.
struct LedgerRow {
    qint64 tranNo = 0;
    QDate tranDate;
    int tranType = 0;
    QString d1;            // the document's first reference
    QString tranRefLong;   // "Sale Invoice No. 12"
    QString tranRefShort;  // "SI 12"
    qint64 accCode = 0;
    QString desc;
    std::optional<Amount> debit;
    std::optional<Amount> credit;
    qint64 serial = 0;
    Amount balance;        // the running balance as shown: never negative
    QString status;        // its side: "Debit" or "Credit"
};
// Every member moves as plain memory, so a ledger of many lines grows its
// list by reallocation instead of moving the lines one at a time.
Q_DECLARE_TYPEINFO(LedgerRow, Q_RELOCATABLE_TYPE);

// An account's ledger in a financial year, as the ledger window, its print
// and its spreadsheet copy show it.
struct Ledger {
    qint64 accCode = 0;
    bool period = false;
    QDate from;
    QDate to;
    // The brought-forward line (period mode with earlier lines in the year):
    // "Balance Brought Forward  ", the amount "0.00", the side; all three
    // empty otherwise.
    QString OBLbl1;
    QString OBLbl2;
    QString OBLbl3;
    QList<LedgerRow> rows;
    Amount debits;
    Amount credits;
    Amount closing;        // brought forward + debits - credits, signed
    // The totals boxes: "0.00;(0.00)"; Status is the side of the last line
    // (empty when there is none).
    QString TotalDr;
    QString TotalCr;
    QString Balance;
    QString Status;
};

// Reads an account's ledger: the lines of the year (or of a period of it,
// after the balance brought forward from the year's earlier lines) whose
// debit or credit is not zero, of documents that are not cancelled, by date
// and within a date by the line's Serial. No widgets; failures throw DbError.
namespace LedgerQuery {

// The caption of the brought-forward line.
inline const QString BroughtForward = QStringLiteral("Balance Brought Forward  ");

// The side of a balance: "Debit" for zero or more, else "Credit".
QString side(Amount balance);

// The whole year (no period) or the period from-to.
Ledger read(const QSqlDatabase& db, int fyid, qint64 accCode, std::optional<std::pair<QDate, QDate>> period = std::nullopt);
// The same, into a ledger read before: its rows are written over and its
// list keeps its memory, so reading a large ledger again takes no fresh
// memory. On failure the ledger is left part-written.
void read(Ledger& into, const QSqlDatabase& db, int fyid, qint64 accCode, std::optional<std::pair<QDate, QDate>> period = std::nullopt);

} // namespace LedgerQuery
