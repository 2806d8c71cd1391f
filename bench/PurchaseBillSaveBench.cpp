// Saving a 20-line purchase bill, through the purchase posting function and
// the document store, into a company that already holds 100,000 purchase
// bills (each of 5 lines, posted and with its payable) generated the same way.
#include "common/documents/DocumentStore.h"
#include "data/WriteTransaction.h"
#include "purchases/PurchaseKind.h"
#include "purchases/PurchasePosting.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

constexpr int Bills = 100000;
constexpr int Items = 500;
constexpr int Vendors = 200;

QString itemCode(int i) { return QStringLiteral("ITEM%1").arg(i % Items, 4, 10, QChar(u'0')); }

// A bill of the given lines at 10.50 each, part paid.
PurchaseDocument bill(qint64 docNo, const QDate& date, int lines, int seed)
{
    PurchaseDocument d;
    d.bill = true;
    d.docNo = QString::number(docNo);
    d.date = date;
    d.d1 = QStringLiteral("INV-%1").arg(docNo);
    d.expenseCode = QStringLiteral("50001002");
    d.expenseName = QStringLiteral("Purchases");
    d.partyCode = QString::number(21002000 + seed % Vendors);
    d.partyName = QStringLiteral("Vendor %1").arg(seed % Vendors);
    d.location = 1;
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
        d.lines.append(line);
    }
    const Amount vat = total.percent(Amount::fromUnits(5)).roundedToCents();
    const Amount net = total + vat;
    const Amount paid = Amount::fromUnits(10);
    d.grossTotal = total.toString2();
    d.discount = QStringLiteral("0.00");
    d.carriage = vat.toString2();
    d.netTotal = net.toString2();
    d.received = paid.toString2();
    d.balance = (net - paid).toString2();
    return d;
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
    for (int v = 0; v < Vendors; ++v) build::account(db, 21002000 + v, QStringLiteral("Vendor %1").arg(v));
    const QDate start = build::yearStart(db);
    const PostingContext ctx = context();
    for (int n = 1; n <= Bills; ++n) store.save(0, PurchasePosting::post(bill(n, start.addDays(n % 360), 5, n), ctx));
    tx.commit();
}

void BM_SaveTwentyLineBill(benchmark::State& state)
{
    TempCompany company;
    DocumentStore store(company.db(), PurchaseKind::bill().documentKind(), 1);
    generate(company.db(), store);
    const QDate date = build::yearStart(company.db()).addDays(100);
    const PostingContext ctx = context();
    int seed = 0;
    for (auto _ : state) {
        const qint64 docNo = store.nextDocNo();
        const auto r = store.save(0, PurchasePosting::post(bill(docNo, date, 20, ++seed), ctx));
        benchmark::DoNotOptimize(r.tranNo);
    }
    state.counters["bills"] = Bills;
}
BENCHMARK(BM_SaveTwentyLineBill)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
