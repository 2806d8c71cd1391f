#pragma once

#include "pageengine/ReportLayout.h"
#include "reports/FilterClauses.h"

class LoginContext;

// The printed settlement of invoices (SaleActivityInvoice) or bills
// (PurchaseActivityInvoice): one line per invoice with its amount, what
// settled it and its balance, the sums at the end; landscape. Its rows are
// the invoice-wise window's own.
namespace ActivityInvoice {

ReportLayout layout(const ReportSide& side);
// The company name, "For The Period Ended On  " and the day of printing
// (whatever period the window chose), "Totals  " and the currency symbol,
// and landscape.
void initialize(ReportLayout& layout, const LoginContext& ctx, const QDate& today);

// The layout built and filled as the window prints it.
ReportLayout prepared(const LoginContext& ctx, const ReportSide& side, const QDate& today);

} // namespace ActivityInvoice
