// The sale invoice layout "Invoice01": half an A4 sheet, landscape.
#include "sales/InvoiceHalfSheetLandscape.h"

#include "common/printing/DocumentLayoutHeader.h"
#include "common/printing/PrintedQuantity.h"
#include "common/printing/PrintedRate.h"
#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"
#include "sales/Invoice.h"
#include "sales/InvoiceFigures.h"
#include "sales/InvoiceLayoutSteps.h"
#include "sales/InvoiceSnapshot.h"

namespace InvoiceHalfSheetLandscape {

namespace {
const QColor Grey(0x80, 0x80, 0x80);
} // namespace

// Places every item at fixed twips, band by band. A label with an empty text is a blank for a
// later step to fill by its item name, so the names act as keys: initialize() and the shared steps
// look up DocNo, TranDate, PartyName, WrdsLbl, the T amounts and the TLbl captions, and a rename
// has to be made on both sides.
ReportLayout layout()
{
    using InvoiceLayoutSteps::LineAmount;
    // The page stays a whole portrait A4, and the bottom margin alone keeps the print in the upper
    // half. A4 is about 16838 twips high: less 100 and 8800 that leaves 7938, and less the page
    // header (2448) and the page footer (1440) it leaves 4050, room for 12 item rows of 315 where
    // none grows.
    ReportLayout l = ReportLayoutParts::page(Name, Invoice::Caption,
                                             {PageOrientation::Portrait, 1000, 500, 100, 8800, 10230, 8.25});

    l.reportHeader.set(QStringLiteral("Section6"), 0);

    ReportBand& h = l.pageHeader.set(QStringLiteral("Section2"), 2448);
    h.label(QStringLiteral("CoName"), QString(), 0, 0, 10077, 435).center().family(QStringLiteral("Century")).size(18).bold();
    h.label(QStringLiteral("CoAdd"), QString(), 0, 432, 10077, 285).center().size(9.75);
    h.label(QStringLiteral("CoTel"), QString(), 0, 672, 4752, 285).size(9.75);
    h.label(QStringLiteral("lblTRN"), QString(), 5184, 720, 4896, 240).right();
    h.shade(QStringLiteral("HeadLine"), 0, 1008, 10080, 45, Grey);
    h.label(QStringLiteral("INo"), QStringLiteral("Invoice No."), 0, 1152, 1155, 300).size(9).italic();
    h.label(QStringLiteral("DocNo"), QString(), 1152, 1152, 1575, 300).size(9).bold();
    h.label(QStringLiteral("IDt"), QStringLiteral("Invoice Date"), 2880, 1152, 1290, 300).size(9).italic();
    h.label(QStringLiteral("TranDate"), QString(), 4176, 1152, 1440, 300).size(9).bold();
    // The default title: serviceColumns() replaces it for a service invoice.
    h.label(QStringLiteral("VLabel"), QStringLiteral("TAX INVOICE"), 6624, 1152, 3450, 435).right().grows().size(18).bold().italic();
    // Reaches from 1440 to 2160, across the customer row at 1584 and the shade at 2016, hence
    // overprints().
    h.label(QStringLiteral("CLbl"), QStringLiteral("CANCELLED"), 0, 1440, 10080, 720).center().overprints().size(27.75).bold().italic();
    h.label(QStringLiteral("PartyLbl"), QStringLiteral("To: M/s"), 0, 1584, 1155, 285).size(9).italic();
    h.label(QStringLiteral("PartyName"), QString(), 1152, 1584, 8925, 285).grows().size(9).bold();
    h.shade(QStringLiteral("Shape5"), 0, 2016, 10080, 45, Grey);
    h.label(QStringLiteral("Label2"), QStringLiteral("S. No."), 0, 2160, 720, 285).bold().italic();
    h.label(QStringLiteral("Label13"), QStringLiteral("Particulars"), 720, 2160, 3030, 285).bold().italic();
    h.label(QStringLiteral("Label3"), QStringLiteral("Quantity"), 5904, 2160, 1020, 285).right().bold().italic();
    h.label(QStringLiteral("Lbl5"), QStringLiteral("Rate"), 7200, 2160, 1290, 285).right().bold().italic();
    h.label(QStringLiteral("Lbl1"), QStringLiteral("Amount"), 8496, 2160, 1440, 285).right().bold().italic();
    h.line(QStringLiteral("Line1"), 0, 2448, 10080, 0).outline(Grey);

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 315);
    d.field(QStringLiteral("Text1"), QStringLiteral("serial"), 0, 50, 435, 255).center().grows();
    d.field(QStringLiteral("Text18"), QStringLiteral("itemname"), 720, 50, 4740, 255).grows();
    // The quantity, the unit (Text37) and the rate (Text30) are hidden by name on a service
    // invoice, so a further column that only suits goods has to join the list in serviceColumns().
    d.field(QStringLiteral("Text29"), QStringLiteral("stockout"), 5616, 50, 1005, 240).right().number(PrintedQuantity::Decimals);
    d.field(QStringLiteral("Text37"), QStringLiteral("unit"), 6624, 50, 570, 240).center();
    d.field(QStringLiteral("Text30"), QStringLiteral("rate"), 7200, 50, 1290, 240).right().number(PrintedRate::Decimals);
    d.field(QStringLiteral("Text31"), QStringLiteral("grossamt"), 8496, 50, 1440, 240).right().number(LineAmount);
    // Has no height of its own and starts just under the item name, which ends at 50 + 255 = 305:
    // only a line with serials needs more room than the band's 315.
    d.field(QStringLiteral("Text2"), QStringLiteral("productserials"), 864, 310, 4605, 0).grows().italic();

