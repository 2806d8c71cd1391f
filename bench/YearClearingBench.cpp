// Clearing a year of 100,000 documents (about 200,000 double-entry lines,
// 180,000 stock lines and an open item for every sale and purchase) while a
// second year of 10,000 documents stays, generated through the schema.
#include "data/Codes.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "support/BenchMain.h"
#include "support/Builders.h"
#include "support/TempCompany.h"
#include "years/FinancialYearBook.h"
#include "years/YearClearing.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

const int Items = benchrun::sized(2000, 20);
// The documents of the year cleared and of the year that stays.
const int Cleared = benchrun::sized(100000, 100);
const int Staying = benchrun::sized(10000, 10);

// Wraps at Items and pads to five digits: with 2000 items, 5 and 2005 both give ITEM00005.
QString itemCode(int i) { return QStringLiteral("ITEM%1").arg(i % Items, 5, 10, QChar(u'0')); }

// Fills one financial year with the given number of documents. The dates count from the year's
// stored start, so the year must exist before the call. Document numbers begin at 1 in each year,
// so FYID in the heads and open items is what tells the two years apart; entries and stock lines
// carry no year and belong to one through TranNo alone.
void generate(const QSqlDatabase& db, int fyid, int documents)
{
    WriteTransaction tx(db);
    const QDate start = build::yearStart(db, fyid);
    Sql head(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranDate, TranType, TrAmount, FYID, PartyCode) "
                                "VALUES (:n, :d, :t, :a, :fy, :p)"));
    Sql entry(db, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, Debit, Credit) VALUES (:t, :a, :dr, :cr)"));
    Sql stock(db, QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, StockOut, ItemValue, LocationID) "
                                 "VALUES (:t, :s, :i, :in, :out, :v, 1)"));
    Sql aging(db, QStringLiteral("INSERT INTO AgingDr (TranNo, DocNo, TranDate, PartyCode, TranType, TrAmount, FYID) "
                                 "VALUES (:t, :n, :d, :p, :type, :a, :fy)"));
    for (int doc = 0; doc < documents; ++doc) {
        // Nine in ten are sales or purchases with two stock lines each.
        const bool trade = doc % 10 != 9;
        // Of every ten documents, 0, 2, 4, 6 and 8 are sales, 1, 3, 5 and 7 purchases, and 9 is a
        // cash receipt.
        const bool sale = doc % 2 == 0;
        const int type = !trade ? TranCashReceipt : sale ? TranSaleInvoice : TranPurchaseBill;
        const Amount amount = Amount::fromCents(1000 + (doc * 37) % 500000);
        // Sales have even numbers, so doc % 500 reaches 250 parties, each met again later:
        // document 502 goes to 12001004, as document 2 does.
        const qint64 party = sale ? 12001002 + doc % 500 : 21001002 + doc % 200;
        head.bind(QStringLiteral(":n"), doc + 1)
            .bind(QStringLiteral(":d"), start.addDays(doc % 365))
            .bind(QStringLiteral(":t"), type)
            .bind(QStringLiteral(":a"), amount)
            .bind(QStringLiteral(":fy"), fyid)
            .bind(QStringLiteral(":p"), party)
            .exec();
        const qint64 tranNo = head.lastInsertId();
        // The two entries carry the same amount on opposite sides, so each document balances.
        entry.bind(QStringLiteral(":t"), tranNo).bind(QStringLiteral(":a"), sale ? party : qint64(AccPurchases))
            .bind(QStringLiteral(":dr"), amount).bindNull(QStringLiteral(":cr")).exec();
        entry.bind(QStringLiteral(":t"), tranNo).bind(QStringLiteral(":a"), sale ? qint64(AccSales) : party)
            .bindNull(QStringLiteral(":dr")).bind(QStringLiteral(":cr"), amount).exec();
        // A receipt ends with its two entries. A smoke run's 100 documents thus give 200 entries,
        // 180 stock lines and 90 open items.
        if (!trade) continue;
        for (int s = 1; s <= 2; ++s) {
            // Document 0 of a full run moves 2 units of ITEM00131 and 3 of ITEM00262, valued at 20
            // and 30.
            const Amount qty = Amount::fromUnits(1 + (doc + s) % 7);
            stock.bind(QStringLiteral(":t"), tranNo).bind(QStringLiteral(":s"), s)
                .bind(QStringLiteral(":i"), itemCode(doc * 7 + s * 131))
                .bind(QStringLiteral(":in"), sale ? std::nullopt : std::optional<Amount>(qty))
                .bind(QStringLiteral(":out"), sale ? std::optional<Amount>(qty) : std::nullopt)
                .bind(QStringLiteral(":v"), qty * Amount::fromUnits(10))
                .exec();
        }
        aging.bind(QStringLiteral(":t"), tranNo).bind(QStringLiteral(":n"), doc + 1)
            .bind(QStringLiteral(":d"), start.addDays(doc % 365)).bind(QStringLiteral(":p"), party)
            .bind(QStringLiteral(":type"), type).bind(QStringLiteral(":a"), amount).bind(QStringLiteral(":fy"), fyid)
            .exec();
    }
    tx.commit();
}

// Times YearClearing::clear alone. Clearing uses up the data it is timed on, so each iteration
// generates a new company while the clock is paused.
void BM_ClearYear(benchmark::State& state)
{
    std::optional<TempCompany> company;
    for (auto _ : state) {
        state.PauseTiming();
        company.reset();
        company.emplace();
        // Local to the iteration, so this handle is gone before the next reset() destroys the
        // company it came from.
        const QSqlDatabase db = company->db();
        const QDate start = build::yearStart(db);
        // Year 2 must be saved before generate() asks for its start. If year 1 starts on 1 July,
        // year 2 runs from the next 1 July to the 30 June after it.
        FinancialYearBook::save(db, 2, start.addYears(1), start.addYears(2).addDays(-1), true, 1);
        generate(db, 1, Cleared);
        generate(db, 2, Staying);
        state.ResumeTiming();
        YearClearing::clear(db, 1, start, 1);
    }
    state.counters["documents"] = Cleared;
}
BENCHMARK(BM_ClearYear)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(2));

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
