// The sale invoice layout "Invoice6": the 80 mm receipt roll.
#include "sales/InvoiceReceiptRoll.h"

#include "common/printing/DocumentLayoutHeader.h"
#include "common/session/LoginContext.h"
#include "sales/Invoice.h"
#include "sales/InvoiceLayoutSteps.h"
#include "sales/InvoiceSnapshot.h"

namespace InvoiceReceiptRoll {

namespace {
const QColor Grey(0x80, 0x80, 0x80);
// The "Prepared By: " line stands this far below the last total row.
constexpr int ByLineGap = 144;
} // namespace

ReportLayout layout()
{
    using InvoiceLayoutSteps::LinePlain;
    using InvoiceLayoutSteps::WholeQuantity;
    ReportLayout l(Name, Invoice::Caption);
    l.paper = PaperSize::Roll80mm;
    l.setMargins(10, 10, 200, 200);
    l.width = 3888;
    l.font = ReportFont{QStringLiteral("Arial"), 8.25, false, false};

    ReportBand& h = l.reportHeader.set(QStringLiteral("Section6"), 2160);
    h.label(QStringLiteral("CoName"), QString(), 0, 0, 3888, 288).center().size(9).bold().italic();
    h.label(QStringLiteral("CoAdd"), QString(), 0, 288, 3888, 285).center();
    h.label(QStringLiteral("CoTel"), QString(), 0, 528, 3888, 285).center();
    h.line(QStringLiteral("Line3"), 0, 864, 3888, 0).outline(Grey);
    h.label(QStringLiteral("INo"), QStringLiteral("Serial"), 0, 1008, 576, 300).italic();
    h.label(QStringLiteral("DocNo"), QString(), 576, 1008, 1440, 300).bold();
    h.label(QStringLiteral("IDt"), QStringLiteral("Date"), 2016, 1008, 570, 300).italic();
    h.label(QStringLiteral("TranDate"), QString(), 2592, 1008, 1296, 300).bold();
    h.label(QStringLiteral("CLbl"), QStringLiteral("CANCELLED"), 0, 1152, 3888, 720).center().size(27.75).bold().italic();
    h.label(QStringLiteral("PartyLbl"), QStringLiteral("To: M/s"), 0, 1296, 1005, 285).italic();
    h.label(QStringLiteral("PartyName"), QString(), 1008, 1296, 2880, 285).bold();
    h.shade(QStringLiteral("Shape5"), 0, 1728, 3888, 45, Grey);
    h.label(QStringLiteral("Label2"), QStringLiteral("S.No"), 0, 1800, 432, 285).bold().italic();
    h.label(QStringLiteral("Label13"), QStringLiteral("Particulars"), 432, 1800, 1296, 285).bold().italic();
    h.label(QStringLiteral("Label3"), QStringLiteral("Qty"), 1728, 1800, 576, 285).center().bold().italic();
    h.label(QStringLiteral("Lbl5"), QStringLiteral("Rate"), 2304, 1800, 720, 285).right().bold().italic();
    h.label(QStringLiteral("Lbl1"), QStringLiteral("Amount"), 3024, 1800, 864, 285).right().bold().italic();
    h.line(QStringLiteral("Line1"), 0, 2050, 3888, 0).outline(Grey);

    l.pageHeader.set(QStringLiteral("Section2"), 0);

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 291);
    d.field(QStringLiteral("Text1"), QStringLiteral("serial"), 0, 0, 288, 285).center().grows();
    d.field(QStringLiteral("Text18"), QStringLiteral("itemname"), 288, 0, 1440, 285).grows();
    d.field(QStringLiteral("Text29"), QStringLiteral("stockout"), 1728, 0, 570, 285).center().number(WholeQuantity);
    d.field(QStringLiteral("Text30"), QStringLiteral("rate"), 2304, 0, 720, 285).right().number(LinePlain);
    d.field(QStringLiteral("Text31"), QStringLiteral("grossamt"), 3024, 0, 830, 285).right().number(LinePlain);

    l.pageFooter.set(QStringLiteral("Section3"), 0);

    ReportBand& f = l.reportFooter.set(QStringLiteral("Section7"), 2157);
    f.line(QStringLiteral("Line2"), 0, 144, 3888, 0).outline(Grey);
    f.label(QStringLiteral("TLbl"), QStringLiteral("Totals"), 720, 160, 1590, 285).right().bold().italic();
    f.sum(QStringLiteral("Function1"), QStringLiteral("grossamt"), 2304, 160, 1540, 285).right().bold().number(LinePlain);
    f.shade(QStringLiteral("Shape1"), 0, 432, 3888, 45, Grey);
    f.label(QStringLiteral("TLbl1"), QStringLiteral("Discount"), 0, 576, 2295, 285).right().bold().italic();
    f.label(QStringLiteral("T1"), QString(), 2304, 576, 1560, 285).right().bold();
    f.label(QStringLiteral("TLbl3"), QStringLiteral("Carriage & Freight"), 0, 864, 2295, 285).right().bold().italic();
    f.label(QStringLiteral("T3"), QString(), 2304, 864, 1560, 285).right().bold();
    f.label(QStringLiteral("TLbl4"), QStringLiteral("Net Total"), 0, 1152, 2295, 285).right().bold().italic();
    f.label(QStringLiteral("T4"), QString(), 2304, 1152, 1560, 285).right().bold();
    f.label(QStringLiteral("PrintByLbl"), QString(), 0, 1584, 3885, 285).italic();
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const InvoiceSnapshot& invoice)
{
    using namespace InvoiceLayoutSteps;
    // A receipt has no letterhead: the company lines print under every code.
    companyLines(l, ctx);
    documentValues(l, invoice);
    DocumentLayoutHeader::cancelledStamp(l, invoice.cancelled);
    totalRows(l, ctx, invoice, PlainDeduction, Plain);

    const ReportItem& t4 = l.item(QStringLiteral("T4"));
    l.item(QStringLiteral("PrintByLbl")).top = t4.top + t4.height + ByLineGap;
}

ReportLayout prepared(const LoginContext& ctx, const InvoiceSnapshot& invoice)
{
    ReportLayout l = layout();
    initialize(l, ctx, invoice);
    return l;
}

} // namespace InvoiceReceiptRoll
