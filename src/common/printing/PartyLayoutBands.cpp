#include "common/printing/PartyLayoutBands.h"

#include "common/printing/DocumentLayoutHeader.h"
#include "common/printing/DocumentPrintDispatch.h"
#include "common/printing/PrintedQuantity.h"
#include "common/printing/PrintedRate.h"
#include "common/printing/ReportHandOver.h"
#include "common/printing/ReportLayoutParts.h"
#include "common/printing/TradeLayoutBands.h"
#include "common/session/LoginContext.h"
#include "data/Columns.h"
#include "data/Dates.h"

namespace PartyLayoutBands {

namespace {

const QColor HeadingShade(0xE0, 0xE0, 0xE0);
const QColor StampRed(0xC0, 0x00, 0x00);

} // namespace

void companyBlock(ReportBand& band, bool nameItalic)
{
    band.image(QStringLiteral("Logo"), 0, 0, 2580, 1575);
    band.label(QStringLiteral("CoName"), QString(), 2592, 0, 7485, 435)
        .right()
        .family(QStringLiteral("Century"))
        .size(18)
        .bold()
        .italic(nameItalic);
    band.label(QStringLiteral("CoAdd"), QString(), 2592, 432, 7485, 285).right().size(9.75);
    band.label(QStringLiteral("CoTel"), QString(), 2592, 672, 7485, 285).right().size(9.75);
    band.label(QStringLiteral("CoEMail"), QString(), 2592, 912, 7485, 285).right().size(9.75);
    band.shade(QStringLiteral("HeadLine"), 0, 1584, 10080, 45, Grey);
}

ReportItem& caption(ReportBand& band, const QString& name, const QString& text, int l, int t, int w, int h)
{
    return band.label(name, text, l, t, w, h).size(9).italic();
}

ReportItem& value(ReportBand& band, const QString& name, int l, int t, int w, int h)
{
    return band.label(name, QString(), l, t, w, h).size(9).bold();
}

ReportItem& heading(ReportBand& band, const QString& name, const QString& text, int l, int t, int w, int h)
{
    band.shade(name + QStringLiteral("Shade"), l, t, w, h, HeadingShade);
    return band.label(name, text, l, t, w, h).bold().italic();
}

ReportItem& shadedLabel(ReportBand& band, const QString& name, const QString& text, int l, int t, int w, int h,
                        const QColor& shade)
{
    band.shade(name + QStringLiteral("Shade"), l, t, w, h, shade);
    return band.label(name, text, l, t, w, h).size(9);
}

ReportItem& title(ReportBand& band, const QString& name, const QString& text, int l, int t, int w, int h, double points)
{
    band.box(name + QStringLiteral("Frame"), l, t, w, h).outline(Grey);
    return band.label(name, text, l, t, w, h).center().grows().size(points).bold().italic();
}

void box(ReportBand& band, const QString& name, int l, int t, int w, int h) { band.box(name, l, t, w, h).outline(Grey); }

void bar(ReportBand& band, const QString& name, int l, int t, int w) { band.shade(name, l, t, w, 45, Grey); }

void rule(ReportBand& band, const QString& name, int l, int t, int w) { band.line(name, l, t, w, 0).outline(Grey); }

void cancelledStamp(ReportBand& band, int top)
{
    band.label(QStringLiteral("CLbl"), QStringLiteral("CANCELLED"), 0, top, 10080, 720)
        .center()
        .overprints()
        .size(27.75)
        .bold()
        .italic()
        .textColor(StampRed);
}

ReportBand& detail(ReportLayout& layout, int height, int fieldHeight, const QList<Column>& columns)
{
    ReportBand& d = layout.detail.set(QStringLiteral("Section1"), height);
    for (const Column& c : columns) {
        ReportItem& it =
            d.field(QString::fromLatin1(c.item), QString::fromLatin1(c.field), c.left, 0, c.width, c.height ? c.height : fieldHeight)
                .grows(c.grows);
        it.align = c.align;
        if (c.figure == Figure::Amount) it.number(TradeLayoutBands::LineAmount);
        if (c.figure == Figure::Quantity) it.number(PrintedQuantity::Decimals);
        if (c.figure == Figure::Rate) it.number(PrintedRate::Decimals);
    }
    return d;
}

void dispatchHeading(ReportBand& h, const QString& partyCaption, int serialWidth)
{
    const auto t = [](const char* text) { return QString::fromLatin1(text); };
    caption(h, t("INo"), t("Serial No."), 0, 1872, 1005, 300);
    value(h, t("DocNo"), 1008, 1872, 1560, 300);
    caption(h, t("IDt"), t("Date"), 2880, 1872, 570, 300);
    value(h, t("TranDate"), 3456, 1872, 2160, 300);
    box(h, t("Shape4"), 0, 2448, 5610, 1575);
    box(h, t("Shape3"), 5904, 2448, 4170, 1575);
    caption(h, t("PartyLbl"), partyCaption, 50, 2592, 1245, 285);
    value(h, t("PartyName"), 1296, 2592, 4170, 285).grows();
    caption(h, t("Label6"), t("Address"), 50, 2880, 1245, 300);
    value(h, t("PartyAdd"), 1296, 2880, 4170, 720).grows();
    caption(h, t("Label1"), t("Telephone"), 50, 3600, 1245, 285);
    value(h, t("PartyTel"), 1296, 3600, 4170, 285).grows();
    cancelledStamp(h, 3888);
    bar(h, t("Shape5"), 0, 4320, 10080);
    h.label(t("Label2"), t("Serial"), 0, 4464, serialWidth, 285).center().bold().italic();
    h.label(t("Label13"), t("Particulars"), 1152, 4464, 2880, 285).bold().italic();
    h.label(t("Label3"), t("Quantity"), 6480, 4464, 1020, 285).right().bold().italic();
    h.label(t("Label4"), t("Packing Detail"), 7776, 4464, 2310, 285).center().bold().italic();
    rule(h, t("Line1"), 0, 4752, 10080);
}

void dispatchDetail(ReportLayout& layout, int bandHeight, const DispatchColumns& c)
{
    detail(layout, bandHeight, c.fieldHeight,
           {{"Text1", "serial", 0, c.serialWidth, TextAlign::Center, true},
            {"Text18", "itemname", 1152, c.itemWidth, TextAlign::Left, true, Figure::None, 300},
            {"Text29", c.quantityField, 5904, c.quantityWidth, TextAlign::Right, false, Figure::Quantity},
            {"Text37", "unit", 7200, 570, TextAlign::Center},
            {"Text38", "packing", 7776, 2310, TextAlign::Center, true}});
}

void signaturePair(ReportBand& f, int top, int byLineTop)
{
    const auto t = [](const char* text) { return QString::fromLatin1(text); };
    f.label(t("Label17"), t("Authorized Signatures"), 0, top, 2010, 285).size(9).bold().italic();
    rule(f, t("Line17"), 2016, top + 288, 2880);
    f.label(t("Label18"), t("Receiver's Signatures"), 5184, top, 2010, 285).size(9).bold().italic();
    rule(f, t("Line18"), 7200, top + 288, 2880);
    f.label(t("PrintByLbl"), QString(), 0, byLineTop, 5040, 285).size(9).italic();
}

void gatePassFooter(ReportLayout& layout)
{
    const auto t = [](const char* text) { return QString::fromLatin1(text); };
    ReportBand& f = layout.reportFooter.set(t("Section7"), 3021);
    bar(f, t("Shape1"), 0, 288, 10080);
    caption(f, t("Label5"), t("Vehicle Description :"), 0, 432, 1860, 285);
    value(f, t("VehLbl"), 1872, 432, 3024, 285).grows();
    caption(f, t("Label7"), t("Driver Name :"), 5184, 432, 1290, 285);
    value(f, t("DriverLbl"), 6480, 432, 3600, 285).grows();
    caption(f, t("Label15"), t("Remarks :"), 0, 864, 1005, 285);
    f.label(t("RemLbl"), QString(), 1008, 864, 9075, 285).grows().size(9);
    signaturePair(f, 2304, 2736);
}

void gatePassFooterValues(ReportLayout& layout, const PartyDocumentSnapshot& doc)
{
    fill(layout, QStringLiteral("VehLbl"), doc.text(Columns::Dispatch::Vehicle));
    fill(layout, QStringLiteral("DriverLbl"), doc.text(Columns::Dispatch::Driver));
    fill(layout, QStringLiteral("RemLbl"), doc.text(Columns::Remarks));
}

void fill(ReportLayout& layout, const QString& item, const QString& text) { layout.item(item).text = text; }

void documentValues(ReportLayout& layout, const PartyDocumentSnapshot& doc)
{
    fill(layout, QStringLiteral("DocNo"), doc.docNo());
    fill(layout, QStringLiteral("TranDate"), Dates::documentFormat(doc.date()));
    fill(layout, QStringLiteral("PartyName"), doc.text(Columns::Trade::PartyName));
    fill(layout, QStringLiteral("PartyAdd"), doc.text(Columns::Trade::PartyAddress));
    fill(layout, QStringLiteral("PartyTel"), doc.text(Columns::Trade::PartyTel));
}

void alwaysHeading(ReportLayout& layout, const LoginContext& ctx)
{
    const DocumentLayoutHeader heading;
    heading.logoOrCentred(layout, ctx);
    for (const QString& name : heading.companyLines) {
        if (ReportItem* it = layout.findItem(name)) it->text = DocumentLayoutHeader::companyText(ctx, name);
    }
}

ReportData lines(const PartyDocumentSnapshot& doc) { return TradeLayoutBands::lineRows(doc.saved.lines); }

void show(LoginContext& ctx, ReportLayout layout, const PartyDocumentSnapshot& doc)
{
    ReportData rows = lines(doc);
    ReportHandOver::show(ctx, std::move(layout), rows, ReportHandOver::ByLine::PreparedBy);
}

std::function<void(LoginContext&, const PartyDocumentSnapshot&, const QComboBox*)>
printer(int tranType, const QString& templateType, Prepared prepared)
{
    return [tranType, templateType, prepared](LoginContext& ctx, const PartyDocumentSnapshot& doc, const QComboBox* templates) {
        const DocumentPrintDispatch::Request request{doc.saved.tranNo(), tranType, templateType, templates};
        DocumentPrintDispatch::print(ctx, request, [&] {
            show(ctx, prepared(ctx, doc), doc);
            return TemplateReports::PrintResult::Done;
        });
    };
}

ReportLayout page(const QString& name, const QString& caption, int width)
{
    ReportLayout l = ReportLayoutParts::page(name, caption, {PageOrientation::Portrait, 1000, 500, 300, 200, width, 8.25});
    l.reportHeader.set(QStringLiteral("Section6"), 0);
    return l;
}

ReportBand& documentHeading(ReportLayout& l, int height, bool nameItalic)
{
    ReportBand& h = l.pageHeader.set(QStringLiteral("Section2"), height);
    companyBlock(h, nameItalic);
    return h;
}

ReportLayout gatePass(const GatePassDesign& d)
{
    ReportLayout l = page(d.name, d.caption, d.width);
    ReportBand& h = documentHeading(l, 4900, false);
    title(h, QStringLiteral("VLabel"), QString::fromLatin1(d.title), 5904, 1872, 4170, d.titleHeight, 15.75);
    dispatchHeading(h, QString::fromLatin1(d.partyCaption), 1005);
    gatePassReferences(h, d.orderNo, d.orderDate, d.challanNo, d.challanDate);

    dispatchDetail(l, d.detailHeight, {1005, 4755, 1305, 300, d.quantityField});
    l.pageFooter.set(QStringLiteral("Section3"), d.pageFooterHeight);
    gatePassFooter(l);
    return l;
}

ReportLayout prepare(ReportLayout layout,
                     void (*initialize)(ReportLayout&, const LoginContext&, const PartyDocumentSnapshot&),
                     const LoginContext& ctx, const PartyDocumentSnapshot& doc)
{
    initialize(layout, ctx, doc);
    return layout;
}

void letterheadOrHeading(ReportLayout& layout, const LoginContext& ctx, int letterheadCode, int topMargin,
                         int layoutCode, bool cancelled)
{
    DocumentLayoutHeader header;
    header.letterheadCodes = {letterheadCode};
    header.letterheadTopMargin = topMargin;
    header.printedCodes = {1};
    header.trnItem.clear();
    header.apply(layout, ctx, layoutCode, cancelled);
}

void numberRow(ReportBand& h, const NumberRow& r)
{
    caption(h, QStringLiteral("INo"), r.numberCaption, 0, 1872, r.numberCaptionWidth, 300);
    value(h, QStringLiteral("DocNo"), r.numberLeft, 1872, r.numberWidth, 300);
    caption(h, QStringLiteral("IDt"), r.dateCaption, 2880, 1872, r.dateCaptionWidth, 300);
    value(h, QStringLiteral("TranDate"), r.dateLeft, 1872, r.dateWidth, 300);
}

void partyBlock(ReportBand& h, const QString& partyCaption, const PartyColumns& c)
{
    const auto t = [](const char* text) { return QString::fromLatin1(text); };
    box(h, t("Shape4"), 0, 2448, 5610, c.frameHeight);
    caption(h, t("PartyLbl"), partyCaption, c.captionLeft, 2592, c.captionWidth, 285);
    value(h, t("PartyName"), c.valueLeft, 2592, c.valueWidth, 285).grows();
    caption(h, t("Label6"), t("Address"), c.captionLeft, 2880, c.captionWidth, 300);
    value(h, t("PartyAdd"), c.valueLeft, 2880, c.valueWidth, 720).grows();
    caption(h, t("Label1"), t("Telephone"), c.captionLeft, 3600, c.captionWidth, 285);
    value(h, t("PartyTel"), c.valueLeft, 3600, c.valueWidth, 285).grows();
}

void stampAndBar(ReportBand& h, int stampTop)
{
    cancelledStamp(h, stampTop);
    bar(h, QStringLiteral("Shape5"), 0, stampTop + 432, 10080);
}

void referenceRow(ReportBand& h, const char* captionName, const char* text, const char* valueName, int left, int top,
                  int captionWidth, int height)
{
    caption(h, QString::fromLatin1(captionName), QString::fromLatin1(text), left, top, captionWidth, height);
    value(h, QString::fromLatin1(valueName), 7920, top, 2160, height).grows();
}

void gatePassReferences(ReportBand& h, const char* orderNo, const char* orderDate, const char* challanNo,
                        const char* challanDate)
{
    referenceRow(h, "D1", "Purchase Order No.", orderNo, 6000, 2592, 1875, 300);
    referenceRow(h, "D2", "Purchase Order Date", orderDate, 6000, 2880, 1875, 285);
    referenceRow(h, "D3", "Delivery Challan No.", challanNo, 6000, 3168, 1875, 300);
    referenceRow(h, "D4", "Delivery Challan Date", challanDate, 6000, 3456, 1875, 285);
    referenceRow(h, "Label5", "Time of Supply", "SupLbl", 6000, 3744, 1875, 285);
}

void gatePassValues(ReportLayout& layout, const LoginContext& ctx, const PartyDocumentSnapshot& doc)
{
    alwaysHeading(layout, ctx);
    documentValues(layout, doc);
    fill(layout, QStringLiteral("D1Txt"), doc.text(Columns::Order::Reference));
    fill(layout, QStringLiteral("D1DtTxt"), doc.text(Columns::Order::ReferenceDate));
    fill(layout, QStringLiteral("D2Txt"), doc.text(Columns::Dispatch::Source));
    fill(layout, QStringLiteral("D2DtTxt"), doc.text(Columns::Dispatch::SourceDate));
    fill(layout, QStringLiteral("SupLbl"), doc.text(Columns::Dispatch::SupplyTime));
    gatePassFooterValues(layout, doc);
    DocumentLayoutHeader::cancelledStamp(layout, doc.cancelled());
}

void authorizedSignature(ReportBand& f, int top, int byLineTop)
{
    f.label(QStringLiteral("Label17"), QStringLiteral("Authorized Signatures"), 0, top, 2160, 285).size(9).bold().italic();
    rule(f, QStringLiteral("Line17"), 2160, top + 288, 2880);
    f.label(QStringLiteral("PrintByLbl"), QString(), 0, byLineTop, 5040, 285).size(9).italic();
}

void termsRow(ReportBand& f, int top)
{
    f.label(QStringLiteral("Label4"), QStringLiteral("Terms & Condtions :"), 0, top, 1875, 285).size(9).bold().italic();
    f.label(QStringLiteral("TermsLbl"), QString(), 1872, top, 8205, 285).grows().size(9);
}

} // namespace PartyLayoutBands
