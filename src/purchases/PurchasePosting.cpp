#include "purchases/PurchasePosting.h"

#include "core/documents/TradePosting.h"
#include "data/Codes.h"
#include "data/Columns.h"

namespace PurchasePosting {

DocumentPosting post(const PurchaseDocument& doc, const PostingContext& ctx)
{
    using TradePosting::code;
    DocumentPosting p;
    const int type = doc.bill ? TranPurchaseBill : TranPurchaseReturn;
    const qint64 docNo = doc.docNo.trimmed().toLongLong();
    // The vendor's invoice number keys the bill's open item; it is kept
    // without the blanks typed around it, as payments and returns match it.
    const QString vendorInvNo = doc.d1.trimmed();

    TradePosting::Header h;
    h.tranType = type;
    h.docNo = doc.docNo;
    h.date = doc.date;
    h.terms = doc.terms;
    h.employee = doc.employee;
    h.job = doc.job;
    h.remarks = doc.remarks;
    h.d1 = vendorInvNo;
    h.d1Date = doc.d1Date;
    h.d2 = doc.d2;
    h.d2Date = doc.bill ? doc.d2Date : doc.returnedBillDate.toString(ReturnedBillDateFormat);
    h.accountCode = doc.expenseCode;
    h.partyCode = doc.partyCode;
    h.partyName = doc.partyName;
    h.partyAddress = doc.partyAddress;
    h.partyTel = doc.partyTel;
    if (!doc.bill) h.texts = {{Columns::Return::NoteKind, QString::number(doc.nature)}};
    h.discount = doc.discount;
    h.carriage = doc.carriage;
    h.netTotal = doc.netTotal;
    h.received = doc.received;
    h.balance = doc.balance;
    h.location = doc.location;
    h.cancelled = doc.cancelled;
    // Purchases that do not move stock keep every bill and return out of
    // stock; a rate adjustment never moves it.
    h.invLedger = ctx.invLedger != 0 || (!doc.bill && doc.nature == PurchaseDocument::RateAdjustment);
    p.header = TradePosting::header(h, ctx);
    p.keptOnEdit = {QStringLiteral("UserAdded"), QStringLiteral("TimeAdded")};

    p.lines = TradePosting::stockLines(doc.lines, doc.bill ? QStringLiteral("StockIn") : QStringLiteral("StockOut"),
                                       doc.location, doc.job);

    const QString narration = TradePosting::lineNarration(doc.lines, ctx.currencySymbol);
    TradePosting::Entries e;
    e.readTotals(doc);
    e.account = {code(doc.expenseCode), doc.expenseName};
    e.party = {code(doc.partyCode), doc.partyName};
    e.cash = {AccCashInHand, QStringLiteral("Cash in Hand")};
    e.accountDesc = doc.partyName + QStringLiteral(" - ") + narration;
    e.partyDesc = narration;
    if (doc.bill) {
        e.vatAccount = AccInputVAT;
        e.vatName = QStringLiteral("Purchase TAX 5%");
        e.cashDesc = doc.partyName + QStringLiteral(" - Invoice No ") + doc.docNo + u'/' + vendorInvNo;
        p.ledger = TradePosting::goodsIn(e);
    } else {
        e.vatAccount = AccOutputVAT;
        e.vatName = QStringLiteral("VAT Purchse Return Inwards");
        e.vatNameNegative = QStringLiteral("VAT Purchase Return Invards");
        e.cashDesc = doc.partyName + QStringLiteral(" - Invoice No ") + doc.docNo + u'/' + doc.d2 + u'/' + vendorInvNo;
        p.ledger = TradePosting::goodsOut(e);
    }

    if (!doc.cancelled) {
        TradePosting::OpenItem a;
        a.tranType = type;
        a.vendorInvNo = vendorInvNo;
        a.partyCode = code(doc.partyCode);
        if (doc.bill) {
            // The bill's payable: its net total less what was paid at once.
            a.docNo = docNo;
            a.docNo2 = docNo;
            a.date = doc.date;
            a.date2 = doc.date;
            a.trAmount = e.net;
            a.payment = e.received;
            a.totPayment = e.received;
        } else {
            // The return settles the returned bill: under the bill's number,
            // date and vendor invoice, what the vendor did not pay back.
            a.docNo = TradePosting::numeric(doc.d2).raw() / Amount::Scale;
            a.docNo2 = docNo;
            a.date = doc.returnedBillDate;
            a.date2 = doc.date;
            a.returned = e.net;
            a.payment = -e.received;
            a.totPayment = doc.balance;
        }
        p.settlements = {TradePosting::openItem(a, ctx.fyid)};
    }
    return p;
}

} // namespace PurchasePosting
