#include "common/printing/DocumentPrintDispatch.h"

#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "data/DbError.h"
#include "pageengine/ReportOutput.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace DocumentPrintDispatch {

InvoicePrint invoicePrint(int invoiceType, int customInvoice)
{
    switch (invoiceType) {
    case 1:
    case 11:
        return InvoicePrint::Invoice;
    case 2:
    case 12:
        return customInvoice != 0 ? InvoicePrint::FixedTemplate : InvoicePrint::InvoiceA4NoDiscounts;
    case 3:
    case 13:
        return InvoicePrint::InvoiceHalfSheetLandscape;
    case 4:
    case 14:
        return InvoicePrint::InvoiceHalfSheetPortrait;
    case 6:
    case 16:
    case 7:
    case 17:
        return InvoicePrint::InvoiceReceiptRoll;
    default:
        return InvoicePrint::Nothing;
    }
}

TemplateReports::PrintResult print(LoginContext& ctx, const Request& request,
                                   const std::function<TemplateReports::PrintResult()>& ownPrint)
{
    const TemplateReports::PrintResult chosen =
        TemplateReports::printWithTemplate(ctx, request.templates, request.templateType, request.tranNo, request.tranType);
    if (chosen != TemplateReports::PrintResult::NotUsed) return chosen;
    return ownPrint ? ownPrint() : TemplateReports::PrintResult::NotUsed;
}

TemplateReports::PrintResult printInvoice(LoginContext& ctx, const Request& request, const QString& customerTrn,
                                          const std::function<void(InvoicePrint)>& showLayout,
                                          const ReportViewer::PrinterChooser& choosePrinter)
{
    const InvoicePrint layout = invoicePrint(ctx.InvoiceType, TemplateReports::customInvoiceSetting());
    if (layout == InvoicePrint::Nothing) return TemplateReports::PrintResult::NotUsed;
    return print(ctx, request, [&] {
        if (layout == InvoicePrint::FixedTemplate)
            return TemplateReports::printFixedInvoice(ctx, request.tranNo, customerTrn, choosePrinter);
        if (showLayout) showLayout(layout);
        return TemplateReports::PrintResult::Done;
    });
}

QString noReceiptPrinter(const QString& chosen, const QStringList& installed)
{
    // Where the receipt printer is chosen, as the menu and the window name it.
    const QString where = QStringLiteral("in the \"Pos Printer\" box of the \"Company Setup\" window "
                                         "(Administration > My Company, which the administrator opens).");
    if (installed.isEmpty())
        return QStringLiteral("No printer is installed on this computer to print the receipt on. Install the receipt printer, "
                              "then choose it ")
            + where;
    const QString name = chosen.trimmed();
    if (!name.isEmpty())
        return QStringLiteral("The receipt printer \"%1\" is not installed on this computer, and there is no default printer. "
                              "Choose the receipt printer ")
                   .arg(name)
            + where;
    return QStringLiteral("No receipt printer is chosen, and there is no default printer. Choose the receipt printer ") + where;
}

TemplateReports::PrintResult printReceipt(LoginContext& ctx, qint64 tranNo, const std::function<ReportDocument()>& receipt,
                                          const QString& printerName, const ReportViewer::PrinterChooser& choosePrinter)
{
    if (TemplateReports::customInvoiceSetting() != 0)
        return TemplateReports::printFixedInvoice(ctx, tranNo, QString(), choosePrinter);
    try {
        const ReportDocument doc = receipt();
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(doc.title);
        // The receipt printer when it is installed; the default one else.
        const QString name = printerName.trimmed();
        if (!name.isEmpty() && !QPrinterInfo::printerInfo(name).isNull()) printer.setPrinterName(name);
        if (choosePrinter && !choosePrinter(printer, doc.pageCount())) return TemplateReports::PrintResult::Done;
        // Neither a printer nor a file to print to: the receipt printer is
        // not installed here and there is no default printer.
        if (printer.printerName().isEmpty() && printer.outputFileName().isEmpty())
            throw DbError(DbError::Kind::Other, noReceiptPrinter(name, QPrinterInfo::availablePrinterNames()));
        const QString failure = ReportOutput::print(doc, printer);
        if (!failure.isEmpty()) throw DbError(DbError::Kind::Other, failure);
        return TemplateReports::PrintResult::Done;
    } catch (const DbError& e) {
        ctx.messages().error(e);
        return TemplateReports::PrintResult::Failed;
    }
}

} // namespace DocumentPrintDispatch
