#include "purchases/PurchaseChainConversion.h"

#include "core/documents/DispatchDocument.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "purchases/PurchaseChecks.h"
#include "purchases/PurchaseDocument.h"
#include "purchases/PurchaseKind.h"
#include "purchases/PurchasePosting.h"

namespace PurchaseChainConversion {

namespace {

const QString Quantity = QStringLiteral("StockIn");

DocumentKind kindOf(int tranType, OpenItemTable openItems = OpenItemTable::None)
{
    DocumentKind k;
    k.tranType = tranType;
    k.openItems = openItems;
    return k;
}

int typeOf(const StoredDocument& d) { return int(d.header.integer(QStringLiteral("TranType"))); }

} // namespace

DocumentConversion::Plan toGatePass(const StoredDocument& order, const Context& context)
{
    const Context c = DocumentConversion::fromSource(context, order);
    const RowValues h0 = order.header;
    const QList<RowValues> lines = order.lines;
    const qint64 job = h0.integer(Columns::JobFrom);
    return {kindOf(TranInwardGatePass),
            [=](qint64 number) {
                DocumentPosting p;
                p.header = DocumentConversion::convertedHeader(TranInwardGatePass, number, h0, c, c.invLedger != 0, c.location);
                p.header.set(Columns::Employee, h0.integer(Columns::Employee))
                    .set(Columns::JobFrom, job)
                    .set(Columns::JobTo, job)
                    .set(Columns::Purchase::Source, QString::number(h0.integer(QStringLiteral("DocNo"))))
                    .set(Columns::Purchase::SourceDate, DocumentConversion::dateText(h0.date(QStringLiteral("TranDate"))))
                    .set(Columns::Dispatch::SupplyTime, c.now.time().toString(QStringLiteral("HH:mm:ss")));
                p.lines = DocumentConversion::copyLines(lines, c.location, job, {Quantity});
                // The gate pass's own total of its lines.
                DocumentConversion::totalAsShown(p.header, p.lines, Quantity, DispatchDocumentRows::totals(), c.date);
                return p;
            },
            [](qint64 number) { return DocumentConversion::markText(Columns::Trade::FirstMark, TranInwardGatePass, number); },
            DocumentConversion::Names::Source};
}

namespace {

// The bill made from the source as the bill window holds the same vendor
// and lines typed into it: priced and totalled by the bill's own rule, with
// nothing typed into the additional discount, the VAT or the amount paid
// (the window never fills that itself).
PurchaseDocument billOf(const StoredDocument& source, const Context& c)
{
    const RowValues& s = source.header;
    PurchaseDocument b;
    b.bill = true;
    b.date = c.date;
    b.terms = s.text(Columns::Trade::Terms);
    b.partyCode = QString::number(s.integer(Columns::Trade::Party));
    b.partyName = s.text(Columns::Trade::PartyName);
    b.partyAddress = s.text(Columns::Trade::PartyAddress);
    b.remarks = s.text(Columns::Remarks);
    b.cancelled = s.yes(QStringLiteral("Cancel"));
    b.expenseCode = QString::number(AccPurchases);
    b.expenseName = QStringLiteral("Purchases");
    const DocumentConversion::Priced priced =
        DocumentConversion::price(source.lines, Quantity, PurchaseKind::totals(), c.date, b.partyCode);
    b.lines = priced.lines;
    readTradeTotals(priced.totals.figures, b);
    return b;
}

} // namespace

std::optional<Refusal> refusal(const StoredDocument& source, const Context& context)
{
    const PurchaseDocument bill = billOf(source, DocumentConversion::fromSource(context, source));
    // A total below zero first: the retail vendor's refusal would blame the
    // vendor for it.
    if (auto r = DocumentConversion::totalBelowZero(bill.netTotal, typeOf(source), TranPurchaseBill)) return r;
    return PurchaseChecks::retailBalance(true, bill.partyCode, bill.balance);
}

DocumentPosting convertedBill(const StoredDocument& source, const BillSource& f, qint64 number, const Context& c)
{
    PurchaseDocument bill = billOf(source, c);
    bill.docNo = QString::number(number);
    bill.partyTel = f.vendorTaxNumber;
    bill.location = f.location;
    bill.employee = f.employee;
    bill.job = f.job;
    bill.d2 = f.d2;
    bill.d2Date = f.d2Date;

    // Posted as the bill window posts the same figures.
    DocumentPosting p = PurchasePosting::post(bill, DocumentConversion::postingContext(c));

    // The lines are the source's, as stored, with the amounts priced.
    QStringList further{Quantity};
    if (f.serials) further << QStringLiteral("ProductSerials");
    p.lines = DocumentConversion::copyLines(source.lines, f.location, f.job, further);
    DocumentConversion::setPricedAmounts(p.lines, bill.lines);
    return p;
}

DocumentConversion::Plan toPurchaseBill(const StoredDocument& source, const QString& vendorTaxNumber, const Context& context)
{
    const Context c = DocumentConversion::fromSource(context, source);
    const RowValues& h = source.header;
    BillSource f;
    f.vendorTaxNumber = vendorTaxNumber;
    f.job = h.integer(Columns::JobFrom);
    QString markColumn;
    // A bill names the purchase order: the one it is made from, or the one
    // the gate pass it is made from names.
    DocumentConversion::Names names = DocumentConversion::Names::Source;
    if (typeOf(source) == TranInwardGatePass) {
        names = DocumentConversion::Names::SourcesReference;
        f.d2 = h.text(Columns::Purchase::Source);
        f.d2Date = h.text(Columns::Purchase::SourceDate);
        f.location = h.integer(Columns::LocationTo);
        f.serials = true;
        markColumn = Columns::Trade::FirstMark;
    } else {
        f.d2 = QString::number(h.integer(QStringLiteral("DocNo")));
        f.d2Date = DocumentConversion::dateText(h.date(QStringLiteral("TranDate")));
        f.employee = h.integer(Columns::Employee);
        f.location = c.location;
        markColumn = Columns::Trade::SecondMark;
    }
    // A bill its window would refuse is not made.
    if (const std::optional<Refusal> r = refusal(source, context)) throw DbError(DbError::Kind::Refused, r->text);
    return {kindOf(TranPurchaseBill, OpenItemTable::Payable),
            [source, f, c](qint64 number) { return convertedBill(source, f, number, c); },
            [markColumn](qint64 number) { return DocumentConversion::markText(markColumn, TranPurchaseBill, number); },
            names};
}

} // namespace PurchaseChainConversion
