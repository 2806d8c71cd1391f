// The bin cards' rebuild of the stored running quantities on a company of
// 5,000 items and 500,000 stock lines of one year (250,000 documents of two
// lines, 1% cancelled): every counted line rewritten in one transaction, as
// opening the bin-card window runs it. Each run starts from emptied
// balances, so every line is written.
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "stock/StockBalanceRebuild.h"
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
    for (int i = 0; i < Items; ++i) build::item(db, code(i), QStringLiteral("Item %1").arg(i));
    const QDate start = build::yearStart(db);
    Sql head(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranDate, TranType, TrAmount, FYID, Cancel, InvLedger) "
                                "VALUES (:n, :d, :t, 0, 1, :c, 0)"));
    Sql line(db, QStringLiteral("INSERT INTO StockFlow (TranNo, ItemCode, ItemName, StockIn, StockOut, Unit, LocationID) "
                                "VALUES (:t, :i, 'Name', :in, :out, 'Pcs', 1)"));
    for (int doc = 0; doc < Documents; ++doc) {
        const bool sale = doc % 3 != 0;
        head.bind(QStringLiteral(":n"), doc + 1)
            .bind(QStringLiteral(":d"), start.addDays(doc * 365 / Documents))
            .bind(QStringLiteral(":t"), sale ? 32 : 22)
            .bind(QStringLiteral(":c"), doc % 100 == 99)
            .exec();
        const qint64 tranNo = head.lastInsertId();
        for (int l = 0; l < 2; ++l) {
            const Amount q = Amount::fromUnits(1 + (doc + l) % 7);
            line.bind(QStringLiteral(":t"), tranNo).bind(QStringLiteral(":i"), code(doc * 2 + l));
            if (sale) line.bindNull(QStringLiteral(":in")).bind(QStringLiteral(":out"), q);
            else line.bind(QStringLiteral(":in"), q).bindNull(QStringLiteral(":out"));
            line.exec();
        }
    }
    tx.commit();
}

void BM_StockBalanceRebuild(benchmark::State& state)
{
    TempCompany company;
    generate(company.db());
    int changed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Sql::run(company.db(), QStringLiteral("UPDATE StockFlow SET Balance = NULL"));
        state.ResumeTiming();
        changed = StockBalanceRebuild::run(company.db(), 1);
    }
    state.counters["lines"] = changed;
}
BENCHMARK(BM_StockBalanceRebuild)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(3));

} // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