    // The totals in the page footer print on every page.
    ReportBand& f = l.pageFooter.set(QStringLiteral("Section7"), 1440);
    f.line(QStringLiteral("Line2"), 0, 0, 10080, 0).outline(Grey);
    f.label(QStringLiteral("TLbl"), QStringLiteral("Total"), 6912, 0, 1440, 285).right().size(9).bold().italic();
    f.label(QStringLiteral("T"), QString(), 8352, 0, 1590, 285).right().size(9).bold();
    // Of the tops of rows 1, 3 and 4 only this one, 288, survives initialisation, as
    // stackTotalRows() works out the other two from it. Three rows of 285 end at 288 + 855 = 1143,
    // just above "Received By" at 1152, so taller rows would run into it.
    f.label(QStringLiteral("TLbl1"), QStringLiteral("Discount"), 6048, 288, 2295, 285).right().size(9).bold().italic();
    f.label(QStringLiteral("T1"), QString(), 8352, 288, 1590, 285).right().size(9).bold();
    f.shade(QStringLiteral("Shape1"), 0, 288, 10080, 45, Grey);
    f.label(QStringLiteral("Label15"), QStringLiteral("Amount in Words :"), 0, 432, 1875, 285).size(9).bold().italic();
    f.label(QStringLiteral("TLbl3"), QStringLiteral("Sales VAT 5%"), 6048, 576, 2295, 285).right().size(9).bold().italic();
    f.label(QStringLiteral("T3"), QString(), 8352, 576, 1590, 285).right().size(9).bold();
    f.label(QStringLiteral("WrdsLbl"), QString(), 0, 720, 6045, 432).size(9);
    f.label(QStringLiteral("TLbl4"), QStringLiteral("Net Total"), 6048, 864, 2295, 285).right().size(9).bold().italic();
    f.label(QStringLiteral("T4"), QString(), 8352, 864, 1590, 285).right().size(9).bold();
    f.label(QStringLiteral("PrintByLbl"), QString(), 0, 1152, 5040, 285).size(9).italic();
    f.label(QStringLiteral("Label1"), QStringLiteral("Received By"), 7056, 1152, 2880, 285).center().size(9).italic();
    f.line(QStringLiteral("Line17"), 0, 1440, 2880, 0).outline(Grey);
    f.line(QStringLiteral("Line3"), 7056, 1440, 2880, 0).outline(Grey);

    l.reportFooter.set(QStringLiteral("Section8"), 135);
    return l;
}

// Expects a fresh layout(): hidden columns and total rows closed to no height are not restored
// here, so a second invoice run through the same layout would inherit them.
void initialize(ReportLayout& l, const LoginContext& ctx, const InvoiceSnapshot& invoice)
{
    using namespace InvoiceLayoutSteps;
    serviceColumns(l, invoice);
    documentValues(l, invoice);
    const InvoiceFigures figures = InvoiceFigures::of(invoice);
    // The totals row has to show figures.total, because stackTotalRows() drops the net total when
    // it equals that same figure.
    l.item(QStringLiteral("T")).text = amountText(figures.total, Grouped);
    l.item(QStringLiteral("WrdsLbl")).text = invoice.AmtWords;
    DocumentLayoutHeader::cancelledStamp(l, invoice.cancelled);
    // Code 13 is the letterhead form and code 3 the one that prints the company lines. This layout
    // does not call companyLines(), so the heading step alone deals with them.
    halfSheetHeading(l, ctx, 13, 3);
    // A discount prints as a deduction, 1250 as (1,250.00), while the VAT and the net total keep
    // the plain grouped form.
    captionedTotalRows(l, ctx, figures, {GroupedDeduction, Grouped});
}

// Builds a new layout for each call, so what one invoice hides or moves cannot reach the next.
ReportLayout prepared(const LoginContext& ctx, const InvoiceSnapshot& invoice)
{
    ReportLayout l = layout();
    initialize(l, ctx, invoice);
    return l;
}

} // namespace InvoiceHalfSheetLandscape
