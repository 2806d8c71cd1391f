// The layout "RecPay": the note of a receipt from a customer or a payment to a vendor.
#include "cashbank/ReceiptPaymentNote.h"

#include "cashbank/CashBankNote.h"
#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"
#include "data/Columns.h"
#include "pageengine/ReportFormat.h"

namespace ReceiptPaymentNote {

namespace {

namespace Col = Columns::CashBank;

const QString AmountFormat = QStringLiteral("#,##0.00;(#,##0.00)");

// Most fields of the note name their column in lower case, as the layout
// always has (fields are matched without regard to case).
QString lower(Columns::Name column) { return QString(column).toLower(); }

// An amount row under the amount line: its caption and its field.
void amountRow(ReportBand& b, const QString& caption, const QString& captionText, const QString& field,
               const QString& column, int top, const QString& format)
{
    b.label(caption, captionText, 4752, top, 2880, 285).right().size(9).bold().italic();
    b.field(field, column, 7632, top, 2160, 285).right().size(9.75).bold().number(format);
}

Amount amountOf(const ReportRow& row, const QString& column)
{
    return ReportFormat::toAmount(row.value(column)).value_or(Amount());
}

} // namespace

ReportLayout layout()
{
    ReportLayout l = ReportLayoutParts::page(Name, QStringLiteral("Receipt / Payment Note"),
                                             {PageOrientation::Portrait, 1000, 500, 300, 300, 9795, 9});
    l.reportHeader.set(QStringLiteral("Section4"), 0);
    l.pageHeader.set(QStringLiteral("Section2"), 0);

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 6480);
    CashBankNote::noteHeading(d, 9792, 4899);
    d.label(QStringLiteral("PartyName"), QStringLiteral("Received From"), 0, 1872, 1584, 285).size(9).italic();
    d.field(QStringLiteral("text1"), lower(Col::PartyName), 1584, 1872, 8205, 285).size(9).bold();
    CashBankNote::chequeRows(d, 2160, {.caption = 1584, .nature = 2016, .number = 2298, .date = 1437, .bank = 8211});
    d.label(QStringLiteral("Label6"), QStringLiteral("Against Invoices"), 0, 2736, 1584, 285).size(9).italic();
    d.field(QStringLiteral("Text8"), Columns::CashBank::Invoices, 1584, 2736, 8211, 285).size(9).bold();
    d.label(QStringLiteral("Label7"), QStringLiteral("Remarks"), 0, 3024, 1584, 285).size(9).italic();
    d.field(QStringLiteral("Desc"), Columns::Remarks, 1584, 3024, 8211, 285).size(9).bold();
    d.line(QStringLiteral("Line1"), 0, 3456, 9795, 0);
    d.label(QStringLiteral("Label8"), QStringLiteral("Amount in Words"), 0, 3600, 2010, 285).size(9).bold().italic();
    amountRow(d, QStringLiteral("AmtLbl"), QStringLiteral("Amount"), QStringLiteral("Amt1"), lower(Col::Payment), 3600, AmountFormat);
    d.field(QStringLiteral("wordsamount"), QStringLiteral("wordsamount"), 0, 3888, 4320, 870).size(9.75);
    amountRow(d, QStringLiteral("ITLbl"), QStringLiteral("With-holding Tax Deducted"), QStringLiteral("Amt2"),
              lower(Col::WithholdingTax), 3888, QStringLiteral("#,##0.00"));
    amountRow(d, QStringLiteral("AdvLbl"), QStringLiteral("Advance Adjusted"), QStringLiteral("Amt5"),
              lower(Col::AdvanceAdjusted), 4176, AmountFormat);
    amountRow(d, QStringLiteral("DiscLbl"), QStringLiteral("Discount"), QStringLiteral("Amt6"), lower(Col::Discount), 4464, AmountFormat);
    amountRow(d, QStringLiteral("TLbl"), QStringLiteral("Total"), QStringLiteral("Amt7"), QStringLiteral("tramount"), 4752, AmountFormat);
    CashBankNote::signatures(d, 5904, 6192);

    l.pageFooter.set(QStringLiteral("Section3"), 0);
    l.reportFooter.set(QStringLiteral("Section5"), 0);
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, int docType, const ReportRow& note)
{
    CashBankNote::fillHeading(l, ctx, docType);
    const QString& symbol = ctx.CurrencySymbol;
    l.item(QStringLiteral("ITLbl")).text = QStringLiteral("With-holding Tax Deducted ") + symbol;
    l.item(QStringLiteral("AdvLbl")).text = QStringLiteral("Advance Adjusted ") + symbol;
    l.item(QStringLiteral("DiscLbl")).text = QStringLiteral("Discount ") + symbol;
    l.item(QStringLiteral("TLbl")).text = QStringLiteral("Total ") + symbol;
    const bool payment = CashBankNote::isPayment(docType);
    l.item(QStringLiteral("AmtLbl")).text = (payment ? QStringLiteral("Amount Paid ") : QStringLiteral("Amount Received ")) + symbol;

    // The deduction lines close up under the amount line; each one that is 0
    // takes no room. The total line prints only when the total differs from
    // the amount.
    const auto closeUp = [&l](const QString& caption, const QString& field, int top, bool empty, bool keepHeight = false) {
        for (const QString& name : {caption, field}) {
            ReportItem& it = l.item(name);
            it.top = top;
            if (empty) {
                it.visible = false;
                if (!keepHeight) it.height = 0;
            }
        }
        return top + l.item(field).height;
    };
    int top = l.item(QStringLiteral("Amt2")).top;
    top = closeUp(QStringLiteral("ITLbl"), QStringLiteral("Amt2"), top, amountOf(note, Col::WithholdingTax) == Amount());
    top = closeUp(QStringLiteral("AdvLbl"), QStringLiteral("Amt5"), top, amountOf(note, Col::AdvanceAdjusted) == Amount());
    top = closeUp(QStringLiteral("DiscLbl"), QStringLiteral("Amt6"), top, amountOf(note, Col::Discount) == Amount());
    closeUp(QStringLiteral("TLbl"), QStringLiteral("Amt7"), top, amountOf(note, QStringLiteral("TrAmount")) == amountOf(note, Col::Payment), true);
}

ReportLayout prepared(const LoginContext& ctx, int docType, const ReportRow& note)
{
    ReportLayout l = layout();
    initialize(l, ctx, docType, note);
    return l;
}

} // namespace ReceiptPaymentNote
