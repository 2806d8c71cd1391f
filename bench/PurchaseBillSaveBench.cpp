// Saving a 20-line purchase bill, through the purchase posting function and
// the document store, into a company that already holds 100,000 purchase
// bills (each of 5 lines, posted and with its payable) generated the same way.
#include "data/WriteTransaction.h"
#include "purchases/PurchaseKind.h"
#include "purchases/PurchasePosting.h"
#include "support/SaveBench.h"

namespace {

using namespace savebench;

const int Bills = benchrun::sized(100000, 20);
const int Vendors = benchrun::sized(200, 5);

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
    const Amount net = fillTotals(d, appendLines(d.lines, lines, seed));
    const Amount paid = Amount::fromUnits(10);
    d.received = paid.roundedToCents();
    d.balance = (net - paid).roundedToCents();
    return d;
}

const QString Currency = QStringLiteral("USD");

void generate(const QSqlDatabase& db, DocumentStore& store)
{
    WriteTransaction tx(db);
    addItems(db);
    for (int v = 0; v < Vendors; ++v) build::account(db, 21002000 + v, QStringLiteral("Vendor %1").arg(v));
    const QDate start = build::yearStart(db);
    const PostingContext ctx = context(Currency);
    for (int n = 1; n <= Bills; ++n) store.save(0, PurchasePosting::post(bill(n, start.addDays(n % 360), 5, n), ctx));
    tx.commit();
}

void BM_SaveTwentyLineBill(benchmark::State& state)
{
    timeSaves(state, PurchaseKind::bill().documentKind(), Currency, generate,
              [](qint64 docNo, const QDate& date, int seed, const PostingContext& ctx) {
                  return PurchasePosting::post(bill(docNo, date, 20, seed), ctx);
              });
    state.counters["bills"] = Bills;
}
BENCHMARK(BM_SaveTwentyLineBill)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(200));

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
