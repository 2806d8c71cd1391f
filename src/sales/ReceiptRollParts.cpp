#include "sales/ReceiptRollParts.h"

#include "common/printing/PrintedQuantity.h"
#include "common/printing/PrintedRate.h"
#include "sales/Invoice.h"
#include "sales/InvoiceLayoutSteps.h"

namespace ReceiptRollParts {

namespace {
// Where the five columns start, on both rolls: the particulars wrap, so the
// figures take the room the largest of them needs.
constexpr int AmountLeft = 2952;
constexpr int RateLeft = 2140;
constexpr int QuantityLeft = 1300;
constexpr int HeadingToShade = 72; // the headings stand this far under the shade
} // namespace

ReportLayout rollLayout(const QString& name, int width)
{
    ReportLayout l(name, Invoice::Caption);
    l.paper = PaperSize::Roll80mm;
    l.setMargins(10, 10, 200, 200);
    l.width = width;
    l.font = ReportFont{QStringLiteral("Arial"), 8.25, false, false};
    return l;
}

void serialAndDate(ReportBand& h, int top, int serialCaptionWidth, int dateWidth)
{
    h.label(QStringLiteral("INo"), QStringLiteral("Serial"), 0, top, serialCaptionWidth, 300).italic();
    h.label(QStringLiteral("DocNo"), QString(), 576, top, 1440, 300).bold();
    h.label(QStringLiteral("IDt"), QStringLiteral("Date"), 2016, top, 570, 300).italic();
    h.label(QStringLiteral("TranDate"), QString(), 2592, top, dateWidth, 300).bold();
}

void partyRow(ReportBand& h, int top)
{
    h.label(QStringLiteral("PartyLbl"), QStringLiteral("To: M/s"), 0, top, 1005, 285).italic();
    h.label(QStringLiteral("PartyName"), QString(), 1008, top, 2880, 285).bold();
}

void columnHeadings(ReportBand& h, int shadeTop, int ruleTop, int ruleWidth, const Widths& w)
{
    const int top = shadeTop + HeadingToShade;
    h.shade(QStringLiteral("Shape5"), 0, shadeTop, ruleWidth, 45, Grey);
    h.label(QStringLiteral("Label2"), QStringLiteral("S.No"), 0, top, w[0], 285).bold().italic();
    h.label(QStringLiteral("Label13"), QStringLiteral("Particulars"), 432, top, w[1], 285).bold().italic();
    h.label(QStringLiteral("Label3"), QStringLiteral("Qty"), QuantityLeft, top, w[2], 285).center().bold().italic();
    h.label(QStringLiteral("Lbl5"), QStringLiteral("Rate"), RateLeft, top, w[3], 285).right().bold().italic();
    h.label(QStringLiteral("Lbl1"), QStringLiteral("Amount"), AmountLeft, top, w[4], 285).right().bold().italic();
    h.line(QStringLiteral("Line1"), 0, ruleTop, ruleWidth, 0).outline(Grey);
}

void lineBand(ReportLayout& l, int height, const QString& nameField, const QString& amountField, const Widths& w)
{
    using InvoiceLayoutSteps::LinePlain;
    ReportBand& d = l.detail.set(QStringLiteral("Section1"), height);
    d.field(QStringLiteral("Text1"), QStringLiteral("serial"), 0, 0, w[0], 285).center().grows();
    d.field(QStringLiteral("Text18"), nameField, 288, 0, w[1], 285).grows();
    d.field(QStringLiteral("Text29"), QStringLiteral("stockout"), QuantityLeft, 0, w[2], 285).center().number(PrintedQuantity::Whole);
    d.field(QStringLiteral("Text30"), QStringLiteral("rate"), RateLeft, 0, w[3], 285).right().number(PrintedRate::Plain);
    d.field(QStringLiteral("Text31"), amountField, AmountLeft, 0, w[4], 285).right().number(LinePlain);
}

} // namespace ReceiptRollParts
