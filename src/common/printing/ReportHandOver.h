#pragma once

#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"
#include "pageengine/ReportPage.h"
#include "pageengine/ReportViewer.h"

#include <QString>

class LoginContext;
class WindowRegistry;

// The one way every print of the system reaches the user.
//
// Window side: empty the hand-over member (ctx.CARst, ctx.DetailRepRst, a
// window's own rows or the print's own copy of its data), fill it with the
// layout's data (a data failure is shown and stops the print), initialise
// the layout with what else it reads (the document's type, the wording of
// a report shared by sales and purchases), then call show().
//
// Layout side, in show(): Initialize fills the company name `CoName` and the
// by-line `PrintByLbl` where the layout has them and turns the wide layouts
// to landscape (after the layout's own initialisation, which the caller has
// done on the layout it passes); the pages are composed from the member;
// the preview is shown modally; Terminate then empties the member, so the
// next print starts afresh.
namespace ReportHandOver {

// The line in `PrintByLbl`.
enum class ByLine {
    PrintedBy,  // reports: "Printed By: " and the user's name
    PreparedBy, // documents: "Prepared By: " and the user's name
    UserName,   // some vouchers: the user's name alone
};

// The registry name of the preview window.
inline const QString ViewerWindow = QStringLiteral("ReportViewer");

// Whether the layout is one of the wide ones printed in landscape.
bool isLandscape(const QString& layoutName);
QString byLine(const LoginContext& ctx, ByLine kind);
// The company logo beside the program: "mylogo.jpg" in the working folder.
QString logoFile(const LoginContext& ctx);

// Initialize: the company name, the by-line and the orientation.
void initialize(ReportLayout& layout, const LoginContext& ctx, ByLine kind);

// Initialize and compose the pages (today as the date of printing).
ReportDocument compose(ReportLayout layout, const LoginContext& ctx, const ReportData& data, ByLine kind);

// Initialize, compose from the member, show the preview modally, and empty
// the member when it closes (also when composing fails).
void show(LoginContext& ctx, ReportLayout layout, ReportData& member, ByLine kind = ByLine::PrintedBy);

// Shows composed pages in the preview window, modally, through the window
// registry (whose modal runner tests replace). Its print and PDF failures
// are shown through ctx.messages().
void preview(LoginContext& ctx, ReportDocument doc);

// Registers the preview window (done by preview() when missing).
void registerViewer(WindowRegistry& registry);

// Where a viewer's failures and refusals go: the login's messages, each in
// an information box under the title the viewer gives.
ReportViewer::ErrorSink viewerErrors(LoginContext& ctx);
// Where a viewer's questions go: the login's messages.
ReportViewer::QuestionSink viewerQuestions(LoginContext& ctx);

} // namespace ReportHandOver
