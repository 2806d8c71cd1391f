// The sale invoice layout "Invoice0": A4 portrait, without the discount columns.
#include "sales/InvoiceA4NoDiscounts.h"

#include "common/printing/DocumentLayoutHeader.h"
#include "common/session/LoginContext.h"
#include "sales/Invoice.h"
#include "sales/InvoiceFigures.h"
#include "sales/InvoiceLayoutSteps.h"
#include "sales/InvoiceSnapshot.h"

#include <algorithm>

namespace InvoiceA4NoDiscounts {

namespace {

void place(ReportLayout& l, const char* name, int left, int top, int width, int height)
{
    ReportItem& it = l.item(QString::fromLatin1(name));
    it.moveTo(left, top).resize(width, height);
}

void remove(ReportBand& band, const char* name)
{
    const QString n = QString::fromLatin1(name);
    band.items.erase(std::remove_if(band.items.begin(), band.items.end(),
                                    [&n](const ReportItem& it) { return it.name.compare(n, Qt::CaseInsensitive) == 0; }),
                     band.items.end());
}

} // namespace

ReportLayout layout()
{
    using InvoiceLayoutSteps::LineAmount;
    ReportLayout l = Invoice::layout();
    l.name = Name;

    ReportBand& h = l.pageHeader;
    h.height = 4896;
    place(l, "Logo", 0, 0, 2580, 1575);
    place(l, "CoEMail", 2592, 912, 7485, 285);
    place(l, "TRN", 6048, 1728, 4035, 285);
    place(l, "VLabel", 5904, 2016, 4170, 435);
    place(l, "Shape4", 0, 2304, 5610, 1675);
    place(l, "PartyLbl", 144, 2448, 1155, 285);
    place(l, "PartyName", 1296, 2448, 4170, 285);
    place(l, "Label6", 144, 2736, 1155, 300);
    place(l, "PartyAdd", 1296, 2736, 4170, 720);
    place(l, "Label1", 144, 3456, 1155, 285);
    place(l, "PartyTel", 1296, 3456, 4170, 285);
    h.label(QStringLiteral("Label4"), QStringLiteral("TRN "), 144, 3744, 1155, 285).italic();
    h.label(QStringLiteral("CTRN"), QString(), 1296, 3744, 4170, 285).grows();
    place(l, "D1", 6048, 2816, 2025, 300);
    place(l, "D1Txt", 8064, 2816, 2010, 300);
    place(l, "Label3", 5904, 4464, 1020, 285);
    place(l, "Lbl5", 7200, 4464, 1293, 285);
    place(l, "Lbl1", 8496, 4464, 1440, 285);
    l.item(QStringLiteral("Lbl1")).text = QStringLiteral("Amount");
    remove(h, "Lbl3");
    remove(h, "Lbl2");

    ReportBand& d = l.detail;
    place(l, "Text18", 720, 50, 4752, 250);
    place(l, "Text2", 864, 310, 4608, 0);
    place(l, "Text29", 5616, 50, 1005, 240);
    place(l, "Text37", 6624, 50, 570, 240);
    place(l, "Text30", 7200, 50, 1293, 240);
    place(l, "Text31", 8496, 50, 1440, 240);
    remove(d, "Text33");
    remove(d, "Text36");

    ReportBand& f = l.reportFooter;
    f.height = 3453;
    place(l, "Function1", 8352, 288, 1575, 285);
    remove(f, "Function2");
    remove(f, "Function3");
    place(l, "TLbl", 6912, 288, 1440, 285);
    l.item(QStringLiteral("TLbl")).text = QStringLiteral("Total");
    l.item(QStringLiteral("TLbl3")).text = QStringLiteral("Sales VAT 5%");
    l.item(QStringLiteral("TBox")).width = 4185;
    for (const char* name : {"TLbl1", "TLbl2", "TLbl3", "TLbl4"}) l.item(QString::fromLatin1(name)).width = 2295;
    l.item(QStringLiteral("T2")).width = 1590;
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const InvoiceSnapshot& invoice)
{
    using namespace InvoiceLayoutSteps;
    Invoice::initializeAllButTotals(l, ctx, invoice);
    l.item(QStringLiteral("CTRN")).text = invoice.partyTrn;

    // Without a discount column the box's first row holds every discount,
    // and an invoice without any prints no discount or gross-total row.
    const InvoiceFigures figures = InvoiceFigures::of(invoice);
    figures.fillTotalsBox(l, figures.discount, true);
    amountCaptions(l, ctx, {{"TLbl1", "Discount"}});
    // The company's TRN prints on the letterhead too.
    l.item(QStringLiteral("TRN")).text = DocumentLayoutHeader::trnLine(ctx);
}

ReportLayout prepared(const LoginContext& ctx, const InvoiceSnapshot& invoice)
{
    ReportLayout l = layout();
    initialize(l, ctx, invoice);
    return l;
}

} // namespace InvoiceA4NoDiscounts
