// The stock ledger's Display on a company of 500,000 stock lines of one year
// (250,000 documents of two lines, 1% cancelled), 100,000 of which belong to
// one item: the query, the running quantities, the totals and the grid's
// model, as the ledger window's Display runs them, for the whole year and
// for a period after a brought-forward quantity.
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "stock/ItemLedgerModel.h"
#include "stock/ItemLedgerQuery.h"
#include "support/BenchMain.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <benchmark/benchmark.h>


namespace {

const int Documents = benchrun::sized(250000, 200);
const int Items = benchrun::sized(500, 10);
const QString Busy = QStringLiteral("BUSY");

QString other(int i) { return QStringLiteral("IT%1").arg(i % Items, 4, 10, QLatin1Char('0')); }

void generate(const QSqlDatabase& db)
{
    WriteTransaction tx(db);
    build::item(db, Busy, QStringLiteral("Busy item"));
    for (int i = 0; i < Items; ++i) build::item(db, other(i), QStringLiteral("Item %1").arg(i));
    const QDate start = build::yearStart(db);
    Sql head(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranDate, TranType, TrAmount, FYID, Cancel, InvLedger, Text1) "
                                "VALUES (:n, :d, :t, 0, 1, :c, 0, :p)"));
    Sql line(db, QStringLiteral("INSERT INTO StockFlow (TranNo, ItemCode, ItemName, StockIn, StockOut, Unit, Rate, GrossAmt, ItemValue, "
                                "LocationID) VALUES (:t, :i, 'Name', :in, :out, 'Pcs', 100000, :v, :v, 1)"));
    for (int doc = 0; doc < Documents; ++doc) {
        const bool sale = doc % 3 != 0;
        head.bind(QStringLiteral(":n"), doc + 1)
            .bind(QStringLiteral(":d"), start.addDays(doc * 365 / Documents))
            .bind(QStringLiteral(":t"), sale ? 32 : 22)
            .bind(QStringLiteral(":c"), doc % 100 == 99)
            .bind(QStringLiteral(":p"), QStringLiteral("Party %1").arg(doc % 300))
            .exec();
        const qint64 tranNo = head.lastInsertId();
        for (int l = 0; l < 2; ++l) {
            // Two documents in five carry the busy item on their first line.
            const QString item = l == 0 && doc % 5 < 2 ? Busy : other(doc + l);
            const Amount q = Amount::fromUnits(1 + (doc + l) % 7);
            line.bind(QStringLiteral(":t"), tranNo).bind(QStringLiteral(":i"), item).bind(QStringLiteral(":v"), q * Amount::fromUnits(10));
            if (sale) line.bindNull(QStringLiteral(":in")).bind(QStringLiteral(":out"), q);
            else line.bind(QStringLiteral(":in"), q).bindNull(QStringLiteral(":out"));
            line.exec();
        }
    }
    tx.commit();
}

void run(benchmark::State& state, bool period)
{
    TempCompany company;
    generate(company.db());
    const QDate start = build::yearStart(company.db());
    std::optional<std::pair<QDate, QDate>> p;
    if (period) p = std::make_pair(start.addDays(120), start.addDays(364));
    // One read before timing: the file's pages in memory, as after the
    // window's first Display.
    benchmark::DoNotOptimize(ItemLedgerQuery::read(company.db(), 1, Busy, p).rows.size());
    qint64 lines = 0;
    // One model for every Display, as the ledger window keeps one.
    ItemLedgerModel model;
    for (auto _ : state) {
        model.read(company.db(), 1, Busy, p);
        lines = model.rowCount();
        benchmark::DoNotOptimize(model.data(model.index(lines - 1, ItemLedgerModel::ColBalance)));
    }
    state.counters["lines"] = double(lines);
}

void BM_ItemLedgerWholeYear(benchmark::State& state) { run(state, false); }
void BM_ItemLedgerPeriod(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_ItemLedgerWholeYear)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(5));
BENCHMARK(BM_ItemLedgerPeriod)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(5));

} // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
