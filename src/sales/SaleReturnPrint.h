#pragma once

#include "core/documents/DocumentPosting.h"
#include "common/printing/TemplateReports.h"
#include "pageengine/ReportLayout.h"

class LoginContext;
class QComboBox;

// The printed credit note (layout `SReturn`, "CREDIT NOTE"). It reads the
// saved document as the store holds it, never the window.
namespace SaleReturnPrint {

inline const QString Layout = QStringLiteral("SReturn");

// The layout before it is filled.
ReportLayout layout();
// Fills the layout with the saved note: the company heading (the logo, or
// the company lines centred), the TRN line, the note's header values, the
// returned invoice, its totals and words and the "CANCELLED" stamp.
void initialize(ReportLayout& layout, const LoginContext& ctx, const StoredDocument& saved);
ReportLayout prepared(const LoginContext& ctx, const StoredDocument& saved);

// Shows the saved note's layout modally over its lines.
void show(LoginContext& ctx, const StoredDocument& saved);

// The print after "Print": the template chosen in the window's template
// list when custom printing is on, else the note's layout.
TemplateReports::PrintResult print(LoginContext& ctx, const StoredDocument& saved, const QComboBox* templates);

} // namespace SaleReturnPrint
