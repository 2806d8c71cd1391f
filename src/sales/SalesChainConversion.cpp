#include "sales/SalesChainConversion.h"

#include "common/documents/AmountInWords.h"
#include "common/documents/DocumentRows.h"
#include "common/documents/DocumentTotals.h"
#include "common/documents/ItemLineModel.h"
#include "common/documents/TradePosting.h"
#include "common/session/LoginContext.h"
#include "data/Codes.h"
#include "data/Dates.h"

namespace SalesChainConversion {

namespace {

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

int typeOf(const StoredDocument& d) { return int(d.header.integer(QStringLiteral("TranType"))); }

// The dispatch documents keep their stock location in the header; the
// order-like documents write their lines at the default location.
bool isDispatch(int type) { return type == TranDeliveryChallan || type == TranOutwardGatePass; }

} // namespace

DocumentConversion::Plan toSaleOrder(const StoredDocument& quotation, const Context& c)
{
    const RowValues source = quotation.header;
    const QList<RowValues> lines = quotation.lines;
    return {kindOf(TranSaleOrder),
            [=](qint64 number) {
                DocumentPosting p;
                p.header = convertedHeader(TranSaleOrder, number, source, c, true, c.location);
                p.header.set(QStringLiteral("EmpID"), source.integer(QStringLiteral("EmpID")));
                p.lines = DocumentConversion::copyLines(lines, c.location, 0);
                return p;
            },
            [](qint64 number) { return markText(QStringLiteral("Text9"), QStringLiteral("Order No. "), number); }};
}

DocumentConversion::Plan toChallan(const StoredDocument& source, const Context& c)
{
    const RowValues h0 = source.header;
    const QList<RowValues> lines = source.lines;
    const bool fromOrder = typeOf(source) == TranSaleOrder;
    const qint64 job = fromOrder ? h0.integer(QStringLiteral("JobIDFrom")) : 0;
    return {kindOf(TranDeliveryChallan),
            [=](qint64 number) {
                DocumentPosting p;
                p.header = convertedHeader(TranDeliveryChallan, number, h0, c, c.invLedger != 0, c.location);
                p.header.set(QStringLiteral("Text6"), c.now.time().toString(QStringLiteral("HH:mm:ss")));
                if (fromOrder) {
                    const QString orderDate = dateText(h0.date(QStringLiteral("TranDate")));
                    p.header.set(QStringLiteral("JobIDFrom"), job)
                        .set(QStringLiteral("JobIDTo"), job)
                        .set(QStringLiteral("D1"), h0.text(QStringLiteral("D1")))
                        .set(QStringLiteral("D1Date"), orderDate)
                        .set(QStringLiteral("D2"), QString::number(h0.integer(QStringLiteral("DocNo"))))
                        .set(QStringLiteral("D2Date"), orderDate);
                }
                p.lines = DocumentConversion::copyLines(lines, c.location, job);
                return p;
            },
            [fromOrder](qint64 number) {
                return markText(fromOrder ? QStringLiteral("Text9") : QStringLiteral("Text10"), QStringLiteral("D.C. No. "),
                                number);
            }};
}

DocumentConversion::Plan toGatePass(const StoredDocument& challan, const Context& c)
{
    const RowValues h0 = challan.header;
    const QList<RowValues> lines = challan.lines;
    const qint64 job = h0.integer(QStringLiteral("JobIDFrom"));
    const qint64 location = h0.integer(QStringLiteral("LocationFrom"));
    return {kindOf(TranOutwardGatePass),
            [=](qint64 number) {
                DocumentPosting p;
                p.header = convertedHeader(TranOutwardGatePass, number, h0, c, c.invLedger != 0, location);
                p.header.set(QStringLiteral("JobIDFrom"), job)
                    .set(QStringLiteral("JobIDTo"), job)
                    .set(QStringLiteral("D1"), h0.text(QStringLiteral("D1")))
                    .set(QStringLiteral("D1Date"), h0.text(QStringLiteral("D1Date")))
                    .set(QStringLiteral("D2"), QString::number(h0.integer(QStringLiteral("DocNo"))))
                    .set(QStringLiteral("D2Date"), dateText(h0.date(QStringLiteral("TranDate"))));
                for (const char* t : {"Text6", "Text7", "Text8"})
                    p.header.set(QString::fromLatin1(t), h0.text(QString::fromLatin1(t)));
                // The lines leave from the challan's location, as its header
                // says and as the gate pass's own save would write them.
                p.lines = DocumentConversion::copyLines(lines, location, job, {QStringLiteral("ProductSerials")});
                return p;
            },
            [](qint64 number) { return markText(QStringLiteral("Text9"), QStringLiteral("O.G.P. No. "), number); }};
}

DocumentPosting convertedInvoice(const StoredDocument& source, const InvoiceSource& f, qint64 number, const Context& c)
{
    const RowValues& s = source.header;
    const qint64 customer = s.integer(QStringLiteral("PartyCode2"));
    const QString name = s.text(QStringLiteral("Text1"));

    // Priced as the invoice window prices the same lines typed into it: the
    // customer pays the same by every route.
    ::DocumentTotals::Rule rule;
    rule.basis = ::DocumentTotals::basisFor(c.pricesIncludeVat);
    rule.words = false;
    const DocumentConversion::Priced priced = DocumentConversion::price(source.lines, QStringLiteral("StockOut"), rule, c.date);
    const Amount gross = TradePosting::numeric(priced.totals.GTotal);
    const Amount vat = TradePosting::numeric(priced.totals.Carriage);
    const Amount total = TradePosting::numeric(priced.totals.NetTotal);

    DocumentPosting p;
    p.header = convertedHeader(TranSaleInvoice, number, s, c, c.invLedger != 0, f.location);
    p.header.set(QStringLiteral("PartyCode"), qint64(AccSales))
        .set(QStringLiteral("PartyCode2"), customer)
        .set(QStringLiteral("EmpID"), f.employee)
        .set(QStringLiteral("JobIDFrom"), f.job)
        .set(QStringLiteral("JobIDTo"), f.job)
        .set(QStringLiteral("D1"), f.d1)
        .set(QStringLiteral("D1Date"), f.d1Date)
        .set(QStringLiteral("D2"), f.d2)
        .set(QStringLiteral("D2Date"), f.d2Date)
        .set(QStringLiteral("Carriage"), vat)
        .set(QStringLiteral("TrAmount"), total)
        .set(QStringLiteral("Balance"), total)
        .set(QStringLiteral("WordsAmt"), AmountInWords(total) + QStringLiteral(" only."));

    p.lines = DocumentConversion::copyLines(source.lines, f.location, f.job,
                                            f.serials ? QStringList{QStringLiteral("ProductSerials")} : QStringList{});
    DocumentConversion::setPricedAmounts(p.lines, priced.lines);

    const QString narration = TradePosting::lineNarration(priced.lines, c.currencySymbol);
    const QString salesDesc = name + QStringLiteral(" - ") + narration;
    p.ledger = {LedgerLine{customer, name, narration, total, std::nullopt},
                LedgerLine{AccSales, QStringLiteral("Sales"), salesDesc, std::nullopt, gross}};
    // The VAT as the invoice posts it: credited, or debited when negative.
    if (vat > Amount())
        p.ledger << LedgerLine{AccOutputVAT, QStringLiteral("Sales VAT 5%"), salesDesc, std::nullopt, vat};
    if (vat < Amount())
        p.ledger << LedgerLine{AccOutputVAT, QStringLiteral("Sales VAT 5%"), salesDesc, vat.abs(), std::nullopt};

    TradePosting::OpenItem open;
    open.tranType = TranSaleInvoice;
    open.docNo = number;
    open.docNo2 = number;
    open.date = c.date;
    open.date2 = c.date;
    open.partyCode = customer;
    open.trAmount = total;
    p.settlements = {TradePosting::openItem(open, c.fyid)};
    return p;
}

DocumentConversion::Plan toSaleInvoice(const StoredDocument& source, const Context& c)
{
    const RowValues& h = source.header;
    const int type = typeOf(source);
    InvoiceSource f;
    QString markColumn = QStringLiteral("Text10");
    if (isDispatch(type)) {
        f.d1 = h.text(QStringLiteral("D1"));
        f.d1Date = h.text(QStringLiteral("D1Date"));
        if (type == TranDeliveryChallan) {
            f.d2 = QString::number(h.integer(QStringLiteral("DocNo")));
            f.d2Date = dateText(h.date(QStringLiteral("TranDate")));
        } else {
            f.d2 = h.text(QStringLiteral("D2"));
            f.d2Date = h.text(QStringLiteral("D2Date"));
            markColumn = QStringLiteral("Text9");
        }
        f.job = h.integer(QStringLiteral("JobIDFrom"));
        f.location = h.integer(QStringLiteral("LocationFrom"));
        f.serials = true;
    } else {
        f.employee = h.integer(QStringLiteral("EmpID"));
        f.location = c.location;
        if (type == TranSaleOrder) {
            f.d1 = h.text(QStringLiteral("D1"));
            f.d1Date = dateText(h.date(QStringLiteral("TranDate")));
            f.job = h.integer(QStringLiteral("JobIDFrom"));
        } else {
            markColumn = QStringLiteral("Text11");
        }
    }
    return {kindOf(TranSaleInvoice, OpenItemTable::Receivable),
            [source, f, c](qint64 number) { return convertedInvoice(source, f, number, c); },
            [markColumn](qint64 number) { return markText(markColumn, QStringLiteral("Invoice No. "), number); }};
}

} // namespace SalesChainConversion
