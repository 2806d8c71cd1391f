#pragma once

#include "data/Amount.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// One line of a job's ledger: a posting line that a document charged to the
// job made to a profit-and-loss account, with the job's running profit
// (credits less debits) after it.
struct JobLedgerRow {
    qint64 tranNo = 0;
    QDate tranDate;
    QString tranRefLong;   // "Production No. 4"
    QString tranRefShort;  // "PR 4"
    qint64 accCode = 0;
    QString accName;
    QString desc;
    std::optional<Amount> debit;
    std::optional<Amount> credit;
    Amount balance;        // the running balance, credit - debit
    int tranType = 0;
};

struct JobLedger {
    QList<JobLedgerRow> rows;
    Amount debits;
    Amount credits;
    Amount balance;
    // The totals boxes, "0.00;(0.00)".
    QString TotalDr;
    QString TotalCr;
    QString Balance;
};

// Reads a job's ledger in a financial year: the posting lines with a debit
// or credit other than zero, of the year's documents that are not cancelled
// and whose JobIDFrom is the job, on accounts whose main type has a nature
// of 40 or more, by date and within a date in the order they were written.
// It only reads. Throws DbError.
namespace JobLedgerQuery {
JobLedger read(const QSqlDatabase& db, int fyid, qint64 jobId);
} // namespace JobLedgerQuery
