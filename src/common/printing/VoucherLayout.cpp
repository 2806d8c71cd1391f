#include "common/printing/VoucherLayout.h"

#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"
#include "common/printing/VoucherWithLineRemarks.h"
#include "data/Codes.h"
#include "data/Columns.h"

#include <QHash>

namespace VoucherLayout {

namespace {

const QString AmountFormat = QStringLiteral("#,##0.00;(#,##0.00)");
const QColor Grey(0x80, 0x80, 0x80);
const QColor LightGrey(0xE0, 0xE0, 0xE0);

// The amount columns: left edges and widths, the same for headings, lines
// and totals so their right edges meet.
constexpr int DebitLeft = 6768;
constexpr int DebitWidth = 1500;
constexpr int CreditLeft = 8352;
constexpr int CreditWidth = 1650;

} // namespace

ReportLayout design(const QString& name, bool lineRemarks)
{
    ReportLayout l = ReportLayoutParts::page(name, QStringLiteral("Voucher"),
                                             {PageOrientation::Portrait, 1000, 800, 700, 700, 10080, 9});

    l.reportHeader.set(QStringLiteral("Section6"), 0);
    l.pageHeader.set(QStringLiteral("Section2"), 0);

    // One voucher per document row.
    ReportGroup& voucher = l.addGroup();
    ReportBand& h = voucher.header.set(QStringLiteral("Section4"), 2880);
    h.label(QStringLiteral("CoName"), QString(), 0, 0, 10080, 435).center().size(14.25).bold();
    h.label(QStringLiteral("CoAdd"), QString(), 0, 432, 10080, 285).center().size(9.75);
    h.label(QStringLiteral("CoTel"), QString(), 0, 672, 10080, 285).center().size(9.75);
    h.shade(QStringLiteral("HeadLine"), 0, 1008, 10080, 30, Grey);
    h.label(QStringLiteral("VLabel"), QString(), 4752, 1224, 5325, 435).center().size(15.75).bold().italic();
    h.label(QStringLiteral("Label1"), QStringLiteral("Serial No :"), 0, 1296, 1152, 285).italic();
    h.field(QStringLiteral("Text1"), QStringLiteral("docno"), 1152, 1296, 1296, 285).number(QStringLiteral("0")).bold();
    h.label(QStringLiteral("Label2"), QStringLiteral("Date :"), 2448, 1296, 576, 285).italic();
    h.field(QStringLiteral("Text2"), QStringLiteral("trandate"), 3024, 1296, 1440, 285).date(QStringLiteral("dd-mm-yyyy")).bold();
    h.label(QStringLiteral("Label3"), QStringLiteral("Description :"), 0, 1872, 1152, 285).italic();
    h.field(QStringLiteral("Text3"), QStringLiteral("desc"), 1152, 1872, 8925, 285).grows().bold();
    h.field(QStringLiteral("Text4"), QStringLiteral("CStatus"), 0, 1872, 10080, 855).center().overprints().size(36).bold().italic();
    h.shade(QStringLiteral("Shape1"), 0, 2592, 10080, 285, LightGrey);
    h.label(QStringLiteral("Label4"), QStringLiteral("Acc Code"), 144, 2592, 1296, 285).bold().italic();
    h.label(QStringLiteral("Label5"), QStringLiteral("Account Name"), 1440, 2592, 5184, 285).bold().italic();
    h.label(QStringLiteral("DrLbl"), QStringLiteral("Debit"), DebitLeft, 2592, DebitWidth, 285).right().bold().italic();
    h.label(QStringLiteral("CrLbl"), QStringLiteral("Credit"), CreditLeft, 2592, CreditWidth, 285).right().bold().italic();

    // A posting line.
    ReportBand& d = l.detail.set(QStringLiteral("Section1"), lineRemarks ? 570 : 435);
    d.field(QStringLiteral("Text5"), QStringLiteral("AccCode"), 144, 144, 1290, 285).size(9.75);
    d.field(QStringLiteral("Text6"), QStringLiteral("AccName"), 1440, 144, lineRemarks ? 5328 : 5184, 285).grows().size(9.75);
    d.field(QStringLiteral("Text7"), QStringLiteral("Debit"), DebitLeft, 144, DebitWidth, 285).right().number(AmountFormat).size(9.75);
    d.field(QStringLiteral("Text8"), QStringLiteral("Credit"), CreditLeft, 144, CreditWidth, 285).right().number(AmountFormat).size(9.75);
    // The line's remark has no height of its own: a line without one takes
    // no extra room.
    if (lineRemarks) d.field(QStringLiteral("Text9"), QStringLiteral("Desc"), 1440, 432, 5328, 138).grows().italic();

    // Totals, words and signatures, kept on one page; the next voucher
    // starts on a new page.
    ReportBand& f = voucher.footer.set(QStringLiteral("Section5"), 2590);
    f.keepTogether = true;
    f.pageBreakAfter = true;
    f.shade(QStringLiteral("Shape2"), 0, 144, 10080, 285, LightGrey);
    f.label(QStringLiteral("Label6"), QStringLiteral("Totals"), 5184, 144, 1440, 285).right().size(9.75).bold().italic();
    f.sum(QStringLiteral("Function1"), QStringLiteral("Debit"), DebitLeft, 144, DebitWidth, 285).right().number(AmountFormat).size(9.75).bold();
    f.sum(QStringLiteral("Function2"), QStringLiteral("Credit"), CreditLeft, 144, CreditWidth, 285).right().number(AmountFormat).size(9.75).bold();
    f.label(QStringLiteral("Label7"), QStringLiteral("Amount in Words :"), 0, 576, 1584, 285).italic();
    f.field(QStringLiteral("Text10"), Columns::TotalInWords, 1584, 576, 8496, 585).bold();
    f.line(QStringLiteral("Line1"), 0, 2016, 1725, 0);
    f.label(QStringLiteral("Label8"), QStringLiteral("Prepared By"), 0, 2016, 1725, 285).bold().italic();
    f.line(QStringLiteral("Line2"), 4176, 2016, 1725, 0);
    f.label(QStringLiteral("Label9"), QStringLiteral("Checked By"), 4176, 2016, 1725, 285).bold().italic();
    f.line(QStringLiteral("Line3"), 8352, 2016, 1725, 0);
    f.label(QStringLiteral("Label10"), QStringLiteral("Approved By"), 8352, 2016, 1725, 285).bold().italic();
    f.label(QStringLiteral("PrintByLbl"), QString(), 0, 2304, 4000, 285).italic();

    l.pageFooter.set(QStringLiteral("Section3"), 0);
    l.reportFooter.set(QStringLiteral("Section7"), 0);
    return l;
}

QString title(const QString& layoutName, int docType)
{
    static const QHash<int, QString> first{
        {TranBankPayment, QStringLiteral("BANK PAYMENT VOUCHER")},
        {TranCashPayment, QStringLiteral("CASH PAYMENT VOUCHER")},
        {TranBankReceipt, QStringLiteral("BANK RECEIPT VOUCHER")},
        {TranCashReceipt, QStringLiteral("CASH RECEIPT VOUCHER")},
        {TranGeneralJournal, QStringLiteral("GENERAL JOURNAL VOUCHER")},
    };
    static const QHash<int, QString> second{
        {TranPurchaseBill, QStringLiteral("PURCHASE VOUCHER")},
        {TranPurchaseReturn, QStringLiteral("PURCHASE RETURN VOUCHER")},
        {TranSaleInvoice, QStringLiteral("SALE VOUCHER")},
        {TranSaleReturn, QStringLiteral("SALE RETURN VOUCHER")},
        {TranProduction, QStringLiteral("PRODUCTION VOUCHER")},
        {TranAddAdjustment, QStringLiteral("ADD INVENTORY ADJUSTMENT VOUCHER")},
        {TranReduceAdjustment, QStringLiteral("REDUCE INVENTORY ADJUSTMENT VOUCHER")},
    };
    const bool isFirst = layoutName.compare(VoucherWithLineRemarks::Name, Qt::CaseInsensitive) == 0;
    return (isFirst ? first : second).value(docType);
}

void initialize(ReportLayout& layout, const LoginContext& ctx, int docType)
{
    layout.item(QStringLiteral("CoName")).text = ctx.BizName;
    layout.item(QStringLiteral("CoAdd")).text = ctx.BizAdd;
    layout.item(QStringLiteral("CoTel")).text = ctx.BizTel;
    layout.item(QStringLiteral("DrLbl")).text = QStringLiteral("Debit (") + ctx.CurrencySymbol + u')';
    layout.item(QStringLiteral("CrLbl")).text = QStringLiteral("Credit (") + ctx.CurrencySymbol + u')';
    layout.item(QStringLiteral("VLabel")).text = title(layout.name, docType);
}

} // namespace VoucherLayout
