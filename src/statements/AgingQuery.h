#pragma once

#include "core/documents/DocumentKind.h"
#include "data/Amount.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The open invoices (receivables, AgingDr) or bills (payables, AgingCr) of a
// year with their age on a reference date, each balance placed in one bucket
// of each of the two bucket sets (0-10, 11-20, 21-30, above 30 days; 0-30,
// 31-60, 61-90, above 90 days). No widgets.
//
// An open item is an invoice's (bill's, opening item's, a production run's
// outsourcing charge's: NamedDocuments::invoiceSide) own row with every
// row of the year's documents that are not cancelled naming it
// (NamedDocuments::Item); its amount is the sum of the rows' TrAmount, its
// payments the sum of their TotPayment. Each item of a document that is not
// cancelled is listed once while its balance is above zero, ordered by date,
// then by number (bills: the supplier's number as text).
namespace AgingQuery {

// The eight bucket columns, in the order of the totals T1 to T8.
enum Bucket { Days0To10, Days11To20, Days21To30, Above30, Days0To30, Days31To60, Days61To90, Above90, BucketCount };

// The column names of the buckets: "010Days", "1120Days", ...
const QStringList& bucketFields();
// Whether an age in days falls in a bucket: lower bounds exclusive, upper
// bounds inclusive, the first bucket of each set without a lower bound (an
// invoice dated after the reference date is in 0-10 and 0-30).
bool inBucket(int bucket, qint64 days);

struct Filter {
    std::optional<qint64> party;    // one party's items only
    std::optional<qint64> employee; // the items of parties whose account names this employee
};

struct Line {
    qint64 TranNo = 0; // the document of the invoice-side row
    int TranType = 0;
    qint64 DocNo = 0;
    QString VendorInvNo; // payables: the supplier's invoice number
    QDate TranDate;
    qint64 PartyCode = 0;
    QString AccName;
    qint64 EmpID = 0;
    bool Cancel = false;
    Amount TrAmounts;
    Amount Payments;
    Amount BalAmt;
    qint64 DaysPast = 0;
    // BalAmt in the buckets the age falls in (one of each set), else empty.
    std::array<std::optional<Amount>, BucketCount> buckets;
};

struct Result {
    QList<Line> lines;
    // The sums of the eight buckets (T1 to T8) and of the balance (T9).
    std::array<Amount, BucketCount + 1> totals{};
    // A total as its box shows it: "0.00".
    QString totalText(int index) const;
};

// Throws DbError.
Result read(const QSqlDatabase& db, OpenItemTable side, int fyid, const QDate& reference, const Filter& filter = {});

} // namespace AgingQuery
