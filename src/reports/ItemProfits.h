#pragma once

#include "pageengine/ReportLayout.h"

#include <QString>

class LoginContext;

// The printed item-wise profit ("Item-Wise Profit Details"): landscape, one
// group per sub-category with its items and "Gross Total" sums, the grand
// totals at the end.
namespace ItemProfits {

inline const QString Name = QStringLiteral("ItemProfits");

ReportLayout layout();
// The company, the currency headings and total labels, the by-line and the
// period line of the printing window.
void initialize(ReportLayout& layout, const LoginContext& ctx, const QString& periodLine);

// The layout built and filled as the window prints it.
ReportLayout prepared(const LoginContext& ctx, const QString& periodLine);

} // namespace ItemProfits
