#include "cashbank/CashBankPosting.h"

#include "core/documents/AmountInWords.h"
#include "core/documents/DocumentRows.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/NamedDocuments.h"

namespace CashBankPosting {

namespace {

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
    const Amount payment = v.totals.payment;
    const Amount whTax = v.totals.whTax;
    const Amount advAdj = v.totals.advAdj;
    const Amount discount = v.totals.discount;
    const Amount toParty = v.totals.toParty;
    const qint64 party = code(v.partyCode);
    const qint64 docNo = code(v.docNo);

    RowValues& h = p.header;
    h.set(Columns::CashBank::Nature, kind.partyNature)
        .set(Columns::CashBank::PartyAccount, party)
        .set(Columns::CashBank::PartyName, v.partyName)
        .set(Columns::CashBank::Discount, discount)
        .set(Columns::CashBank::AdvanceAdjusted, advAdj)
        .set(Columns::CashBank::WithholdingTax, whTax)
        .set(QStringLiteral("TrAmount"), toParty)
        .set(Columns::CashBank::Payment, payment)
        .set(Columns::CashBank::Advance, v.totals.advance)
        .set(Columns::TotalInWords, words(toParty));

    const QString invoices = invoiceList(v.allocations);
    h.set(Columns::CashBank::Invoices, invoices);

    // The amount note names the money and each deduction above 0, as the
    // boxes show them, in the company's currency.
    const QString& cur = ctx.currencySymbol;
    const auto shown = [](Amount a) { return CashBankTotals::shown(a).trimmed(); };
    QString note = kind.amountNoteOpening + cur + shown(payment);
    if (whTax > Amount()) note += QStringLiteral(", WHT ") + cur + shown(whTax);
    if (advAdj > Amount()) note += QStringLiteral(", Adv. Adj. ") + cur + shown(advAdj);
    if (discount > Amount()) note += QStringLiteral(", Disc. ") + cur + shown(discount);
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
        // The invoice the row was filled from, whatever number it holds now:
        // the save refuses a row whose number no longer names it.
        if (a.named > 0) r.set(NamedDocuments::Named, a.named);
        if (a.item > 0) r.set(NamedDocuments::Item, a.item);
        p.settlements.append(r);
    }
}

void postPetty(const CashBankKind& kind, const CashBankVoucher& v, DocumentPosting& p)
{
    const Amount total = v.pettyTotal.value_or(Amount());
    RowValues& h = p.header;
    h.set(Columns::CashBank::Nature, kind.pettyNature)
        .set(QStringLiteral("TrAmount"), total)
        .set(Columns::CashBank::Payment, total)
        .set(Columns::TotalInWords, words(total));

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
    p.header.set(Columns::CashBank::ChequeNo, v.chequeNo)
        .set(Columns::CashBank::ChequeDate, v.chequeDate)
        .set(Columns::CashBank::Account, code(v.cashBankCode))
        .set(Columns::CashBank::AccountName, v.cashBankName)
        .set(Columns::CashBank::MoneyMode, kind.moneyMode)
        .set(Columns::CashBank::ChequeBank, v.chequeBank);
    if (v.petty) postPetty(kind, v, p);
    else postParty(kind, v, ctx, p);
    return p;
}

} // namespace CashBankPosting
