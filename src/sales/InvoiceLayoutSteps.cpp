#include "sales/InvoiceLayoutSteps.h"

#include "common/printing/DocumentLayoutHeader.h"
#include "common/session/LoginContext.h"
#include "data/Dates.h"
#include "pageengine/ReportLayout.h"
#include "sales/InvoiceSnapshot.h"

namespace InvoiceLayoutSteps {

QString amountText(Amount value, const QString& pattern) { return value.format(pattern); }

void serviceColumns(ReportLayout& layout, const InvoiceSnapshot& invoice)
{
    if (!invoice.isService()) return;
    layout.item(QStringLiteral("VLabel")).text = QStringLiteral("SERVICE INVOICE");
    for (const char* name : {"Label3", "Lbl5", "Text29", "Text37", "Text30"}) layout.item(QString::fromLatin1(name)).hide();
}

void documentValues(ReportLayout& layout, const InvoiceSnapshot& invoice)
{
    layout.item(QStringLiteral("DocNo")).text = invoice.docNo;
    layout.item(QStringLiteral("TranDate")).text = Dates::documentFormat(invoice.date);
    layout.item(QStringLiteral("PartyName")).text = invoice.partyName;
}

void amountCaptions(ReportLayout& layout, const LoginContext& ctx, const QList<Caption>& captions)
{
    for (const Caption& c : captions)
        layout.item(QString::fromLatin1(c.item)).text = QString::fromLatin1(c.words) + QStringLiteral("  ") + ctx.CurrencySymbol;
}

void companyLines(ReportLayout& layout, const LoginContext& ctx)
{
    for (const char* name : {"CoName", "CoAdd", "CoTel"})
        layout.item(QString::fromLatin1(name)).text = DocumentLayoutHeader::companyText(ctx, QString::fromLatin1(name));
}

void halfSheetHeading(ReportLayout& layout, const LoginContext& ctx, int letterheadCode, int printedCode)
{
    DocumentLayoutHeader heading;
    heading.logo = false;
    heading.letterheadCodes = {letterheadCode};
    heading.letterheadTopMargin = ctx.InvoiceTM;
    heading.printedCodes = {printedCode};
    heading.companyLines = {QStringLiteral("CoName"), QStringLiteral("CoAdd"), QStringLiteral("CoTel")};
    heading.letterheadItems = {QStringLiteral("CoName"), QStringLiteral("CoAdd"), QStringLiteral("CoTel"), QStringLiteral("HeadLine")};
    heading.trnItem = QStringLiteral("lblTRN");
    heading.heading(layout, ctx, ctx.InvoiceType);
}

void totalRows(ReportLayout& layout, const LoginContext& ctx, const InvoiceSnapshot& invoice, const QString& deductionFormat,
               const QString& amountFormat)
{
    layout.item(QStringLiteral("T1")).text = amountText(invoice.allDiscounts(), deductionFormat);
    layout.item(QStringLiteral("T3")).text = amountText(invoice.Carriage, amountFormat);
    layout.item(QStringLiteral("T4")).text = amountText(invoice.NetTotal, amountFormat);
    amountCaptions(layout, ctx, {{"TLbl", "Totals"}, {"TLbl1", "Discount"}, {"TLbl3", "Sales VAT 5%"}, {"TLbl4", "Net Total"}});
    collapseTotalRows(layout, invoice);
}

TotalRow totalRow(ReportLayout& layout, int n)
{
    return {layout.item(QStringLiteral("TLbl%1").arg(n)), layout.item(QStringLiteral("T%1").arg(n))};
}

void hideRow(const TotalRow& row)
{
    for (ReportItem* it : {&row.caption, &row.amount}) {
        it->visible = false;
        it->height = 0;
    }
}

void stackUnder(const TotalRow& row, const TotalRow& above, int gap)
{
    row.amount.top = above.amount.top + above.amount.height + gap;
    row.caption.top = above.caption.top + above.caption.height + gap;
}

void collapseTotalRows(ReportLayout& layout, const InvoiceSnapshot& invoice)
{
    const TotalRow discount = totalRow(layout, 1);
    const TotalRow vat = totalRow(layout, 3);
    const TotalRow net = totalRow(layout, 4);
    if (invoice.allDiscounts().isZero()) hideRow(discount);
    stackUnder(vat, discount);
    const bool noVat = InvoiceSnapshot::shownValue(invoice.Carriage).isZero();
    if (noVat) hideRow(vat);
    stackUnder(net, vat);
    // A VAT row never prints without the net total it makes up.
    if (noVat && InvoiceSnapshot::shownValue(invoice.NetTotal) == InvoiceSnapshot::shownValue(invoice.GrTot)) hideRow(net);
}

} // namespace InvoiceLayoutSteps
