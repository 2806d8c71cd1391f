// The receivables aging of every customer (the read of the year's open
// items, the buckets and the nine totals) in a company of 100,000 sale
// invoices of 200 customers: 50,000 still open (a third of them part
// settled) and 50,000 settled in full, each settlement a bank receipt with
// its own open-item row.
#include "data/Codes.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "statements/AgingQuery.h"
#include "support/BenchMain.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <benchmark/benchmark.h>

namespace {

// Fills a fresh company once from a fixed pattern, then times only the aging read. The running
// invoice number decides customer, date, amount and whether a receipt follows, so every run
// measures the same data. The loop itself writes nothing between iterations.
const int Invoices = benchrun::sized(100000, 120);
const int Customers = benchrun::sized(200, 6);
constexpr qint64 FirstCustomer = 12002000;

void generate(const QSqlDatabase& db)
{
    WriteTransaction tx(db);
    for (int c = 0; c < Customers; ++c) build::account(db, FirstCustomer + c, QStringLiteral("Customer %1").arg(c));
    const QDate start = build::yearStart(db);
    Sql header(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranDate, TranType, PartyCode, PartyCode2, TrAmount, FYID, "
                                  "Cancel) VALUES (:n, :d, :t, :p, :p2, :a, 1, 0)"));
    Sql item(db, QStringLiteral("INSERT INTO AgingDr (TranNo, DocNo, TranDate, PartyCode, TranType, TrAmount, Payment, "
                                "TotPayment, FYID) VALUES (:t, :n, :d, :p, :type, :a, :pay, :tot, 1)"));
    // Writes one document as a header plus an open-item row. The header must go first, because the
    // row takes its TranNo from the header's new id. For a receipt the two DocNo values differ:
    // the header has the receipt's own number, the row the number of the invoice it settles, with
    // a zero TrAmount and the sum in Payment and TotPayment.
    const auto write = [&](int type, qint64 docNo, const QDate& date, qint64 party, Amount amount, qint64 invoice, Amount paid) {
        header.bind(QStringLiteral(":n"), docNo).bind(QStringLiteral(":d"), date).bind(QStringLiteral(":t"), type)
            .bind(QStringLiteral(":p"), AccSales).bind(QStringLiteral(":p2"), party).bind(QStringLiteral(":a"), amount).exec();
        item.bind(QStringLiteral(":t"), header.lastInsertId()).bind(QStringLiteral(":n"), invoice).bind(QStringLiteral(":d"), date)
            .bind(QStringLiteral(":p"), party).bind(QStringLiteral(":type"), type).bind(QStringLiteral(":a"), type == 32 ? amount : Amount())
            .bind(QStringLiteral(":pay"), paid).bind(QStringLiteral(":tot"), paid).exec();
    };
    int receipts = 0;
    for (int n = 1; n <= Invoices; ++n) {
        // With 200 customers an invoice and its customer offset share parity: invoices 2, 202 and
        // 402 all go to offset 2. Customers at even offsets therefore have only fully settled
        // invoices, and the open ones fall to the odd offsets.
        const qint64 party = FirstCustomer + n % Customers;
        const QDate date = start.addDays(n % 360);
        // Amounts run from 100 to 149, so a part payment of 40 leaves a rest: invoice 3 is for 103
        // and keeps 63 open.
        const Amount amount = Amount::fromUnits(100 + n % 50);
        write(TranSaleInvoice, n, date, party, amount, n, Amount());
        if (n % 2 == 0) write(TranBankReceipt, ++receipts, date, party, Amount(), n, amount);                      // settled
        else if (n % 3 == 0) write(TranBankReceipt, ++receipts, date, party, Amount(), n, Amount::fromUnits(40)); // part settled
    }
    build::placeSettlements(db);
    tx.commit();
}

void BM_ReceivablesAgingOfEveryCustomer(benchmark::State& state)
{
    TempCompany company;
    generate(company.db());
    // Invoices end at day offset 359, so against day 365 they are 6 to 365 days old.
    const QDate reference = build::yearStart(company.db()).addDays(365);
    qsizetype listed = 0;
    for (auto _ : state) {
        const AgingQuery::Result r = AgingQuery::read(company.db(), OpenItemTable::Receivable, 1, reference);
        listed = r.lines.size();
        benchmark::DoNotOptimize(r.totals);
    }
    state.counters["listed"] = double(listed);
    state.counters["invoices"] = Invoices;
}
BENCHMARK(BM_ReceivablesAgingOfEveryCustomer)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(10));

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
