#pragma once

#include "core/rows/ReportData.h"
#include "reports/FilterClauses.h"

#include <QSqlDatabase>

// How far each party's invoices (bills) of the year are settled: every
// open-item row of the year whose writing document is not cancelled, of
// every type, summed per party. The sale side takes the customer's
// salesman as the row's employee (one row per customer); the purchase side
// takes the employee of the document that wrote the row, so a vendor gets
// one row per document employee.
namespace PartyActivityQuery {

// PartyCode, AccName, EmpID, EmpName, TrAmounts, Returns, Payments,
// WHTaxs, AdvAdjs, Discounts, TotPayments, TotBalance (= TrAmounts −
// TotPayments); by name. The period tests the writing document's date
// (TranDate2); the party type is the code range of its sub-type. Throws
// DbError.
ReportData parties(const QSqlDatabase& db, int fyid, const ReportSide& side, const FilterValues& filters);

} // namespace PartyActivityQuery
