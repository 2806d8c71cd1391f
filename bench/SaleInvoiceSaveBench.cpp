// Saving a 20-line sale invoice, through the invoice's posting function and
// the document store, into a company that already holds 100,000 invoices
// (each of 5 lines, posted and with its open item) generated the same way.
#include "data/WriteTransaction.h"
#include "sales/SaleInvoicePosting.h"
#include "sales/SaleInvoicesSimple.h"
#include "support/SaveBench.h"

namespace {

using namespace savebench;

const int Invoices = benchrun::sized(100000, 20);
const int Customers = benchrun::sized(200, 5);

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
    const Amount net = fillTotals(inv, appendLines(inv.lines, lines, seed));
    const Amount received = Amount::fromUnits(10);
    inv.received = received.roundedToCents();
    inv.balance = (net - received).roundedToCents();
    return inv;
}

const QString Currency = QStringLiteral("USD");

void generate(const QSqlDatabase& db, DocumentStore& store)
{
    WriteTransaction tx(db);
    addItems(db);
    for (int c = 0; c < Customers; ++c) build::account(db, 12002000 + c, QStringLiteral("Customer %1").arg(c));
    const QDate start = build::yearStart(db);
    const PostingContext ctx = context(Currency);
    for (int n = 1; n <= Invoices; ++n) store.save(0, SaleInvoicePosting::post(invoice(n, start.addDays(n % 360), 5, n), ctx));
    tx.commit();
}

void BM_SaveTwentyLineInvoice(benchmark::State& state)
{
    timeSaves(state, SaleInvoicesSimple::documentKind(), Currency, generate,
              [](qint64 docNo, const QDate& date, int seed, const PostingContext& ctx) {
                  return SaleInvoicePosting::post(invoice(docNo, date, 20, seed), ctx);
              });
    state.counters["invoices"] = Invoices;
}
BENCHMARK(BM_SaveTwentyLineInvoice)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(200));

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
