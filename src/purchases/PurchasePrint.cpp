#include "purchases/PurchasePrint.h"

#include "common/printing/DocumentLayoutHeader.h"
#include "common/printing/DocumentPrintDispatch.h"
#include "common/printing/ReportHandOver.h"
#include "common/printing/ReportLayoutParts.h"
#include "common/printing/TradeLayoutBands.h"
#include "common/session/LoginContext.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/Dates.h"

namespace PurchasePrint {

namespace {

const QColor Grey(0x80, 0x80, 0x80);
const QColor StampRed(0xC0, 0x00, 0x00);

bool isBill(const StoredDocument& saved) { return saved.header.integer(QStringLiteral("TranType")) == TranPurchaseBill; }

// A date kept as text printed "dd-mm-yyyy" when it reads as a date, else as
// it was typed.
QString typedDate(const QString& text)
{
    const QString t = text.trimmed();
    for (const char* pattern : {"dd/MM/yyyy", "d/M/yyyy", "dd-MM-yyyy", "d-M-yyyy", "yyyy-MM-dd", "dd.MM.yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(pattern));
        if (d.isValid()) return Dates::documentFormat(d);
    }
    return text;
}

} // namespace

ReportLayout layout(bool bill)
{
    ReportLayout l = ReportLayoutParts::page(bill ? BillLayout : ReturnLayout, bill ? QStringLiteral("Purchase Bill") : QStringLiteral("Purchase Return / Debit Note"),
                                             {PageOrientation::Portrait, 1000, 500, 300, 200, 10080, 9});

    l.reportHeader.set(QStringLiteral("Section6"), 0);

    ReportBand& h = l.pageHeader.set(QStringLiteral("Section2"), bill ? 4900 : 5460);
    h.image(QStringLiteral("Logo"), 0, 0, 2580, 1575);
    h.label(QStringLiteral("CoName"), QString(), 2592, 0, 7488, 435).right().size(16).bold();
    h.label(QStringLiteral("CoAdd"), QString(), 2592, 432, 7488, 240).right();
    h.label(QStringLiteral("CoTel"), QString(), 2592, 672, 7488, 240).right();
    h.label(QStringLiteral("CoEMail"), QString(), 2592, 912, 7488, 240).right();
    if (!bill) h.label(QStringLiteral("TRN"), QString(), 2592, 1296, 7500, 285).right();
    h.shade(QStringLiteral("HeadLine"), 0, 1656, 10080, 45, Grey);
    h.label(QStringLiteral("VLabel"), bill ? QStringLiteral("PURCHASE INVOICE") : QStringLiteral("DEBIT NOTE"), 5904, 1800, 4176, 435)
        .center()
        .size(16)
        .bold();
    h.box(QStringLiteral("VBox"), 5904, 1800, 4176, 435);
    h.label(QStringLiteral("INo"), bill ? QStringLiteral("Purchase No.") : QStringLiteral("Serial No."), 0, 1872, 1150, 300).italic();
    h.label(QStringLiteral("DocNo"), QString(), 1152, 1872, 1575, 300).bold();
    h.label(QStringLiteral("IDt"), bill ? QStringLiteral("Purchase Date") : QStringLiteral("Date"), 2736, 1872, 1430, 300).italic();
    h.label(QStringLiteral("TranDate"), QString(), 4176, 1872, 1440, 300).bold();

    h.box(QStringLiteral("Shape4"), 0, 2448, 5610, 1580);
    h.label(QStringLiteral("PartyLbl"), bill ? QStringLiteral("From: M/s") : QStringLiteral("To: M/s"), 144, 2592, 1005, 285).italic();
    h.label(QStringLiteral("PartyName"), QString(), 1152, 2592, 4320, 285).grows().bold();
    h.label(QStringLiteral("Label6"), QStringLiteral("Address"), 144, 2880, 1005, 285).italic();
    h.label(QStringLiteral("PartyAdd"), QString(), 1152, 2880, 4320, 720);
    h.label(QStringLiteral("Label1"), QStringLiteral("Telephone"), 144, 3600, 1005, 285).italic();
    h.label(QStringLiteral("PartyTel"), QString(), 1152, 3600, 4320, 285);

    // The right-hand references: the vendor's invoice, then the order on a
    // bill; the returned bill, then the vendor's invoice on a debit note.
    const int valueLeft = bill ? 8064 : 7920;
    const int valueWidth = 10080 - valueLeft;
    h.box(QStringLiteral("Shape3"), 5904, 2448, 4176, 1580);
    h.label(QStringLiteral("Label10"), QStringLiteral("Terms of Payment"), 6048, 2592, 1860, 285).italic();
    h.label(QStringLiteral("Nature"), QString(), valueLeft, 2592, valueWidth, 285);
    struct Row {
        const char* caption;
        const char* captionBill;
        const char* captionReturn;
        const char* valueBill;
        const char* valueReturn;
        int top;
    };
    const Row rows[] = {
        {"D1", "Vendor Invoice No.", "Purchase No.", "D1Txt", "D2Txt", 2880},
        {"D2", "Vendor Invoice Date", "Purchase Date", "D1DtTxt", "D2DtTxt", 3168},
        {"D3", "Purchase Order No.", "Vendor Invoice No.", "D2Txt", "D1Txt", 3456},
        {"D4", "Purchase Order Date", "Vendor Invoice Date", "D2DtTxt", "D1DtTxt", 3744},
    };
    for (const Row& r : rows) {
        h.label(QString::fromLatin1(r.caption), QString::fromLatin1(bill ? r.captionBill : r.captionReturn), 6048, r.top,
                1860, 285)
            .italic();
        h.label(QString::fromLatin1(bill ? r.valueBill : r.valueReturn), QString(), valueLeft, r.top, valueWidth, 285);
    }
    h.label(QStringLiteral("CLbl"), QStringLiteral("CANCELLED"), 0, bill ? 3456 : 3744, 10080, 720)
        .center()
        .overprints()
        .size(27.75)
        .bold()
        .italic()
        .textColor(StampRed);
    int captions = 4464;
    if (!bill) {
        h.label(QStringLiteral("Label5"), QStringLiteral("Description"), 144, 4320, 1150, 285).italic();
        h.label(QStringLiteral("DescLbl"), QString(), 1296, 4320, 8784, 570);
        h.line(QStringLiteral("Line3"), 0, 4896, 10080, 0);
        captions = 5040;
    }
    h.shade(QStringLiteral("Shape5"), 0, captions - 144, 10080, 45, Grey);
    h.label(QStringLiteral("Label2"), QStringLiteral("S. No."), 0, captions, 720, 285).bold();
    h.label(QStringLiteral("Label13"), QStringLiteral("Particulars"), 720, captions, 3015, 285).bold();
    h.label(QStringLiteral("Label3"), QStringLiteral("Quantity"), 3744, captions, 1005, 285).right().bold();
    h.label(QStringLiteral("Lbl5"), QStringLiteral("Rate"), 5328, captions, 1005, 285).right().bold();
    h.label(QStringLiteral("Lbl1"), QStringLiteral("Gross Amount"), 6336, captions, 1440, 285).right().bold();
    h.label(QStringLiteral("Lbl3"), QStringLiteral("Discount"), 7776, captions, 1005, 285).right().bold();
    h.label(QStringLiteral("Lbl2"), QStringLiteral("Net Amount"), 8784, captions, 1305, 285).right().bold();
    h.line(QStringLiteral("Line1"), 0, captions + 300, 10080, 0);

    TradeLayoutBands::detail(l, bill ? 290 : 285, bill ? QStringLiteral("stockin") : QStringLiteral("stockout"));
    l.pageFooter.set(QStringLiteral("Section3"), 0);
    TradeLayoutBands::footer(l, bill ? 3453 : 3455);
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const StoredDocument& saved)
{
    const bool bill = isBill(saved);
    const RowValues& h = saved.header;
    DocumentLayoutHeader heading;
    heading.logoOrCentred(l, ctx);
    for (const char* name : {"CoName", "CoAdd", "CoTel", "CoEMail"})
        l.item(QString::fromLatin1(name)).text = DocumentLayoutHeader::companyText(ctx, QString::fromLatin1(name));
    if (!bill) l.item(QStringLiteral("TRN")).text = DocumentLayoutHeader::trnLine(ctx);

    l.item(QStringLiteral("DocNo")).text = h.text(QStringLiteral("DocNo"));
    l.item(QStringLiteral("TranDate")).text = Dates::documentFormat(h.date(QStringLiteral("TranDate")));
    l.item(QStringLiteral("Nature")).text = h.text(Columns::Trade::Terms);
    l.item(QStringLiteral("PartyName")).text = h.text(Columns::Trade::PartyName);
    l.item(QStringLiteral("PartyAdd")).text = h.text(Columns::Trade::PartyAddress);
    l.item(QStringLiteral("PartyTel")).text = h.text(Columns::Trade::PartyTel);
    l.item(QStringLiteral("D1Txt")).text = h.text(Columns::Purchase::VendorInvoice);
    l.item(QStringLiteral("D2Txt")).text = h.text(Columns::Purchase::Source);
    if (bill) {
        l.item(QStringLiteral("D1DtTxt")).text = h.text(Columns::Purchase::VendorInvoiceDate);
        l.item(QStringLiteral("D2DtTxt")).text = h.text(Columns::Purchase::SourceDate);
    } else {
        l.item(QStringLiteral("D1DtTxt")).text = typedDate(h.text(Columns::Purchase::VendorInvoiceDate));
        l.item(QStringLiteral("D2DtTxt")).text = typedDate(h.text(Columns::Purchase::SourceDate));
        l.item(QStringLiteral("DescLbl")).text = h.text(Columns::Remarks);
    }
    DocumentLayoutHeader::cancelledStamp(l, h.yes(QStringLiteral("Cancel")));
    TradeLayoutBands::fillFooter(l, ctx, saved, bill ? QStringLiteral("Amount Paid") : QStringLiteral("Amount Received"));
}

ReportLayout prepared(const LoginContext& ctx, const StoredDocument& saved)
{
    ReportLayout l = layout(isBill(saved));
    initialize(l, ctx, saved);
    return l;
}

void show(LoginContext& ctx, const StoredDocument& saved)
{
    ReportData lines = TradeLayoutBands::lineRows(saved);
    ReportHandOver::show(ctx, prepared(ctx, saved), lines, ReportHandOver::ByLine::PreparedBy);
}

TemplateReports::PrintResult print(LoginContext& ctx, const StoredDocument& saved, const QComboBox* templates)
{
    const auto ownLayout = [&] {
        show(ctx, saved);
        return TemplateReports::PrintResult::Done;
    };
    if (isBill(saved)) return ownLayout();
    const DocumentPrintDispatch::Request request{saved.tranNo(), TranPurchaseReturn, TemplateReports::PurchaseReturn, templates};
    return DocumentPrintDispatch::print(ctx, request, ownLayout);
}

} // namespace PurchasePrint
