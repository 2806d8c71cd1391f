// The layout "RecPayPetty": the note of a petty receipt or petty payment.
#pragma once

#include "pageengine/ReportLayout.h"

class LoginContext;

// The note of a petty receipt (or petty payment): the document's heading in
// the page header and its total, words and remarks in the page footer, both
// on every page, and one detail per petty line (the child rows of the note's
// row).
namespace PettyNote {

inline const QString Name = QStringLiteral("RecPayPetty");

ReportLayout layout();
// Initialize: company lines, the titles and captions of the document type,
// the amount captions with the currency symbol.
void initialize(ReportLayout& layout, const LoginContext& ctx, int docType);

// The layout built and filled as the window prints it.
ReportLayout prepared(const LoginContext& ctx, int docType);

} // namespace PettyNote
