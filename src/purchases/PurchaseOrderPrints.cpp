#include "purchases/PurchaseOrderPrints.h"

#include "common/printing/DocumentLayoutHeader.h"
#include "common/printing/PartyLayoutBands.h"
#include "common/printing/TemplateReports.h"
#include "common/printing/TradeLayoutBands.h"
#include "common/session/LoginContext.h"
#include "data/Codes.h"

using namespace PartyLayoutBands;

namespace {

QString s(const char* text) { return QString::fromLatin1(text); }

ReportLayout page(const QString& name, const QString& caption)
{
    ReportLayout l(name, caption);
    l.paper = PaperSize::A4;
    l.setMargins(1000, 500, 300, 200);
    l.width = 10080;
    l.reportHeader.set(s("Section6"), 0);
    return l;
}

} // namespace

namespace PurchaseOrder {

ReportLayout layout()
{
    ReportLayout l = page(Name, Caption);
    ReportBand& h = l.pageHeader.set(s("Section2"), 4900);
    companyBlock(h, false);
    title(h, s("VLabel"), s("PURCHASE ORDER"), 5904, 1800, 4170, 435, 18);
    caption(h, s("INo"), s("P. O. No."), 0, 1872, 1140, 300);
    value(h, s("DocNo"), 1152, 1872, 1425, 300);
    caption(h, s("IDt"), s("P. O. Date"), 2880, 1872, 1000, 300);
    value(h, s("TranDate"), 3888, 1872, 1722, 300);
    box(h, s("Shape4"), 0, 2448, 5610, 1584);
    caption(h, s("PartyLbl"), s("To: M/s"), 144, 2592, 1008, 285);
    value(h, s("PartyName"), 1152, 2592, 4320, 285).grows();
    caption(h, s("Label6"), s("Address"), 144, 2880, 1008, 300);
    value(h, s("PartyAdd"), 1152, 2880, 4320, 720).grows();
    caption(h, s("Label1"), s("Telephone"), 144, 3600, 1008, 285);
    value(h, s("PartyTel"), 1152, 3600, 4320, 285).grows();
    box(h, s("Shape3"), 5904, 2448, 4170, 1581);
    caption(h, s("Label10"), s("Terms of Payment"), 6048, 2736, 1725, 285);
    value(h, s("Nature"), 7776, 2736, 2160, 285).grows();
    caption(h, s("D2"), s("To Be Delivered on"), 6048, 3312, 1725, 285);
    value(h, s("D1DtTxt"), 7776, 3312, 2160, 285).grows();
    cancelledStamp(h, 3888);
    bar(h, s("Shape5"), 0, 4320, 10080);
    h.label(s("Label2"), s("Serial"), 0, 4464, 720, 285).center().bold().italic();
    h.label(s("Label13"), s("Particulars"), 864, 4464, 2880, 285).bold().italic();
    h.label(s("Label3"), s("Quantity"), 5760, 4464, 1020, 285).right().bold().italic();
    h.label(s("Lbl5"), s("Rate"), 7056, 4464, 1440, 285).right().bold().italic();
    h.label(s("Lbl1"), s("Amount"), 8496, 4464, 1590, 285).right().bold().italic();
    rule(h, s("Line1"), 0, 4752, 10080);

    detail(l, 285, 285,
           {{"Text1", "serial", 0, 720, TextAlign::Center, true},
            {"Text18", "itemname", 864, 4320, TextAlign::Left, true},
            {"Text29", "stockin", 5328, 1152, TextAlign::Right, false, true},
            {"Text37", "unit", 6480, 576, TextAlign::Center},
            {"Text30", "rate", 7056, 1437, TextAlign::Right, false, true},
            {"Text31", "grossamt", 8496, 1584, TextAlign::Right, false, true}});
    l.pageFooter.set(s("Section3"), 0);

    ReportBand& f = l.reportFooter.set(s("Section7"), 3170);
    rule(f, s("Line2"), 0, 288, 10080);
    f.label(s("TLbl"), s("Total  "), 6768, 288, 1440, 285).right().size(9).bold().italic();
    f.sum(s("Function1"), s("grossamt"), 8352, 288, 1719, 285).right().size(9).bold().number(TradeLayoutBands::LineAmount);
    bar(f, s("Shape1"), 0, 576, 10080);
    f.label(s("Label15"), s("Amount in Words :"), 0, 864, 1872, 285).size(9).bold().italic();
    f.label(s("WrdsLbl"), QString(), 1872, 864, 8208, 576).size(9);
    f.label(s("Label4"), s("Terms & Condtions :"), 0, 1440, 1875, 285).size(9).bold().italic();
    f.label(s("TermsLbl"), QString(), 1872, 1440, 8205, 285).grows().size(9);
    f.label(s("Label20"), QString(), 0, 1728, 10080, 720);
    f.label(s("Label17"), s("Authorized Signatures"), 0, 2448, 2160, 285).size(9).bold().italic();
    rule(f, s("Line17"), 2160, 2736, 2880);
    f.label(s("PrintByLbl"), QString(), 0, 2880, 5040, 285).size(9).italic();
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const PartyDocumentSnapshot& doc)
{
    DocumentLayoutHeader header;
    header.letterheadCodes = {2};
    header.letterheadTopMargin = ctx.POTM;
    header.printedCodes = {1};
    header.trnItem.clear();
    header.apply(l, ctx, ctx.POType, doc.cancelled());

    documentValues(l, doc);
    fill(l, s("Nature"), doc.text(s("Nature")));
    fill(l, s("D1DtTxt"), doc.text(s("D1Date")));
    fill(l, s("WrdsLbl"), doc.words);
    fill(l, s("TermsLbl"), doc.text(s("Text8")));
    fill(l, s("TLbl"), QStringLiteral("Total  ") + ctx.CurrencySymbol);
}

ReportLayout prepared(const LoginContext& ctx, const PartyDocumentSnapshot& doc)
{
    ReportLayout l = layout();
    initialize(l, ctx, doc);
    return l;
}

void print(LoginContext& ctx, const PartyDocumentSnapshot& doc, const QComboBox* templates)
{
    PartyLayoutBands::print(ctx, doc, templates, TranPurchaseOrder, TemplateReports::PurchaseOrder,
                            [&] { return prepared(ctx, doc); });
}

} // namespace PurchaseOrder

