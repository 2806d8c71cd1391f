// The account ledger's Display on a company of 500,000 documents of one year
// (two double-entry lines each, 1% cancelled), one account of which holds
// 100,000 lines: the query, the running balances, the totals and the grid's
// model, as the ledger window's Display runs them.
#include "data/Codes.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "journal/LedgerModel.h"
#include "journal/LedgerQuery.h"
#include "support/BenchMain.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <benchmark/benchmark.h>


namespace {

const int Documents = benchrun::sized(500000, 200);
const int Accounts = benchrun::sized(200, 10);
constexpr qint64 Busy = AccCashInHand; // one document in five touches it

qint64 other(int i) { return 12001002 + i % Accounts; }

void generate(const QSqlDatabase& db)
{
    WriteTransaction tx(db);
    for (int i = 0; i < Accounts; ++i) build::account(db, other(i), QStringLiteral("Account %1").arg(i));
    const QDate start = build::yearStart(db);
    Sql head(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranDate, TranType, TrAmount, FYID, Cancel, InvLedger, D1) "
                                "VALUES (:n, :d, 41, :a, 1, :c, 1, :r)"));
    Sql entry(db, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit) "
                                 "VALUES (:t, :a, 'Name', :desc, :dr, :cr)"));
    for (int doc = 0; doc < Documents; ++doc) {
        const Amount amount = Amount::fromCents(1000 + (doc * 37) % 500000);
        head.bind(QStringLiteral(":n"), doc + 1)
            .bind(QStringLiteral(":d"), start.addDays(doc * 365 / Documents))
            .bind(QStringLiteral(":a"), amount)
            .bind(QStringLiteral(":c"), doc % 100 == 99)
            .bind(QStringLiteral(":r"), QStringLiteral("R%1").arg(doc))
            .exec();
        const qint64 tranNo = head.lastInsertId();
        const qint64 dr = doc % 5 == 0 ? Busy : other(doc);
        const qint64 cr = other(doc + 7);
        const QString desc = QStringLiteral("Voucher line %1").arg(doc);
        entry.bind(QStringLiteral(":t"), tranNo).bind(QStringLiteral(":a"), doc % 10 == 0 ? cr : dr).bind(QStringLiteral(":desc"), desc)
            .bind(QStringLiteral(":dr"), amount).bindNull(QStringLiteral(":cr")).exec();
        entry.bind(QStringLiteral(":t"), tranNo).bind(QStringLiteral(":a"), doc % 10 == 0 ? dr : cr).bind(QStringLiteral(":desc"), desc)
            .bindNull(QStringLiteral(":dr")).bind(QStringLiteral(":cr"), amount).exec();
    }
    tx.commit();
}

void BM_LedgerDisplay(benchmark::State& state)
{
    TempCompany company;
    generate(company.db());
    qint64 lines = 0;
    // One model for every Display, as the ledger window keeps one.
    LedgerModel model;
    for (auto _ : state) {
        model.read(company.db(), 1, Busy);
        lines = model.rowCount();
        benchmark::DoNotOptimize(model.data(model.index(lines - 1, LedgerModel::ColBalance)));
    }
    state.counters["lines"] = double(lines);
    state.counters["documents"] = Documents;
}
BENCHMARK(BM_LedgerDisplay)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(5));

} // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
