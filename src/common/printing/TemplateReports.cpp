/*
 * Prints documents through template files kept in the company's reports folder. A window fills its
 * list from tblPrint; at print time the chosen id is turned into a file name, the file is loaded
 * and its queries run on a separate read-only connection, and the paginated result goes to the
 * preview window. The fixed invoice skips the list and the preview: its file is put in place if
 * missing, then composed and sent to a printer. Helpers report trouble by throwing DbError, which
 * the two print routes turn into a message and a PrintResult.
 */
#include "common/printing/TemplateReports.h"

#include "common/session/KeyboardReturn.h"

#include "common/session/CompanySettings.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowRegistry.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/OutputFiles.h"
#include "data/Sql.h"
#include "pageengine/OutputPrintDialog.h"
#include "pageengine/ReportOutput.h"
#include "pageengine/ReportPaginator.h"
#include "pageengine/ReportTemplate.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QSqlError>

// Stands outside every namespace because Q_INIT_RESOURCE cannot be used inside one.
static void initTemplateResources() { Q_INIT_RESOURCE(templates); }

namespace {

// Gives refusals found here the same type as database errors, so that one catch in each print
// route handles both.
[[noreturn]] void fail(const QString& text) { throw DbError(DbError::Kind::Other, text); }

// A connection of its own on the company file that cannot write: template
// queries come from a file anyone may edit, so they only ever read.
class ReadOnlyConnection {
public:
    // The unique name lets this connection exist beside the company's own, which serves only to
    // tell which database file to open. A failure to open is reworded and thrown again with the
    // kind Other.
    explicit ReadOnlyConnection(const QSqlDatabase& company)
        : m_name(Database::uniqueConnectionName(QStringLiteral("TemplateRead")))
    {
        if (!company.isOpen()) fail(QStringLiteral("The company database is not open."));
        try {
            Database::openReadOnly(company.databaseName(), m_name);
        } catch (const DbError& e) {
            fail(QStringLiteral("The company database cannot be opened for the report: %1").arg(e.message()));
        }
    }
    // Handles and queries on the connection must be gone by now; OpenCrystalReport() keeps none,
    // as it passes db() on as a temporary.
    ~ReadOnlyConnection() { Database::close(m_name); }
    // The false asks Qt not to open the connection when it is closed.
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
};

// The dialog writes the user's choices into `printer`; the result only tells whether they were
// accepted.
bool askPrinter(LoginContext& ctx, QPrinter& printer, int pageCount)
{
    const KeyboardReturnScope back;
    OutputPrintDialog dialog(&printer, QApplication::activeWindow(), [&ctx](const QString& refused) {
        ctx.messages().information(refused, ReportOutput::CannotPrintTitle);
    });
    // Limits the page range to the pages that exist: a document of 3 pages offers 1 to 3.
    dialog.setMinMax(1, pageCount);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

namespace TemplateReports {

QStringList documentTypes()
{
    return {DeliveryOrder, GatePassIn, GatePassOut, PurchaseInvoice, PurchaseOrder,
            PurchaseReturn, Quotation, SalesInvoice, SalesOrder, SalesReturn};
}

QString templateFolder(const LoginContext& ctx) { return CompanyPaths::reportsFolder(ctx.workingFolder); }

QString templatePath(const LoginContext& ctx, const QString& fileName)
{
    // Trimming serves this test only; the name is used below as it was given.
    if (fileName.trimmed().isEmpty()) fail(QStringLiteral("No report file is registered for this template."));
    // QDir::filePath() returns an absolute path unchanged, so separators and colons must be
    // refused before it is called. Dots within a name are fine: "a..b.rpt" passes, while ".."
    // alone does not.
    if (fileName.contains(u'/') || fileName.contains(u'\\') || fileName.contains(u':') || fileName == u"." || fileName == u"..")
        fail(QStringLiteral("\"%1\" is not the name of a file in the Reports folder.").arg(fileName));
    return QDir(templateFolder(ctx)).filePath(fileName);
}

QList<Entry> activeTemplates(const QSqlDatabase& db, const QString& typeText)
{
    // The type must equal the stored text, and the mark is compared as the text '1'. Ordering by
    // id keeps the list in the same order from one load to the next.
    Sql q(db, QStringLiteral("SELECT id, templateName FROM tblPrint WHERE type = :type AND active = '1' ORDER BY id"));
    q.bind(QStringLiteral(":type"), typeText).exec();
    QList<Entry> entries;
    while (q.next()) entries.append({int(q.integer(QStringLiteral("id"))), q.text(QStringLiteral("templateName"))});
    return entries;
}

void offerTemplates(const LoginContext& ctx, QComboBox* cmbPrint, const QString& typeText)
{
    if (!ctx.CustomPrint || !cmbPrint) return;
    try {
        FillTemplateList(ctx, cmbPrint, typeText);
    } catch (const DbError& e) {
        // Also removes whatever the list held before the call, so that no stale template can be
        // chosen.
        cmbPrint->clear();
        ctx.messages().error(e);
    }
}

int chosenTemplate(const QComboBox* cmbPrint)
{
    // Zero stands for no choice. An item without a number as its data gives 0 too, through
    // toInt().
    if (!cmbPrint || cmbPrint->currentIndex() < 0 || cmbPrint->currentText().isEmpty()) return 0;
    return cmbPrint->currentData().toInt();
}

void showPreview(LoginContext& ctx, ReportDocument doc)
{
    if (!ctx.hasWindows() || !ctx.windows().isRegistered(PreviewWindow)) fail(QStringLiteral("There is no print preview window to show the report in."));
    // Set by the callback below, so the callback has to run before open() returns. It stays false
    // when the window has no viewer of the expected name, and the call then fails instead of
    // showing an empty window.
    bool shown = false;
    ctx.windows().open(PreviewWindow, OpenMode::Child, 0, [&](QWidget* w) {
        if (auto* viewer = w->findChild<ReportViewer*>(PreviewViewer)) {
            viewer->setDocument(std::move(doc));
            shown = true;
        }
    });
    if (!shown) fail(QStringLiteral("There is no print preview window to show the report in."));
}

PrintResult printWithTemplate(LoginContext& ctx, const QComboBox* cmbPrint, const QString& typeText, qint64 tranNo, int tranType)
{
    // Nothing has been shown at this point, so the caller can still print its built-in layout.
    if (!ctx.CustomPrint || !cmbPrint || cmbPrint->currentText().isEmpty()) return PrintResult::NotUsed;
    try {
        // The id is looked up again instead of trusting the list, which may be old: if template 7
        // was made inactive after the window loaded, the name comes back empty and the user is
        // told.
        const QString file = GetTemplateFile(ctx, chosenTemplate(cmbPrint), typeText);
        if (file.isEmpty()) {
            fail(QStringLiteral("The print template \"%1\" is no longer an active template of the type \"%2\".")
                     .arg(cmbPrint->currentText(), typeText));
        }
        // The values are matched by position, so their order is part of what every template relies
        // on. fromValue() keeps the full 64 bits of the number.
        showPreview(ctx, OpenCrystalReport(ctx, file, {QVariant::fromValue(tranNo), tranType, ctx.FYID}));
        return PrintResult::Done;
    } catch (const DbError& e) {
        // Only DbError is handled here; any other exception goes on to the caller.
        ctx.messages().templateError(e);
        return PrintResult::Failed;
    }
}

PrintResult printFixedInvoice(LoginContext& ctx, qint64 tranNo, const QString& text, const ReportViewer::PrinterChooser& choosePrinter)
{
    try {
        // Has to come before the template is opened, which fails when the file is missing.
        ensureFixedInvoice(ctx);
        const ReportDocument doc = OpenCrystalReport(ctx, FixedInvoiceFile, {QVariant::fromValue(tranNo), text});
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(doc.title);
        // The document is composed before the printer is chosen because the dialog needs its page
        // count. An empty chooser means the real dialog.
        const bool chosen = choosePrinter ? choosePrinter(printer, doc.pageCount()) : askPrinter(ctx, printer, doc.pageCount());
        if (!chosen) return PrintResult::Done;
        // A file to print to over the books is the user's choice refused,
        // not a failure of the template.
        if (const QString refused = printer.outputFileName().isEmpty() ? QString() : OutputFiles::refusal(printer.outputFileName());
            !refused.isEmpty()) {
            ctx.messages().information(refused, ReportOutput::CannotPrintTitle);
            return PrintResult::Failed;
        }
        // print() reports failure as text, empty on success; throwing it sends it to the same
        // message box as a template failure.
        const QString failure = ReportOutput::print(doc, printer);
        if (!failure.isEmpty()) fail(failure);
        return PrintResult::Done;
    } catch (const DbError& e) {
        ctx.messages().templateError(e);
        return PrintResult::Failed;
    }
}

QByteArray fixedInvoiceTemplate()
{
    // The resource has to be registered before the ":/" path below can be opened.
    initTemplateResources();
    QFile file(QStringLiteral(":/brisco/templates/") + FixedInvoiceFile);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void ensureFixedInvoice(const LoginContext& ctx)
{
    const QString path = templatePath(ctx, FixedInvoiceFile);
    if (QFileInfo::exists(path)) return;
    const QString folder = templateFolder(ctx);
    // mkpath() makes missing parent folders too and succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) fail(QStringLiteral("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder)));
    // Written whole before it takes its place, and never over the books.
    const QString failure = OutputFiles::write(path, fixedInvoiceTemplate());
    if (!failure.isEmpty())
        fail(QStringLiteral("The report file %1 cannot be written: %2").arg(QDir::toNativeSeparators(path), failure));
}

int customInvoiceSetting()
{
    // Blanks around the number are ignored, and text that is not a number counts as 0.
    return UserSettings::read(UserSettings::MainApp, QStringLiteral("inv"), QStringLiteral("custom"), QStringLiteral("0")).trimmed().toInt();
}

bool setCustomInvoiceSetting(bool on)
{
    return UserSettings::write(UserSettings::MainApp, QStringLiteral("inv"), QStringLiteral("custom"),
                               on ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace TemplateReports

void FillTemplateList(const LoginContext& ctx, QComboBox* list, const QString& typeText)
{
    // The query finishes before the first item is added, so a failing look-up adds nothing to the
    // list. The id stored with each name is what chosenTemplate() reads back.
    const QList<TemplateReports::Entry> entries = TemplateReports::activeTemplates(ctx.ZELKconn, typeText);
    for (const TemplateReports::Entry& e : entries) list->addItem(e.name, e.id);
    if (!entries.isEmpty()) list->setCurrentIndex(0);
}

QString GetTemplateFile(const LoginContext& ctx, int templateId, const QString& typeText)
{
    // The type is checked along with the id, so an id that belongs to another document type finds
    // no row.
    Sql q(ctx.ZELKconn, QStringLiteral("SELECT template FROM tblPrint WHERE id = :id AND type = :type AND active = '1'"));
    q.bind(QStringLiteral(":id"), templateId).bind(QStringLiteral(":type"), typeText).exec();
    return q.next() ? q.text(QStringLiteral("template")) : QString();
}

ReportDocument OpenCrystalReport(const LoginContext& ctx, const QString& fileName, const QVariantList& values)
{
    const QString path = TemplateReports::templatePath(ctx, fileName);
    if (!QFileInfo::exists(path)) {
        fail(QStringLiteral("The report file \"%1\" was not found in the folder %2.")
                 .arg(fileName, QDir::toNativeSeparators(TemplateReports::templateFolder(ctx))));
    }
    ReportTemplate report = ReportTemplate::load(path);
    for (const ReportTemplate::ImageSource& image : report.images) {
        // The logo is recognised by its source word in any case and comes from the company's logo
        // path. Any other source must pass the same plain-name check as the template itself, and a
        // name that fails it stops the report.
        const QString file = image.source.compare(ReportTemplate::LogoSource, Qt::CaseInsensitive) == 0
                                 ? CompanyPaths::logoFile(ctx.workingFolder)
                                 : TemplateReports::templatePath(ctx, image.source);
        // A picture that is not there is simply not printed.
        if (ReportItem* item = report.layout.findItem(image.item)) item->loadImage(file);
    }
    // Declared outside the block so that the rows outlive the connection, which is closed before
    // the pages are laid out.
    ReportData rows;
    {
        const ReadOnlyConnection connection(ctx.ZELKconn);
        try {
            rows = report.fetch(connection.db(), values);
        } catch (const DbError& e) {
            // The connection only reads: a query that writes is the
            // template's fault, not the company file's.
            if (e.kind() != DbError::Kind::ReadOnly) throw;
            fail(QStringLiteral("The report file \"%1\" tries to change the company database; a report may only read "
                                "it.\n\n%2")
                     .arg(fileName, e.message()));
        }
    }
    return ReportPaginator::paginate(report.layout, rows);
}
