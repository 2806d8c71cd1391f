// The welcome dashboard's refresh on a company of 100,000 documents of one
// year (sales, point-of-sale sales, returns, purchases, receipts, payments
// and journals, 1% cancelled) with about 260,000 double-entry lines and
// 190,000 stock lines over 2,000 items, generated through the schema. The
// day is the year's last, so every line of the year is read.
#include "common/session/LoginContext.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "frame/DashboardFigures.h"
#include "frame/Navigation.h"
#include "support/BenchMain.h"
#include "support/Builders.h"
#include "support/TestSession.h"

#include <benchmark/benchmark.h>

#include <QDateEdit>

namespace {

// Generates a year of mixed documents and times the dashboard over it at two depths: the figures
// computed straight from the database, and the refresh of a real window that shows them. Each
// document gets a header, two balancing ledger entries and, for sales, returns and purchases,
// stock lines that point back to the header by TranNo. Both cases set the day to the year's end
// through the same helper, so their times can be compared, and the difference is roughly what the
// window adds.
const int Documents = benchrun::sized(100000, 200);
const int Items = benchrun::sized(2000, 20);
const int Customers = benchrun::sized(500, 10);
const int Suppliers = benchrun::sized(200, 5);

// Wraps any number into the customer range, so a document number can be passed as it is: with 500
// customers, document 501 goes to 12001003.
qint64 customer(int i) { return 12001002 + i % Customers; }
qint64 supplier(int i) { return 21001002 + i % Suppliers; }
QString itemCode(int i) { return QStringLiteral("ITEM%1").arg(i % Items, 5, 10, QChar(u'0')); }

void generate(const QSqlDatabase& db)
{
    WriteTransaction tx(db);
    for (int i = 0; i < Customers; ++i) build::account(db, customer(i), QStringLiteral("Customer %1").arg(i));
    for (int i = 0; i < Suppliers; ++i) build::account(db, supplier(i), QStringLiteral("Supplier %1").arg(i));
    build::account(db, 11001001, QStringLiteral("Bank One"));
    build::account(db, 11001002, QStringLiteral("Bank Two"));

    Sql::run(db, QStringLiteral("INSERT INTO StockLevel1 (CatID, CatName) VALUES ('GEN', 'General')"));
    Sql::run(db, QStringLiteral("INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('GEN01', 'General', 'GEN')"));
    Sql item(db, QStringLiteral("INSERT INTO StockLevel3 (ItemCode, ItemName, ReorderLevel, Status, CatID, SubCatID) "
                                "VALUES (:c, :n, :r, :s, 'GEN', 'GEN01')"));
    for (int i = 0; i < Items; ++i) {
        item.bind(QStringLiteral(":c"), itemCode(i))
            .bind(QStringLiteral(":n"), QStringLiteral("Item %1").arg(i))
            .bind(QStringLiteral(":r"), Amount::fromUnits(i % 50))
            .bind(QStringLiteral(":s"), i % 40 == 0)
            .exec();
    }

    const QDate start = build::yearStart(db);
    Sql head(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranDate, TranType, TrAmount, FYID, Cancel, InvLedger) "
                                "VALUES (:n, :d, :t, :a, 1, :c, :inv)"));
    Sql entry(db, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, Debit, Credit) VALUES (:t, :a, :dr, :cr)"));
    Sql stock(db, QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, StockOut, ItemValue, LocationID) "
                                 "VALUES (:t, :s, :i, :in, :out, :v, 1)"));
    // Posts one amount twice, as a debit to the first account and a credit to the second, so every
    // document balances. The statement is reused, so each row sets the unused side to null and
    // takes nothing over from the row before.
    const auto post = [&](qint64 tranNo, qint64 dr, qint64 cr, Amount amount) {
        entry.bind(QStringLiteral(":t"), tranNo).bind(QStringLiteral(":a"), dr).bind(QStringLiteral(":dr"), amount)
            .bindNull(QStringLiteral(":cr")).exec();
        entry.bind(QStringLiteral(":t"), tranNo).bind(QStringLiteral(":a"), cr).bindNull(QStringLiteral(":dr"))
            .bind(QStringLiteral(":cr"), amount).exec();
    };
    const auto move = [&](qint64 tranNo, int doc, int lines, bool in) {
        for (int s = 1; s <= lines; ++s) {
            const Amount qty = Amount::fromUnits(1 + (doc + s) % 7);
            stock.bind(QStringLiteral(":t"), tranNo).bind(QStringLiteral(":s"), s)
                .bind(QStringLiteral(":i"), itemCode(doc * 7 + s * 131))
                .bind(QStringLiteral(":in"), in ? std::optional<Amount>(qty) : std::nullopt)
                .bind(QStringLiteral(":out"), in ? std::nullopt : std::optional<Amount>(qty))
                .bind(QStringLiteral(":v"), qty * Amount::fromUnits(10))
                .exec();
        }
    };

    struct Kind {
        int type;
        // The shares below add up to 100, so the plan has 100 places and each share is also a
        // percentage. Keep that sum when changing one, as the cancelled documents further down are
        // picked by position in a hundred.
        int share; // out of 100
    };
    const Kind kinds[] = {{TranSaleInvoice, 40}, {TranSaleReturn, 3}, {TranPurchaseBill, 15}, {TranCashReceipt, 15},
                          {TranBankReceipt, 7},  {TranCashPayment, 10}, {TranBankPayment, 5}, {TranGeneralJournal, 5}};
    QList<int> plan;
    // Lays the kinds out in blocks: places 0 to 39 are sales invoices, 40 to 42 returns, 43 to 57
    // purchases, and so on to the journals at 95 to 99.
    for (const Kind& k : kinds)
        for (int i = 0; i < k.share; ++i) plan.append(k.type);

    QHash<int, int> numbers;
    for (int doc = 0; doc < Documents; ++doc) {
        const int type = plan[doc % plan.size()];
        // From 10.00 to 5,009.99: document 0 gets 10.00, document 1 gets 10.37. As 37 shares no
        // factor with 500,000, no two of 100,000 documents have the same amount.
        const Amount amount = Amount::fromCents(1000 + (doc * 37) % 500000);
        const bool movesStock = type == TranSaleInvoice || type == TranSaleReturn || type == TranPurchaseBill;
        // Each type has its own number series. A type not met before starts at zero in the hash,
        // so its first document gets number 1.
        head.bind(QStringLiteral(":n"), ++numbers[type])
            .bind(QStringLiteral(":d"), start.addDays(doc * 365 / Documents))
            .bind(QStringLiteral(":t"), type)
            .bind(QStringLiteral(":a"), amount)
            .bind(QStringLiteral(":c"), doc % 100 == 99)
            .bind(QStringLiteral(":inv"), !movesStock)
            .exec();
        const qint64 tranNo = head.lastInsertId();
        switch (type) {
        case TranSaleInvoice:
            // One in four is a point-of-sale invoice paid in cash.
            post(tranNo, doc % 4 == 0 ? qint64(AccCashInHand) : customer(doc), AccSales, amount);
            move(tranNo, doc, 3, false);
            break;
        case TranSaleReturn:
            post(tranNo, AccSaleReturns, customer(doc), amount);
            move(tranNo, doc, 1, true);
            break;
        case TranPurchaseBill:
            post(tranNo, AccPurchases, supplier(doc), amount);
            move(tranNo, doc, 4, true);
            break;
        case TranCashReceipt:
            post(tranNo, AccCashInHand, customer(doc), amount);
            break;
        case TranBankReceipt:
            // Even documents go to Bank One and odd ones to Bank Two, here and for bank payments,
            // so both accounts have movements.
            post(tranNo, 11001001 + doc % 2, customer(doc), amount);
            break;
        case TranCashPayment:
            post(tranNo, supplier(doc), AccCashInHand, amount);
            break;
        case TranBankPayment:
            post(tranNo, supplier(doc), 11001001 + doc % 2, amount);
            break;
        // General journals are the one kind in the plan without a case of its own.
        default:
            post(tranNo, AccDiscountGiven, AccCashInHand, amount);
            break;
        }
    }
    tx.commit();
}

