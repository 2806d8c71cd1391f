#include "sales/SaleInvoicePosting.h"

#include "core/documents/TradePosting.h"
#include "data/Codes.h"
#include "data/Columns.h"

namespace SaleInvoicePosting {

QString lineNarration(const QList<ItemLine>& lines, const QString& currencySymbol)
{
    return TradePosting::lineNarration(lines, currencySymbol);
}

namespace {

QString debitAccountOf(const SaleInvoice& inv)
{
    return inv.debitAccount.trimmed().isEmpty() ? QString::number(DefaultDebitAccount) : inv.debitAccount.trimmed();
}

} // namespace

QList<LedgerLine> ledger(const SaleInvoice& inv, const QString& currencySymbol)
{
    using TradePosting::code;
    const QString debitAccount = debitAccountOf(inv);
    // The received amount and the balance count when they are above 0; a
    // negative VAT is debited.
    const QString narration = lineNarration(inv.lines, currencySymbol);
    TradePosting::Entries e;
    e.readTotals(inv);
    e.account = {code(inv.incomeCode), inv.incomeName};
    e.party = {code(inv.partyCode), inv.partyName};
    e.cash = {code(debitAccount), debitAccount == QString::number(AccCashInHand) ? QStringLiteral("Cash in Hand")
                                                                                 : QStringLiteral("POS Sale Edited")};
    e.vatAccount = AccOutputVAT;
    e.vatName = QStringLiteral("Sales VAT 5%");
    e.accountDesc = inv.partyName + QStringLiteral(" - ") + narration;
    e.partyDesc = narration;
    e.cashDesc = inv.partyName + QStringLiteral(" - Invoice No ") + inv.docNo;
    return TradePosting::goodsOut(e);
}

RowValues openItem(const SaleInvoice& inv, int fyid)
{
    const qint64 docNo = inv.docNo.trimmed().toLongLong();
    TradePosting::OpenItem a;
    a.tranType = TranSaleInvoice;
    a.docNo = docNo;
    a.docNo2 = docNo;
    a.date = inv.date;
    a.date2 = inv.date;
    a.partyCode = TradePosting::code(inv.partyCode);
    a.trAmount = inv.netTotal;
    a.payment = inv.received;
    a.totPayment = inv.received;
    return TradePosting::openItem(a, fyid);
}

DocumentPosting post(const SaleInvoice& inv, const PostingContext& ctx)
{
    DocumentPosting p;
    TradePosting::Header h;
    h.tranType = TranSaleInvoice;
    h.docNo = inv.docNo;
    h.date = inv.date;
    h.terms = inv.terms;
    h.employee = inv.employee;
    h.job = inv.job;
    h.remarks = inv.remarks;
    h.d1 = inv.d1;
    h.d1Date = inv.d1Date;
    h.d2 = inv.d2;
    h.d2Date = inv.d2Date;
    h.accountCode = inv.incomeCode;
    h.partyCode = inv.partyCode;
    h.partyName = inv.partyName;
    h.partyAddress = inv.partyAddress;
    h.partyTel = inv.partyTel;
    h.texts = {{Columns::SaleInvoice::DebitAccount, debitAccountOf(inv)},
               {Columns::SaleInvoice::PayMode, QString::number(inv.payMode)},
               {Columns::SaleInvoice::Kind, QString::number(inv.kind)}};
    h.discount = inv.discount;
    h.carriage = inv.carriage;
    h.netTotal = inv.netTotal;
    h.received = inv.received;
    h.balance = inv.balance;
    h.location = inv.location;
    h.cancelled = inv.cancelled;
    h.invLedger = ctx.invLedger != 0;
    p.header = TradePosting::header(h, ctx);
    p.keptOnEdit = {QStringLiteral("UserAdded"), QStringLiteral("TimeAdded"), Columns::Trade::SecondMark};

    p.lines = TradePosting::stockLines(inv.lines, QStringLiteral("StockOut"), inv.location, inv.job);
    p.ledger = ledger(inv, ctx.currencySymbol);
    if (!inv.cancelled) p.settlements = {openItem(inv, ctx.fyid)};
    return p;
}

} // namespace SaleInvoicePosting
