#include "cashbank/CashBankPosting.h"

#include "common/documents/AmountInWords.h"
#include "common/documents/DocumentRows.h"
#include "data/Codes.h"

namespace CashBankPosting {

namespace {

// The numeric reading of a box ("(12.00)" is -12); anything else counts 0.
Amount numeric(const QString& text) { return Amount::parse(text).value_or(Amount()); }

qint64 code(const QString& text) { return text.trimmed().toLongLong(); }

// The words of an amount's size: a negative total reads as its figures do
// between their parentheses.
QString words(Amount amount) { return AmountInWords(amount) + QStringLiteral(" only."); }

void setAmount(RowValues& row, const QString& column, const std::optional<Amount>& a)
{
    if (a) row.set(column, *a);
    else row.setNull(column);
}

// A deduction line on the side a positive amount takes, on the other side
// (its size) for a negative one, none for 0.
void addDeduction(QList<LedgerLine>& ledger, bool debitWhenPositive, qint64 account, const QString& name,
                  const QString& desc, Amount amount)
{
    if (amount == Amount()) return;
    const bool debit = (amount > Amount()) == debitWhenPositive;
    ledger.append({account, name, desc, debit ? std::optional(amount.abs()) : std::nullopt,
                   debit ? std::nullopt : std::optional(amount.abs())});
}

void postParty(const CashBankKind& kind, const CashBankVoucher& v, const PostingContext& ctx, DocumentPosting& p)
{
    const bool payable = kind.side() == OpenItemTable::Payable;
    const Amount payment = numeric(v.payment);
    const Amount whTax = numeric(v.whTax);
    const Amount advAdj = numeric(v.advAdj);
    const Amount discount = numeric(v.discount);
    const Amount toParty = numeric(v.totalToParty);
    const qint64 party = code(v.partyCode);
    const qint64 docNo = code(v.docNo);

    RowValues& h = p.header;
    h.set(QStringLiteral("Nature"), kind.partyNature)
        .set(QStringLiteral("PartyCode"), party)
        .set(QStringLiteral("Text1"), v.partyName)
        .set(QStringLiteral("Discount"), discount)
        .set(QStringLiteral("AdditionalTax"), advAdj)
        .set(QStringLiteral("Carriage"), whTax)
        .set(QStringLiteral("TrAmount"), toParty)
        .set(QStringLiteral("Received"), payment)
        .set(QStringLiteral("Balance"), numeric(v.advance))
        .set(QStringLiteral("WordsAmt"), words(toParty));

    const QString invoices = invoiceList(v.allocations);
    h.set(QStringLiteral("Text8"), invoices);

    // The amount note names the money and each deduction above 0, as the
    // boxes show them, in the company's currency.
    const QString& cur = ctx.currencySymbol;
    QString note = kind.amountNoteOpening + cur + v.payment.trimmed();
    if (whTax > Amount()) note += QStringLiteral(", WHT ") + cur + v.whTax.trimmed();
    if (advAdj > Amount()) note += QStringLiteral(", Adv. Adj. ") + cur + v.advAdj.trimmed();
    if (discount > Amount()) note += QStringLiteral(", Disc. ") + cur + v.discount.trimmed();
    const QString toAll = v.partyName + QStringLiteral(" - Invoices ") + invoices + note;
    const QString toPartyLine = kind.partyLineOpening + invoices + note;
    const QString advanceLine = QStringLiteral("Advance Adjusted - Invoices ") + invoices + note;

    // The money and the party's total always, whatever their sign: a
    // receipt debits the cash or bank account and credits the customer, a
    // payment debits the supplier first and credits the account.
    const LedgerLine money{code(v.cashBankCode), v.cashBankName, toAll, payable ? std::nullopt : std::optional(payment),
                           payable ? std::optional(payment) : std::nullopt};
    const LedgerLine partyLine{party, v.partyName, toPartyLine, payable ? std::optional(toParty) : std::nullopt,
                               payable ? std::nullopt : std::optional(toParty)};
    if (payable) p.ledger << partyLine << money;
    else p.ledger << money << partyLine;
    // The deductions stand on the money's side (a negative one on the other
    // side, so the entry balances).
    addDeduction(p.ledger, !payable, kind.taxAccount, kind.taxAccountName, toAll, whTax);
    addDeduction(p.ledger, !payable, party, v.partyName, advanceLine, advAdj);
    addDeduction(p.ledger, !payable, kind.discountAccount, kind.discountAccountName, toAll, discount);

    for (const AllocationRow& a : v.allocations) {
        if (a.isBlank()) continue;
        RowValues r;
        if (a.serial > 0) r.set(QStringLiteral("Serial"), a.serial);
        // A bill is kept by its own number and the supplier's.
        if (payable) r.set(QStringLiteral("DocNo"), a.billDocNo).set(QStringLiteral("VendorInvNo"), a.invoice.trimmed());
        else r.set(QStringLiteral("DocNo"), a.invoice.trimmed().toLongLong());
        r.set(QStringLiteral("TranDate"), a.date)
            .set(QStringLiteral("DocNo2"), docNo)
            .set(QStringLiteral("TranDate2"), v.date)
            .set(QStringLiteral("PartyCode"), party)
            .set(QStringLiteral("TranType"), kind.document.tranType)
            .set(QStringLiteral("TrAmount"), 0)
            .set(QStringLiteral("Return"), 0);
        setAmount(r, QStringLiteral("Payment"), a.payment);
        setAmount(r, QStringLiteral("WHTaxRt"), a.whTaxRate);
        setAmount(r, QStringLiteral("WHTax"), a.whTax);
        setAmount(r, QStringLiteral("AdvAdj"), a.advAdj);
        setAmount(r, QStringLiteral("Discount"), a.discount);
        setAmount(r, QStringLiteral("TotPayment"), a.totPayment);
        r.set(QStringLiteral("FYID"), ctx.fyid);
        p.settlements.append(r);
    }
}

void postPetty(const CashBankKind& kind, const CashBankVoucher& v, DocumentPosting& p)
{
    const Amount total = numeric(v.pettyTotal);
    RowValues& h = p.header;
    h.set(QStringLiteral("Nature"), kind.pettyNature)
        .set(QStringLiteral("TrAmount"), total)
        .set(QStringLiteral("Received"), total)
        .set(QStringLiteral("WordsAmt"), words(total));

    // Each line on its account, its own narration or else the remarks; the
    // money comes in on the cash or bank account.
    const bool credit = kind.pettyAmountColumn.compare(QStringLiteral("Credit"), Qt::CaseInsensitive) == 0;
    for (const PettyLine& l : v.pettyLines) {
        if (l.isBlank()) continue;
        LedgerLine line{code(l.accCode), l.accName, l.desc.isEmpty() ? v.remarks : l.desc, std::nullopt, std::nullopt};
        (credit ? line.credit : line.debit) = l.amount;
        // A stored line is rewritten where it stands and keeps its Serial.
        line.serial = l.serial;
        p.ledger.append(line);
    }
    LedgerLine money{code(v.cashBankCode), v.cashBankName, v.remarks, std::nullopt, std::nullopt};
    (credit ? money.debit : money.credit) = total;
    p.ledger.append(money);
}

} // namespace

QString invoiceList(const QList<AllocationRow>& rows)
{
    QString list;
    for (const AllocationRow& a : rows) {
        if (!a.isBlank()) list += a.invoice.trimmed() + QStringLiteral(", ");
    }
    return list;
}

DocumentPosting post(const CashBankKind& kind, const CashBankVoucher& v, const PostingContext& ctx)
{
    DocumentRows::Header fields;
    fields.tranType = kind.document.tranType;
    fields.docNo = code(v.docNo);
    fields.date = v.date;
    fields.employee = v.employee;
    fields.jobFrom = v.job;
    fields.jobTo = v.job;
    fields.remarks = v.remarks;
    fields.cancelled = v.cancelled;
    fields.invLedger = false;

    DocumentPosting p;
    p.header = DocumentRows::header(fields, ctx);
    p.keptOnEdit = DocumentRows::keptOnEdit();
    p.header.set(QStringLiteral("D1"), v.chequeNo)
        .set(QStringLiteral("D1Date"), v.chequeDate)
        .set(QStringLiteral("PartyCode2"), code(v.cashBankCode))
        .set(QStringLiteral("Text2"), v.cashBankName)
        .set(QStringLiteral("Text3"), kind.moneyMode)
        .set(QStringLiteral("Text4"), v.chequeBank);
    if (v.petty) postPetty(kind, v, p);
    else postParty(kind, v, ctx, p);
    return p;
}

} // namespace CashBankPosting
