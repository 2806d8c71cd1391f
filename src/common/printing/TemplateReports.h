#pragma once

#include "pageengine/ReportPage.h"
#include "pageengine/ReportViewer.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

class LoginContext;
class QComboBox;

// Printing a document through a report template of the company's own: a
// template file in the working folder's Reports/ folder (ReportTemplate),
// registered in tblPrint with a document type, a name and an active mark.
//
// A document window that offers templates does this:
//
//   // load, after ApplyFormTheme:
//   TemplateReports::offerTemplates(ctx, cmbPrint, TemplateReports::Quotation);
//
//   // print, after the save, with the document's TranNo:
//   switch (TemplateReports::printWithTemplate(ctx, cmbPrint, TemplateReports::Quotation, tranNo, TranQuotation)) {
//   case TemplateReports::PrintResult::NotUsed: /* print the built-in layout */ break;
//   case TemplateReports::PrintResult::Done: /* go on as after any print */ break;
//   case TemplateReports::PrintResult::Failed: /* the failure was shown; stay on the document */ break;
//   }
//
// The sale invoice and point-of-sale windows print the fixed invoice
// template with printFixedInvoice() when the per-user setting
// customInvoiceSetting() is not 0.
//
// Every failure is a DbError with a description meant for the user; the
// two print routes catch it and show it in a plain box themselves.
namespace TemplateReports {

// Document type texts: the editor's list, in its order. Each document
// window looks up its own ("Purchase Invoice" is looked up by none).
inline const QString DeliveryOrder = QStringLiteral("Delivery Order");
inline const QString GatePassIn = QStringLiteral("Gate Pass In");
inline const QString GatePassOut = QStringLiteral("Gate Pass Out");
inline const QString PurchaseInvoice = QStringLiteral("Purchase Invoice");
inline const QString PurchaseOrder = QStringLiteral("Purchase Order");
inline const QString PurchaseReturn = QStringLiteral("Purchase Return");
inline const QString Quotation = QStringLiteral("Quotation");
inline const QString SalesInvoice = QStringLiteral("Sales Invoice");
inline const QString SalesOrder = QStringLiteral("Sales Order");
inline const QString SalesReturn = QStringLiteral("Sales Return");
QStringList documentTypes();

// The fixed invoice template. The program carries it and writes it into
// Reports/ when the file is missing there, so a company may change its copy.
inline const QString FixedInvoiceFile = QStringLiteral("rptInvoice7.rpt");
// The registry name of the single template preview window.
inline const QString PreviewWindow = QStringLiteral("frmReport");
// The preview window's viewer (a ReportViewer) is its child of this name.
inline const QString PreviewViewer = QStringLiteral("CViewer");

// The template folder, Reports/ in the working folder.
QString templateFolder(const LoginContext& ctx);
// The full path of a template file. Only a plain file name inside the
// template folder is taken: an empty name, a folder, "." or ".." are
// refused with a DbError.
QString templatePath(const LoginContext& ctx, const QString& fileName);

struct Entry {
    int id = 0;
    QString name;
};
// The active templates of a document type, in the table's order.
QList<Entry> activeTemplates(const QSqlDatabase& db, const QString& typeText);

// Protocol step at load: only when CustomPrint is on, FillTemplateList with
// the window's list and type. A failing look-up is shown and leaves the list
// empty.
void offerTemplates(const LoginContext& ctx, QComboBox* cmbPrint, const QString& typeText);

// The template chosen in a list filled by FillTemplateList (its tblPrint
// id), or 0 when none is chosen.
int chosenTemplate(const QComboBox* cmbPrint);

// Shows pages in the preview window TemplatePreviewWindow (one instance, a child window
// of the main window, not modal, brought forward when open). Throws DbError when there is no preview
// window to show them in.
void showPreview(LoginContext& ctx, ReportDocument doc);

enum class PrintResult {
    NotUsed, // no template route: print the built-in layout
    Done,    // shown (or printed, or the print dialog was cancelled)
    Failed,  // the failure was shown in a plain box
};

// Protocol step at print: when CustomPrint is on and a template is chosen in
// cmbPrint, opens that template (of the window's type, active) with the
// values TranNo, TranType and the current FYID, and shows it in TemplatePreviewWindow.
PrintResult printWithTemplate(LoginContext& ctx, const QComboBox* cmbPrint, const QString& typeText, qint64 tranNo, int tranType);

// The fixed invoice: opens FixedInvoiceFile with the values TranNo and a
// text (the customer's tax registration number, or empty text), and prints
// it at once through the print dialog, without a preview. The chooser
// stands in for the print dialog (tests put in one that returns at once).
PrintResult printFixedInvoice(LoginContext& ctx, qint64 tranNo, const QString& text,
                              const ReportViewer::PrinterChooser& choosePrinter = {});

// Writes the program's fixed invoice template into Reports/ when the file
// is not there. Throws DbError when it cannot be written.
void ensureFixedInvoice(const LoginContext& ctx);
// The fixed invoice template as the program carries it.
QByteArray fixedInvoiceTemplate();

// The per-user setting "Custom Invoiice" (UserSettings: Corvella,
// inv/custom) read as a number: 1 ticked, 0 not; 0 when absent. Writing
// returns false when the store could not be written.
int customInvoiceSetting();
bool setCustomInvoiceSetting(bool on);

} // namespace TemplateReports

// Adds the names of the active templates of the type to the list (each with
// its tblPrint id as item data) and selects the first when there is any. The
// list is not emptied first. Throws DbError.
void FillTemplateList(const LoginContext& ctx, QComboBox* list, const QString& typeText);

// The file name registered for the template with that tblPrint id, when it
// is an active template of the type; empty text otherwise. Throws DbError.
QString GetTemplateFile(const LoginContext& ctx, int templateId, const QString& typeText);

// Opens a template file (a plain name inside Reports/): runs its queries on
// a read-only connection to the company database with the values bound to
// its parameters in order, and lays the report out. Throws DbError (a
// missing or faulty file, too few values, a failing query).
ReportDocument OpenCrystalReport(const LoginContext& ctx, const QString& fileName, const QVariantList& values);
