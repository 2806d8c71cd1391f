// The pending-invoice picker of a bank receipt (its read of the customer's
// open invoices, the list and the totals) for a customer with 5,000 open
// invoices, a third of them part settled, in a company of 100,000 invoices
// of 200 customers, each with its open item.
#include "cashbank/CashBankVoucherForm.h"
#include "cashbank/CashBankWindows.h"
#include "cashbank/PendingInvoicePicker.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "support/BenchMain.h"
#include "support/Builders.h"
#include "support/TestSession.h"

#include <benchmark/benchmark.h>

#include <QLineEdit>

namespace {

// Fills a test company with invoices and receipts written straight into the tables, then times how
// long one customer's open items take to come back. Both benchmarks use generate, so they read the
// same data: one goes through the picker with a receipt window open, the other calls
// OpenItems::read directly, and the gap between them shows what the picker adds. Filling the
// tables and opening the window stay outside the timed loops.
const int Invoices = benchrun::sized(100000, 200);
const int Customers = benchrun::sized(200, 5);
constexpr qint64 FirstCustomer = 12002000;
// One past the highest code that n % Customers can give, so this customer gets only its own one
// invoice in twenty; the account loop in generate runs to <= Customers to create it as well.
const qint64 Chosen = FirstCustomer + Customers;

void generate(const QSqlDatabase& db)
{
    WriteTransaction tx(db);
    for (int c = 0; c <= Customers; ++c) build::account(db, FirstCustomer + c, QStringLiteral("Customer %1").arg(c));
    const QDate start = build::yearStart(db);
    Sql header(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranDate, TranType, PartyCode, PartyCode2, TrAmount, FYID, "
                                  "Cancel) VALUES (:n, :d, :t, :p, :p2, :a, 1, 0)"));
    Sql item(db, QStringLiteral("INSERT INTO AgingDr (TranNo, DocNo, TranDate, PartyCode, TranType, TrAmount, Payment, "
                                "TotPayment, FYID) VALUES (:t, :n, :d, :p, :type, :a, :pay, :tot, 1)"));
    // The header must be inserted first, as the item takes its TranNo from it. For a receipt the
    // item's DocNo is the invoice being settled, while the header keeps the receipt's own number;
    // only type 32 puts an amount on the item.
    const auto write = [&](int type, qint64 docNo, const QDate& date, qint64 party, Amount amount, qint64 invoice, Amount paid) {
        header.bind(QStringLiteral(":n"), docNo).bind(QStringLiteral(":d"), date).bind(QStringLiteral(":t"), type)
            .bind(QStringLiteral(":p"), AccSales).bind(QStringLiteral(":p2"), party).bind(QStringLiteral(":a"), amount).exec();
        item.bind(QStringLiteral(":t"), header.lastInsertId()).bind(QStringLiteral(":n"), invoice).bind(QStringLiteral(":d"), date)
            .bind(QStringLiteral(":p"), party).bind(QStringLiteral(":type"), type).bind(QStringLiteral(":a"), type == 32 ? amount : Amount())
            .bind(QStringLiteral(":pay"), paid).bind(QStringLiteral(":tot"), paid).exec();
    };
    int receipts = 0;
    for (int n = 1; n <= Invoices; ++n) {
        // One invoice in twenty belongs to the chosen customer.
        const qint64 party = n % 20 == 0 ? Chosen : FirstCustomer + n % Customers;
        const QDate date = start.addDays(n % 360);
        write(TranSaleInvoice, n, date, party, Amount::fromUnits(100 + n % 50), n, Amount());
        // Every 60th invoice gets a receipt of 40, and stays open after it: invoice 60 is for 100
        // + 10 = 110, which leaves 70.
        if (party == Chosen && n % 3 == 0) write(TranBankReceipt, ++receipts, date, party, Amount(), n, Amount::fromUnits(40));
    }
    build::placeSettlements(db);
    tx.commit();
}

void BM_PendingInvoicesOfACustomer(benchmark::State& state)
{
    TestSession s;
    generate(s.db());
    // The accounts were inserted after the session was set up, so its list is read again before a
    // window uses it.
    s.ctx.reloadAccList();
    registerCashBankWindows(*s.host);
    auto* w = qobject_cast<CashBankVoucherForm*>(s.host->open(WindowNames::BankReceipts, OpenMode::Child, RightBankReceipts));
    // The picker is handed no customer, only the session and the transaction type, so the party is
    // set on the open form beforehand.
    w->PartyCode->setText(QString::number(Chosen));
    int listed = 0;
    for (auto _ : state) {
        // A new picker for each pass, so that none starts with a list already filled.
        PendingInvoicePicker picker(s.ctx, OpenItemTable::Receivable);
        picker.showRequest({.tranType = TranBankReceipt}, true);
        listed = int(picker.items().size());
        benchmark::DoNotOptimize(listed);
    }
    state.counters["listed"] = listed;
    state.counters["invoices"] = Invoices;
    s.closeAllWindows();
}
BENCHMARK(BM_PendingInvoicesOfACustomer)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(20));

// The read alone.
void BM_OpenInvoicesRead(benchmark::State& state)
{
    TempCompany company;
    generate(company.db());
    int listed = 0;
    for (auto _ : state) {
        listed = int(OpenItems::read(company.db(), OpenItemTable::Receivable, Chosen, 1).size());
        benchmark::DoNotOptimize(listed);
    }
    state.counters["listed"] = listed;
    state.counters["invoices"] = Invoices;
}
BENCHMARK(BM_OpenInvoicesRead)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(20));

} // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
