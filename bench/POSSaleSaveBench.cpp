// Saving a 5-line point-of-sale sale, through the till's posting function and
// the document store, into a company that already holds 100,000 documents
// (till sales of 5 lines, posted and with their open items) generated the
// same way.
#include "data/WriteTransaction.h"
#include "sales/POSInvoicePosting.h"
#include "sales/SaleInvoicesPOS.h"
#include "support/SaveBench.h"

namespace {

using namespace savebench;

const int Documents = benchrun::sized(100000, 20);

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
    const Amount net = fillTotals(s, appendLines(s.lines, 5, seed));
    s.received = (net + Amount::fromUnits(20)).roundedToCents();
    s.balance = Amount::fromUnits(20).roundedToCents();
    return s;
}

const QString Currency = QStringLiteral("USD");

void generate(const QSqlDatabase& db, DocumentStore& store)
{
    WriteTransaction tx(db);
    addItems(db);
    const QDate start = build::yearStart(db);
    const PostingContext ctx = context(Currency);
    for (int n = 1; n <= Documents; ++n) store.save(0, POSInvoicePosting::post(sale(n, start.addDays(n % 360), n), ctx));
    tx.commit();
}

void BM_SaveFiveLinePOSSale(benchmark::State& state)
{
    timeSaves(state, SaleInvoicesPOS::documentKind(), Currency, generate,
              [](qint64 docNo, const QDate& date, int seed, const PostingContext& ctx) {
                  return POSInvoicePosting::post(sale(docNo, date, seed), ctx);
              });
    state.counters["documents"] = Documents;
}
BENCHMARK(BM_SaveFiveLinePOSSale)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(200));

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
