// Saving a 5-line point-of-sale sale, through the till's posting function and
// the document store, into a company that already holds 100,000 documents
// (till sales of 5 lines, posted and with their open items) generated the
// same way.
#include "common/documents/DocumentStore.h"
#include "data/WriteTransaction.h"
#include "sales/POSInvoicePosting.h"
#include "sales/SaleInvoicesPOS.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

constexpr int Documents = 100000;
constexpr int Items = 500;

QString itemCode(int i) { return QStringLiteral("ITEM%1").arg(i % Items, 4, 10, QChar(u'0')); }

// A cash sale of five lines at 10.50 each to the walk-in customer.
SaleInvoice sale(qint64 docNo, const QDate& date, int seed)
{
    SaleInvoice s;
    s.docNo = QString::number(docNo);
    s.date = date;
    s.kind = SaleInvoice::PointOfSale;
    s.incomeCode = QStringLiteral("40001001");
    s.incomeName = QStringLiteral("Sales");
    s.partyCode = QStringLiteral("12001001");
    s.partyName = QStringLiteral("Walk-in Customer");
    s.debitAccount = QStringLiteral("10001001");
    s.debitAccountName = QStringLiteral("Cash in Hand");
    s.location = 1;
    Amount total;
    for (int l = 0; l < 5; ++l) {
        ItemLine line;
        line.itemCode = itemCode(seed * 7 + l);
        line.itemName = QStringLiteral("Item ") + line.itemCode;
        line.quantity = Amount::fromUnits(1 + l % 4);
        line.unit = QStringLiteral("Pcs");
        line.rate = Amount::fromCents(1050);
        line.gross = *line.quantity * *line.rate;
        line.discount = Amount();
        line.net = line.gross;
        total += *line.net;
        s.lines.append(line);
    }
    const Amount vat = total.percent(Amount::fromUnits(5)).roundedToCents();
    const Amount net = total + vat;
    s.grossTotal = total.toString2();
    s.discount = QStringLiteral("0.00");
    s.carriage = vat.toString2();
    s.netTotal = net.toString2();
    s.received = (net + Amount::fromUnits(20)).toString2();
    s.balance = Amount::fromUnits(20).toString2();
    return s;
}

PostingContext context()
{
    PostingContext c;
    c.fyid = 1;
    c.user = 1;
    c.now = QDateTime::currentDateTime();
    c.currencySymbol = QStringLiteral("USD");
    return c;
}

void generate(const QSqlDatabase& db, DocumentStore& store)
{
    WriteTransaction tx(db);
    for (int i = 0; i < Items; ++i) build::item(db, itemCode(i), QStringLiteral("Item %1").arg(i));
    const QDate start = build::yearStart(db);
    const PostingContext ctx = context();
    for (int n = 1; n <= Documents; ++n) store.save(0, POSInvoicePosting::post(sale(n, start.addDays(n % 360), n), ctx));
    tx.commit();
}

void BM_SaveFiveLinePOSSale(benchmark::State& state)
{
    TempCompany company;
    DocumentStore store(company.db(), SaleInvoicesPOS::documentKind(), 1);
    generate(company.db(), store);
    const QDate date = build::yearStart(company.db()).addDays(100);
    const PostingContext ctx = context();
    int seed = 0;
    for (auto _ : state) {
        const qint64 docNo = store.nextDocNo();
        const auto r = store.save(0, POSInvoicePosting::post(sale(docNo, date, ++seed), ctx));
        benchmark::DoNotOptimize(r.tranNo);
    }
    state.counters["documents"] = Documents;
}
BENCHMARK(BM_SaveFiveLinePOSSale)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
