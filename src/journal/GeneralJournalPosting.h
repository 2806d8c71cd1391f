#pragma once

#include "core/documents/DocumentPosting.h"
#include "core/documents/PettyLineModel.h"

#include <QDate>
#include <QList>
#include <QString>

// A general journal voucher as its window holds it.
struct JournalVoucher {
    QString docNo;          // the serial box's text (checked to be a number)
    QDate date;
    qint64 employee = 0;    // EmpID; 0 for none
    qint64 job = 0;         // JobID; 0 for none
    QString desc;
    bool cancelled = false;
    // The grid's lines in order, blank slots included: amount is the debit,
    // otherAmount the credit.
    QList<PettyLine> lines;
};

// The rows a general journal voucher writes. No database, no window.
namespace GeneralJournalPosting {

// The debit and the credit totals of the lines.
Amount debits(const QList<PettyLine>& lines);
Amount credits(const QList<PettyLine>& lines);

// The header (the 47 columns of a document, TrAmount the debit total and
// WordsAmt its words with " only.", no currency name) and one
// SubTransactions row per line that has an account, in grid order: a line
// without a description takes the voucher's, a line without an amount
// stores neither, and a line read from the store keeps its Serial.
DocumentPosting post(const JournalVoucher& voucher, const PostingContext& context);

} // namespace GeneralJournalPosting
