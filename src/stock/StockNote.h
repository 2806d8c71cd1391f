#pragma once

#include "core/documents/StoredNoteHeading.h"
#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

class LoginContext;

// The printed notes of the stock documents without parties: the add
// adjustment (AddInvAdjustment), the reduce adjustment (RedInvAdjustment)
// and the transfer (InvTransfer). One builder makes the three layouts; they
// differ in their title, the quantity column they print and the row of
// number, date and location(s) under the title.
namespace StockNote {

struct Kind {
    QString name;          // layout name
    QString caption;       // the preview's caption
    QString title;         // printed title
    QString quantityField; // the StockFlow column printed as the quantity
    bool transfer = false; // "Transfer From" and "Transfer To" with both locations
};
const Kind& addAdjustment();
const Kind& reduceAdjustment();
const Kind& transfer();

// A saved document as its note prints it: the stored header with the names
// of its location(s), the words as the window shows them (currency name,
// words, " only."), and the stored lines that carry the kind's quantity, in
// Serial order (for a transfer: its out rows).
struct Snapshot : StoredNoteHeading {
    QString location;   // the document's location; for a transfer the source
    QString locationTo; // a transfer's target
    QString words;
    ReportData lines;

    // Throws DbError, also when there is no such document.
    static Snapshot read(const QSqlDatabase& db, qint64 tranNo, const Kind& kind, const QString& words);
};

ReportLayout layout(const Kind& kind);
// The run-time texts: the company heading (the logo, or the company lines
// centred), number, date, location(s), remarks, words, the cancelled stamp,
// "Total  " and the currency symbol. The user's name and the lines come
// through the hand-over.
void initialize(ReportLayout& layout, const LoginContext& ctx, const Kind& kind, const Snapshot& document);
ReportLayout prepared(const LoginContext& ctx, const Kind& kind, const Snapshot& document);

// Shows the note modally over the document's lines.
void print(LoginContext& ctx, const Kind& kind, const Snapshot& document);

} // namespace StockNote
