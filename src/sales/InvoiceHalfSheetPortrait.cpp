// The sale invoice layout "Invoice02": half an A4 sheet, portrait.
#include "sales/InvoiceHalfSheetPortrait.h"

#include "common/printing/DocumentLayoutHeader.h"
#include "common/printing/PrintedQuantity.h"
#include "common/printing/PrintedRate.h"
#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"
#include "sales/Invoice.h"
#include "sales/InvoiceFigures.h"
#include "sales/InvoiceLayoutSteps.h"
#include "sales/InvoiceSnapshot.h"

namespace InvoiceHalfSheetPortrait {

namespace {
const QColor Grey(0x80, 0x80, 0x80);
} // namespace

// Same scheme as the landscape half sheet, with the same item names for the shared steps, but
// without a title (VLabel) or a unit column (Text37). serviceColumns() looks both up, so it cannot
// be used on this layout as it stands.
ReportLayout layout()
{
    using InvoiceLayoutSteps::LinePlain;
    // The side margins and the column fill the sheet's width: 2400 + 2400 + 6930 = 11730 of about
    // 11906 twips. In height, 16838 less 200 and 5500 leaves 11138; the page header (2460) and the
    // page footer (2835) take 5295 of it, so about 20 item rows of 285 fit where no name grows.
    ReportLayout l = ReportLayoutParts::page(Name, Invoice::Caption,
                                             {PageOrientation::Portrait, 2400, 2400, 200, 5500, 6930, 8.25});

    l.reportHeader.set(QStringLiteral("Section16"), 0);

    ReportBand& h = l.pageHeader.set(QStringLiteral("Section6"), 2460);
    h.label(QStringLiteral("CoName"), QString(), 0, 0, 6900, 285).center().size(9).bold().italic();
    h.label(QStringLiteral("CoAdd"), QString(), 0, 288, 6900, 285).center();
    h.label(QStringLiteral("CoTel"), QString(), 0, 528, 6900, 285).center();
    h.label(QStringLiteral("lblEmail"), QString(), 0, 864, 3600, 240);
    h.label(QStringLiteral("lblTRN"), QString(), 3744, 864, 3180, 240).right();
    h.line(QStringLiteral("HeadLine"), 0, 1152, 6900, 0).outline(Grey);
    h.label(QStringLiteral("INo"), QStringLiteral("Serial"), 0, 1296, 570, 300).italic();
    h.label(QStringLiteral("DocNo"), QString(), 576, 1296, 1440, 300).bold();
    h.label(QStringLiteral("IDt"), QStringLiteral("Date"), 5040, 1296, 570, 300).italic();
    h.label(QStringLiteral("TranDate"), QString(), 5616, 1296, 1290, 300).bold();
    h.label(QStringLiteral("PartyLbl"), QStringLiteral("To: M/s"), 0, 1584, 1005, 285).italic();
    h.label(QStringLiteral("PartyName"), QString(), 1008, 1584, 5895, 285).bold();
    // Covers 1584 to 2304, the customer row and the column headings alike, so it depends on
    // overprints() to share that space.
    h.label(QStringLiteral("CLbl"), QStringLiteral("CANCELLED"), 0, 1584, 6915, 720).center().overprints().size(27.75).bold().italic();
    h.shade(QStringLiteral("Shape5"), 0, 2016, 6900, 45, Grey);
    h.label(QStringLiteral("Label2"), QStringLiteral("S.No"), 0, 2088, 420, 285).bold().italic();
    h.label(QStringLiteral("Label13"), QStringLiteral("Particulars"), 432, 2088, 1305, 285).bold().italic();
    h.label(QStringLiteral("Label3"), QStringLiteral("Qty"), 3600, 2088, 870, 285).center().bold().italic();
    h.label(QStringLiteral("Lbl5"), QStringLiteral("Rate"), 4464, 2088, 1155, 285).right().bold().italic();
    h.label(QStringLiteral("Lbl1"), QStringLiteral("Amount"), 5616, 2088, 1290, 285).right().bold().italic();
    h.line(QStringLiteral("Line1"), 0, 2304, 6900, 0).outline(Grey);

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 285);
    d.field(QStringLiteral("Text1"), QStringLiteral("serial"), 0, 0, 420, 285).center().grows();
    d.field(QStringLiteral("Text18"), QStringLiteral("itemname"), 432, 0, 3030, 285).grows();
    // Quantity, rate and amount use the formats without thousands separators, which suit these
    // narrow columns: 1250 prints as 1250.00 in the amount.
    d.field(QStringLiteral("Text29"), QStringLiteral("stockout"), 3600, 0, 855, 285).center().number(PrintedQuantity::Whole);
    d.field(QStringLiteral("Text30"), QStringLiteral("rate"), 4464, 0, 1155, 285).right().number(PrintedRate::Plain);
    d.field(QStringLiteral("Text31"), QStringLiteral("grossamt"), 5616, 0, 1245, 285).right().number(LinePlain);