namespace IGP {

ReportLayout layout()
{
    ReportLayout l = page(Name, Caption);
    ReportBand& h = l.pageHeader.set(s("Section2"), 4900);
    companyBlock(h, false);
    title(h, s("VLabel"), s("INWARDS GATE PASS"), 5904, 1872, 4170, 435, 15.75);
    dispatchHeading(h, s("From: M/s"), 1005);
    // The purchase order first, then the vendor's own delivery challan.
    const auto row = [&h](const char* captionName, const char* text, const char* valueName, int top, int height) {
        caption(h, s(captionName), s(text), 6000, top, 1875, height);
        value(h, s(valueName), 7920, top, 2160, height).grows();
    };
    row("D1", "Purchase Order No.", "D2Txt", 2592, 300);
    row("D2", "Purchase Order Date", "D2DtTxt", 2880, 285);
    row("D3", "Delivery Challan No.", "D1Txt", 3168, 300);
    row("D4", "Delivery Challan Date", "D1DtTxt", 3456, 285);
    row("Label5", "Time of Supply", "SupLbl", 3744, 285);

    dispatchDetail(l, 305, {1005, 4755, 1305, 300, "stockin"});
    l.pageFooter.set(s("Section3"), 0);
    gatePassFooter(l);
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const PartyDocumentSnapshot& doc)
{
    alwaysHeading(l, ctx);
    documentValues(l, doc);
    fill(l, s("D2Txt"), doc.text(s("D2")));
    fill(l, s("D2DtTxt"), doc.text(s("D2Date")));
    fill(l, s("D1Txt"), doc.text(s("D1")));
    fill(l, s("D1DtTxt"), doc.text(s("D1Date")));
    fill(l, s("SupLbl"), doc.text(s("Text6")));
    gatePassFooterValues(l, doc);
    DocumentLayoutHeader::cancelledStamp(l, doc.cancelled());
}

ReportLayout prepared(const LoginContext& ctx, const PartyDocumentSnapshot& doc)
{
    ReportLayout l = layout();
    initialize(l, ctx, doc);
    return l;
}

void print(LoginContext& ctx, const PartyDocumentSnapshot& doc, const QComboBox* templates)
{
    PartyLayoutBands::print(ctx, doc, templates, TranInwardGatePass, TemplateReports::GatePassIn,
                            [&] { return prepared(ctx, doc); });
}

} // namespace IGP
