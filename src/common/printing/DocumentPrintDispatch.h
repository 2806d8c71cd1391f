#pragma once

#include "common/printing/TemplateReports.h"
#include "pageengine/ReportPage.h"

#include <QString>
#include <QStringList>

#include <functional>

class LoginContext;
class QComboBox;

// The print step of the document windows that print their own layouts: run
// after the save while the window still shows the saved document. When
// custom printing is on and the window's template list holds a template,
// that template is printed (in the template preview); otherwise the
// window's own layout for its layout code. The window starts its next
// document afterwards, whatever the outcome (a failure has been shown).
namespace DocumentPrintDispatch {

// What a sale invoice layout code prints (a code plus 10 is the same layout
// on the company's own letterhead).
enum class InvoicePrint {
    Nothing,       // a code of no layout
    Invoice,       // 1, 11: A4 with a discount column
    InvoiceA4NoDiscounts,      // 2, 12: A4 without it
    InvoiceHalfSheetLandscape,     // 3, 13: half sheet, landscape
    InvoiceHalfSheetPortrait,     // 4, 14: half sheet, portrait
    InvoiceReceiptRoll,      // 6, 16, 7, 17: 80 mm receipt
    FixedTemplate, // 2, 12 when the per-user setting "Custom Invoice" is on: the fixed invoice template, printed at once
};
// customInvoice: the per-user setting (TemplateReports::customInvoiceSetting).
InvoicePrint invoicePrint(int invoiceType, int customInvoice);

struct Request {
    qint64 tranNo = 0;                     // the saved document
    int tranType = 0;
    QString templateType;                  // the window's type in tblPrint ("Sales Invoice", ...)
    const QComboBox* templates = nullptr;  // the window's template list (cmbPrint)
};

// The template route when custom printing is on and a template is listed,
// else ownPrint (the window's layout). Returns what the route returned.
TemplateReports::PrintResult print(LoginContext& ctx, const Request& request,
                                   const std::function<TemplateReports::PrintResult()>& ownPrint);

// The print of a sale invoice: by ctx.InvoiceType, nothing at all for a code
// of no layout; otherwise the chosen template (custom printing), else the
// fixed invoice template at once on the printer the chooser sets up (with
// the customer's TRN), else showLayout with the layout of the code.
TemplateReports::PrintResult printInvoice(LoginContext& ctx, const Request& request, const QString& customerTrn,
                                          const std::function<void(InvoicePrint)>& showLayout,
                                          const ReportViewer::PrinterChooser& choosePrinter = {});

// What the till says when its receipt has no printer to go to (the
// receipt printer chosen, the printers installed): no printer installed,
// the one chosen not installed, or none chosen, with no default printer;
// each says where the receipt printer is chosen.
QString noReceiptPrinter(const QString& chosen, const QStringList& installed);

// The till's receipt. With the per-user setting "Custom Invoice" on, the
// fixed invoice template (with an empty text). Otherwise the receipt that
// `receipt` composes is printed at once, without a dialog or preview, on the
// printer named printerName (the system's default printer when the name is
// empty or names no printer; the default is never changed). choosePrinter,
// when given, is called with the printer set up and the page count and may
// redirect it (tests); false prints nothing. A failure is shown (plain box)
// and Failed returned.
TemplateReports::PrintResult printReceipt(LoginContext& ctx, qint64 tranNo, const std::function<ReportDocument()>& receipt,
                                          const QString& printerName,
                                          const ReportViewer::PrinterChooser& choosePrinter = {});

} // namespace DocumentPrintDispatch
