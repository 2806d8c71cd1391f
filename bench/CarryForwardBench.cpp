// The carry-forward of a year of 100,000 documents (about 200,000 ledger
// lines, 180,000 stock lines, 90,000 open-item rows, 2,000 items in three
// locations) into the next year's opening header: the accounts import and
// the stock import together, each run into a fresh header; and the accounts
// imported again over what an import wrote.
#include "data/Codes.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "data/YearHeaders.h"
#include "support/BenchMain.h"
#include "support/Builders.h"
#include "support/TempCompany.h"
#include "years/CarryForward.h"

#include <benchmark/benchmark.h>


namespace {

const int Documents = benchrun::sized(100000, 100);
const int Items = benchrun::sized(2000, 20);
const int Parties = benchrun::sized(400, 8);

void generate(const QSqlDatabase& db)
{
    WriteTransaction tx(db);
    for (int p = 0; p < Parties; ++p) {
        build::account(db, 12002000 + p, QStringLiteral("Customer %1").arg(p));
        build::account(db, 21002000 + p, QStringLiteral("Supplier %1").arg(p));
    }
    for (int i = 0; i < Items; ++i)
        build::item(db, QStringLiteral("IT%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Item %1").arg(i),
                    QStringLiteral("GEN"), QStringLiteral("GEN01"), true, Amount::fromUnits(3 + i % 40));
    const QDate start = build::yearStart(db);
    Sql header(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranDate, TranType, FYID, Cancel, InvLedger) "
                                  "VALUES (:n, :d, :t, 1, :c, 0)"));
    Sql ledger(db, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, Debit, Credit) VALUES (:t, :a, '', :dr, :cr)"));
    Sql stock(db, QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, StockOut, Rate, GrossAmt, ItemValue, "
                                 "LocationID) VALUES (:t, 1, :i, :in, :out, 0, :v, :v, :l)"));
    Sql dr(db, QStringLiteral("INSERT INTO AgingDr (TranNo, DocNo, TranDate, PartyCode, TranType, TrAmount, TotPayment, FYID) "
                              "VALUES (:t, :n, :d, :p, :type, :a, :tot, 1)"));
    Sql cr(db, QStringLiteral("INSERT INTO AgingCr (TranNo, DocNo, VendorInvNo, TranDate, PartyCode, TranType, TrAmount, TotPayment, "
                              "FYID) VALUES (:t, :n, :v, :d, :p, :type, :a, :tot, 1)"));
    for (int n = 1; n <= Documents; ++n) {
        const int kind = n % 10; // 0-3 sales, 4-6 purchases, 7 receipts, 8 payments, 9 journals
        const int type = kind < 4 ? 32 : kind < 7 ? 21 : kind == 7 ? 42 : kind == 8 ? 44 : 61;
        const QDate date = start.addDays(n % 360);
        header.bind(QStringLiteral(":n"), n).bind(QStringLiteral(":d"), date).bind(QStringLiteral(":t"), type)
            .bind(QStringLiteral(":c"), n % 97 == 0).exec();
        const qint64 tran = header.lastInsertId();
        const Amount amount = Amount::fromUnits(100 + n % 500);
        const qint64 customer = 12002000 + n % Parties;
        const qint64 supplier = 21002000 + n % Parties;
        const qint64 debit = kind < 4 ? customer : kind < 7 ? AccPurchases : kind == 7 ? AccCashInHand : kind == 8 ? supplier : AccPurchases;
        const qint64 credit = kind < 4 ? AccSales : kind < 7 ? supplier : kind == 7 ? customer : AccCashInHand;
        ledger.bind(QStringLiteral(":t"), tran).bind(QStringLiteral(":a"), debit).bind(QStringLiteral(":dr"), amount)
            .bindNull(QStringLiteral(":cr")).exec();
        ledger.bind(QStringLiteral(":t"), tran).bind(QStringLiteral(":a"), credit).bindNull(QStringLiteral(":dr"))
            .bind(QStringLiteral(":cr"), amount).exec();
        if (kind < 7) {
            for (int l = 0; l < 3; ++l) {
                const bool in = kind >= 4;
                stock.bind(QStringLiteral(":t"), tran)
                    .bind(QStringLiteral(":i"), QStringLiteral("IT%1").arg((n * 3 + l) % Items, 5, 10, QLatin1Char('0')))
                    .bind(QStringLiteral(":in"), in ? std::optional<Amount>(Amount::fromUnits(1 + l)) : std::nullopt)
                    .bind(QStringLiteral(":out"), in ? std::nullopt : std::optional<Amount>(Amount::fromUnits(1)))
                    .bind(QStringLiteral(":v"), amount).bind(QStringLiteral(":l"), 1 + (n + l) % 3).exec();
            }
        }
        // Invoices and bills with their own rows; receipts and payments
        // settle earlier ones, in full or in part.
        if (kind < 4 || kind == 7) {
            const int invoice = kind == 7 ? n - 7 : n;
            dr.bind(QStringLiteral(":t"), tran).bind(QStringLiteral(":n"), invoice).bind(QStringLiteral(":d"), start.addDays(invoice % 360))
                .bind(QStringLiteral(":p"), 12002000 + invoice % Parties).bind(QStringLiteral(":type"), type)
                .bind(QStringLiteral(":a"), kind == 7 ? Amount() : amount)
                .bind(QStringLiteral(":tot"), kind == 7 ? Amount::fromUnits(100 + (n / 2) % 400) : Amount()).exec();
        } else if (kind < 7 || kind == 8) {
            const int bill = kind == 8 ? n - 4 : n;
            cr.bind(QStringLiteral(":t"), tran).bind(QStringLiteral(":n"), bill).bind(QStringLiteral(":v"), QStringLiteral("B%1").arg(bill))
                .bind(QStringLiteral(":d"), start.addDays(bill % 360)).bind(QStringLiteral(":p"), 21002000 + bill % Parties)
                .bind(QStringLiteral(":type"), type).bind(QStringLiteral(":a"), kind == 8 ? Amount() : amount)
                .bind(QStringLiteral(":tot"), kind == 8 ? Amount::fromUnits(100 + (n / 2) % 400) : Amount()).exec();
        }
    }
    build::placeSettlements(db);
    tx.commit();
}

