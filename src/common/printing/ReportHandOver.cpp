/*
 * Takes a filled layout and its rows to the screen in three stages: header texts and orientation,
 * pagination, then a modal viewer. show() runs all three by passing the result of compose() to
 * preview(), and compose() changes only its own copy of the layout. preview() opens the viewer
 * through the window registry when the login has windows and as a local dialog otherwise; both get
 * the same message sinks. Those sinks hold the login by reference, so it must outlive the viewer.
 */
#include "common/printing/ReportHandOver.h"

#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowRegistry.h"
#include "pageengine/ReportPaginator.h"
#include "pageengine/ReportViewer.h"

#include <QDir>

namespace ReportHandOver {

bool isLandscape(const QString& layoutName)
{
    // Built once, on the first call. The whole name must match, in any case: "gj" is wide, "GJ2"
    // is not.
    static const QStringList wide{
        QStringLiteral("SalePurch"),           QStringLiteral("SalePurchItems"),         QStringLiteral("PurchSaleAnalysis"),
        QStringLiteral("GJ"),                  QStringLiteral("ProdAssembly"),           QStringLiteral("StockBalRpt2"),
        QStringLiteral("StockBalRptRange2"),   QStringLiteral("AgingReport30"),          QStringLiteral("AgingReport10"),
        QStringLiteral("ItemProfits"),         QStringLiteral("SaleActivityInvoice"),    QStringLiteral("SaleActivityParty"),
        QStringLiteral("PurchaseActivityInvoice"), QStringLiteral("PurchaseActivityParty"), QStringLiteral("RecReport"),
        QStringLiteral("PayReport"),           QStringLiteral("JobLedger"),              QStringLiteral("POTrack"),
        QStringLiteral("SOTrack"),
    };
    return wide.contains(layoutName, Qt::CaseInsensitive);
}

QString byLine(const LoginContext& ctx, ByLine kind)
{
    switch (kind) {
    case ByLine::PrintedBy: return QStringLiteral("Printed By: ") + ctx.UName;
    case ByLine::PreparedBy: return QStringLiteral("Prepared By: ") + ctx.UName;
    // Leaves the switch for the final return, which gives the bare user name.
    case ByLine::UserName: break;
    }
    return ctx.UName;
}

QString logoFile(const LoginContext& ctx) { return QDir(ctx.workingFolder).filePath(QStringLiteral("mylogo.jpg")); }

void initialize(ReportLayout& layout, const LoginContext& ctx, ByLine kind)
{
    // Both items are optional: findItem() gives null for a layout without one, and that text is
    // then skipped.
    if (ReportItem* co = layout.findItem(QStringLiteral("CoName"))) co->text = ctx.BizName;
    if (ReportItem* by = layout.findItem(QStringLiteral("PrintByLbl"))) by->text = byLine(ctx, kind);
    // Only ever turns a layout to landscape; one whose name is not listed keeps the orientation it
    // came with.
    if (isLandscape(layout.name)) layout.orientation = PageOrientation::Landscape;
}

ReportDocument compose(ReportLayout layout, const LoginContext& ctx, const ReportData& data, ByLine kind)
{
    initialize(layout, ctx, kind);
    return ReportPaginator::paginate(layout, data);
}

void show(LoginContext& ctx, ReportLayout layout, ReportData& member, ByLine kind)
{
    // Terminate: the member is emptied however the showing ends.
    struct Release {
        // A reference, so that the destructor empties the caller's rows and not a copy.
        ReportData& member;
        ~Release() { member.clear(); }
    } release{member};
    // The pages are composed before the preview opens. The rows are emptied only when this call
    // returns or throws, because the guard outlives it.
    preview(ctx, compose(std::move(layout), ctx, member, kind));
}

ReportViewer::ErrorSink viewerErrors(LoginContext& ctx)
{
    return [&ctx](const QString& text, const QString& title) { ctx.messages().information(text, title); };
}

ReportViewer::QuestionSink viewerQuestions(LoginContext& ctx)
{
    return [&ctx](const QString& text, const QString& title) { return ctx.messages().question(text, title); };
}

void registerViewer(WindowRegistry& registry)
{
    registry.registerWindow(ViewerWindow, [](LoginContext& ctx, QWidget* parent) -> QWidget* {
        auto* viewer = new ReportViewer(parent);
        viewer->setErrorSink(viewerErrors(ctx));
        viewer->setQuestionSink(viewerQuestions(ctx));
        return viewer;
    });
}

void preview(LoginContext& ctx, ReportDocument doc)
{
    // Moves the document out of preview()'s parameter, so it can fill one viewer only, and must
    // run before preview() returns. A widget that is not a ReportViewer is left as it is.
    const auto prepare = [&doc](QWidget* w) {
        auto* viewer = qobject_cast<ReportViewer*>(w);
        if (!viewer) return;
        // The name has to be read before the next line moves the document away.
        if (!doc.name.isEmpty()) viewer->setObjectName(doc.name);
        viewer->setDocument(std::move(doc));
    };
    if (ctx.hasWindows()) {
        WindowRegistry& windows = ctx.windows();
        // The first preview registers the window; later ones find it there and go straight to
        // open().
        if (!windows.isRegistered(ViewerWindow)) registerViewer(windows);
        windows.open(ViewerWindow, OpenMode::Modal, 0, prepare);
        return;
    }
    // Without a window registry (no main window): a plain modal dialog.
    ReportViewer viewer;
    viewer.setErrorSink(viewerErrors(ctx));
    viewer.setQuestionSink(viewerQuestions(ctx));
    prepare(&viewer);
    viewer.exec();
}

} // namespace ReportHandOver
