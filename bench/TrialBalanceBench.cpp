// The trial balance's Display on a company of 500,000 documents of one year
// (1,000,000 double-entry lines over 300 accounts, 1% cancelled, one in ten
// with a stock line, the stock coming in on purchase bills at a value): the
// closing-stock post at the weighted-average costs as of the To date and
// both forms over all accounts with that post, to the year's last day and
// to a mid-year day.
#include "data/Codes.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "statements/ClosingStockPosting.h"
#include "statements/TrialBalanceQuery.h"
#include "support/BenchMain.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <benchmark/benchmark.h>


#include <memory>

namespace {

const int Documents = benchrun::sized(500000, 300);
const int Accounts = benchrun::sized(300, 10);
const int Items = benchrun::sized(2000, 20);

qint64 account(int i) { return 60001101 + i % Accounts; }

void generate(const QSqlDatabase& db)
{
    WriteTransaction tx(db);
    for (int i = 0; i < Accounts; ++i) build::account(db, account(i), QStringLiteral("Account %1").arg(i));
    for (int i = 0; i < Items; ++i)
        build::item(db, QStringLiteral("I%1").arg(i), QStringLiteral("Item %1").arg(i), QStringLiteral("GEN"), QStringLiteral("GEN01"),
                    false, Amount::fromCents(100 + i));
    const QDate start = build::yearStart(db);
    Sql head(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranDate, TranType, TrAmount, FYID, Cancel, InvLedger) "
                                "VALUES (:n, :d, :t, :a, 1, :c, 0)"));
    Sql entry(db, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit) "
                                 "VALUES (:t, :a, 'Name', 'Line', :dr, :cr)"));
    Sql stock(db, QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, StockIn, StockOut, ItemValue, LocationID) "
                                 "VALUES (:t, 1, :i, 'Item', :in, :out, :v, 1)"));
    for (int doc = 0; doc < Documents; ++doc) {
        const Amount amount = Amount::fromCents(1000 + (doc * 37) % 500000);
        // Every twentieth document brings stock in: a purchase bill (its
        // lines enter the average); the others are journal vouchers.
        head.bind(QStringLiteral(":n"), doc + 1)
            .bind(QStringLiteral(":t"), int(doc % 20 == 0 ? TranPurchaseBill : TranGeneralJournal))
            .bind(QStringLiteral(":d"), start.addDays(doc * 365 / Documents))
            .bind(QStringLiteral(":a"), amount)
            .bind(QStringLiteral(":c"), doc % 100 == 99)
            .exec();
        const qint64 tranNo = head.lastInsertId();
        entry.bind(QStringLiteral(":t"), tranNo).bind(QStringLiteral(":a"), account(doc)).bind(QStringLiteral(":dr"), amount)
            .bindNull(QStringLiteral(":cr")).exec();
        entry.bind(QStringLiteral(":t"), tranNo).bind(QStringLiteral(":a"), account(doc * 7 + 3)).bindNull(QStringLiteral(":dr"))
            .bind(QStringLiteral(":cr"), amount).exec();
        if (doc % 10 == 0) {
            const bool in = doc % 20 == 0;
            stock.bind(QStringLiteral(":t"), tranNo).bind(QStringLiteral(":i"), QStringLiteral("I%1").arg(doc % Items));
            if (in) {
                stock.bind(QStringLiteral(":in"), Amount::fromUnits(5)).bindNull(QStringLiteral(":out"));
                stock.bind(QStringLiteral(":v"), Amount::fromCents(500 * (100 + doc % 997)));
            } else {
                stock.bindNull(QStringLiteral(":in")).bind(QStringLiteral(":out"), Amount::fromUnits(2)).bindNull(QStringLiteral(":v"));
            }
            stock.exec();
        }
    }
    tx.commit();
    Sql::run(db, QStringLiteral("ANALYZE"));
}

// The company both benchmarks read, generated once; it goes before the
// application object does.
std::unique_ptr<TempCompany> shared;

TempCompany& company()
{
    if (!shared) {
        shared = std::make_unique<TempCompany>();
        generate(shared->db());
    }
    return *shared;
}

void display(benchmark::State& state, const QDate& to)
{
    const QSqlDatabase db = company().db();
    const QDate start = build::yearStart(db);
    const QDate last = start.addYears(1).addDays(-1);
    qint64 rows = 0;
    for (auto _ : state) {
        const ClosingStockPosting::Pair closing{to, ClosingStockPosting::postClosingStock(db, 1, to, last, 1)};
        const TrialBalanceQuery::TrialBalance tb =
            TrialBalanceQuery::read(db, 1, start, to, AccountBalancesQuery::Selection::all(), closing);
        rows = tb.six.size() + tb.two.size();
        benchmark::DoNotOptimize(tb.TDr);
    }
    state.counters["rows"] = double(rows);
}

void BM_TrialBalanceToYearEnd(benchmark::State& state)
{
    const QDate start = build::yearStart(company().db());
    display(state, start.addYears(1).addDays(-1));
}
BENCHMARK(BM_TrialBalanceToYearEnd)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(5));

void BM_TrialBalanceToMidYear(benchmark::State& state)
{
    const QDate start = build::yearStart(company().db());
    display(state, start.addDays(181));
}
BENCHMARK(BM_TrialBalanceToMidYear)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(5));

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv, [] { shared.reset(); });
}
