#include "sales/SaleInvoicePosting.h"

#include "common/documents/AmountInWords.h"
#include "common/documents/DocumentRows.h"
#include "data/Codes.h"
#include "data/Dates.h"

namespace SaleInvoicePosting {

namespace {

// The numeric reading of a box ("(12.00)" is -12); anything else counts 0.
Amount numeric(const QString& text) { return Amount::parse(text).value_or(Amount()); }

qint64 code(const QString& text) { return text.trimmed().toLongLong(); }

} // namespace

QString lineNarration(const QList<ItemLine>& lines, const QString& currencySymbol)
{
    const auto plain = [](const std::optional<Amount>& a) { return a ? a->toPlain() : QString(); };
    QString text;
    for (const ItemLine& l : lines) {
        if (l.isBlank()) continue;
        text += u'(' + l.itemName + QStringLiteral(" - ") + plain(l.quantity) + l.unit + QStringLiteral(" @")
                + currencySymbol + plain(l.rate) + QStringLiteral(" =Rs.") + plain(l.net) + QStringLiteral(") ");
    }
    return text;
}

DocumentPosting post(const SaleInvoice& inv, const PostingContext& ctx)
{
    DocumentPosting p;
    const qint64 docNo = inv.docNo.trimmed().toLongLong();
    const QString debitAccount =
        inv.debitAccount.trimmed().isEmpty() ? QString::number(DefaultDebitAccount) : inv.debitAccount.trimmed();
    const Amount netTotal = numeric(inv.netTotal);
    const Amount received = numeric(inv.received);
    const QString now = Dates::timestampToSql(ctx.now);

    RowValues& h = p.header;
    h.set(QStringLiteral("DocNo"), docNo)
        .set(QStringLiteral("DocNo2"), docNo)
        .set(QStringLiteral("TranDate"), inv.date)
        .set(QStringLiteral("Nature"), inv.terms)
        .set(QStringLiteral("EmpID"), inv.employee)
        .set(QStringLiteral("JobIDFrom"), inv.job)
        .set(QStringLiteral("JobIDTo"), inv.job)
        .set(QStringLiteral("Desc"), inv.remarks)
        .set(QStringLiteral("TranType"), int(TranSaleInvoice))
        .set(QStringLiteral("D1"), inv.d1)
        .set(QStringLiteral("D1Date"), inv.d1Date)
        .set(QStringLiteral("D2"), inv.d2)
        .set(QStringLiteral("D2Date"), inv.d2Date)
        .set(QStringLiteral("PartyCode"), code(inv.incomeCode))
        .set(QStringLiteral("PartyCode2"), code(inv.partyCode))
        .set(QStringLiteral("Text1"), inv.partyName)
        .set(QStringLiteral("Text2"), inv.partyAddress)
        .set(QStringLiteral("Text3"), inv.partyTel)
        .set(QStringLiteral("Text4"), debitAccount);
    for (int i = 5; i <= 10; ++i) h.set(QStringLiteral("Text%1").arg(i), QString());
    h.set(QStringLiteral("Text11"), QString::number(inv.payMode))
        .set(QStringLiteral("Text12"), QString::number(inv.kind))
        .set(QStringLiteral("Numeric1"), 0)
        .set(QStringLiteral("Numeric2"), 0)
        .set(QStringLiteral("Discount"), numeric(inv.discount))
        .set(QStringLiteral("Tax1"), 0)
        .set(QStringLiteral("Tax2"), 0)
        .set(QStringLiteral("AdditionalTax"), 0)
        .set(QStringLiteral("Carriage"), numeric(inv.carriage))
        .set(QStringLiteral("TrAmount"), netTotal)
        .set(QStringLiteral("Received"), received)
        .set(QStringLiteral("Balance"), numeric(inv.balance))
        .set(QStringLiteral("WordsAmt"), AmountInWords(Amount::parseLeading(inv.netTotal)) + QStringLiteral(" only."))
        .set(QStringLiteral("LocationFrom"), inv.location)
        .set(QStringLiteral("LocationTo"), inv.location)
        .set(QStringLiteral("FYID"), ctx.fyid)
        .set(QStringLiteral("UserAdded"), ctx.user)
        .set(QStringLiteral("TimeAdded"), now)
        .set(QStringLiteral("UserEdited"), ctx.user)
        .set(QStringLiteral("TimeEdited"), now)
        .set(QStringLiteral("Cancel"), inv.cancelled)
        .set(QStringLiteral("InvLedger"), ctx.invLedger != 0);
    p.keptOnEdit = {QStringLiteral("UserAdded"), QStringLiteral("TimeAdded"), QStringLiteral("Text10")};

    p.lines = DocumentRows::stockLines(inv.lines, QStringLiteral("StockOut"), inv.location, inv.job);

    // The received amount and the balance count when they read as above 0
    // from the start of their text (a parenthesised negative does not); the
    // VAT by its numeric reading, so a negative VAT is debited.
    const QString narration = lineNarration(inv.lines, ctx.currencySymbol);
    const bool receivedSome = Amount::parseLeading(inv.received) > Amount();
    const bool balanceLeft = Amount::parseLeading(inv.balance) > Amount();
    const Amount vat = numeric(inv.carriage);
    const QString invoiceDesc = inv.partyName + QStringLiteral(" - Invoice No ") + inv.docNo;
    const QString salesDesc = inv.partyName + QStringLiteral(" - ") + narration;
    if (receivedSome) {
        if (debitAccount == QString::number(AccCashInHand))
            p.ledger.append({AccCashInHand, QStringLiteral("Cash in Hand"), invoiceDesc, received, std::nullopt});
        else
            p.ledger.append({code(debitAccount), QStringLiteral("POS Sale Edited"), invoiceDesc, received, std::nullopt});
    }
    if (balanceLeft) p.ledger.append({code(inv.partyCode), inv.partyName, narration, netTotal, std::nullopt});
    if (receivedSome && balanceLeft) p.ledger.append({code(inv.partyCode), inv.partyName, narration, std::nullopt, received});
    p.ledger.append({code(inv.incomeCode), inv.incomeName, salesDesc, std::nullopt, numeric(inv.grossTotal)});
    if (vat > Amount()) p.ledger.append({AccOutputVAT, QStringLiteral("Sales VAT 5%"), salesDesc, std::nullopt, vat});
    if (vat < Amount()) p.ledger.append({AccOutputVAT, QStringLiteral("Sales VAT 5%"), salesDesc, vat.abs(), std::nullopt});

    if (!inv.cancelled) {
        RowValues a;
        a.set(QStringLiteral("DocNo"), docNo)
            .set(QStringLiteral("DocNo2"), docNo)
            .set(QStringLiteral("TranDate"), inv.date)
            .set(QStringLiteral("TranDate2"), inv.date)
            .set(QStringLiteral("PartyCode"), code(inv.partyCode))
            .set(QStringLiteral("TranType"), int(TranSaleInvoice))
            .set(QStringLiteral("TrAmount"), netTotal)
            .set(QStringLiteral("Return"), 0)
            .set(QStringLiteral("Payment"), received)
            .set(QStringLiteral("WHTaxRt"), 0)
            .set(QStringLiteral("WHTax"), 0)
            .set(QStringLiteral("Discount"), 0)
            .set(QStringLiteral("AdvAdj"), 0)
            .set(QStringLiteral("TotPayment"), received)
            .set(QStringLiteral("FYID"), ctx.fyid);
        p.settlements = {a};
    }
    return p;
}

} // namespace SaleInvoicePosting
