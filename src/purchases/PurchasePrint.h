#pragma once

#include "core/documents/DocumentPosting.h"
#include "common/printing/TemplateReports.h"
#include "pageengine/ReportLayout.h"

class LoginContext;
class QComboBox;

// The printed purchase bill (layout `PurchaseBill`, "PURCHASE INVOICE") and
// debit note (layout `PReturn`, "DEBIT NOTE"). Both read the saved document
// as the store holds it, never the window.
namespace PurchasePrint {

inline const QString BillLayout = QStringLiteral("PurchaseBill");
inline const QString ReturnLayout = QStringLiteral("PReturn");

// The layout of a bill (else of a debit note), before it is filled.
ReportLayout layout(bool bill);
// Fills the layout with the saved document: the company heading (the logo,
// or the company lines centred), the document's header values, its totals
// and words, the "CANCELLED" stamp and the TRN line of the debit note.
void initialize(ReportLayout& layout, const LoginContext& ctx, const StoredDocument& saved);
ReportLayout prepared(const LoginContext& ctx, const StoredDocument& saved);

// Shows the saved document's layout modally over its lines.
void show(LoginContext& ctx, const StoredDocument& saved);

// The print after "Print": a bill shows its layout; a debit note prints the
// template chosen in the window's template list when custom printing is
// on, else its layout.
TemplateReports::PrintResult print(LoginContext& ctx, const StoredDocument& saved, const QComboBox* templates);

} // namespace PurchasePrint
