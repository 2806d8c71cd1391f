#pragma once

#include "core/rows/ReportData.h"
#include "reports/FilterClauses.h"

#include <QSqlDatabase>

// How far each invoice (bill) of the year is settled, from the side's
// open-item table. An invoice is named by its number (a bill by its
// supplier's invoice number), date and party within the year.
namespace OpenItemActivityQuery {

// The amounts every open-item row carries, summed per invoice with their
// aliases (TrAmounts, Returns, …) or shown per row (TrAmount, "Return", …).
const QStringList& sumFields();
const QStringList& rowFields();

// One row per invoice-side row (ReportSide::invoiceTypes: a production
// run's outsourcing charge among the bills) of the year
// whose document is not cancelled and whose party is an account, passing
// the filters (party type as the code range of its sub-type, party, the
// employee of the invoice's document, the period on the invoice's date):
// TranNo, TranType, DocNo, (VendorInvNo,) TranDate, PartyCode, the sums
// over every row of its key of documents not cancelled (TrAmounts,
// Returns, Payments, WHTaxs, AdvAdjs, Discounts, TotPayments) and BalAmt
// = TrAmounts − TotPayments, AccName, EmpName, Cancel; by date, then
// number. Bills are summed per serial number too, so two bills sharing a
// key are each listed once per serial. Throws DbError.
ReportData invoices(const QSqlDatabase& db, int fyid, const ReportSide& side, const FilterValues& filters);

// The key of one invoice as its master row gives it.
struct Key {
    QVariant number; // DocNo, or the supplier's invoice number
    QDate date;
    qint64 party = 0;
};
Key keyOf(const ReportSide& side, const ReportRow& invoice);

// Every open-item row of the key of documents not cancelled: TranNo,
// TranType, Name (the document type), DocRef, DocNo2, TranDate2 and the
// amounts; by TranDate2, then TranNo. Throws DbError.
ReportData settlements(const QSqlDatabase& db, int fyid, const ReportSide& side, const Key& key);

} // namespace OpenItemActivityQuery
