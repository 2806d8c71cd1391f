#pragma once

#include "common/printing/DocumentPrintDispatch.h"
#include "pageengine/ReportLayout.h"
#include "pageengine/ReportViewer.h"

class LoginContext;
class QComboBox;
struct InvoiceSnapshot;

// The "Print" of the sale invoice window, after the save: the saved invoice
// printed by the company's invoice layout code, or by the chosen template.
namespace SaleInvoicePrint {

// The layout of a choice, initialised for the invoice.
ReportLayout prepared(DocumentPrintDispatch::InvoicePrint layout, const LoginContext& ctx, const InvoiceSnapshot& invoice);

// Shows the layout modally over the invoice's lines.
void show(LoginContext& ctx, DocumentPrintDispatch::InvoicePrint layout, const InvoiceSnapshot& invoice);

// The print step: DocumentPrintDispatch::printInvoice with the sale
// invoice's template type and layouts. choosePrinter stands in for the print
// dialog of the fixed invoice template (tests).
TemplateReports::PrintResult print(LoginContext& ctx, const InvoiceSnapshot& invoice, const QComboBox* templates,
                                   const ReportViewer::PrinterChooser& choosePrinter = {});

} // namespace SaleInvoicePrint
