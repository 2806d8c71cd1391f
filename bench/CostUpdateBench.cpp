// The weighted-average cost on a company of 5,000 items and 500,000 stock
// lines (purchases, openings, adjustments and sales), generated through the
// schema: the update the timer runs, and the costs as of a mid-year date
// that a report reads for itself.
#include "core/valuation/WeightedAverageCostUpdate.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "support/BenchMain.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <benchmark/benchmark.h>

namespace {

// Builds a company whose documents, lines and costs all follow from two counters, the document
// number and a line number that runs on across documents, and times two ways of getting
// weighted-average costs from it. One case repeats the update over the whole year, the other asks
// for the costs as of a date inside it. Each case generates its own company before its loop, so
// building the data is not timed and neither case sees what the other did.
const int Items = benchrun::sized(5000, 50);
const int Lines = benchrun::sized(500000, 500);
constexpr int LinesPerDocument = 20;

void generate(const QSqlDatabase& db)
{
    WriteTransaction tx(db);
    Sql::run(db, QStringLiteral("INSERT INTO StockLevel1 (CatID, CatName) VALUES ('GEN', 'General')"));
    Sql::run(db, QStringLiteral("INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('GEN01', 'General', 'GEN')"));
    Sql item(db, QStringLiteral("INSERT INTO StockLevel3 (ItemCode, ItemName, ValuationType, CatID, SubCatID) "
                                "VALUES (:c, :n, :vt, 'GEN', 'GEN01')"));
    for (int i = 0; i < Items; ++i) {
        item.bind(QStringLiteral(":c"), QStringLiteral("ITEM%1").arg(i, 5, 10, QChar(u'0')))
            .bind(QStringLiteral(":n"), QStringLiteral("Item %1").arg(i))
            .bind(QStringLiteral(":vt"), i % 10 != 0)
            .exec();
    }
    // Documents take these kinds in turn, so two in five are sales. Purchases, adjustments and
    // openings bring stock in.
    const int kinds[] = {TranPurchaseBill, TranSaleInvoice, TranAddAdjustment, TranSaleInvoice, TranOpeningBalance};
    const QDate start = build::yearStart(db);
    Sql head(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranDate, TranType, FYID, Cancel, InvLedger) "
                                "VALUES (:n, :d, :t, 1, :c, 0)"));
    Sql line(db, QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, StockOut, ItemValue, LocationID) "
                                "VALUES (:t, :s, :i, :in, :out, :v, 1)"));
    int line_no = 0;
    // The line count ends the loop, not a document count: 500,000 lines at 20 each make 25,000
    // documents, and the last one is cut short if the lines don't divide evenly.
    for (int doc = 0; line_no < Lines; ++doc) {
        const int type = kinds[doc % 5];
        head.bind(QStringLiteral(":n"), doc + 1)
            .bind(QStringLiteral(":d"), start.addDays(doc % 360))
            .bind(QStringLiteral(":t"), type)
            .bind(QStringLiteral(":c"), doc % 97 == 0)
            .exec();
        const qint64 tranNo = head.lastInsertId();
        const bool incoming = type != TranSaleInvoice;
        for (int s = 1; s <= LinesPerDocument && line_no < Lines; ++s, ++line_no) {
            const Amount qty = Amount::fromUnits(1 + line_no % 13);
            line.bind(QStringLiteral(":t"), tranNo)
                .bind(QStringLiteral(":s"), s)
                .bind(QStringLiteral(":i"), QStringLiteral("ITEM%1").arg((line_no * 7919) % Items, 5, 10, QChar(u'0')))
                .bind(QStringLiteral(":in"), incoming ? std::optional<Amount>(qty) : std::nullopt)
                .bind(QStringLiteral(":out"), incoming ? std::nullopt : std::optional<Amount>(qty))
                .bind(QStringLiteral(":v"), qty * Amount::fromCents(1234 + line_no % 500))
                .exec();
        }
    }
    tx.commit();
}

void BM_WeightedAverageCostUpdate(benchmark::State& state)
{
    TempCompany company;
    generate(company.db());
    // The year's last day, later than any generated document, so no line is left out by date.
    const QDate cutOff = build::yearStart(company.db()).addYears(1).addDays(-1);
    // The iterations share one company, so from the second on the update meets the state the one
    // before left.
    for (auto _ : state) {
        const int written = WeightedAverageCost::update(company.db(), 1, cutOff);
        benchmark::DoNotOptimize(written);
    }
    state.counters["items"] = Items;
    state.counters["lines"] = Lines;
}
BENCHMARK(BM_WeightedAverageCostUpdate)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(3));

void BM_CostsAsOfADate(benchmark::State& state)
{
    TempCompany company;
    generate(company.db());
    // Documents lie on day offsets 0 to 359, so about half of them are dated after this day.
    const QDate date = build::yearStart(company.db()).addDays(181);
    for (auto _ : state) {
        const WeightedAverageCost::Costs costs = WeightedAverageCost::Costs::asOf(company.db(), 1, date);
        benchmark::DoNotOptimize(costs.size());
    }
    state.counters["items"] = Items;
    state.counters["lines"] = Lines;
}
BENCHMARK(BM_CostsAsOfADate)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(3));

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
