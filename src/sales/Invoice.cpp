#include "sales/Invoice.h"

#include "common/printing/DocumentLayoutHeader.h"
#include "common/printing/PrintedQuantity.h"
#include "common/printing/PrintedRate.h"
#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"
#include "sales/InvoiceFigures.h"
#include "sales/InvoiceLayoutSteps.h"
#include "sales/InvoiceSnapshot.h"

namespace Invoice {

namespace {

const QColor Grey(0x80, 0x80, 0x80);
const QColor StampRed(0xC0, 0x00, 0x00);

} // namespace

ReportLayout layout()
{
    using InvoiceLayoutSteps::LineAmount;
    ReportLayout l = ReportLayoutParts::page(Name, Caption,
                                             {PageOrientation::Portrait, 1000, 500, 300, 200, 10221, 9});

    l.reportHeader.set(QStringLiteral("Section6"), 0);

    ReportBand& h = l.pageHeader.set(QStringLiteral("Section2"), 4880);
    h.image(QStringLiteral("Logo"), 0, 0, 2595, 1590);
    h.label(QStringLiteral("CoName"), QString(), 2592, 0, 7485, 435).right().size(16).bold();
    h.label(QStringLiteral("CoAdd"), QString(), 2592, 432, 7485, 285).right();
    h.label(QStringLiteral("CoTel"), QString(), 2592, 672, 7485, 285).right();
    h.label(QStringLiteral("CoEMail"), QString(), 2592, 1008, 7485, 285).right();
    h.label(QStringLiteral("TRN"), QString(), 2592, 1296, 7485, 285).right();
    h.shade(QStringLiteral("HeadLine"), 0, 1584, 10080, 45, Grey);
    h.label(QStringLiteral("INo"), QStringLiteral("Invoice No."), 0, 1872, 1155, 300).italic();
    h.label(QStringLiteral("DocNo"), QString(), 1152, 1872, 1575, 300).bold();
    h.label(QStringLiteral("IDt"), QStringLiteral("Invoice Date"), 2880, 1872, 1290, 300).italic();
    h.label(QStringLiteral("TranDate"), QString(), 4176, 1872, 1440, 300).bold();
    h.label(QStringLiteral("VLabel"), QStringLiteral("TAX INVOICE"), 5904, 1800, 4170, 435).center().grows().size(18).bold().italic();
    h.box(QStringLiteral("Shape4"), 0, 2448, 5610, 1575);
    h.label(QStringLiteral("PartyLbl"), QStringLiteral("To: M/s"), 144, 2592, 1152, 285).italic();
    h.label(QStringLiteral("PartyName"), QString(), 1296, 2592, 4176, 285).grows().bold();
    h.label(QStringLiteral("Label6"), QStringLiteral("Address"), 144, 2880, 1152, 300).italic();
    h.label(QStringLiteral("PartyAdd"), QString(), 1296, 2880, 4176, 720).grows();
    h.label(QStringLiteral("Label1"), QStringLiteral("Telephone"), 144, 3600, 1152, 285).italic();
    h.label(QStringLiteral("PartyTel"), QString(), 1296, 3600, 4176, 285).grows();
    h.box(QStringLiteral("Shape3"), 5904, 2448, 4170, 1575);
    h.label(QStringLiteral("Label10"), QStringLiteral("Terms of Payment"), 6048, 2528, 2025, 285).italic();
    h.label(QStringLiteral("Nature"), QString(), 8064, 2528, 2010, 285).grows();
    h.label(QStringLiteral("D1"), QStringLiteral("Purchase Order No."), 6048, 2816, 2025, 288).italic();
    h.label(QStringLiteral("D1Txt"), QString(), 8064, 2816, 2010, 288).grows();
    h.label(QStringLiteral("D2"), QStringLiteral("Purchase Order Date"), 6048, 3104, 2025, 285).italic();
    h.label(QStringLiteral("D1DtTxt"), QString(), 8064, 3104, 2010, 285).grows();
    h.label(QStringLiteral("D3"), QStringLiteral("Delivery Challan No."), 6048, 3392, 2025, 285).italic();
    h.label(QStringLiteral("D2Txt"), QString(), 8064, 3392, 2010, 285).grows();
    h.label(QStringLiteral("D4"), QStringLiteral("Delivery Challan Date"), 6048, 3680, 2025, 285).italic();
    h.label(QStringLiteral("D2DtTxt"), QString(), 8064, 3680, 2010, 285).grows();
    h.label(QStringLiteral("CLbl"), QStringLiteral("CANCELLED"), 0, 3888, 10080, 720).center().overprints().size(27.75).bold().italic().textColor(StampRed);
    h.shade(QStringLiteral("Shape5"), 0, 4320, 10080, 45, Grey);
    // The quantity and the unit print side by side under "Quantity".
    h.label(QStringLiteral("Label2"), QStringLiteral("S. No."), 0, 4464, 720, 285).bold();
    h.label(QStringLiteral("Label13"), QStringLiteral("Particulars"), 720, 4464, 3030, 285).bold();
    h.label(QStringLiteral("Label3"), QStringLiteral("Quantity"), 4032, 4464, 1020, 285).right().bold();
    h.label(QStringLiteral("Lbl5"), QStringLiteral("Rate"), 5328, 4464, 1005, 285).right().bold();
    h.label(QStringLiteral("Lbl1"), QStringLiteral("Gross Amount"), 6336, 4464, 1440, 285).right().bold();
    h.label(QStringLiteral("Lbl3"), QStringLiteral("Discount"), 7776, 4464, 1020, 285).right().bold();
    h.label(QStringLiteral("Lbl2"), QStringLiteral("Net Amount"), 8784, 4464, 1290, 285).right().bold();
    h.line(QStringLiteral("Line1"), 0, 4752, 10080, 0);

    // A line; its product serial numbers, when it has any, print under the
    // item name and push the next line down.
    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 310);
    d.field(QStringLiteral("Text1"), QStringLiteral("serial"), 0, 50, 435, 250).center().grows();
    d.field(QStringLiteral("Text18"), QStringLiteral("itemname"), 720, 50, 3030, 250).grows();
    d.field(QStringLiteral("Text2"), QStringLiteral("productserials"), 864, 310, 2865, 0).grows().italic();
    d.field(QStringLiteral("Text29"), QStringLiteral("stockout"), 3744, 50, 1005, 250).right().number(PrintedQuantity::Decimals);
    d.field(QStringLiteral("Text37"), QStringLiteral("unit"), 4752, 50, 570, 250).center();
    d.field(QStringLiteral("Text30"), QStringLiteral("rate"), 5328, 50, 1005, 250).right().number(PrintedRate::Decimals);
    d.field(QStringLiteral("Text31"), QStringLiteral("grossamt"), 6336, 50, 1440, 250).right().number(LineAmount);
    d.field(QStringLiteral("Text33"), QStringLiteral("discamt"), 7776, 50, 1020, 250).right().number(LineAmount);
    d.field(QStringLiteral("Text36"), QStringLiteral("charged"), 8784, 50, 1290, 250).right().number(LineAmount);

