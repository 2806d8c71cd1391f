#include "purchases/PurchaseChainConversion.h"

#include "common/documents/AmountInWords.h"
#include "common/documents/ItemLineModel.h"
#include "common/documents/TradePosting.h"
#include "data/Codes.h"
#include "purchases/PurchaseKind.h"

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

DocumentConversion::Plan toGatePass(const StoredDocument& order, const Context& c)
{
    const RowValues h0 = order.header;
    const QList<RowValues> lines = order.lines;
    const qint64 job = h0.integer(QStringLiteral("JobIDFrom"));
    return {kindOf(TranInwardGatePass),
            [=](qint64 number) {
                DocumentPosting p;
                p.header = DocumentConversion::convertedHeader(TranInwardGatePass, number, h0, c, c.invLedger != 0, c.location);
                p.header.set(QStringLiteral("EmpID"), h0.integer(QStringLiteral("EmpID")))
                    .set(QStringLiteral("JobIDFrom"), job)
                    .set(QStringLiteral("JobIDTo"), job)
                    .set(QStringLiteral("D2"), QString::number(h0.integer(QStringLiteral("DocNo"))))
                    .set(QStringLiteral("D2Date"), DocumentConversion::dateText(h0.date(QStringLiteral("TranDate"))))
                    .set(QStringLiteral("Text6"), c.now.time().toString(QStringLiteral("HH:mm:ss")));
                p.lines = DocumentConversion::copyLines(lines, c.location, job, {Quantity});
                return p;
            },
            [](qint64 number) { return DocumentConversion::markText(QStringLiteral("Text9"), QStringLiteral("I.G.P. No. "), number); }};
}

DocumentPosting convertedBill(const StoredDocument& source, const BillSource& f, qint64 number, const Context& c)
{
    const RowValues& s = source.header;
    const qint64 vendor = s.integer(QStringLiteral("PartyCode2"));
    const QString name = s.text(QStringLiteral("Text1"));
    // Totalled as the bill window totals the same lines typed into it, so the
    // stored bill shows and keeps what it owes when it is opened there.
    const DocumentConversion::Priced priced = DocumentConversion::price(source.lines, Quantity, PurchaseKind::totals(), c.date);
    const Amount gross = TradePosting::numeric(priced.totals.GTotal);
    const Amount vat = TradePosting::numeric(priced.totals.Carriage);
    const Amount total = TradePosting::numeric(priced.totals.NetTotal);

    DocumentPosting p;
    p.header = DocumentConversion::convertedHeader(TranPurchaseBill, number, s, c, c.invLedger != 0, f.location);
    p.header.set(QStringLiteral("PartyCode"), qint64(AccPurchases))
        .set(QStringLiteral("PartyCode2"), vendor)
        .set(QStringLiteral("Text3"), f.vendorTaxNumber)
        .set(QStringLiteral("EmpID"), f.employee)
        .set(QStringLiteral("JobIDFrom"), f.job)
        .set(QStringLiteral("JobIDTo"), f.job)
        .set(QStringLiteral("D1"), QString())
        .set(QStringLiteral("D1Date"), QString())
        .set(QStringLiteral("D2"), f.d2)
        .set(QStringLiteral("D2Date"), f.d2Date)
        .set(QStringLiteral("Carriage"), vat)
        .set(QStringLiteral("TrAmount"), total)
        .set(QStringLiteral("Balance"), total)
        .set(QStringLiteral("WordsAmt"), AmountInWords(total) + QStringLiteral(" only."));

    QStringList further{Quantity};
    if (f.serials) further << QStringLiteral("ProductSerials");
    p.lines = DocumentConversion::copyLines(source.lines, f.location, f.job, further);
    DocumentConversion::setPricedAmounts(p.lines, priced.lines);

    const QString narration = TradePosting::lineNarration(priced.lines, c.currencySymbol);
    const QString purchasesDesc = name + QStringLiteral(" - ") + narration;
    p.ledger = {LedgerLine{AccPurchases, QStringLiteral("Purchases"), purchasesDesc, gross, std::nullopt}};
    // The VAT as the bill posts it: debited, or credited when negative.
    if (vat > Amount())
        p.ledger << LedgerLine{AccInputVAT, QStringLiteral("Purchase TAX 5%"), purchasesDesc, vat, std::nullopt};
    if (vat < Amount())
        p.ledger << LedgerLine{AccInputVAT, QStringLiteral("Purchase TAX 5%"), purchasesDesc, std::nullopt, vat.abs()};
    p.ledger << LedgerLine{vendor, name, narration, std::nullopt, total};

    TradePosting::OpenItem open;
    open.tranType = TranPurchaseBill;
    open.docNo = number;
    open.docNo2 = number;
    open.vendorInvNo = QString();
    open.date = c.date;
    open.date2 = c.date;
    open.partyCode = vendor;
    open.trAmount = total;
    p.settlements = {TradePosting::openItem(open, c.fyid)};
    return p;
}

DocumentConversion::Plan toPurchaseBill(const StoredDocument& source, const QString& vendorTaxNumber, const Context& c)
{
    const RowValues& h = source.header;
    BillSource f;
    f.vendorTaxNumber = vendorTaxNumber;
    f.job = h.integer(QStringLiteral("JobIDFrom"));
    QString markColumn;
    if (typeOf(source) == TranInwardGatePass) {
        f.d2 = h.text(QStringLiteral("D2"));
        f.d2Date = h.text(QStringLiteral("D2Date"));
        f.location = h.integer(QStringLiteral("LocationTo"));
        f.serials = true;
        markColumn = QStringLiteral("Text9");
    } else {
        f.d2 = QString::number(h.integer(QStringLiteral("DocNo")));
        f.d2Date = DocumentConversion::dateText(h.date(QStringLiteral("TranDate")));
        f.employee = h.integer(QStringLiteral("EmpID"));
        f.location = c.location;
        markColumn = QStringLiteral("Text10");
    }
    return {kindOf(TranPurchaseBill, OpenItemTable::Payable),
            [source, f, c](qint64 number) { return convertedBill(source, f, number, c); },
            [markColumn](qint64 number) { return DocumentConversion::markText(markColumn, QStringLiteral("Purchase No. "), number); }};
}

} // namespace PurchaseChainConversion
