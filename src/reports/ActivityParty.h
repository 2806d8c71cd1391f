#pragma once

#include "pageengine/ReportLayout.h"
#include "reports/FilterClauses.h"

class LoginContext;

// The printed settlement per party (SaleActivityParty or
// PurchaseActivityParty): one line per row of the party-wise window with
// the eight amounts, their sums at the end; landscape.
namespace ActivityParty {

ReportLayout layout(const ReportSide& side);
// As the invoice-wise layout: the company name, "For The Period Ended On  "
// and the day of printing, "Totals  " and the currency symbol, and
// landscape.
void initialize(ReportLayout& layout, const LoginContext& ctx, const QDate& today);

// The layout built and filled as the window prints it.
ReportLayout prepared(const LoginContext& ctx, const ReportSide& side, const QDate& today);

} // namespace ActivityParty
