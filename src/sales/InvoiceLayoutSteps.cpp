#include "sales/InvoiceLayoutSteps.h"

#include "common/printing/DocumentLayoutHeader.h"
#include "common/session/LoginContext.h"
#include "data/Dates.h"
#include "pageengine/ReportFormat.h"
#include "pageengine/ReportLayout.h"
#include "sales/InvoiceSnapshot.h"

namespace InvoiceLayoutSteps {

QString amountText(const QString& shown, const QString& pattern)
{
    return ReportFormat::format(QVariant(shown), {ValueFormat::Kind::Number, pattern});
}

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

void hideRow(ReportItem& caption, ReportItem& amount)
{
    for (ReportItem* it : {&caption, &amount}) {
        it->visible = false;
        it->height = 0;
    }
}

void stackUnder(ReportItem& caption, ReportItem& amount, const ReportItem& captionAbove, const ReportItem& amountAbove, int gap)
{
    amount.top = amountAbove.top + amountAbove.height + gap;
    caption.top = captionAbove.top + captionAbove.height + gap;
}

void collapseTotalRows(ReportLayout& layout, const InvoiceSnapshot& invoice)
{
    ReportItem& tl1 = layout.item(QStringLiteral("TLbl1"));
    ReportItem& t1 = layout.item(QStringLiteral("T1"));
    ReportItem& tl3 = layout.item(QStringLiteral("TLbl3"));
    ReportItem& t3 = layout.item(QStringLiteral("T3"));
    ReportItem& tl4 = layout.item(QStringLiteral("TLbl4"));
    ReportItem& t4 = layout.item(QStringLiteral("T4"));

    if (invoice.allDiscounts().isZero()) hideRow(tl1, t1);
    stackUnder(tl3, t3, tl1, t1);
    if (Amount::parseLeading(invoice.Carriage).isZero()) hideRow(tl3, t3);
    stackUnder(tl4, t4, tl3, t3);
    if (Amount::parseLeading(invoice.NetTotal) == Amount::parseLeading(invoice.GrTot)) hideRow(tl4, t4);
}

} // namespace InvoiceLayoutSteps
