#include "sales/POSInvoicePosting.h"

#include "core/documents/TradePosting.h"
#include "data/Codes.h"
#include "sales/SaleInvoicePosting.h"

namespace POSInvoicePosting {

DocumentPosting post(const SaleInvoice& sale, const PostingContext& ctx)
{
    using TradePosting::code;
    SaleInvoice paid = sale;
    paid.kind = SaleInvoice::PointOfSale;
    paid.received = sale.netTotal;
    paid.balance = Amount();
    // The header and the stock lines are those of any sale invoice.
    DocumentPosting p = SaleInvoicePosting::post(paid, ctx);

    TradePosting::Entries e;
    e.readTotals(paid);
    e.account = {code(paid.incomeCode), paid.incomeName};
    e.party = {code(paid.partyCode), paid.partyName};
    e.cash = {code(paid.debitAccount), paid.debitAccountName};
    e.vatAccount = AccOutputVAT;
    e.vatName = QStringLiteral("Sales VAT 5%");
    e.accountDesc = paid.remarks;
    e.partyDesc = paid.remarks;
    e.cashDesc = paid.remarks;
    p.ledger = TradePosting::goodsOut(e);

    p.settlements.clear();
    if (!paid.cancelled) {
        const qint64 docNo = paid.docNo.trimmed().toLongLong();
        TradePosting::OpenItem a;
        a.tranType = TranSaleInvoice;
        a.docNo = docNo;
        a.docNo2 = docNo;
        a.date = paid.date;
        a.date2 = paid.date;
        a.partyCode = code(paid.partyCode);
        a.trAmount = e.net;
        a.payment = e.net;
        a.totPayment = e.net;
        p.settlements = {TradePosting::openItem(a, ctx.fyid)};
    }
    return p;
}

} // namespace POSInvoicePosting
