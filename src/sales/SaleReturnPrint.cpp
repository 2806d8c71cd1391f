#include "sales/SaleReturnPrint.h"

#include "common/printing/DocumentLayoutHeader.h"
#include "common/printing/DocumentPrintDispatch.h"
#include "common/printing/ReportHandOver.h"
#include "common/printing/ReportLayoutParts.h"
#include "common/printing/TradeLayoutBands.h"
#include "common/session/LoginContext.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/Dates.h"

namespace SaleReturnPrint {

namespace {

const QColor Grey(0x80, 0x80, 0x80);
const QColor StampRed(0xC0, 0x00, 0x00);

// The returned invoice's date as the note keeps it ("dd/MM/yyyy", older
// notes ISO) printed "dd-mm-yyyy"; anything else as it was stored.
QString invoiceDate(const QString& text)
{
    const QString t = text.trimmed();
    for (const char* pattern : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(pattern));
        if (d.isValid()) return Dates::documentFormat(d);
    }
    return text;
}

} // namespace

ReportLayout layout()
{
    ReportLayout l = ReportLayoutParts::page(Layout, QStringLiteral("Sale Return / Credit Note"),
                                             {PageOrientation::Portrait, 700, 500, 300, 200, 10224, 9});

    l.reportHeader.set(QStringLiteral("Section6"), 0);

    ReportBand& h = l.pageHeader.set(QStringLiteral("Section2"), 5475);
    h.image(QStringLiteral("Logo"), 0, 0, 2580, 1575);
    h.label(QStringLiteral("CoName"), QString(), 2592, 0, 7488, 435).right().size(18).bold();
    h.label(QStringLiteral("CoAdd"), QString(), 2592, 432, 7488, 285).right();
    h.label(QStringLiteral("CoTel"), QString(), 2592, 672, 7488, 285).right();
    h.label(QStringLiteral("CoEMail"), QString(), 2592, 912, 7488, 285).right();
    h.shade(QStringLiteral("HeadLine"), 0, 1584, 10080, 45, Grey);
    h.label(QStringLiteral("trn"), QString(), 6048, 1728, 4044, 285).right();
    h.label(QStringLiteral("INo"), QStringLiteral("Serial No."), 0, 1872, 1140, 300).italic();
    h.label(QStringLiteral("DocNo"), QString(), 1152, 1872, 1575, 300).bold();
    h.label(QStringLiteral("IDt"), QStringLiteral("Date"), 3312, 1872, 720, 300).italic();
    h.label(QStringLiteral("TranDate"), QString(), 4032, 1872, 1590, 300).bold();
    h.label(QStringLiteral("VLabel"), QStringLiteral("CREDIT NOTE"), 5904, 2016, 4170, 435).center().size(18).bold();

    h.box(QStringLiteral("Shape4"), 0, 2448, 5610, 1581);
    h.box(QStringLiteral("Shape3"), 5904, 2448, 4170, 1584);
    h.label(QStringLiteral("PartyLbl"), QStringLiteral("From: M/s"), 50, 2592, 1245, 285).italic();
    h.label(QStringLiteral("PartyName"), QString(), 1296, 2592, 4176, 285).grows().bold();
    h.label(QStringLiteral("Label6"), QStringLiteral("Address"), 50, 2880, 1245, 300).italic();
    h.label(QStringLiteral("PartyAdd"), QString(), 1296, 2880, 4176, 720);
    h.label(QStringLiteral("Label1"), QStringLiteral("Telephone"), 50, 3600, 1245, 285).italic();
    h.label(QStringLiteral("PartyTel"), QString(), 1296, 3600, 4176, 285);
    h.label(QStringLiteral("Label10"), QStringLiteral("Terms of Payment"), 6048, 2592, 1725, 285).italic();
    h.label(QStringLiteral("Nature"), QString(), 7776, 2592, 2160, 285);
    h.label(QStringLiteral("D1"), QStringLiteral("Sale Invoice No."), 6048, 3096, 1725, 300).italic();
    h.label(QStringLiteral("D1Txt"), QString(), 7776, 3096, 2160, 300);
    h.label(QStringLiteral("D2"), QStringLiteral("Sale Invoice Date"), 6048, 3600, 1725, 285).italic();
    h.label(QStringLiteral("D1DtTxt"), QString(), 7776, 3600, 2160, 285);
    h.label(QStringLiteral("Label5"), QStringLiteral("Description"), 50, 4320, 1246, 300).italic();
    h.label(QStringLiteral("DescLbl"), QString(), 1296, 4320, 8784, 285);
    h.line(QStringLiteral("Line3"), 1296, 4626, 8784, 0);
    h.label(QStringLiteral("CLbl"), QStringLiteral("CANCELLED"), 0, 4464, 10080, 720)
        .center()
        .overprints()
        .size(27.75)
        .bold()
        .textColor(StampRed);
    h.shade(QStringLiteral("Shape5"), 0, 4896, 10080, 45, Grey);
    h.label(QStringLiteral("Label2"), QStringLiteral("S. No."), 0, 5040, 720, 285).bold();
    h.label(QStringLiteral("Label13"), QStringLiteral("Particulars"), 720, 5040, 3030, 285).bold();
    h.label(QStringLiteral("Label3"), QStringLiteral("Quantity"), 4032, 5040, 1020, 285).right().bold();
    h.label(QStringLiteral("Lbl5"), QStringLiteral("Rate"), 5328, 5040, 1005, 285).right().bold();
    h.label(QStringLiteral("Lbl1"), QStringLiteral("Gross Amount"), 6336, 5040, 1440, 285).right().bold();
    h.label(QStringLiteral("Lbl3"), QStringLiteral("Discount"), 7776, 5040, 1020, 285).right().bold();
    h.label(QStringLiteral("Lbl2"), QStringLiteral("Net Amount"), 8784, 5040, 1290, 285).right().bold();
    h.line(QStringLiteral("Line1"), 0, 5328, 10080, 0);

    TradeLayoutBands::detail(l, 285, QStringLiteral("stockin"));
    l.pageFooter.set(QStringLiteral("Section3"), 0);
    TradeLayoutBands::footer(l, 3453);
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const StoredDocument& saved)
{
    const RowValues& h = saved.header;
    DocumentLayoutHeader heading;
    heading.logoOrCentred(l, ctx);
    for (const char* name : {"CoName", "CoAdd", "CoTel", "CoEMail"})
        l.item(QString::fromLatin1(name)).text = DocumentLayoutHeader::companyText(ctx, QString::fromLatin1(name));
    l.item(QStringLiteral("trn")).text = DocumentLayoutHeader::trnLine(ctx);

    l.item(QStringLiteral("DocNo")).text = h.text(QStringLiteral("DocNo"));
    l.item(QStringLiteral("TranDate")).text = Dates::documentFormat(h.date(QStringLiteral("TranDate")));
    l.item(QStringLiteral("Nature")).text = h.text(Columns::Trade::Terms);
    l.item(QStringLiteral("PartyName")).text = h.text(Columns::Trade::PartyName);
    l.item(QStringLiteral("PartyAdd")).text = h.text(Columns::Trade::PartyAddress);
    l.item(QStringLiteral("PartyTel")).text = h.text(Columns::Trade::PartyTel);
    l.item(QStringLiteral("D1Txt")).text = h.text(Columns::SaleReturn::ReturnedInvoice);
    l.item(QStringLiteral("D1DtTxt")).text = invoiceDate(h.text(Columns::SaleReturn::ReturnedInvoiceDate));
    l.item(QStringLiteral("DescLbl")).text = h.text(Columns::Remarks);
    DocumentLayoutHeader::cancelledStamp(l, h.yes(QStringLiteral("Cancel")));
    TradeLayoutBands::fillFooter(l, ctx, saved, QStringLiteral("Amount Paid"));
}

ReportLayout prepared(const LoginContext& ctx, const StoredDocument& saved)
{
    ReportLayout l = layout();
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
    const DocumentPrintDispatch::Request request{saved.tranNo(), TranSaleReturn, TemplateReports::SalesReturn, templates};
    return DocumentPrintDispatch::print(ctx, request, [&] {
        show(ctx, saved);
        return TemplateReports::PrintResult::Done;
    });
}

} // namespace SaleReturnPrint
