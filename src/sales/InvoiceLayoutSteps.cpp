/*
 * Fills a designed invoice layout with one invoice's values and closes up the total rows that have
 * nothing to show. The steps find their items by name and change them in place, so a layout must
 * hold the items a step names before it can use that step. The heading steps work from the login
 * context and the saved invoice, the total rows from InvoiceFigures. For the totals, texts and
 * hiding come first and stacking last, since each row's place follows from the height of the row
 * above.
 */
#include "sales/InvoiceLayoutSteps.h"

#include "common/printing/DocumentLayoutHeader.h"
#include "common/session/LoginContext.h"
#include "data/Dates.h"
#include "pageengine/ReportLayout.h"
#include "sales/InvoiceFigures.h"
#include "sales/InvoiceSnapshot.h"

namespace InvoiceLayoutSteps {

QString amountText(Amount value, const QString& pattern) { return value.format(pattern); }

void serviceColumns(ReportLayout& layout, const InvoiceSnapshot& invoice)
{
    if (!invoice.isService()) return;
    layout.item(QStringLiteral("VLabel")).text = QStringLiteral("SERVICE INVOICE");
    // The amount column is not in the list and keeps its place; nothing moves into the gap.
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
    // Replaces whatever caption the design gave: "Discount" with the symbol AED becomes "Discount
    // AED". The words are read as Latin-1, so other characters do not belong in a Caption.
    for (const Caption& c : captions)
        layout.item(QString::fromLatin1(c.item)).text = QString::fromLatin1(c.words) + QStringLiteral("  ") + ctx.CurrencySymbol;
}

void companyLines(ReportLayout& layout, const LoginContext& ctx)
{
    // The item name is also the key by which companyText() picks the line.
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
    // HeadLine is listed here only, as it is a rule with no text to fill.
    heading.letterheadItems = {QStringLiteral("CoName"), QStringLiteral("CoAdd"), QStringLiteral("CoTel"), QStringLiteral("HeadLine")};
    heading.trnItem = QStringLiteral("lblTRN");
    heading.heading(layout, ctx, ctx.InvoiceType);
}

// The row refers to the layout's own items, so writing to it changes the layout, and it must not
// outlive that layout.
TotalRow totalRow(ReportLayout& layout, int n)
{
    return {layout.item(QStringLiteral("TLbl%1").arg(n)), layout.item(QStringLiteral("T%1").arg(n))};
}

void hideRow(const TotalRow& row)
{
    for (ReportItem* it : {&row.caption, &row.amount}) {
        it->visible = false;
        // Hiding alone would leave a hole: stackUnder() adds the height of the row above, printed
        // or not. The top stays, so the next row takes over this one's place.
        it->height = 0;
    }
}

// The row above must already have its final top and height. Caption and amount are placed
// separately, each from its own side.
void stackUnder(const TotalRow& row, const TotalRow& above, int gap)
{
    row.amount.top = above.amount.top + above.amount.height + gap;
    row.caption.top = above.caption.top + above.caption.height + gap;
}

const char* vatCaption(const InvoiceFigures& figures) { return figures.vatIncluded ? VatIncludedCaption : "Sales VAT 5%"; }

// From a discount top of 576 with rows of 285: without a discount, the VAT stands at 576 and the
// net total at 861; with one, they move to 861 and 1146.
TotalRow stackTotalRows(ReportLayout& l, const InvoiceFigures& f, const RowFormats& formats, bool netMayHide)
{
    const TotalRow discount = totalRow(l, 1);
    const TotalRow vat = totalRow(l, 3);
    const TotalRow net = totalRow(l, 4);
    discount.amount.text = f.discount.format(formats.deduction);
    vat.amount.text = f.vat.format(formats.amount);
    net.amount.text = f.net.format(formats.amount);
    if (f.discount.isZero()) hideRow(discount);
    if (f.vat.isZero()) hideRow(vat);
    // The net total shows whenever a VAT row prints: never a VAT row that
    // leaves the reader to work out what is paid.
    if (netMayHide && f.vat.isZero() && f.net == f.total) hideRow(net);
    // Net total before VAT here, as the VAT is already inside it; each call reads the top set by
    // the one before.
    if (f.vatIncluded) {
        stackUnder(net, discount);
        stackUnder(vat, net);
        return vat;
    }
    stackUnder(vat, discount);
    stackUnder(net, vat);
    return net;
}

// Leaves the amount of the totals row to the caller. That row must show f.total, or hiding the net
// total would lose a figure.
TotalRow captionedTotalRows(ReportLayout& l, const LoginContext& ctx, const InvoiceFigures& f, const RowFormats& formats)
{
    amountCaptions(l, ctx, {{"TLbl", "Totals"}, {"TLbl1", "Discount"}, {"TLbl3", vatCaption(f)}, {"TLbl4", "Net Total"}});
    return stackTotalRows(l, f, formats, true);
}

} // namespace InvoiceLayoutSteps
