// The sale invoice layout "Invoice6": the 80 mm receipt roll.
#include "sales/InvoiceReceiptRoll.h"

#include "common/printing/DocumentLayoutHeader.h"
#include "common/session/LoginContext.h"
#include "sales/Invoice.h"
#include "sales/InvoiceFigures.h"
#include "sales/InvoiceLayoutSteps.h"
#include "sales/InvoiceSnapshot.h"
#include "sales/ReceiptRollParts.h"

namespace InvoiceReceiptRoll {

namespace {
using ReceiptRollParts::Grey;
// The "Prepared By: " line stands this far below the last total row.
constexpr int ByLineGap = 144;
} // namespace

// Puts the heading in the report header and the totals in the report footer, with page bands of no
// height, so both print once on the strip. serialAndDate() and partyRow() have to supply the
// DocNo, TranDate and PartyName items that documentValues() fills.
ReportLayout layout()
{
    using InvoiceLayoutSteps::LinePlain;
    using namespace ReceiptRollParts;
    ReportLayout l = rollLayout(Name, 3888);

    ReportBand& h = l.reportHeader.set(QStringLiteral("Section6"), 2160);
    h.label(QStringLiteral("CoName"), QString(), 0, 0, 3888, 288).center().size(9).bold().italic();
    h.label(QStringLiteral("CoAdd"), QString(), 0, 288, 3888, 285).center();
    h.label(QStringLiteral("CoTel"), QString(), 0, 528, 3888, 285).center();
    h.line(QStringLiteral("Line3"), 0, 864, 3888, 0).outline(Grey);
    serialAndDate(h, 1008, 576, 1296);
    h.label(QStringLiteral("CLbl"), QStringLiteral("CANCELLED"), 0, 1152, 3888, 720).center().overprints().size(27.75).bold().italic();
    partyRow(h, 1296);
    // The widths add up to the full 3888. The item rows below split the first two columns
    // differently, 288 + 1012 against 432 + 868, but both make 1300, so quantity, rate and amount
    // still start under their headings.
    columnHeadings(h, 1728, 2050, 3888, {432, 868, 840, 812, 936});

    l.pageHeader.set(QStringLiteral("Section2"), 0);

    lineBand(l, 291, QStringLiteral("itemname"), QStringLiteral("grossamt"), {288, 1012, 840, 812, 936});

    l.pageFooter.set(QStringLiteral("Section3"), 0);

    ReportBand& f = l.reportFooter.set(QStringLiteral("Section7"), 2157);
    f.line(QStringLiteral("Line2"), 0, 144, 3888, 0).outline(Grey);
    f.label(QStringLiteral("TLbl"), QStringLiteral("Totals"), 720, 160, 1590, 285).right().bold().italic();
    // Adds up the rows itself, so there is no item T to fill as on the half sheets.
    f.sum(QStringLiteral("Function1"), QStringLiteral("grossamt"), 2304, 160, 1540, 285).right().bold().number(LinePlain);
    f.shade(QStringLiteral("Shape1"), 0, 432, 3888, 45, Grey);
    f.label(QStringLiteral("TLbl1"), QStringLiteral("Discount"), 0, 576, 2295, 285).right().bold().italic();
    f.label(QStringLiteral("T1"), QString(), 2304, 576, 1560, 285).right().bold();
    // A design text only: captionedTotalRows() overwrites it with the VAT caption.
    f.label(QStringLiteral("TLbl3"), QStringLiteral("Carriage & Freight"), 0, 864, 2295, 285).right().bold().italic();
    f.label(QStringLiteral("T3"), QString(), 2304, 864, 1560, 285).right().bold();
    f.label(QStringLiteral("TLbl4"), QStringLiteral("Net Total"), 0, 1152, 2295, 285).right().bold().italic();
    f.label(QStringLiteral("T4"), QString(), 2304, 1152, 1560, 285).right().bold();
    // This top is provisional; initialize() moves the line to follow the last total row.
    f.label(QStringLiteral("PrintByLbl"), QString(), 0, 1584, 3885, 285).italic();
    return l;
}

// Needs a fresh layout(), as closed-up rows are not reopened. The heading has no TRN line and no
// letterhead form, so halfSheetHeading() is not used.
void initialize(ReportLayout& l, const LoginContext& ctx, const InvoiceSnapshot& invoice)
{
    using namespace InvoiceLayoutSteps;
    // A receipt has no letterhead: the company lines print under every code.
    companyLines(l, ctx);
    documentValues(l, invoice);
    DocumentLayoutHeader::cancelledStamp(l, invoice.cancelled);

    // The totals row sums the printed gross amounts, which hold the VAT
    // wherever the prices do: the rows under it add up to the net total.
    const TotalRow last = captionedTotalRows(l, ctx, InvoiceFigures::of(invoice), {PlainDeduction, Plain});

    // Works even when the last row is hidden, since its height is then 0. With all three rows the
    // line stands at 576 + 3 * 285 + 144 = 1575; with none it moves up to 576 + 144 = 720.
    l.item(QStringLiteral("PrintByLbl")).top = last.amount.top + last.amount.height + ByLineGap;
}

// Gives each receipt its own layout, so the moved line and hidden rows stay with that receipt.
ReportLayout prepared(const LoginContext& ctx, const InvoiceSnapshot& invoice)
{
    ReportLayout l = layout();
    initialize(l, ctx, invoice);
    return l;
}

} // namespace InvoiceReceiptRoll
