#include "core/documents/TradePosting.h"

#include "core/documents/AmountInWords.h"
#include "core/documents/DocumentRows.h"
#include "data/Columns.h"

namespace TradePosting {

Amount numeric(const QString& text) { return Amount::parse(text).value_or(Amount()); }

qint64 code(const QString& text) { return text.trimmed().toLongLong(); }

RowValues header(const Header& f, const PostingContext& ctx)
{
    DocumentRows::Header base;
    base.tranType = f.tranType;
    base.docNo = f.docNo.trimmed().toLongLong();
    base.date = f.date;
    base.employee = f.employee;
    base.jobFrom = f.job;
    base.jobTo = f.job;
    base.remarks = f.remarks;
    base.locationFrom = f.location;
    base.locationTo = f.location;
    base.cancelled = f.cancelled;
    base.invLedger = f.invLedger;
    RowValues h = DocumentRows::header(base, ctx);
    h.set(Columns::Trade::Terms, f.terms)
        .set(Columns::Generic::D1, f.d1)
        .set(Columns::Generic::D1Date, f.d1Date)
        .set(Columns::Generic::D2, f.d2)
        .set(Columns::Generic::D2Date, f.d2Date)
        .set(Columns::Trade::Account, code(f.accountCode))
        .set(Columns::Trade::Party, code(f.partyCode))
        .set(Columns::Trade::PartyName, f.partyName)
        .set(Columns::Trade::PartyAddress, f.partyAddress)
        .set(Columns::Trade::PartyTel, f.partyTel);
    for (auto it = f.texts.constBegin(); it != f.texts.constEnd(); ++it) h.set(it.key(), it.value());
    h.set(Columns::Trade::Discount, f.discount)
        .set(Columns::Trade::Vat, f.carriage)
        .set(QStringLiteral("TrAmount"), f.netTotal)
        .set(Columns::Trade::Received, f.received)
        .set(Columns::Trade::Balance, f.balance)
        .set(Columns::TotalInWords, AmountInWords(f.netTotal) + QStringLiteral(" only."));
    return h;
}

QList<RowValues> stockLines(const QList<ItemLine>& lines, const QString& quantityField, qint64 location, qint64 job)
{
    return DocumentRows::stockLines(lines, quantityField, location, job);
}

QString lineNarration(const QList<ItemLine>& lines, const QString& currencySymbol)
{
    const auto plain = [](const std::optional<Amount>& a) { return a ? a->toPlain() : QString(); };
    // The line's value as money: to the cent.
    const auto money = [](const std::optional<Amount>& a) { return a ? a->roundedToCents().toPlain() : QString(); };
    // The value is written after the company's own currency symbol, as the
    // rate is, not after a fixed "Rs.": a company that keeps its books in
    // another currency would otherwise read every line's value in rupees in
    // its ledgers.
    QString text;
    for (const ItemLine& l : lines) {
        if (l.isBlank()) continue;
        text += u'(' + l.itemName + QStringLiteral(" - ") + plain(l.quantity) + l.unit + QStringLiteral(" @")
                + currencySymbol + plain(l.rate) + QStringLiteral(" =") + currencySymbol + money(l.net) + QStringLiteral(") ");
    }
    return text;
}

RowValues openItem(const OpenItem& i, int fyid)
{
    RowValues a;
    a.set(QStringLiteral("DocNo"), i.docNo).set(QStringLiteral("DocNo2"), i.docNo2);
    if (i.vendorInvNo) a.set(QStringLiteral("VendorInvNo"), *i.vendorInvNo);
    a.set(QStringLiteral("TranDate"), i.date)
        .set(QStringLiteral("TranDate2"), i.date2)
        .set(QStringLiteral("PartyCode"), i.partyCode)
        .set(QStringLiteral("TranType"), i.tranType)
        .set(QStringLiteral("TrAmount"), i.trAmount)
        .set(QStringLiteral("Return"), i.returned)
        .set(QStringLiteral("Payment"), i.payment)
        .set(QStringLiteral("WHTaxRt"), 0)
        .set(QStringLiteral("WHTax"), 0)
        .set(QStringLiteral("Discount"), 0)
        .set(QStringLiteral("AdvAdj"), 0)
        .set(QStringLiteral("TotPayment"), i.totPayment)
        .set(QStringLiteral("FYID"), fyid);
    return a;
}

void Entries::readTotals(const TradeDocument& d)
{
    gross = d.grossTotal;
    vat = d.carriage;
    net = d.netTotal;
    received = d.received;
    paid = d.received > Amount();
    balanceLeft = d.balance > Amount();
}

namespace {

LedgerLine debit(const Account& a, const QString& desc, Amount amount) { return {a.code, a.name, desc, amount, std::nullopt}; }
LedgerLine credit(const Account& a, const QString& desc, Amount amount) { return {a.code, a.name, desc, std::nullopt, amount}; }

} // namespace

QList<LedgerLine> goodsIn(const Entries& e)
{
    QList<LedgerLine> out;
    const Account vatPositive{e.vatAccount, e.vatName};
    const Account vatNegative{e.vatAccount, e.vatNameNegative.isEmpty() ? e.vatName : e.vatNameNegative};
    out.append(debit(e.account, e.accountDesc, e.gross));
    if (e.vat > Amount()) out.append(debit(vatPositive, e.accountDesc, e.vat));
    if (e.vat < Amount()) out.append(credit(vatNegative, e.accountDesc, e.vat.abs()));
    if (e.paid && e.balanceLeft) out.append(debit(e.party, e.partyDesc, e.received));
    if (e.paid) out.append(credit(e.cash, e.cashDesc, e.received));
    if (e.balanceLeft) out.append(credit(e.party, e.partyDesc, e.net));
    return out;
}

QList<LedgerLine> goodsOut(const Entries& e)
{
    QList<LedgerLine> out;
    const Account vatPositive{e.vatAccount, e.vatName};
    const Account vatNegative{e.vatAccount, e.vatNameNegative.isEmpty() ? e.vatName : e.vatNameNegative};
    if (e.paid) out.append(debit(e.cash, e.cashDesc, e.received));
    if (e.balanceLeft) out.append(debit(e.party, e.partyDesc, e.net));
    if (e.paid && e.balanceLeft) out.append(credit(e.party, e.partyDesc, e.received));
    out.append(credit(e.account, e.accountDesc, e.gross));
    if (e.vat > Amount()) out.append(credit(vatPositive, e.accountDesc, e.vat));
    if (e.vat < Amount()) out.append(debit(vatNegative, e.accountDesc, e.vat.abs()));
    return out;
}

} // namespace TradePosting
