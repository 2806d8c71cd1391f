#pragma once

#include "pageengine/ReportLayout.h"
#include "reports/FilterClauses.h"

class LoginContext;

// The printed order tracking (SOTrack for sale orders, POTrack for
// purchase orders): one line per order line the window shows, with the
// quantities ordered and supplied and the balance; no totals; landscape.
namespace OrderTrackingLayout {

ReportLayout layout(const ReportSide& side);
// The company name, the by-line and landscape.
void initialize(ReportLayout& layout, const LoginContext& ctx);

// The layout built and filled as the window prints it.
ReportLayout prepared(const LoginContext& ctx, const ReportSide& side);

} // namespace OrderTrackingLayout
