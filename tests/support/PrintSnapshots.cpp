#include "support/PrintSnapshots.h"

#include "data/Codes.h"
#include "purchases/PurchasePosting.h"
#include "sales/SaleReturnPosting.h"

namespace build {

namespace {

Amount A(const char* text) { return *Amount::parse(QString::fromLatin1(text)); }
QVariant amount(const char* text) { return QVariant::fromValue(A(text)); }

ReportRow invoiceLine(int serial, const char* item, const char* quantity, const char* rate, const char* gross,
                      const char* discount, const char* net, const char* serials)
{
    return ReportRow()
        .set(QStringLiteral("Serial"), serial)
        .set(QStringLiteral("ItemName"), QString::fromLatin1(item))
        .set(QStringLiteral("StockOut"), amount(quantity))
        .set(QStringLiteral("Unit"), QStringLiteral("pcs"))
        .set(QStringLiteral("Rate"), amount(rate))
        .set(QStringLiteral("GrossAmt"), amount(gross))
        .set(QStringLiteral("DiscAmt"), amount(discount))
        .set(QStringLiteral("ItemValue"), amount(net))
        .set(QStringLiteral("Charged"), amount(net))
        .set(QStringLiteral("ProductSerials"), QString::fromLatin1(serials));
}

ItemLine itemLine(const char* code, const char* name, const char* quantity, const char* rate)
{
    ItemLine l;
    l.itemCode = QString::fromLatin1(code);
    l.itemName = QString::fromLatin1(name);
    l.quantity = Amount::parse(QString::fromLatin1(quantity));
    l.unit = QStringLiteral("Pcs");
    l.rate = Amount::parse(QString::fromLatin1(rate));
    l.gross = *l.quantity * *l.rate;
    l.discount = Amount();
    l.net = l.gross;
    return l;
}

PostingContext postingContext()
{
    PostingContext c;
    c.fyid = 1;
    c.user = 1;
    c.now = QDateTime(QDate(2024, 3, 5), QTime(10, 0));
    c.currencySymbol = QStringLiteral("USD");
    return c;
}

// The document as the store reads it back after saving the posting.
StoredDocument stored(const DocumentPosting& p, qint64 tranNo)
{
    StoredDocument d;
    d.header = p.header;
    d.header.set(QStringLiteral("TranNo"), tranNo);
    d.lines = p.lines;
    for (RowValues& l : d.lines) l.set(QStringLiteral("TranNo"), tranNo);
    return d;
}

} // namespace

InvoiceSnapshot invoiceSnapshot()
{
    InvoiceSnapshot s;
    s.tranNo = 7;
    s.docNo = QStringLiteral("1042");
    s.date = QDate(2024, 3, 5);
    s.partyName = QStringLiteral("Harbour Stores");
    s.partyAddress = QStringLiteral("12 Quay Road");
    s.partyTel = QStringLiteral("555-0101");
    s.partyTrn = QStringLiteral("TRN-77");
    s.terms = QStringLiteral("30 days");
    s.d1 = QStringLiteral("PO-9");
    s.d1Date = QStringLiteral("01/03/2024");
    s.d2 = QStringLiteral("DC-3");
    s.d2Date = QStringLiteral("02/03/2024");
    s.GrTot = A("2610.00");
    s.Disc = A("10.00");
    s.TExc = A("2600.00");
    s.Discount = A("20.00");
    s.GTotal = A("2580.00");
    s.Carriage = A("129.00");
    s.NetTotal = A("2709.00");
    s.Received = A("1000.00");
    s.Balance = A("1709.00");
    s.AmtWords = QStringLiteral("US Dollar two thousand, seven hundred nine and 00/100 only.");
    s.lines = {invoiceLine(1, "Blue Pen", "2", "105", "210", "10", "190.48", "SN-1, SN-2"),
               invoiceLine(2, "Black Ink", "2.4", "1000", "2400", "0", "2285.71", "")};
    return s;
}

StoredDocument purchaseDocument(bool bill)
{
    PurchaseDocument d;
    d.bill = bill;
    d.docNo = QStringLiteral("17");
    d.date = QDate(2024, 3, 5);
    d.d1 = QStringLiteral("INV-204");
    d.d1Date = QStringLiteral("02/03/2024");
    d.d2 = bill ? QStringLiteral("PO-3") : QStringLiteral("12");
    d.d2Date = bill ? QStringLiteral("01/03/2024") : QString();
    d.returnedBillDate = QDate(2024, 3, 3);
    d.terms = QStringLiteral("30 days");
    d.expenseCode = QString::number(bill ? AccPurchases : AccPurchaseReturns);
    d.expenseName = bill ? QStringLiteral("Purchases") : QStringLiteral("Purchase Returns");
    d.partyCode = QStringLiteral("21001005");
    d.partyName = QStringLiteral("Alpha Traders");
    d.partyAddress = QStringLiteral("7 Mill Lane");
    d.partyTel = QStringLiteral("555-0200");
    d.remarks = bill ? QString() : QStringLiteral("Damaged in transit");
    d.location = 1;
    d.lines = {itemLine("ROD", "Steel Rod", "1", "1234.5"), itemLine("PIPE", "Steel Pipe", "3", "4.5")};
    // 1248.00 and 5% VAT.
    d.grossTotal = *Amount::parse(u"1,248.00");
    d.discount = Amount();
    d.carriage = *Amount::parse(u"62.40");
    d.netTotal = *Amount::parse(u"1,310.40");
    d.received = *Amount::parse(u"500.00");
    d.balance = *Amount::parse(u"810.40");
    return stored(PurchasePosting::post(d, postingContext()), bill ? 31 : 32);
}

StoredDocument saleReturnDocument()
{
    SaleReturn n;
    n.docNo = QStringLiteral("9");
    n.date = QDate(2024, 3, 6);
    n.d1 = QStringLiteral("1042");
    n.invoiceDate = QDate(2024, 3, 5);
    n.terms = QStringLiteral("30 days");
    n.incomeCode = QString::number(AccSaleReturns);
    n.incomeName = QStringLiteral("Sale Returns");
    n.partyCode = QStringLiteral("12001001");
    n.partyName = QStringLiteral("Harbour Stores");
    n.partyAddress = QStringLiteral("12 Quay Road");
    n.partyTel = QStringLiteral("555-0101");
    n.remarks = QStringLiteral("One pen returned unused");
    n.location = 1;
    n.lines = {itemLine("PEN", "Blue Pen", "1", "105")};
    n.grossTotal = *Amount::parse(u"105.00");
    n.discount = Amount();
    n.carriage = *Amount::parse(u"5.25");
    n.netTotal = *Amount::parse(u"110.25");
    n.received = *Amount::parse(u"50.00");
    n.balance = *Amount::parse(u"60.25");
    return stored(SaleReturnPosting::post(n, postingContext()), 33);
}

StockNote::Snapshot stockNote(const StockNote::Kind& kind)
{
    const auto line = [&kind](int serial, const char* item, const char* quantity, const char* value) {
        return ReportRow()
            .set(QStringLiteral("Serial"), serial)
            .set(QStringLiteral("ItemName"), QString::fromLatin1(item))
            .set(kind.quantityField, amount(quantity))
            .set(QStringLiteral("Unit"), QStringLiteral("Pcs"))
            .set(QStringLiteral("Rate"), amount("1"))
            .set(QStringLiteral("GrossAmt"), amount(value));
    };
    StockNote::Snapshot s;
    s.tranNo = 21;
    s.docNo = QStringLiteral("17");
    s.date = QDate(2024, 3, 5);
    s.location = QStringLiteral("Main Store");
    s.locationTo = kind.transfer ? QStringLiteral("Yard") : QString();
    s.remarks = QStringLiteral("Year-end count");
    s.words = QStringLiteral("US Dollar one thousand, two hundred thirty-one and 50/100 only.");
    s.lines = {line(1, "Blue Pen", "1234.5", "1234.5"), line(2, "Black Ink", "-3", "-3")};
    return s;
}

ProductionNote::Snapshot productionRun()
{
    ProductionNote::Snapshot run;
    run.tranNo = 22;
    run.docNo = QStringLiteral("4");
    run.date = QDate(2024, 3, 5);
    run.remarks = QStringLiteral("Batch 9");
    run.location = QStringLiteral("Main Store");
    run.labour = *Amount::parse(QStringLiteral("1234.50"));
    run.overhead = *Amount::parse(QStringLiteral("16"));
    run.outsourcing = *Amount::parse(QStringLiteral("50"));
    run.party = QStringLiteral("Weld Works");
    return run;
}

} // namespace build
