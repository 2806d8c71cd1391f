// Saving a bank receipt that settles 20 invoices of a customer, through the
// receipt's posting function and the document store, into a company that
// already holds 100,000 sale invoices of 200 customers, each with its open
// item and two ledger lines.
#include "cashbank/CashBankPosting.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "support/SaveBench.h"

namespace {

using savebench::context;

const int Invoices = benchrun::sized(100000, 200);
const int Customers = benchrun::sized(200, 5);
constexpr qint64 FirstCustomer = 12002000;
constexpr qint64 Bank = 11001001;

void generate(const QSqlDatabase& db)
{
    WriteTransaction tx(db);
    for (int c = 0; c < Customers; ++c) build::account(db, FirstCustomer + c, QStringLiteral("Customer %1").arg(c));
    build::account(db, Bank, QStringLiteral("City Bank"));
    const QDate start = build::yearStart(db);
    Sql header(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranDate, TranType, PartyCode, PartyCode2, TrAmount, FYID, "
                                  "Cancel) VALUES (:n, :d, 32, :p, :p2, :a, 1, 0)"));
    Sql item(db, QStringLiteral("INSERT INTO AgingDr (TranNo, DocNo, TranDate, PartyCode, TranType, TrAmount, Payment, "
                                "TotPayment, FYID) VALUES (:t, :n, :d, :p, 32, :a, 0, 0, 1)"));
    Sql line(db, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit) "
                                "VALUES (:t, :acc, 'x', 'sale', :dr, :cr)"));
    for (int n = 1; n <= Invoices; ++n) {
        const qint64 party = FirstCustomer + n % Customers;
        const QDate date = start.addDays(n % 360);
        const Amount amount = Amount::fromUnits(100 + n % 50);
        header.bind(QStringLiteral(":n"), n).bind(QStringLiteral(":d"), date).bind(QStringLiteral(":p"), AccSales)
            .bind(QStringLiteral(":p2"), party).bind(QStringLiteral(":a"), amount).exec();
        const qint64 tran = header.lastInsertId();
        item.bind(QStringLiteral(":t"), tran).bind(QStringLiteral(":n"), n).bind(QStringLiteral(":d"), date)
            .bind(QStringLiteral(":p"), party).bind(QStringLiteral(":a"), amount).exec();
        line.bind(QStringLiteral(":t"), tran).bind(QStringLiteral(":acc"), party).bind(QStringLiteral(":dr"), amount)
            .bind(QStringLiteral(":cr"), QVariant()).exec();
        line.bind(QStringLiteral(":t"), tran).bind(QStringLiteral(":acc"), AccSales).bind(QStringLiteral(":dr"), QVariant())
            .bind(QStringLiteral(":cr"), amount).exec();
    }
    tx.commit();
}

// The 20 invoices of the first customer a receipt settles 1.00 of (under
// each invoice's own date, so that every save settles what is open), each
// naming the open item it settles as the receipt window's picker names it.
QList<AllocationRow> allocations(const QSqlDatabase& db, const QDate& yearStart)
{
    QList<AllocationRow> rows;
    for (int i = 1; i <= 20; ++i) {
        const int invoice = i * Customers; // invoices of the first customer
        AllocationRow r;
        r.invoice = QString::number(invoice);
        r.date = yearStart.addDays(invoice % 360);
        r.partyCode = FirstCustomer;
        r.totPayment = Amount::fromUnits(1);
        r.payment = r.totPayment;
        if (const auto chosen = build::itemOfKeys(db, false, invoice, r.date, FirstCustomer)) {
            r.named = chosen->document;
            r.item = chosen->item;
        }
        rows.append(r);
    }
    return rows;
}

// A receipt of the first customer settling those invoices, with the serial
// given.
CashBankVoucher receipt(qint64 docNo, const QDate& date, const QList<AllocationRow>& rows)
{
    CashBankVoucher v;
    v.docNo = QString::number(docNo);
    v.date = date;
    v.partyCode = QString::number(FirstCustomer);
    v.partyName = QStringLiteral("Customer 0");
    v.cashBankCode = QString::number(Bank);
    v.cashBankName = QStringLiteral("City Bank");
    Amount total;
    for (const AllocationRow& r : rows) total += *r.totPayment;
    v.allocations = rows;
    v.totals.payment = v.totals.toParty = total;
    return v;
}

void BM_SaveReceiptOf20Invoices(benchmark::State& state)
{
    TempCompany company;
    generate(company.db());
    savebench::waitForStart();
    const CashBankKind kind = CashBankKind::bankReceipts();
    DocumentStore store(company.db(), kind.document, 1);
    const PostingContext ctx = context();
    const QDate date = build::yearStart(company.db()).addDays(200);
    const QList<AllocationRow> rows = allocations(company.db(), build::yearStart(company.db()));
    qint64 docNo = 0;
    for (auto _ : state) {
        const DocumentPosting p = CashBankPosting::post(kind, receipt(++docNo, date, rows), ctx);
        benchmark::DoNotOptimize(store.save(0, p).tranNo);
    }
    state.counters["documents"] = Invoices;
}
BENCHMARK(BM_SaveReceiptOf20Invoices)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(50));

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
