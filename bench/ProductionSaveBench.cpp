// Saving a production run of 50 components with labour, overhead and
// outsourcing, through the run's posting function and the document store,
// into a company that already holds 100,000 runs (each of 4 components)
// generated the same way.
#include "data/Codes.h"
#include "data/Shares.h"
#include "data/WriteTransaction.h"
#include "production/Production.h"
#include "production/ProductionPosting.h"
#include "support/SaveBench.h"

namespace {

using namespace savebench;

// Builds production runs in memory, posts them and saves them through the store, first in bulk to
// fill the company and then one at a time under the timer. The same run function makes both sorts,
// so the stored runs differ from the timed ones only in size, seed and charges. generate is handed
// to timeSaves as a callback, together with a lambda that builds and posts each run to be saved.
const int Runs = benchrun::sized(100000, 20);
constexpr qint64 Party = 21001005;

ItemLine itemLine(const QString& code, Amount quantity, Amount rate)
{
    ItemLine l;
    l.itemCode = code;
    l.itemKey = itemKey(code);
    l.itemName = QStringLiteral("Item ") + code;
    l.quantity = quantity;
    l.unit = QStringLiteral("Pcs");
    l.rate = rate;
    l.gross = Shares::atPrice(quantity, rate);
    l.discount = Amount();
    // With no discount the net is the gross, here the quantity at its rate: 2 at 10.50 gives
    // 21.00.
    l.net = l.gross;
    return l;
}

// A run of the given components at 2 × 10.50 each, labour 10, overhead 5,
// outsourcing 3 when charged, the product priced at the cost of production.
ProductionRun run(qint64 docNo, const QDate& date, int components, int seed, bool charged)
{
    ProductionRun r;
    r.docNo = QString::number(docNo);
    r.date = date;
    r.location = 1;
    r.inputAccount = AccPurchases;
    r.inputName = QStringLiteral("Purchases");
    r.outputAccount = AccProductionOutput;
    r.outputName = QStringLiteral("Production Output");
    Amount material;
    for (int c = 0; c < components; ++c) {
        // The seed shifts the item numbers by 7 from run to run, so runs draw on different but
        // overlapping items: with four components seed 1 takes 7 to 10, seed 2 takes 14 to 17.
        r.components.append(itemLine(itemCode(seed * 7 + c), Amount::fromUnits(2), Amount::fromCents(1050)));
        material += *r.components.last().gross;
    }
    const Amount labour = charged ? Amount::fromUnits(10) : Amount();
    const Amount overhead = charged ? Amount::fromUnits(5) : Amount();
    const Amount outsourcing = charged ? Amount::fromUnits(3) : Amount();
    if (charged) {
        r.party = Party;
        r.partyName = QStringLiteral("Weld Works");
    }
    // The one unit produced carries the whole cost, so output equals input. Fifty components give
    // 50 × 21 = 1,050, and the charges of 18 bring the product to 1,068.
    const Amount cost = material + labour + overhead + outsourcing;
    r.product = {itemLine(itemCode(seed + 250), Amount::fromUnits(1), cost)};
    r.material = material.roundedToCents();
    r.labour = labour.roundedToCents();
    r.overhead = overhead.roundedToCents();
    r.outsourcing = outsourcing.roundedToCents();
    r.goods = cost.roundedToCents();
    return r;
}

void generate(const QSqlDatabase& db, DocumentStore& store)
{
    WriteTransaction tx(db);
    addItems(db);
    build::account(db, Party, QStringLiteral("Weld Works"));
    const QDate start = build::yearStart(db);
    const PostingContext ctx = context();
    // Odd runs are charged and even ones are not, so the stored runs are a mix of both. n % 360
    // keeps each date within 359 days of the year's start.
    for (int n = 1; n <= Runs; ++n) store.save(0, ProductionPosting::post(run(n, start.addDays(n % 360), 4, n, n % 2), ctx));
    tx.commit();
}

void BM_SaveFiftyComponentRun(benchmark::State& state)
{
    timeSaves(state, Production::documentKind(), QString(), generate,
              [](qint64 docNo, const QDate& date, int seed, const PostingContext& ctx) {
                  return ProductionPosting::post(run(docNo, date, 50, seed, true), ctx);
              });
    state.counters["runs"] = Runs;
}
BENCHMARK(BM_SaveFiftyComponentRun)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(200));

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
