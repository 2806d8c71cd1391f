#include "purchases/PurchaseChainConversion.h"

#include "core/documents/AmountInWords.h"
#include "core/documents/DispatchDocument.h"
#include "core/documents/ItemLineModel.h"
#include "core/documents/TradePosting.h"
#include "data/Codes.h"
#include "data/Columns.h"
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

DocumentPosting convertedBill(const StoredDocument& source, const BillSource& f, qint64 number, const Context& c)
{
    const RowValues& s = source.header;
    const qint64 vendor = s.integer(Columns::Trade::Party);
    const QString name = s.text(Columns::Trade::PartyName);
    // Totalled as the bill window totals the same lines typed into it, so the
    // stored bill shows and keeps what it owes when it is opened there.
    const DocumentConversion::Priced priced =
        DocumentConversion::price(source.lines, Quantity, PurchaseKind::totals(), c.date, QString::number(vendor));
    const Amount gross = priced.totals.figures.gross.value_or(Amount());
    const Amount vat = priced.totals.figures.vat.value_or(Amount());
    const Amount total = priced.totals.figures.net.value_or(Amount());

    DocumentPosting p;
    p.header = DocumentConversion::convertedHeader(TranPurchaseBill, number, s, c, c.invLedger != 0, f.location);
    p.header.set(Columns::Trade::Account, qint64(AccPurchases))
        .set(Columns::Trade::Party, vendor)
        .set(Columns::Purchase::VendorTaxNumber, f.vendorTaxNumber)
        .set(Columns::Employee, f.employee)
        .set(Columns::JobFrom, f.job)
        .set(Columns::JobTo, f.job)
        .set(Columns::Purchase::VendorInvoice, QString())
        .set(Columns::Purchase::VendorInvoiceDate, QString())
        .set(Columns::Purchase::Source, f.d2)
        .set(Columns::Purchase::SourceDate, f.d2Date)
        .set(Columns::Trade::Vat, vat)
        .set(QStringLiteral("TrAmount"), total)
        .set(Columns::Trade::Balance, total)
        .set(Columns::TotalInWords, AmountInWords(total) + QStringLiteral(" only."));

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
    return {kindOf(TranPurchaseBill, OpenItemTable::Payable),
            [source, f, c](qint64 number) { return convertedBill(source, f, number, c); },
            [markColumn](qint64 number) { return DocumentConversion::markText(markColumn, TranPurchaseBill, number); },
            names};
}

} // namespace PurchaseChainConversion
