#include "sales/OrderPrints.h"

#include "core/documents/AmountInWords.h"
#include "common/printing/DocumentLayoutHeader.h"
#include "common/printing/PartyLayoutBands.h"
#include "common/printing/TradeLayoutBands.h"
#include "common/session/LoginContext.h"
#include "data/Amount.h"
#include "data/Codes.h"
#include "data/Columns.h"

using namespace PartyLayoutBands;

namespace {

const QColor TotalShade(0xF7, 0xF7, 0xF7);
const QString Plain = QStringLiteral("0.00;(0.00)");

QString s(const char* text) { return QString::fromLatin1(text); }

// The priced lines of quotations and sale orders.
void pricedDetail(ReportLayout& l, int bandHeight, int quantityWidth, int unitWidth)
{
    detail(l, bandHeight, 285,
           {{"Text1", "serial", 0, 720, TextAlign::Center, true},
            {"Text18", "itemname", 864, 4455, TextAlign::Left, true},
            {"Text29", "stockout", 5328, quantityWidth, TextAlign::Right, false, Figure::Quantity},
            {"Text37", "unit", 6480, unitWidth, TextAlign::Center},
            {"Text30", "rate", 7056, 1440, TextAlign::Right, false, Figure::Rate},
            {"Text31", "grossamt", 8496, 1590, TextAlign::Right, false, Figure::Amount}});
}

// The column headings over the priced lines (the unit has none).
void pricedHeadings(ReportBand& h, int top)
{
    heading(h, s("Label2"), s("Serial"), 0, top, 720, 285).center();
    heading(h, s("Label13"), s("Particulars"), 864, top, 2886, 285);
    heading(h, s("Label3"), s("Quantity"), 5760, top, 1020, 285).right();
    heading(h, s("Lbl5"), s("Rate"), 7056, top, 1440, 285).right();
    heading(h, s("Lbl1"), s("Amount"), 8496, top, 1590, 285).right();
    rule(h, s("Line1"), 0, top + 288, 10080);
}

void wordsRow(ReportBand& f, int top, int height)
{
    f.label(s("Label15"), s("Amount in Words :"), 0, top, 1860, 285).size(9).bold().italic();
    f.label(s("WrdsLbl"), QString(), 1872, top, 8220, height).size(9);
}

QString totalCaption(const LoginContext& ctx) { return QStringLiteral("Total  ") + ctx.CurrencySymbol; }

} // namespace

namespace Quotation {

ReportLayout layout()
{
    ReportLayout l = page(Name, Caption, 10125);
    ReportBand& h = documentHeading(l, 5175, false);
    h.label(s("lblTRn"), QString(), 6048, 1728, 3888, 240).right().size(9.75).bold();
    box(h, s("Shape4"), 0, 1872, 5610, 2016);
    caption(h, s("PartyLbl"), s("To: M/s"), 144, 2016, 1008, 300);
    value(h, s("PartyName"), 1152, 2016, 4320, 288).grows();
    caption(h, s("Label7"), s("Attention"), 144, 2304, 1008, 285);
    value(h, s("PartyContact"), 1152, 2304, 4320, 285).grows();
    caption(h, s("Label6"), s("Address"), 144, 2592, 1008, 300);
    value(h, s("PartyAdd"), 1152, 2592, 4320, 720).grows();
    caption(h, s("Label1"), s("Telephone"), 144, 3312, 1008, 285);
    value(h, s("PartyTel"), 1152, 3312, 4320, 285).grows();
    caption(h, s("Label11"), s("TRN"), 144, 3600, 1005, 285);
    value(h, s("CTRN"), 1152, 3600, 4320, 285).grows();
    box(h, s("Shape3"), 5904, 2016, 4170, 1860);
    caption(h, s("INo"), s("Reference. No."), 6048, 2160, 1725, 285);
    value(h, s("DocNo"), 7776, 2160, 2160, 285);
    caption(h, s("IDt"), s("Date"), 6048, 2592, 1725, 300);
    value(h, s("TranDate"), 7776, 2592, 2160, 300);
    caption(h, s("Label10"), s("Terms of Payment"), 6048, 3024, 1725, 285);
    value(h, s("Nature"), 7776, 3024, 2160, 285).grows();
    caption(h, s("D2"), s("Valid Till"), 6048, 3456, 1725, 285);
    value(h, s("D1DtTxt"), 7776, 3456, 2160, 285).grows();
    h.label(s("SubjLbl"), QString(), 0, 4032, 10080, 285).center().grows().size(12).bold().italic().underline();
    stampAndBar(h, 4176);
    pricedHeadings(h, 4752);

    pricedDetail(l, 285, 1152, 576);
    l.pageFooter.set(s("Section3"), 0);

    ReportBand& f = l.reportFooter.set(s("Section7"), 3330);
    rule(f, s("Line2"), 0, 288, 10080);
    shadedLabel(f, s("TLbl"), s("Total  "), 6768, 288, 1440, 285, TotalShade).right();
    // The quotation's own total (whole units), not the sum of the lines, so
    // that the total, the VAT and the total with VAT add up.
    f.label(s("Function1"), QString(), 8352, 288, 1725, 285).right().size(9);
    shadedLabel(f, s("Label8"), s("VAT 5%"), 6768, 576, 1440, 285, TotalShade).right().bold().italic();
    f.label(s("lblVAT"), QString(), 8640, 576, 1440, 240).right().size(9).bold();
    shadedLabel(f, s("Label9"), s("Total "), 6768, 864, 1440, 285, TotalShade).right().bold().italic();
    f.label(s("lblGross"), QString(), 8352, 864, 1725, 240).right().size(9).bold();
    bar(f, s("Shape1"), 0, 1296, 10080);
    wordsRow(f, 1440, 570);
    termsRow(f, 2016);
    authorizedSignature(f, 2736, 3024);
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const PartyDocumentSnapshot& doc)
{
    letterheadOrHeading(l, ctx, 11, ctx.QuoteTM, ctx.QuoteType, doc.cancelled());

    documentValues(l, doc);
    fill(l, s("Nature"), doc.text(Columns::Trade::Terms));
    fill(l, s("CTRN"), doc.partyTrn);
    fill(l, s("PartyContact"), doc.text(Columns::Order::Contact));
    fill(l, s("D1DtTxt"), doc.text(Columns::Order::ReferenceDate));
    fill(l, s("SubjLbl"), doc.text(Columns::Order::Reference));
    fill(l, s("TermsLbl"), doc.text(Columns::Order::Conditions));

    // The window's total in whole units; the VAT and the total with it
    // without thousands separators: on top of the total where prices leave
    // the VAT out, inside it where they hold it. The words beside it say
    // that total with its VAT.
    const Amount total = doc.total;
    const DocumentTotals::WithVat vat = DocumentTotals::withVat(total, doc.basis);
    fill(l, s("WrdsLbl"), ctx.CurrencyName + u' ' + AmountInWords(vat.total) + QStringLiteral(" only."));
    fill(l, s("Function1"), total.format(TradeLayoutBands::LineAmount));
    fill(l, s("lblVAT"), vat.vat.format(Plain));
    fill(l, s("lblGross"), vat.total.format(Plain));
    fill(l, s("TLbl"), totalCaption(ctx));
    fill(l, s("lblTRn"), DocumentLayoutHeader::trnLine(ctx));
}

ReportLayout prepared(const LoginContext& ctx, const PartyDocumentSnapshot& doc)
{
    return prepare(layout(), initialize, ctx, doc);
}

} // namespace Quotation

