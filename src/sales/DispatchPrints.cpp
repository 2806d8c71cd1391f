#include "sales/DispatchPrints.h"

#include "common/printing/PartyLayoutBands.h"
#include "common/session/LoginContext.h"
#include "data/Columns.h"

using namespace PartyLayoutBands;

namespace {

QString s(const char* text) { return QString::fromLatin1(text); }

} // namespace

namespace DeliveryChallan {

ReportLayout layout()
{
    ReportLayout l = page(Name, Caption, 10086);
    ReportBand& h = documentHeading(l, 4896, true);
    title(h, s("VLabel"), s("DELIVERY CHALLAN"), 5904, 1800, 4170, 435, 18);
    dispatchHeading(h, s("To: M/s"), 1008);
    referenceRow(h, "D1", "Purchase Order No.", "D1Txt", 6048, 2592, 1875, 288);
    referenceRow(h, "D2", "Purchase Order Date", "D1DtTxt", 6048, 2880, 1875, 288);
    referenceRow(h, "Label5", "Time of Supply", "SupLbl", 6048, 3168, 1875, 288);
    referenceRow(h, "Label8", "Vehicle Description", "VehLbl", 6048, 3456, 1869, 288);
    referenceRow(h, "Label9", "Driver Name", "DriverLbl", 6048, 3744, 1872, 288);

    dispatchDetail(l, 300, {1008, 4752, 1299, 288});
    l.pageFooter.set(s("Section3"), 0);

    ReportBand& f = l.reportFooter.set(s("Section7"), 2739);
    bar(f, s("Shape1"), 0, 288, 10080);
    caption(f, s("Label15"), s("Remarks :"), 0, 576, 1005, 285);
    f.label(s("RemLbl"), QString(), 1008, 576, 9075, 285).grows().size(9);
    signaturePair(f, 2016, 2448);
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const PartyDocumentSnapshot& doc)
{
    letterheadOrHeading(l, ctx, 2, ctx.DCTM, ctx.DCType, doc.cancelled());
    documentValues(l, doc);
    fill(l, s("D1Txt"), doc.text(Columns::Order::Reference));
    fill(l, s("D1DtTxt"), doc.text(Columns::Order::ReferenceDate));
    fill(l, s("SupLbl"), doc.text(Columns::Dispatch::SupplyTime));
    gatePassFooterValues(l, doc);
}

ReportLayout prepared(const LoginContext& ctx, const PartyDocumentSnapshot& doc)
{
    return prepare(layout(), initialize, ctx, doc);
}

} // namespace DeliveryChallan

namespace OGP {

ReportLayout layout()
{
    return gatePass({.name = Name,
                     .caption = Caption,
                     .width = 10086,
                     .title = "OUTWARDS GATE PASS",
                     .titleHeight = 432,
                     .partyCaption = "To: M/s",
                     .orderNo = "D1Txt",
                     .orderDate = "D1DtTxt",
                     .challanNo = "D2Txt",
                     .challanDate = "D2DtTxt",
                     .detailHeight = 303,
                     .quantityField = "stockout",
                     .pageFooterHeight = 3});
}

ReportLayout prepared(const LoginContext& ctx, const PartyDocumentSnapshot& doc)
{
    return prepare(layout(), gatePassValues, ctx, doc);
}

} // namespace OGP
