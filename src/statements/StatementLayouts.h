#pragma once

#include "pageengine/ReportLayout.h"

#include <QString>

class LoginContext;

// The printed balance sheet and income statement: sides, their natures and
// the lines of each nature, amounts in whole units ("#,##0;(#,##0)").
namespace StatementLayouts {

// The balance sheet: the heading on every page, each side closed by its
// total and followed by a page break, so the second side starts a page.
ReportLayout BalSheet();
// The income statement: the heading on the first page, each section closed
// by its total and the report by the net profit or loss.
ReportLayout IncStatement();

// Fills the captions the layouts take when they start: the company name,
// the date heading (BSDate or PLSDate), "Amount " and the currency symbol,
// and the by-line.
void initialize(ReportLayout& layout, const LoginContext& ctx, const QString& dateHeading);

// The balance sheet and the income statement built and filled as their
// windows print them.
ReportLayout preparedBalSheet(const LoginContext& ctx, const QString& dateHeading);
ReportLayout preparedIncStatement(const LoginContext& ctx, const QString& dateHeading);

} // namespace StatementLayouts
