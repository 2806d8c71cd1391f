// The sale invoice layout "Invoice02": half an A4 sheet, portrait.
#pragma once

#include "pageengine/ReportLayout.h"

class LoginContext;
struct InvoiceSnapshot;

// The half-sheet portrait sale invoice (layout codes 4 and 14): a narrow
// column centred on an A4 portrait sheet (side margins of 2400 twips, a
// bottom margin of 5500), with the heading and the totals on every page, an
// e-mail line, signature lines and the company's description at the foot.
namespace InvoiceHalfSheetPortrait {

inline const QString Name = QStringLiteral("Invoice02");

// The layout as designed, before its initialisation.
ReportLayout layout();

void initialize(ReportLayout& layout, const LoginContext& ctx, const InvoiceSnapshot& invoice);

// layout() initialised.
ReportLayout prepared(const LoginContext& ctx, const InvoiceSnapshot& invoice);

} // namespace InvoiceHalfSheetPortrait