    l.pageFooter.set(QStringLiteral("Section3"), 0);

    ReportBand& f = l.reportFooter.set(QStringLiteral("Section7"), 3459);
    f.line(QStringLiteral("Line2"), 0, 288, 10080, 0);
    f.label(QStringLiteral("TLbl"), QStringLiteral("Totals"), 4608, 288, 1440, 288).right().bold();
    f.sum(QStringLiteral("Function1"), QStringLiteral("grossamt"), 6192, 288, 1575, 285).right().bold().number(LineAmount);
    f.sum(QStringLiteral("Function2"), QStringLiteral("discamt"), 7776, 288, 1020, 285).right().bold().number(LineAmount);
    f.sum(QStringLiteral("Function3"), QStringLiteral("charged"), 8784, 288, 1275, 285).right().bold().number(LineAmount);
    f.shade(QStringLiteral("Shape1"), 0, 576, 10080, 45, Grey);
    f.label(QStringLiteral("Label15"), QStringLiteral("Amount in Words :"), 0, 864, 1875, 285).bold().italic();
    f.label(QStringLiteral("WrdsLbl"), QString(), 0, 1152, 5040, 1155);
    f.box(QStringLiteral("TBox"), 5904, 864, 4182, 2160);
    f.label(QStringLiteral("TLbl1"), QStringLiteral("Additional Discount"), 6048, 1008, 2304, 285).right();
    f.label(QStringLiteral("T1"), QString(), 8352, 1008, 1590, 285).right();
    f.label(QStringLiteral("TLbl2"), QStringLiteral("Gross Total"), 6048, 1296, 2304, 288).right();
    f.label(QStringLiteral("T2"), QString(), 8352, 1296, 1584, 288).right();
    f.label(QStringLiteral("TLbl3"), QStringLiteral("Carriage & Freight"), 6048, 1584, 2304, 285).right();
    f.label(QStringLiteral("T3"), QString(), 8352, 1584, 1590, 285).right();
    f.label(QStringLiteral("TLbl4"), QStringLiteral("Net Total"), 6048, 1872, 2304, 285).right().bold();
    f.label(QStringLiteral("T4"), QString(), 8352, 1872, 1590, 285).right().bold();
    f.label(QStringLiteral("TLbl5"), QStringLiteral("Amount Received"), 6048, 2304, 2295, 285).right();
    f.label(QStringLiteral("T5"), QString(), 8352, 2304, 1590, 285).right();
    f.label(QStringLiteral("TLbl6"), QStringLiteral("Balance"), 6048, 2592, 2295, 285).right();
    f.label(QStringLiteral("T6"), QString(), 8352, 2592, 1590, 285).right();
    f.label(QStringLiteral("Label17"), QStringLiteral("Authorized Signatures"), 0, 2736, 2160, 285).italic();
    f.line(QStringLiteral("Line17"), 2160, 3024, 2880, 0);
    f.label(QStringLiteral("PrintByLbl"), QString(), 0, 3168, 5040, 285).italic();
    return l;
}

