#pragma once

#include "core/documents/PartyDocumentSnapshot.h"
#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

class LoginContext;
class QComboBox;

// What the print layouts of party documents (quotations, orders, challans,
// gate passes) share: the company block at the top of the page, the caption
// and value styles of their heading blocks, the shaded column headings, the
// "CANCELLED" stamp, the detail band of their item lines, the values of the
// heading every one of them prints, and the print itself (a registered
// template, else the layout in the preview).
namespace PartyLayoutBands {

inline const QColor Grey{0x80, 0x80, 0x80};

// Logo, CoName, CoAdd, CoTel, CoEMail and the heading bar HeadLine, the
// same place on every layout (the company name in Century 18 bold).
void companyBlock(ReportBand& band, bool nameItalic);

// A caption (Arial 9 italic) and a value (Arial 9 bold).
ReportItem& caption(ReportBand& band, const QString& name, const QString& text, int l, int t, int w, int h);
ReportItem& value(ReportBand& band, const QString& name, int l, int t, int w, int h);
// A column heading (Arial 8.25 bold italic) on a light grey shade.
ReportItem& heading(ReportBand& band, const QString& name, const QString& text, int l, int t, int w, int h);
// A text on a shade of its own colour (the total captions).
ReportItem& shadedLabel(ReportBand& band, const QString& name, const QString& text, int l, int t, int w, int h,
                        const QColor& shade);
// The title of the document in a grey frame, centred, bold italic.
ReportItem& title(ReportBand& band, const QString& name, const QString& text, int l, int t, int w, int h, double points);
// A grey outline box and a grey bar (45 twips high).
void box(ReportBand& band, const QString& name, int l, int t, int w, int h);
void bar(ReportBand& band, const QString& name, int l, int t, int w);
void rule(ReportBand& band, const QString& name, int l, int t, int w);
// "CANCELLED" across the page (0, top, 10080 x 720).
void cancelledStamp(ReportBand& band, int top);

// What a field of the detail band holds: text as it stands, an amount
// ("#,##0.00;(#,##0.00)"), a quantity (PrintedQuantity::Decimals) or a rate
// (PrintedRate::Decimals).
enum class Figure { None, Amount, Quantity, Rate };

// One field of the detail band.
struct Column {
    const char* item;
    const char* field;
    int left;
    int width;
    TextAlign align = TextAlign::Left;
    bool grows = false;
    Figure figure = Figure::None;
    int height = 0; // 0: the band's field height
};
ReportBand& detail(ReportLayout& layout, int height, int fieldHeight, const QList<Column>& columns);

// The page header of the dispatch documents (challans and gate passes)
// below the company block: "Serial No." and "Date" with their values, the
// party block (its caption "To: M/s" or "From: M/s") and the frame of the
// reference block, the "CANCELLED" stamp, the bar and the column headings
// "Serial", "Particulars", "Quantity" and "Packing Detail". The reference
// rows are each layout's own.
void dispatchHeading(ReportBand& band, const QString& partyCaption, int serialWidth);
// The lines of a dispatch document: serial, item name, quantity, unit and
// packing; no price.
struct DispatchColumns {
    int serialWidth;
    int itemWidth;
    int quantityWidth;
    int fieldHeight;
    const char* quantityField = "stockout"; // "stockin" on an inward pass
};
void dispatchDetail(ReportLayout& layout, int bandHeight, const DispatchColumns& columns);
// "Authorized Signatures" and "Receiver's Signatures" with their lines at
// top, and the by-line `PrintByLbl` at byLineTop.
void signaturePair(ReportBand& band, int top, int byLineTop);
// The report footer of both gate passes: the bar, vehicle and driver,
// remarks and the signatures.
void gatePassFooter(ReportLayout& layout);
// The gate passes' vehicle, driver and remarks from the saved header.
void gatePassFooterValues(ReportLayout& layout, const PartyDocumentSnapshot& doc);

// DocNo, TranDate ("dd-mm-yyyy"), PartyName, PartyAdd and PartyTel from the
// saved header.
void documentValues(ReportLayout& layout, const PartyDocumentSnapshot& doc);
// Sets the text of an item of the layout.
void fill(ReportLayout& layout, const QString& item, const QString& text);

// An A4 layout with the margins every party document prints with and an
// empty report header; the width is each layout's own.
ReportLayout page(const QString& name, const QString& caption, int width);
// The page header `Section2` of a party document, `height` high, opening
// with the company block.
ReportBand& documentHeading(ReportLayout& layout, int height, bool nameItalic);

// The layout of a gate pass, inward or outward: the company block, its
// title in a frame, the dispatch heading with the party, the references of
// the order and the challan it follows (the value items named by the pass),
// the lines with the quantity in quantityField, an empty page footer and
// the pass's report footer.
struct GatePassDesign {
    QString name;
    QString caption;
    int width;
    const char* title;
    int titleHeight;
    const char* partyCaption;
    const char* orderNo;
    const char* orderDate;
    const char* challanNo;
    const char* challanDate;
    int detailHeight;
    const char* quantityField;
    int pageFooterHeight;
};
ReportLayout gatePass(const GatePassDesign& design);

// The layout filled for the saved document: `initialize` run on `layout`.
ReportLayout prepare(ReportLayout layout,
                     void (*initialize)(ReportLayout&, const LoginContext&, const PartyDocumentSnapshot&),
                     const LoginContext& ctx, const PartyDocumentSnapshot& doc);

// The heading of the layouts that print on the company's own letterhead
// under `letterheadCode` (the top margin `topMargin`) and with the company
// heading under code 1; the TRN line prints on the letterhead too.
void letterheadOrHeading(ReportLayout& layout, const LoginContext& ctx, int letterheadCode, int topMargin,
                         int layoutCode, bool cancelled);

// The number and the date under the heading bar (top 1872, 300 high): the
// number's caption at the left edge with DocNo beside it, the date's caption
// at 2880 with TranDate beside it.
struct NumberRow {
    QString numberCaption;
    int numberCaptionWidth;
    int numberLeft;
    int numberWidth;
    QString dateCaption;
    int dateCaptionWidth;
    int dateLeft;
    int dateWidth;
};
void numberRow(ReportBand& band, const NumberRow& row);

// The framed party block at 2448 (Shape4): its caption with PartyName,
// "Address" with PartyAdd and "Telephone" with PartyTel, from 2592 down.
struct PartyColumns {
    int captionLeft;
    int captionWidth;
    int valueLeft;
    int valueWidth;
    int frameHeight = 1575;
};
void partyBlock(ReportBand& band, const QString& partyCaption, const PartyColumns& columns);

// The "CANCELLED" stamp at stampTop and the bar (Shape5) 432 below it, over
// the column headings.
void stampAndBar(ReportBand& band, int stampTop);

// A reference row: its caption at `left` and the value beside it at 7920.
void referenceRow(ReportBand& band, const char* captionName, const char* text, const char* valueName, int left,
                  int top, int captionWidth, int height);
// The reference block of both gate passes: the purchase order's number and
// date, the delivery challan's number and date, and the time of supply
// (SupLbl), the value items named by each pass.
void gatePassReferences(ReportBand& band, const char* orderNo, const char* orderDate, const char* challanNo,
                        const char* challanDate);
// The values of both gate passes: the company heading, the document, the
// orders and challans they follow (D1Txt, D1DtTxt, D2Txt, D2DtTxt), the time
// of supply, vehicle, driver, remarks and the "CANCELLED" stamp.
void gatePassValues(ReportLayout& layout, const LoginContext& ctx, const PartyDocumentSnapshot& doc);

// "Authorized Signatures" with its line at top and the by-line
// `PrintByLbl` at byLineTop, for the documents with one signature.
void authorizedSignature(ReportBand& band, int top, int byLineTop);
// "Terms & Condtions :" and the terms (TermsLbl) beside them.
void termsRow(ReportBand& band, int top);

// The company heading of the layouts that always print it: the logo (or
// the company lines centred) and the company lines filled.
void alwaysHeading(ReportLayout& layout, const LoginContext& ctx);

// The saved lines as the detail band reads them, numbered as saved.
ReportData lines(const PartyDocumentSnapshot& doc);

// Shows the prepared layout modally over the document's lines.
void show(LoginContext& ctx, ReportLayout layout, const PartyDocumentSnapshot& doc);

// The layout of one party document filled for the saved document.
using Prepared = ReportLayout (*)(const LoginContext& ctx, const PartyDocumentSnapshot& doc);
// What a party document window runs after "Print": the template of
// `templateType` shown in the window's list when custom printing is on, else
// the layout `prepared` returns, in the preview.
std::function<void(LoginContext&, const PartyDocumentSnapshot&, const QComboBox* templates)>
printer(int tranType, const QString& templateType, Prepared prepared);

} // namespace PartyLayoutBands