namespace SaleOrder {

ReportLayout layout()
{
    ReportLayout l = page(Name, Caption, 10095);
    ReportBand& h = documentHeading(l, 4900, false);
    numberRow(h, {s("Serial No."), 1008, 1008, 1569, s("Date"), 570, 3456, 2157});
    title(h, s("VLabel"), s("SALE ORDER"), 5904, 1800, 4170, 435, 18);
    partyBlock(h, s("From: M/s"), {50, 1246, 1296, 4176});
    box(h, s("Shape3"), 5904, 2448, 4170, 1575);
    caption(h, s("Label10"), s("Terms of Payment"), 6048, 2592, 1725, 285);
    value(h, s("Nature"), 7776, 2592, 2160, 285).grows();
    caption(h, s("Label4"), s("Customer Ref. No."), 6048, 3024, 1725, 285);
    value(h, s("D1Txt"), 7776, 3024, 2160, 285).grows();
    caption(h, s("D2"), s("To Be Delivered on"), 6048, 3456, 1725, 285);
    value(h, s("D1DtTxt"), 7776, 3456, 2160, 285).grows();
    stampAndBar(h, 3888);
    pricedHeadings(h, 4464);

    pricedDetail(l, 290, 1155, 570);
    l.pageFooter.set(s("Section3"), 0);

    ReportBand& f = l.reportFooter.set(s("Section7"), 2880);
    rule(f, s("Line2"), 0, 288, 10080);
    shadedLabel(f, s("TLbl"), s("Total  "), 6768, 288, 1440, 285, TotalShade).right().bold().italic();
    f.sum(s("Function1"), s("grossamt"), 8352, 288, 1725, 285).right().size(9).bold().number(TradeLayoutBands::LineAmount);
    bar(f, s("Shape1"), 0, 576, 10080);
    wordsRow(f, 864, 585);
    authorizedSignature(f, 2160, 2592);
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const PartyDocumentSnapshot& doc)
{
    alwaysHeading(l, ctx);
    documentValues(l, doc);
    fill(l, s("Nature"), doc.text(Columns::Trade::Terms));
    fill(l, s("D1Txt"), doc.text(Columns::Order::Reference));
    fill(l, s("D1DtTxt"), doc.text(Columns::Order::ReferenceDate));
    fill(l, s("WrdsLbl"), doc.words);
    DocumentLayoutHeader::cancelledStamp(l, doc.cancelled());
    fill(l, s("TLbl"), totalCaption(ctx));
}

ReportLayout prepared(const LoginContext& ctx, const PartyDocumentSnapshot& doc)
{
    return prepare(layout(), initialize, ctx, doc);
}

} // namespace SaleOrder
