// The till receipt layout "Invoice7": the 80 mm roll of the receipt printer.
#include "sales/TillReceiptRoll.h"

#include "common/printing/DocumentLayoutHeader.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/LoginContext.h"
#include "sales/Invoice.h"
#include "sales/InvoiceFigures.h"
#include "sales/InvoiceLayoutSteps.h"
#include "sales/InvoiceSnapshot.h"
#include "sales/ReceiptRollParts.h"

namespace TillReceiptRoll {

namespace {
using ReceiptRollParts::Grey;
} // namespace

ReportLayout layout()
{
    using namespace ReceiptRollParts;
    ReportLayout l = rollLayout(Name, 4032);

    ReportBand& h = l.reportHeader.set(QStringLiteral("Section6"), 2661);
    h.image(QStringLiteral("Logo"), 864, 0, 2016, 550);
    h.label(QStringLiteral("CoName"), QString(), 0, 550, 3888, 200).center().bold();
    h.label(QStringLiteral("CoAdd"), QString(), 0, 750, 3885, 200).center();
    h.label(QStringLiteral("CoTel"), QString(), 0, 950, 3885, 200).center();
    h.label(QStringLiteral("lblTRN"), QString(), 0, 1150, 3885, 200).center();
    h.label(QStringLiteral("Label7"), QStringLiteral("TAX INVOICE"), 0, 1350, 3885, 285).center().bold();
    // The stamp reaches from 1584 to 2304 and so lies across the line at 1650, the serial and date
    // row and the party row, which is why it is marked as overprinting. initialize() settles it
    // from the invoice's cancelled flag.
    h.label(QStringLiteral("CLbl"), QStringLiteral("CANCELLED"), 0, 1584, 3885, 720).center().overprints().size(27.75).bold().italic();
    h.line(QStringLiteral("Line3"), 0, 1650, 3915, 0).outline(Grey);
    serialAndDate(h, 1728, 570, 1290);
    partyRow(h, 2016);
    // The five figures add up to 4032, the width given to rollLayout(), and so do those of
    // lineBand() below. The first two make 1300 in both lists (435 + 865 and 288 + 1012) and the
    // other three are equal; keep these sums when changing one.
    columnHeadings(h, 2304, 2646, 3885, {435, 865, 840, 812, 1080});

    l.pageHeader.set(QStringLiteral("Section2"), 0);

    lineBand(l, 294, QStringLiteral("itm"), QStringLiteral("grossamt"), {288, 1012, 840, 812, 1080});

    l.pageFooter.set(QStringLiteral("Section3"), 0);

    ReportBand& f = l.reportFooter.set(QStringLiteral("Section7"), 2355);
    f.line(QStringLiteral("Line2"), 0, 0, 3885, 0).outline(Grey);
    f.label(QStringLiteral("TLbl"), QStringLiteral("Totals"), 720, 16, 1590, 285).right().bold().italic();
    f.label(QStringLiteral("TGRoss"), QString(), 2448, 16, 1440, 285).right().bold();
    f.shade(QStringLiteral("Shape1"), 0, 256, 3885, 45, Grey);
    // The rows stand 288 apart, from 432 to 1584. Their numbers matter, as initialize() finds the
    // items by these names and asks for rows 5 and 6 by number; there is no row 2. The texts are
    // only the designed ones and are written over there.
    const struct {
        const char* caption;
        const char* amount;
        const char* text;
        int top;
        int height;
        int width;
    } rows[] = {
        {"TLbl1", "T1", "Discount", 432, 285, 1560}, {"TLbl3", "T3", "Sales VAT 5%", 720, 240, 1560},
        {"TLbl4", "T4", "Net Total", 1008, 240, 1560}, {"TLbl5", "T5", "Received", 1296, 240, 1590},
        {"TLbl6", "T6", "Balance", 1584, 240, 1590},
    };
    for (const auto& r : rows) {
        f.label(QString::fromLatin1(r.caption), QString::fromLatin1(r.text), 0, r.top, 2295, r.height).right().bold().italic();
        f.label(QString::fromLatin1(r.amount), QString(), 2304, r.top, r.width, r.height).right().bold();
    }
    f.label(QStringLiteral("PrintByLbl"), QString(), 0, 2160, 3855, 150).italic();
    // The design has the note above the by-line, but initialize() places both anew with the
    // by-line first.
    f.label(QStringLiteral("lblNote"), QString(), 0, 1872, 3885, 144).center().grows();
    return l;
}

// Expects a layout fresh from layout(), since items are looked up by the names given there: rename
// one in both places. Texts are filled first, then the total rows are stacked, and last the
// by-line and note are hung below them.
void initialize(ReportLayout& l, const LoginContext& ctx, const InvoiceSnapshot& invoice)
{
    using namespace InvoiceLayoutSteps;
    // A missing logo file leaves the box empty; the lines stay centred.
    l.item(QStringLiteral("Logo")).loadImage(ReportHandOver::logoFile(ctx));
    l.item(QStringLiteral("lblTRN")).text = DocumentLayoutHeader::trnLine(ctx);
    companyLines(l, ctx);
    documentValues(l, invoice);
    DocumentLayoutHeader::cancelledStamp(l, invoice.cancelled);

    // The lines print their gross amounts, as every layout of the invoice
    // does: the totals row sums them, and the rows under it add up to the
    // net total with the same discount.
    const InvoiceFigures figures = InvoiceFigures::of(invoice);
    l.item(QStringLiteral("TGRoss")).text = amountText(figures.total, Plain);
    l.item(QStringLiteral("TLbl")).text =
        (figures.vatIncluded ? QStringLiteral("Totals  ") : QStringLiteral("Totals (EXC VAT)  ")) + ctx.CurrencySymbol;
    amountCaptions(l, ctx, {{"TLbl1", "Discount"}, {"TLbl4", "Net Total"}});
    l.item(QStringLiteral("TLbl3")).text = QString::fromLatin1(vatCaption(figures)) + u' ' + ctx.CurrencySymbol;
    l.item(QStringLiteral("T5")).text = amountText(invoice.Received, Plain);
    l.item(QStringLiteral("T6")).text = amountText(invoice.Balance, Plain);

    // A card pays the whole net total and gives no change.
    if (invoice.payMode == SaleInvoice::PayModeCreditCard) {
        // T5 already holds the received amount, so this branch has to run after that line to put
        // the net total in its place. The balance row is blanked but stays in the stack below.
        l.item(QStringLiteral("TLbl5")).text = QStringLiteral("Card Payment  ") + ctx.CurrencySymbol;
        l.item(QStringLiteral("T5")).text = amountText(invoice.NetTotal, Plain);
        l.item(QStringLiteral("TLbl6")).text = QString();
        l.item(QStringLiteral("T6")).text = QString();
    } else {
        amountCaptions(l, ctx, {{"TLbl5", "Received"}, {"TLbl6", "Balance"}});
    }

    // The rows close up: no discount row without a discount, no VAT row
    // without VAT; the net total always prints, and the tender follows it.
    const TotalRow last = stackTotalRows(l, figures, {PlainDeduction, Plain}, false);
    const TotalRow received = totalRow(l, 5);
    const TotalRow balance = totalRow(l, 6);
    // Top to bottom: a row can only be placed once the one above it has its final position.
    stackUnder(received, last, 1);
    stackUnder(balance, received);
    // Measured from the balance row after it has moved. With that row at 1200 and 240 high, the
    // by-line goes to 1441 and, being 150 high, puts the note at 1603.
    ReportItem& by = l.item(QStringLiteral("PrintByLbl"));
    by.top = balance.amount.top + balance.amount.height + 1;
    ReportItem& note = l.item(QStringLiteral("lblNote"));
    note.top = by.top + by.height + 12;
    note.text = ctx.thanks;
}

ReportLayout prepared(const LoginContext& ctx, const InvoiceSnapshot& invoice)
{
    // Stacking moves items and texts are overwritten, so each receipt starts from a new layout and
    // takes nothing over from the one before.
    ReportLayout l = layout();
    initialize(l, ctx, invoice);
    return l;
}

} // namespace TillReceiptRoll
