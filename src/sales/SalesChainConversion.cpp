/*
 * Builds the next document of the sales chain from a stored one and leaves the writing to others.
 * Each conversion adjusts its context to the source through fromSource, then returns a plan: the
 * target's kind, a function that makes the posting once its number is known, a function for the
 * mark text, and which document the target names. Those functions hold copies of what they need,
 * because they run after the conversion has returned. The invoice path also prices the lines, can
 * stop before a plan exists, and adds ledger entries and an open item.
 */
#include "sales/SalesChainConversion.h"

#include "core/documents/AmountInWords.h"
#include "core/documents/DispatchDocument.h"
#include "core/documents/DocumentTotals.h"
#include "core/documents/ItemLineModel.h"
#include "common/session/LoginContext.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/Dates.h"
#include "sales/SaleInvoice.h"
#include "sales/SaleInvoicePosting.h"
#include "sales/SaleInvoiceTotals.h"

namespace SalesChainConversion {

namespace {

// The open-item table defaults to None because the order, challan and gate pass carry no
// settlement. The sale invoice passes Receivable, which goes with the one settlement its posting
// holds.
DocumentKind kindOf(int tranType, OpenItemTable openItems = OpenItemTable::None)
{
    DocumentKind k;
    k.tranType = tranType;
    k.openItems = openItems;
    return k;
}

using DocumentConversion::convertedHeader;
using DocumentConversion::dateText;
using DocumentConversion::markText;

// The stored type decides which fields a source offers and which mark column it gets, so no caller
// has to say what kind of document it hands over.
int typeOf(const StoredDocument& d) { return int(d.header.integer(QStringLiteral("TranType"))); }

// The dispatch documents keep their stock location in the header; the
// order-like documents write their lines at the default location.
bool isDispatch(int type) { return type == TranDeliveryChallan || type == TranOutwardGatePass; }

} // namespace

::DocumentTotals::Rule saleOrderTotals()
{
    ::DocumentTotals::Rule r;
    // Two lines with gross amounts 10.40 and 5.25 give an order total of 15.65, fraction kept.
    r.summed = ::DocumentTotals::Rule::Summed::Gross;
    r.rounding = ::DocumentTotals::Rule::Rounding::None;
    r.vat = false;
    return r;
}

// The header is built with true where the challan, gate pass and invoice pass c.invLedger != 0, so
// an order does not depend on that field of the context. Job 0 goes to the lines because a
// quotation hands on no job.
DocumentConversion::Plan toSaleOrder(const StoredDocument& quotation, const Context& context)
{
    const Context c = DocumentConversion::fromSource(context, quotation);
    const RowValues source = quotation.header;
    const QList<RowValues> lines = quotation.lines;
    return {kindOf(TranSaleOrder),
            [=](qint64 number) {
                DocumentPosting p;
                p.header = convertedHeader(TranSaleOrder, number, source, c, true, c.location);
                p.header.set(Columns::Employee, source.integer(Columns::Employee));
                p.lines = DocumentConversion::copyLines(lines, c.location, 0);
                // Has to come after copyLines: the total is worked out from p.lines and written
                // into p.header, and until then the list is empty.
                DocumentConversion::totalAsShown(p.header, p.lines, QStringLiteral("StockOut"), saleOrderTotals(), c.date);
                return p;
            },
            [](qint64 number) { return markText(Columns::Trade::FirstMark, TranSaleOrder, number); },
            DocumentConversion::Names::Nothing};
}

DocumentConversion::Plan toChallan(const StoredDocument& source, const Context& context)
{
    const Context c = DocumentConversion::fromSource(context, source);
    const RowValues h0 = source.header;
    const QList<RowValues> lines = source.lines;
    const bool fromOrder = typeOf(source) == TranSaleOrder;
    // Stays 0 for a quotation, and the same value goes into the header and the lines so that they
    // agree.
    const qint64 job = fromOrder ? h0.integer(Columns::JobFrom) : 0;
    return {kindOf(TranDeliveryChallan),
            [=](qint64 number) {
                DocumentPosting p;
                p.header = convertedHeader(TranDeliveryChallan, number, h0, c, c.invLedger != 0, c.location);
                p.header.set(Columns::Dispatch::SupplyTime, c.now.time().toString(QStringLiteral("HH:mm:ss")));
                if (fromOrder) {
                    // The order's own date serves as both the reference date and the source date.
                    // Order 31 with job 4 gives a challan with JobFrom and JobTo 4 and Source
                    // "31"; a gate pass or invoice made later from the challan reads these fields
                    // back.
                    const QString orderDate = dateText(h0.date(QStringLiteral("TranDate")));
                    p.header.set(Columns::JobFrom, job)
                        .set(Columns::JobTo, job)
                        .set(Columns::Order::Reference, h0.text(Columns::Order::Reference))
                        .set(Columns::Order::ReferenceDate, orderDate)
                        .set(Columns::Dispatch::Source, QString::number(h0.integer(QStringLiteral("DocNo"))))
                        .set(Columns::Dispatch::SourceDate, orderDate);
                }
                p.lines = DocumentConversion::copyLines(lines, c.location, job);
                // The challan's own total of its lines, not its source's.
                DocumentConversion::totalAsShown(p.header, p.lines, QStringLiteral("StockOut"), DispatchDocumentRows::totals(),
                                                 c.date);
                return p;
            },
            [fromOrder](qint64 number) {
                // Each target has its own mark column on a source. On a quotation FirstMark
                // belongs to the sale order, so the challan takes SecondMark and the invoice
                // ThirdMark; sharing a column would overwrite an earlier mark.
                return markText(fromOrder ? Columns::Trade::FirstMark : Columns::Trade::SecondMark, TranDeliveryChallan, number);
            },
            // A challan names the order it was made from; a quotation's
            // challan names none.
            fromOrder ? DocumentConversion::Names::Source : DocumentConversion::Names::Nothing};
}

DocumentConversion::Plan toGatePass(const StoredDocument& challan, const Context& context)
{
    const Context c = DocumentConversion::fromSource(context, challan);
    const RowValues h0 = challan.header;
    const QList<RowValues> lines = challan.lines;
    const qint64 job = h0.integer(Columns::JobFrom);
    // Taken from the challan rather than c.location, since the goods may not be at the default
    // location.
    const qint64 location = h0.integer(Columns::LocationFrom);
    return {kindOf(TranOutwardGatePass),
            [=](qint64 number) {
                DocumentPosting p;
                p.header = convertedHeader(TranOutwardGatePass, number, h0, c, c.invLedger != 0, location);
                // The order's reference and its date pass through unchanged, while Source becomes
                // the challan's own number. That lets an invoice made from the gate pass still
                // find both.
                p.header.set(Columns::JobFrom, job)
                    .set(Columns::JobTo, job)
                    .set(Columns::Order::Reference, h0.text(Columns::Order::Reference))
                    .set(Columns::Order::ReferenceDate, h0.text(Columns::Order::ReferenceDate))
                    .set(Columns::Dispatch::Source, QString::number(h0.integer(QStringLiteral("DocNo"))))
                    .set(Columns::Dispatch::SourceDate, dateText(h0.date(QStringLiteral("TranDate"))));
                for (const Columns::Name t : {Columns::Dispatch::SupplyTime, Columns::Dispatch::Vehicle, Columns::Dispatch::Driver})
                    p.header.set(t, h0.text(t));
                // The lines leave from the challan's location, as its header
                // says and as the gate pass's own save would write them.
                p.lines = DocumentConversion::copyLines(lines, location, job, {QStringLiteral("ProductSerials")});
                DocumentConversion::totalAsShown(p.header, p.lines, QStringLiteral("StockOut"), DispatchDocumentRows::totals(),
                                                 c.date);
                return p;
            },
            [](qint64 number) { return markText(Columns::Trade::FirstMark, TranOutwardGatePass, number); },
            DocumentConversion::Names::Source};
}

namespace {

// The invoice as its window holds the same customer and lines typed into
// it: priced and totalled by the invoice's own rule, so the customer pays
// the same by every route and the window opened on it shows what it stores
// (the walk-in customer pays it whole at once).
SaleInvoice invoiceOf(const StoredDocument& source, const Context& c)
{
    // The party code is set before pricing because price() takes it along with the date. Reads
    // nothing but the source and the context, so refusal() and convertedInvoice() reach the same
    // figures from the same input.
    SaleInvoice inv;
    inv.date = c.date;
    inv.partyCode = QString::number(source.header.integer(Columns::Trade::Party));
    inv.partyName = source.header.text(Columns::Trade::PartyName);
    inv.incomeCode = QString::number(AccSales);
    inv.incomeName = QStringLiteral("Sales");
    const DocumentConversion::Priced priced =
        DocumentConversion::price(source.lines, QStringLiteral("StockOut"),
                                  SaleInvoiceTotals::rule(::DocumentTotals::basisFor(c.pricesIncludeVat)), c.date, inv.partyCode);
    inv.lines = priced.lines;
    // Fills received and balance, so it must run before the debit account is chosen. For a net
    // total of 500 the walk-in customer has 500 received and gets the default debit account; an
    // ordinary customer has 0 received and the account stays empty.
    readTradeTotals(priced.totals.figures, inv);
    // Money received at once is debited where a new invoice window debits
    // it (its debit account box starts empty: cash in hand); an invoice on
    // account names no account.
    if (inv.received > Amount()) inv.debitAccount = QString::number(SaleInvoicePosting::DefaultDebitAccount);
    return inv;
}

} // namespace

// Applies fromSource itself, so it must be given the context as the caller has it, not one already
// adjusted.
std::optional<Refusal> refusal(const StoredDocument& source, const Context& context)
{
    const SaleInvoice inv = invoiceOf(source, DocumentConversion::fromSource(context, source));
    return DocumentConversion::totalBelowZero(inv.netTotal, typeOf(source), TranSaleInvoice);
}

// Expects a context that has already been through fromSource, unlike refusal(). The invoice is
// worked out once as inv, and the header amounts, line amounts, ledger and open item are all taken
// from it, so they cannot disagree. The document number is set on inv before the ledger and open
// item are built from it.
DocumentPosting convertedInvoice(const StoredDocument& source, const InvoiceSource& f, qint64 number, const Context& c)
{
    const RowValues& s = source.header;
    const qint64 customer = s.integer(Columns::Trade::Party);
    SaleInvoice inv = invoiceOf(source, c);
    inv.docNo = QString::number(number);

    DocumentPosting p;
    p.header = convertedHeader(TranSaleInvoice, number, s, c, c.invLedger != 0, f.location);
    p.header.set(Columns::Trade::Account, qint64(AccSales))
        .set(Columns::Trade::Party, customer)
        .set(Columns::Employee, f.employee)
        .set(Columns::JobFrom, f.job)
        .set(Columns::JobTo, f.job)
        .set(Columns::SaleInvoice::CustomerOrder, f.d1)
        .set(Columns::SaleInvoice::CustomerOrderDate, f.d1Date)
        .set(Columns::SaleInvoice::Challan, f.d2)
        .set(Columns::SaleInvoice::ChallanDate, f.d2Date)
        .set(Columns::SaleInvoice::DebitAccount, inv.debitAccount)
        .set(Columns::Trade::Vat, inv.carriage)
        .set(QStringLiteral("TrAmount"), inv.netTotal)
        .set(Columns::Trade::Received, inv.received)
        .set(Columns::Trade::Balance, inv.balance)
        .set(Columns::TotalInWords, AmountInWords(inv.netTotal) + QStringLiteral(" only."));

    p.lines = DocumentConversion::copyLines(source.lines, f.location, f.job,
                                            f.serials ? QStringList{QStringLiteral("ProductSerials")} : QStringList{});
    // The copied lines still hold the source's amounts; this puts the invoice's pricing on them.
    // Both lists come from source.lines, so a change that filters or reorders one must do the same
    // to the other.
    DocumentConversion::setPricedAmounts(p.lines, inv.lines);

    // Posted as the invoice window posts the same figures.
    p.ledger = SaleInvoicePosting::ledger(inv, c.currencySymbol);
    p.settlements = {SaleInvoicePosting::openItem(inv, c.fyid)};
    return p;
}

DocumentConversion::Plan toSaleInvoice(const StoredDocument& source, const Context& context)
{
    const Context c = DocumentConversion::fromSource(context, source);
    const RowValues& h = source.header;
    const int type = typeOf(source);
    InvoiceSource f;
    QString markColumn = Columns::Trade::SecondMark;
    // An invoice names a challan: the one it is made from, or the one the
    // gate pass it is made from names.
    DocumentConversion::Names names = DocumentConversion::Names::Nothing;
    // Challans and gate passes supply reference, job, location and serials from their header, and
    // leave the employee at 0.
    if (isDispatch(type)) {
        f.d1 = h.text(Columns::Order::Reference);
        f.d1Date = h.text(Columns::Order::ReferenceDate);
        if (type == TranDeliveryChallan) {
            f.d2 = QString::number(h.integer(QStringLiteral("DocNo")));
            f.d2Date = dateText(h.date(QStringLiteral("TranDate")));
            names = DocumentConversion::Names::Source;
        } else {
            // With gate pass 7 made from challan 12, Source holds "12", so the invoice names
            // challan 12 and not 7.
            f.d2 = h.text(Columns::Dispatch::Source);
            f.d2Date = h.text(Columns::Dispatch::SourceDate);
            markColumn = Columns::Trade::FirstMark;
            names = DocumentConversion::Names::SourcesReference;
        }
        f.job = h.integer(Columns::JobFrom);
        f.location = h.integer(Columns::LocationFrom);
        f.serials = true;
    } else {
        f.employee = h.integer(Columns::Employee);
        f.location = c.location;
        if (type == TranSaleOrder) {
            f.d1 = h.text(Columns::Order::Reference);
            // The order's date, as toChallan stores it for the reference, so an invoice shows the
            // same date whether made directly or by way of a challan.
            f.d1Date = dateText(h.date(QStringLiteral("TranDate")));
            f.job = h.integer(Columns::JobFrom);
        } else {
            // A quotation leaves both references empty and the job 0.
            markColumn = Columns::Trade::ThirdMark;
        }
    }
    // An invoice its window would refuse is not made.
    if (const std::optional<Refusal> r = refusal(source, context)) throw DbError(DbError::Kind::Refused, r->text);
    // The source is captured by value because the posting is built later, when the caller's
    // document may be gone.
    return {kindOf(TranSaleInvoice, OpenItemTable::Receivable),
            [source, f, c](qint64 number) { return convertedInvoice(source, f, number, c); },
            [markColumn](qint64 number) { return markText(markColumn, TranSaleInvoice, number); }, names};
}

} // namespace SalesChainConversion
