// Saving a 20-line sale invoice, through the invoice's posting function and
// the document store, into a company that already holds 100,000 invoices
// (each of 5 lines, posted and with its open item) generated the same way.
#include "common/documents/DocumentStore.h"
#include "data/WriteTransaction.h"
#include "sales/SaleInvoicePosting.h"
#include "sales/SaleInvoicesSimple.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

constexpr int Invoices = 100000;
constexpr int Items = 500;
constexpr int Customers = 200;

QString itemCode(int i) { return QStringLiteral("ITEM%1").arg(i % Items, 4, 10, QChar(u'0')); }

// A credit invoice of the given lines at 10.50 each, part paid.
SaleInvoice invoice(qint64 docNo, const QDate& date, int lines, int seed)
{
    SaleInvoice inv;
    inv.docNo = QString::number(docNo);
    inv.date = date;
    inv.incomeCode = QStringLiteral("40001001");
    inv.incomeName = QStringLiteral("Sales");
    inv.partyCode = QString::number(12002000 + seed % Customers);
    inv.partyName = QStringLiteral("Customer %1").arg(seed % Customers);
    inv.location = 1;
    Amount total;
    for (int l = 0; l < lines; ++l) {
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
        inv.lines.append(line);
    }
    const Amount vat = total.percent(Amount::fromUnits(5)).roundedToCents();
    const Amount net = total + vat;
    const Amount received = Amount::fromUnits(10);
    inv.grossTotal = total.toString2();
    inv.discount = QStringLiteral("0.00");
    inv.carriage = vat.toString2();
    inv.netTotal = net.toString2();
    inv.received = received.toString2();
    inv.balance = (net - received).toString2();
    return inv;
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
    for (int c = 0; c < Customers; ++c) build::account(db, 12002000 + c, QStringLiteral("Customer %1").arg(c));
    const QDate start = build::yearStart(db);
    const PostingContext ctx = context();
    for (int n = 1; n <= Invoices; ++n) store.save(0, SaleInvoicePosting::post(invoice(n, start.addDays(n % 360), 5, n), ctx));
    tx.commit();
}

void BM_SaveTwentyLineInvoice(benchmark::State& state)
{
    TempCompany company;
    DocumentStore store(company.db(), SaleInvoicesSimple::documentKind(), 1);
    generate(company.db(), store);
    const QDate date = build::yearStart(company.db()).addDays(100);
    const PostingContext ctx = context();
    int seed = 0;
    for (auto _ : state) {
        const qint64 docNo = store.nextDocNo();
        const auto r = store.save(0, SaleInvoicePosting::post(invoice(docNo, date, 20, ++seed), ctx));
        benchmark::DoNotOptimize(r.tranNo);
    }
    state.counters["invoices"] = Invoices;
}
BENCHMARK(BM_SaveTwentyLineInvoice)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
