#include "purchases/PurchaseOrderPrints.h"

#include "common/printing/PartyLayoutBands.h"
#include "common/printing/TradeLayoutBands.h"
#include "common/session/LoginContext.h"
#include "data/Amount.h"
#include "data/Columns.h"

using namespace PartyLayoutBands;

namespace {

QString s(const char* text) { return QString::fromLatin1(text); }

} // namespace

namespace PurchaseOrder {

ReportLayout layout()
{
    ReportLayout l = page(Name, Caption, 10080);
    ReportBand& h = documentHeading(l, 4900, false);
    title(h, s("VLabel"), s("PURCHASE ORDER"), 5904, 1800, 4170, 435, 18);
    numberRow(h, {s("P. O. No."), 1140, 1152, 1425, s("P. O. Date"), 1000, 3888, 1722});
    partyBlock(h, s("To: M/s"), {144, 1008, 1152, 4320, 1584});
    box(h, s("Shape3"), 5904, 2448, 4170, 1581);
    caption(h, s("Label10"), s("Terms of Payment"), 6048, 2736, 1725, 285);
    value(h, s("Nature"), 7776, 2736, 2160, 285).grows();
    caption(h, s("D2"), s("To Be Delivered on"), 6048, 3312, 1725, 285);
    value(h, s("D1DtTxt"), 7776, 3312, 2160, 285).grows();
    stampAndBar(h, 3888);
    h.label(s("Label2"), s("Serial"), 0, 4464, 720, 285).center().bold().italic();
    h.label(s("Label13"), s("Particulars"), 864, 4464, 2880, 285).bold().italic();
    h.label(s("Label3"), s("Quantity"), 5760, 4464, 1020, 285).right().bold().italic();
    h.label(s("Lbl5"), s("Rate"), 7056, 4464, 1440, 285).right().bold().italic();
    h.label(s("Lbl1"), s("Amount"), 8496, 4464, 1590, 285).right().bold().italic();
    rule(h, s("Line1"), 0, 4752, 10080);

    detail(l, 285, 285,
           {{"Text1", "serial", 0, 720, TextAlign::Center, true},
            {"Text18", "itemname", 864, 4320, TextAlign::Left, true},
            {"Text29", "stockin", 5328, 1152, TextAlign::Right, false, Figure::Quantity},
            {"Text37", "unit", 6480, 576, TextAlign::Center},
            {"Text30", "rate", 7056, 1437, TextAlign::Right, false, Figure::Rate},
            {"Text31", "grossamt", 8496, 1584, TextAlign::Right, false, Figure::Amount}});
    l.pageFooter.set(s("Section3"), 0);

    ReportBand& f = l.reportFooter.set(s("Section7"), 3170);
    rule(f, s("Line2"), 0, 288, 10080);
    f.label(s("TLbl"), s("Total  "), 6768, 288, 1440, 285).right().size(9).bold().italic();
    // The order's own total (whole units) as stored and worded, not the sum
    // of the printed lines.
    f.label(s("Function1"), QString(), 8352, 288, 1719, 285).right().size(9).bold();
    bar(f, s("Shape1"), 0, 576, 10080);
    f.label(s("Label15"), s("Amount in Words :"), 0, 864, 1872, 285).size(9).bold().italic();
    f.label(s("WrdsLbl"), QString(), 1872, 864, 8208, 576).size(9);
    termsRow(f, 1440);
    f.label(s("Label20"), QString(), 0, 1728, 10080, 720);
    authorizedSignature(f, 2448, 2880);
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const PartyDocumentSnapshot& doc)
{
    letterheadOrHeading(l, ctx, 2, ctx.POTM, ctx.POType, doc.cancelled());
    documentValues(l, doc);
    fill(l, s("Nature"), doc.text(Columns::Trade::Terms));
    fill(l, s("D1DtTxt"), doc.text(Columns::Order::ReferenceDate));
    fill(l, s("WrdsLbl"), doc.words);
    fill(l, s("TermsLbl"), doc.text(Columns::Order::Conditions));
    fill(l, s("TLbl"), QStringLiteral("Total  ") + ctx.CurrencySymbol);
    fill(l, s("Function1"), doc.total.format(TradeLayoutBands::LineAmount));
}

ReportLayout prepared(const LoginContext& ctx, const PartyDocumentSnapshot& doc)
{
    return prepare(layout(), initialize, ctx, doc);
}

} // namespace PurchaseOrder

namespace IGP {

ReportLayout layout()
{
    // The purchase order first, then the vendor's own delivery challan.
    return gatePass({.name = Name,
                     .caption = Caption,
                     .width = 10080,
                     .title = "INWARDS GATE PASS",
                     .titleHeight = 435,
                     .partyCaption = "From: M/s",
                     .orderNo = "D2Txt",
                     .orderDate = "D2DtTxt",
                     .challanNo = "D1Txt",
                     .challanDate = "D1DtTxt",
                     .detailHeight = 305,
                     .quantityField = "stockin",
                     .pageFooterHeight = 0});
}

ReportLayout prepared(const LoginContext& ctx, const PartyDocumentSnapshot& doc)
{
    return prepare(layout(), gatePassValues, ctx, doc);
}

} // namespace IGP