// Adding a year and stepping back a day also gives the right end in a leap year.
QDate lastDay(const QSqlDatabase& db) { return build::yearStart(db).addYears(1).addDays(-1); }

// The figures alone.
void BM_DashboardFigures(benchmark::State& state)
{
    TempCompany company;
    generate(company.db());
    const QDate day = lastDay(company.db());
    for (auto _ : state) {
        const DashboardFigures f = DashboardFigures::compute(company.db(), 1, day);
        benchmark::DoNotOptimize(f.belowReorder);
    }
    state.counters["documents"] = Documents;
}
BENCHMARK(BM_DashboardFigures)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(10));

// The whole refresh of the welcome window as an operator sees it: the
// figures, the rights of the four blocks, the labels and the reload of the
// item list cache.
void BM_DashboardRefresh(benchmark::State& state)
{
    TestSession session(2);
    // The data is in place before the window is built, so the window never opens on an empty
    // company.
    generate(session.db());
    Navigation window(session.ctx);
    // Set before the loop, so that whatever the change of date sets off is not timed.
    window.PositionDt->setDate(lastDay(session.db()));
    for (auto _ : state) window.RefreshDashboard();
    state.counters["documents"] = Documents;
}
BENCHMARK(BM_DashboardRefresh)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(10));

} // namespace

// The refresh case builds a window with a date edit, and Qt needs a QApplication before any widget
// is created.
int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
