#pragma once

#include "pageengine/ReportLayout.h"
#include "reports/SalePurch.h"

class LoginContext;

// The printed trade per item, for both sides: each category with its
// sub-categories, each with its items (quantity, amount, lowest, highest
// and average rate), sub-category and category totals, and the grand total
// of the amounts; landscape. Its data is ItemQuery::printData.
namespace SalePurchItems {

inline const QString Name = QStringLiteral("SalePurchItems");

ReportLayout layout();
// The title ("Sale Report" / "Purchase Report"; the heading adds
// " - Item Details") and the caller's period line.
void initialize(ReportLayout& layout, const LoginContext& ctx, const SalePurch::Wording& wording);

// The layout built and filled as the window prints it.
ReportLayout prepared(const LoginContext& ctx, const SalePurch::Wording& wording);

} // namespace SalePurchItems
