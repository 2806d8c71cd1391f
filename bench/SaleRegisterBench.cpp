// The sale register's Display over a year of 100,000 invoices of three lines
// (saved through the invoice's posting and the document store) and 2,000
// returns: the statement run, the totals summed and the first rows in the
// grid's model. Target: under 1 s.
#include "reports/RegisterModel.h"
#include "reports/RegisterQuery.h"
#include "support/BenchMain.h"
#include "support/SaleYear.h"
#include "support/TempCompany.h"

#include <benchmark/benchmark.h>

#include <QSqlQuery>

namespace {

const build::SaleYear Year = benchrun::smoke() ? build::SaleYear{60, 3, 6, 5, 10, 7} : build::SaleYear{100000, 3, 2000, 200, 500, 7};

void BM_SaleRegisterDisplay(benchmark::State& state)
{
    TempCompany company;
    build::saleYear(company.db(), Year);
    // As the program finds the company after its last exit: every save
    // moved from the journal into the file.
    QSqlQuery(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), company.db());
    RegisterModel model(ReportSide::sale());
    for (auto _ : state) {
        model.setCursor(std::make_unique<RegisterQuery::Cursor>(company.db(), 1, ReportSide::sale(), FilterValues{}));
        benchmark::DoNotOptimize(model.totals().TIn);
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["lines"] = Year.invoices * Year.linesPerInvoice + Year.returns;
}
BENCHMARK(BM_SaleRegisterDisplay)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(10));

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