    ReportBand& f = l.pageFooter.set(QStringLiteral("Section7"), 2835);
    f.line(QStringLiteral("Line2"), 0, 144, 6900, 0).outline(Grey);
    // Filled from the invoice's figures rather than summed from the printed rows, since this
    // footer prints on every page.
    f.label(QStringLiteral("T"), QString(), 5328, 144, 1590, 285).right().size(9).bold();
    f.label(QStringLiteral("TLbl"), QStringLiteral("Totals"), 3744, 160, 1590, 285).right().bold().italic();
    f.shade(QStringLiteral("Shape1"), 0, 432, 6900, 45, Grey);
    f.label(QStringLiteral("Label15"), QStringLiteral("Amount in Words :"), 0, 576, 1875, 285).size(9).bold().italic();
    // Anchors the three rows under the totals: stackTotalRows() keeps this top of 576 and
    // recomputes those of TLbl3 and TLbl4. With all three printed they end at 576 + 3 * 285 =
    // 1431, well clear of the signature lines at 2160, which stay put however many rows close up.
    f.label(QStringLiteral("TLbl1"), QStringLiteral("Discount"), 3024, 576, 2295, 285).right().bold().italic();
    f.label(QStringLiteral("T1"), QString(), 5328, 576, 1560, 285).right().bold();
    // Ends at 2880, left of the captions that start at 3024, so the words can wrap over 855 twips
    // beside the total rows without touching them.
    f.label(QStringLiteral("WrdsLbl"), QString(), 0, 864, 2880, 855).size(9);
    f.label(QStringLiteral("TLbl3"), QStringLiteral("Sales VAT"), 3024, 864, 2295, 285).right().bold().italic();
    f.label(QStringLiteral("T3"), QString(), 5328, 864, 1560, 285).right().bold();
    f.label(QStringLiteral("TLbl4"), QStringLiteral("Net Total"), 3024, 1152, 2295, 285).right().bold().italic();
    f.label(QStringLiteral("T4"), QString(), 5328, 1152, 1560, 285).right().bold();
    f.line(QStringLiteral("Line5"), 0, 2160, 1875, 0).outline(Grey);
    f.label(QStringLiteral("PrintByLbl"), QString(), 0, 2160, 5040, 285).size(9).italic();
    f.line(QStringLiteral("Line4"), 5040, 2160, 1875, 0).outline(Grey);
    f.label(QStringLiteral("Label1"), QStringLiteral("Received By"), 5040, 2160, 1875, 285).center().size(9).italic();
    f.label(QStringLiteral("lblThanks"), QString(), 0, 2592, 6912, 240).grows().italic();

    l.reportFooter.set(QStringLiteral("Section17"), 0);
    return l;
}

// Works on a layout straight from layout(), once: rows closed up for one invoice are not opened
// again. The company lines come first and the heading step later, so that the heading has the last
// word on whether they show.
void initialize(ReportLayout& l, const LoginContext& ctx, const InvoiceSnapshot& invoice)
{
    using namespace InvoiceLayoutSteps;
    companyLines(l, ctx);
    // The caption is part of the text, as the layout has no separate label for it.
    // halfSheetHeading() does not list this item among those of the letterhead.
    l.item(QStringLiteral("lblEmail")).text = QStringLiteral("Email : ") + ctx.eMail;
    documentValues(l, invoice);
    DocumentLayoutHeader::cancelledStamp(l, invoice.cancelled);
    const InvoiceFigures figures = InvoiceFigures::of(invoice);
    // Must be the figure that captionedTotalRows() gets in `figures`: the net total is left out
    // when it would only repeat this row.
    l.item(QStringLiteral("T")).text = amountText(figures.total, Grouped);
    l.item(QStringLiteral("WrdsLbl")).text = invoice.AmtWords;
    l.item(QStringLiteral("lblThanks")).text = ctx.thanks;
    // Code 14 is the letterhead form, on which the lines filled by companyLines() above are hidden
    // again; code 4 prints them.
    halfSheetHeading(l, ctx, 14, 4);
    // The ungrouped pair of formats, in keeping with the item rows: a discount of 1250 prints as
    // (1250.00).
    captionedTotalRows(l, ctx, figures, {PlainDeduction, Plain});
}

// Starts from a new layout every time, because initialize() changes item texts, tops and heights
// in place.
ReportLayout prepared(const LoginContext& ctx, const InvoiceSnapshot& invoice)
{
    ReportLayout l = layout();
    initialize(l, ctx, invoice);
    return l;
}

} // namespace InvoiceHalfSheetPortrait
