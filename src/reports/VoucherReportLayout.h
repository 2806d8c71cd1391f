#pragma once

#include "pageengine/ReportLayout.h"
#include "reports/FilterClauses.h"

class LoginContext;

// The printed list of money vouchers (RecReport for receipts, PayReport
// for payments): one line per voucher of the window with its amounts, the
// four sums at the end, the window's period line; landscape.
namespace VoucherReportLayout {

ReportLayout layout(const ReportSide& side);
// The company name, "Total  " and the currency symbol, the window's period
// line, and landscape.
void initialize(ReportLayout& layout, const LoginContext& ctx, const QString& periodLine);

// The layout built and filled as the window prints it.
ReportLayout prepared(const LoginContext& ctx, const ReportSide& side, const QString& periodLine);

} // namespace VoucherReportLayout
