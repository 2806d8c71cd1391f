#pragma once

#include "core/rows/ReportData.h"
#include "reports/FilterClauses.h"

#include <QSqlDatabase>

// The money vouchers of the year: bank and cash receipts (sale side) or
// payments (purchase side), petty ones too, not cancelled.
namespace VoucherReportQuery {

// TranNo, DocNo, TranDate, Nature, TranRefShort, PartyCode, PartyCode2,
// EmpID, Text1, Text2, D1, D1Date, Text4, Desc, TranType, Received,
// Carriage, Tax1, Tax2, AdditionalTax, Discount, TrAmount, FYID, EmpName;
// by number, a bank voucher before the cash voucher of the same number.
// The party type and party test the voucher's PartyCode (0 on petty
// vouchers), the period its date. Throws DbError.
ReportData vouchers(const QSqlDatabase& db, int fyid, const ReportSide& side, const FilterValues& filters);

} // namespace VoucherReportQuery
