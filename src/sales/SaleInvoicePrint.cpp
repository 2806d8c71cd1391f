#include "sales/SaleInvoicePrint.h"

#include "common/session/LoginContext.h"
#include "common/printing/ReportHandOver.h"
#include "data/Codes.h"
#include "sales/Invoice.h"
#include "sales/InvoiceA4NoDiscounts.h"
#include "sales/InvoiceHalfSheetLandscape.h"
#include "sales/InvoiceHalfSheetPortrait.h"
#include "sales/InvoiceReceiptRoll.h"
#include "sales/InvoiceSnapshot.h"

namespace SaleInvoicePrint {

using DocumentPrintDispatch::InvoicePrint;

ReportLayout prepared(InvoicePrint layout, const LoginContext& ctx, const InvoiceSnapshot& invoice)
{
    switch (layout) {
    case InvoicePrint::InvoiceA4NoDiscounts: return InvoiceA4NoDiscounts::prepared(ctx, invoice);
    case InvoicePrint::InvoiceHalfSheetLandscape: return InvoiceHalfSheetLandscape::prepared(ctx, invoice);
    case InvoicePrint::InvoiceHalfSheetPortrait: return InvoiceHalfSheetPortrait::prepared(ctx, invoice);
    case InvoicePrint::InvoiceReceiptRoll: return InvoiceReceiptRoll::prepared(ctx, invoice);
    default: break;
    }
    return Invoice::prepared(ctx, invoice);
}

void show(LoginContext& ctx, InvoicePrint layout, const InvoiceSnapshot& invoice)
{
    ReportData lines = invoice.lines;
    ReportHandOver::show(ctx, prepared(layout, ctx, invoice), lines, ReportHandOver::ByLine::PreparedBy);
}

TemplateReports::PrintResult print(LoginContext& ctx, const InvoiceSnapshot& invoice, const QComboBox* templates,
                                   const ReportViewer::PrinterChooser& choosePrinter)
{
    const DocumentPrintDispatch::Request request{invoice.tranNo, TranSaleInvoice, TemplateReports::SalesInvoice, templates};
    return DocumentPrintDispatch::printInvoice(
        ctx, request, invoice.partyTrn, [&](InvoicePrint layout) { show(ctx, layout, invoice); }, choosePrinter);
}

} // namespace SaleInvoicePrint