// The next year (FYID 2) and its opening header: the header's TranNo.
qint64 nextYear(const QSqlDatabase& db)
{
    const QDate next = build::yearStart(db).addYears(1);
    Sql::run(db, QStringLiteral("INSERT INTO FinancialYear (FYID, FinancialYearStart, FinancialYearEnd, Abbreviation) "
                                "VALUES (2, '%1', '%2', 'Next')").arg(next.toString(Qt::ISODate), next.addYears(1).addDays(-1).toString(Qt::ISODate)));
    YearHeaders::add(db, 2, next, next.addYears(1).addDays(-1), 1);
    return Sql(db, QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = 11 AND FYID = 2")).scalar().toLongLong();
}

// What both cases report, so that their report rows have the same columns:
// the company's ledger lines, stock lines and open-item rows, and the open
// items the next year's opening header holds (carried).
void count(benchmark::State& state, const QSqlDatabase& db, qint64 carried)
{
    state.counters["ledgerLines"] = double(Sql(db, QStringLiteral("SELECT COUNT(*) FROM SubTransactions")).scalar().toLongLong());
    state.counters["stockLines"] = double(Sql(db, QStringLiteral("SELECT COUNT(*) FROM StockFlow")).scalar().toLongLong());
    state.counters["openItemRows"] =
        double(Sql(db, QStringLiteral("SELECT (SELECT COUNT(*) FROM AgingDr) + (SELECT COUNT(*) FROM AgingCr)")).scalar().toLongLong());
    state.counters["openingItems"] = double(carried);
}

// The open items an opening header holds.
qint64 openingItems(const QSqlDatabase& db, qint64 tranNo)
{
    return Sql(db, QStringLiteral("SELECT (SELECT COUNT(*) FROM AgingDr WHERE TranNo = %1) + (SELECT COUNT(*) FROM AgingCr WHERE "
                                  "TranNo = %1)").arg(tranNo)).scalar().toLongLong();
}

void BM_CarryForwardAccountsAndStock(benchmark::State& state)
{
    TempCompany company;
    const QSqlDatabase db = company.db();
    generate(db);
    const qint64 tranNo = nextYear(db);
    qint64 carried = 0;
    for (auto _ : state) {
        CarryForward::accounts(db, 1, 2, tranNo);
        CarryForward::stock(db, 1, 2, tranNo);
        state.PauseTiming();
        carried = openingItems(db, tranNo);
        Sql::run(db, QStringLiteral("DELETE FROM SubTransactions WHERE TranNo = %1").arg(tranNo));
        Sql::run(db, QStringLiteral("DELETE FROM StockFlow WHERE TranNo = %1").arg(tranNo));
        Sql::run(db, QStringLiteral("DELETE FROM AgingDr WHERE TranNo = %1").arg(tranNo));
        Sql::run(db, QStringLiteral("DELETE FROM AgingCr WHERE TranNo = %1").arg(tranNo));
        state.ResumeTiming();
    }
    count(state, db, carried);
}
BENCHMARK(BM_CarryForwardAccountsAndStock)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(3));

// The accounts imported again over a header that holds the open items an
// import brought forward before, after half of those invoices and bills
// were paid in full in the source year: each one still open is written over
// the opening item that shows it, which keeps its row; the others go.
void BM_CarryForwardAccountsAgain(benchmark::State& state)
{
    TempCompany company;
    const QSqlDatabase db = company.db();
    generate(db);
    const qint64 tranNo = nextYear(db);
    // Half of the source year's invoices and bills paid in full, or open
    // again as they were.
    const auto halfPaid = [&db](bool paid) {
        for (const char* table : {"AgingDr", "AgingCr"}) {
            Sql::run(db, QStringLiteral("UPDATE %1 SET TotPayment = %2 WHERE FYID = 1 AND TrAmount > 0 AND TranNo % 2 = 0")
                             .arg(QString::fromLatin1(table), paid ? QStringLiteral("TrAmount") : QStringLiteral("0")));
        }
    };
    CarryForward::accounts(db, 1, 2, tranNo);
    for (auto _ : state) {
        state.PauseTiming();
        halfPaid(false);
        CarryForward::accounts(db, 1, 2, tranNo, CarryForward::heldAccounts(db, tranNo).stamp);
        halfPaid(true);
        const QByteArray held = CarryForward::heldAccounts(db, tranNo).stamp;
        state.ResumeTiming();
        CarryForward::accounts(db, 1, 2, tranNo, held);
    }
    count(state, db, openingItems(db, tranNo));
}
BENCHMARK(BM_CarryForwardAccountsAgain)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(3));

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
