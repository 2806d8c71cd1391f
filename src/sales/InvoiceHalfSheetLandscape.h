// The sale invoice layout "Invoice01": half an A4 sheet, landscape.
#pragma once

#include "pageengine/ReportLayout.h"

class LoginContext;
struct InvoiceSnapshot;

// The half-sheet landscape sale invoice (layout codes 3 and 13): printed on
// the upper half of an A4 portrait sheet (a bottom margin of 8800 twips),
// with the heading and the totals on every page. No logo, no e-mail, no
// customer address or references; one discount row for every discount, and
// total rows that close up when they are empty.
namespace InvoiceHalfSheetLandscape {

inline const QString Name = QStringLiteral("Invoice01");

// The layout as designed, before its initialisation.
ReportLayout layout();

void initialize(ReportLayout& layout, const LoginContext& ctx, const InvoiceSnapshot& invoice);

// layout() initialised.
ReportLayout prepared(const LoginContext& ctx, const InvoiceSnapshot& invoice);

} // namespace InvoiceHalfSheetLandscape
