// The stock balances' Display on a company of 5,000 items and 500,000 stock
// lines of one year (250,000 documents of two lines, 1% cancelled, a few
// not moving stock, two locations): every stock item for the default
// period, as the balances window's Display reads it, with its total value.
#include "core/valuation/WeightedAverageCostUpdate.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "stock/InventoryBalanceModel.h"
#include "stock/InventoryBalanceQuery.h"
#include "support/BenchMain.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <benchmark/benchmark.h>


namespace {

const int Documents = benchrun::sized(250000, 200);
const int Items = benchrun::sized(5000, 40);

QString code(int i) { return QStringLiteral("IT%1").arg(i % Items, 5, 10, QLatin1Char('0')); }

void generate(const QSqlDatabase& db)
{
    WriteTransaction tx(db);
    // The second location the lines name.
    build::location(db, QStringLiteral("Yard"));
    for (int i = 0; i < Items; ++i)
        build::item(db, code(i), QStringLiteral("Item %1").arg(i), QStringLiteral("C%1").arg(i % 20), QStringLiteral("S%1").arg(i % 100), true,
                    Amount::fromCents(100 + i));
    const QDate start = build::yearStart(db);
    Sql head(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranDate, TranType, TrAmount, FYID, Cancel, InvLedger) "
                                "VALUES (:n, :d, :t, 0, 1, :c, :l)"));
    Sql line(db, QStringLiteral("INSERT INTO StockFlow (TranNo, ItemCode, ItemName, StockIn, StockOut, Unit, LocationID) "
                                "VALUES (:t, :i, 'Name', :in, :out, 'Pcs', :loc)"));
    for (int doc = 0; doc < Documents; ++doc) {
        const bool sale = doc % 3 != 0;
        head.bind(QStringLiteral(":n"), doc + 1)
            .bind(QStringLiteral(":d"), start.addDays(doc * 365 / Documents))
            .bind(QStringLiteral(":t"), sale ? 32 : 22)
            .bind(QStringLiteral(":c"), doc % 100 == 99)
            .bind(QStringLiteral(":l"), doc % 97 == 0)
            .exec();
        const qint64 tranNo = head.lastInsertId();
        for (int l = 0; l < 2; ++l) {
            const Amount q = Amount::fromUnits(1 + (doc + l) % 7);
            line.bind(QStringLiteral(":t"), tranNo).bind(QStringLiteral(":i"), code(doc * 2 + l)).bind(QStringLiteral(":loc"), 1 + l);
            if (sale) line.bindNull(QStringLiteral(":in")).bind(QStringLiteral(":out"), q);
            else line.bind(QStringLiteral(":in"), q).bindNull(QStringLiteral(":out"));
            line.exec();
        }
    }
    tx.commit();
}

void BM_InventoryBalancesDisplay(benchmark::State& state)
{
    TempCompany company;
    generate(company.db());
    // The default period: the year's first day to today (or the year's end).
    const QDate start = build::yearStart(company.db());
    InventoryBalanceQuery::Selection sel;
    sel.from = start;
    sel.to = start.addDays(364);
    qint64 rows = 0;
    for (auto _ : state) {
        InventoryBalanceModel model;
        model.setRows(InventoryBalanceQuery::read(company.db(), 1, sel));
        rows = model.rowCount();
        benchmark::DoNotOptimize(InventoryBalanceQuery::totalValue(model.rows()));
    }
    state.counters["items"] = double(rows);
}
BENCHMARK(BM_InventoryBalancesDisplay)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(5));

// The unit costs as of the period's last day alone (part of the Display).
void BM_InventoryBalancesCosts(benchmark::State& state)
{
    TempCompany company;
    generate(company.db());
    const QDate to = build::yearStart(company.db()).addDays(364);
    qint64 items = 0;
    for (auto _ : state) {
        const WeightedAverageCost::Costs costs = WeightedAverageCost::Costs::asOf(company.db(), 1, to);
        items = qint64(costs.size());
        benchmark::DoNotOptimize(items);
    }
    state.counters["items"] = double(items);
}
BENCHMARK(BM_InventoryBalancesCosts)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(5));

} // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
