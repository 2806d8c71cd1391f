#pragma once

#include "pageengine/ReportLayout.h"
#include "reports/SalePurch.h"

class LoginContext;

// The printed trade per party, for both sides: one block per document type
// (invoices or bills, then returns) listing its parties with plain amounts
// and a "Gross Total" line, then the signed "Net Total" of the blocks (no
// count); the printer's own orientation. Its data is PartyQuery::printData.
namespace SalePurchParty {

inline const QString Name = QStringLiteral("SalePurchParty");

ReportLayout layout();
// The title ("Sale Report" / "Purchase Report"; the heading adds
// " - Party Summary") and the caller's period line.
void initialize(ReportLayout& layout, const LoginContext& ctx, const SalePurch::Wording& wording);

// The layout built and filled as the window prints it.
ReportLayout prepared(const LoginContext& ctx, const SalePurch::Wording& wording);

} // namespace SalePurchParty
