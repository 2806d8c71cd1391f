#include "sales/SaleReturnPosting.h"

#include "core/documents/TradePosting.h"
#include "data/Codes.h"
#include "data/Columns.h"

namespace SaleReturnPosting {

DocumentPosting post(const SaleReturn& note, const PostingContext& ctx)
{
    using TradePosting::code;
    DocumentPosting p;

    TradePosting::Header h;
    h.tranType = TranSaleReturn;
    h.docNo = note.docNo;
    h.date = note.date;
    h.terms = note.terms;
    h.employee = note.employee;
    h.job = note.job;
    h.remarks = note.remarks;
    h.d1 = note.d1;
    h.d1Date = note.invoiceDate.toString(InvoiceDateFormat);
    h.accountCode = note.incomeCode;
    h.partyCode = note.partyCode;
    h.partyName = note.partyName;
    h.partyAddress = note.partyAddress;
    h.partyTel = note.partyTel;
    h.texts = {{Columns::Return::NoteKind, QString::number(note.nature)}};
    h.discount = note.discount;
    h.carriage = note.carriage;
    h.netTotal = note.netTotal;
    h.received = note.received;
    h.balance = note.balance;
    h.location = note.location;
    h.cancelled = note.cancelled;
    // When purchases do not move stock no return does; otherwise a rate
    // adjustment keeps its lines out of stock.
    h.invLedger = ctx.invLedger != 0 || note.nature == SaleReturn::RateAdjustment;
    p.header = TradePosting::header(h, ctx);
    p.keptOnEdit = {QStringLiteral("UserAdded"), QStringLiteral("TimeAdded")};

    p.lines = TradePosting::stockLines(note.lines, QStringLiteral("StockIn"), note.location, note.job);

    const QString narration = TradePosting::lineNarration(note.lines, ctx.currencySymbol);
    TradePosting::Entries e;
    e.readTotals(note);
    e.account = {code(note.incomeCode), note.incomeName};
    e.party = {code(note.partyCode), note.partyName};
    e.cash = {AccCashInHand, QStringLiteral("Cash in Hand")};
    e.vatAccount = AccInputVAT;
    e.vatName = QStringLiteral("VAT Sales Return Outwards");
    e.accountDesc = note.partyName + QStringLiteral(" - ") + narration;
    e.partyDesc = narration;
    e.cashDesc = note.partyName + QStringLiteral(" - Invoice No ") + note.docNo + u'/' + note.d1;
    p.ledger = TradePosting::goodsIn(e);

    if (!note.cancelled) {
        // The note settles the returned invoice: under the invoice's number
        // and date, what the customer was not paid back.
        TradePosting::OpenItem a;
        a.tranType = TranSaleReturn;
        a.docNo = TradePosting::numeric(note.d1).truncatedUnits();
        a.docNo2 = note.docNo.trimmed().toLongLong();
        a.date = note.invoiceDate;
        a.date2 = note.date;
        a.partyCode = code(note.partyCode);
        a.returned = e.net;
        a.payment = e.paid ? -e.received : Amount();
        a.totPayment = note.balance;
        p.settlements = {TradePosting::openItem(a, ctx.fyid)};
    }
    return p;
}

} // namespace SaleReturnPosting