void initializeAllButTotals(ReportLayout& l, const LoginContext& ctx, const InvoiceSnapshot& invoice)
{
    using namespace InvoiceLayoutSteps;
    DocumentLayoutHeader heading;
    heading.letterheadCodes = {11, 12};
    heading.letterheadTopMargin = ctx.InvoiceTM;
    heading.printedCodes = {1, 2};

    heading.logoOrCentred(l, ctx);
    serviceColumns(l, invoice);

    documentValues(l, invoice);
    l.item(QStringLiteral("Nature")).text = invoice.terms;
    l.item(QStringLiteral("PartyAdd")).text = invoice.partyAddress;
    l.item(QStringLiteral("PartyTel")).text = invoice.partyTel;
    l.item(QStringLiteral("D1Txt")).text = invoice.d1;
    l.item(QStringLiteral("D1DtTxt")).text = invoice.d1Date;
    l.item(QStringLiteral("D2Txt")).text = invoice.d2;
    l.item(QStringLiteral("D2DtTxt")).text = invoice.d2Date;

    l.item(QStringLiteral("T5")).text = amountText(invoice.Received, Grouped);
    l.item(QStringLiteral("T6")).text = amountText(invoice.Balance, Grouped);
    l.item(QStringLiteral("WrdsLbl")).text = invoice.AmtWords;

    DocumentLayoutHeader::cancelledStamp(l, invoice.cancelled);
    amountCaptions(l, ctx,
                   {{"TLbl", "Totals"}, {"TLbl1", "Additional Discount"}, {"TLbl2", "Gross Total"},
                    {"TLbl3", vatCaption(InvoiceFigures::of(invoice))}, {"TLbl4", "Net Total"}, {"TLbl5", "Amount Received"},
                    {"TLbl6", "Balance"}});
    heading.heading(l, ctx, ctx.InvoiceType);
}

void initialize(ReportLayout& l, const LoginContext& ctx, const InvoiceSnapshot& invoice)
{
    initializeAllButTotals(l, ctx, invoice);
    // The lines' discounts sum in their column; the box takes the sum of
    // what the lines charge on to the net total.
    const InvoiceFigures figures = InvoiceFigures::of(invoice);
    figures.fillTotalsBox(l, figures.additionalDiscount(), false);
}

ReportLayout prepared(const LoginContext& ctx, const InvoiceSnapshot& invoice)
{
    ReportLayout l = layout();
    initialize(l, ctx, invoice);
    return l;
}

} // namespace Invoice
