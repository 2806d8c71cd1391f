// Saving a credit note of one line of a 20-line sale invoice that three
// earlier notes already took units of, through the note's posting function
// and the document store (with the check of what its invoice leaves it),
// into a company that holds 2,000 such invoices and their notes.
#include "data/Codes.h"
#include "data/WriteTransaction.h"
#include "sales/SaleInvoicePosting.h"
#include "sales/SaleInvoicesSimple.h"
#include "sales/SaleReturnPosting.h"
#include "sales/SaleReturns.h"
#include "support/KeyedPostings.h"
#include "support/SaveBench.h"

namespace {

using namespace savebench;

const int Invoices = benchrun::sized(2000, 5);
constexpr qint64 Customer = 12002000;
const QString Currency = QStringLiteral("USD");

// Invoice n: 20 lines at 10.50 each (quantities 1 to 4), on account.
SaleInvoice invoice(qint64 docNo, const QDate& date)
{
    SaleInvoice inv;
    inv.docNo = QString::number(docNo);
    inv.date = date;
    inv.incomeCode = QString::number(AccSales);
    inv.incomeName = QStringLiteral("Sales");
    inv.partyCode = QString::number(Customer);
    inv.partyName = QStringLiteral("Customer");
    inv.location = 1;
    const Amount net = fillTotals(inv, appendLines(inv.lines, 20, int(docNo)));
    inv.received = Amount();
    inv.balance = net.roundedToCents();
    return inv;
}

// A credit note of one unit of line `line` of invoice n, at its rate.
SaleReturn note(qint64 docNo, qint64 invoiceNo, const QDate& invoiceDate, const QDate& date, int line)
{
    SaleReturn r;
    static_cast<SaleInvoice&>(r) = invoice(invoiceNo, invoiceDate);
    ItemLine l = r.lines.at(line);
    l.quantity = Amount::fromUnits(1);
    l.gross = l.net = *l.rate;
    r.lines = {l};
    // A cent of additional discount keeps it within its share of the
    // invoice however that share is rounded.
    fillTotals(r, *l.net - Amount::fromCents(1));
    r.discount = Amount::fromCents(1);
    r.balance = r.netTotal;
    r.docNo = QString::number(docNo);
    r.date = date;
    r.d1 = QString::number(invoiceNo);
    r.invoiceDate = invoiceDate;
    r.incomeCode = QString::number(AccSaleReturns);
    r.incomeName = QStringLiteral("Sale Returns");
    return r;
}

QDate invoiceDate(const QDate& start, qint64 n) { return start.addDays(int(n % 90)); }

void BM_SaveCreditNoteOfAnInvoiceOthersReturnedFrom(benchmark::State& state)
{
    TempCompany company;
    const QSqlDatabase db = company.db();
    const DocumentKind kind = SaleReturns::documentKind();
    DocumentStore notes(db, kind, 1);
    const QDate start = build::yearStart(db);
    const PostingContext ctx = context(Currency);
    {
        WriteTransaction tx(db);
        addItems(db);
        build::account(db, Customer, QStringLiteral("Customer"));
        DocumentStore invoices(db, SaleInvoicesSimple::documentKind(), 1);
        for (int n = 1; n <= Invoices; ++n) invoices.save(0, SaleInvoicePosting::post(invoice(n, invoiceDate(start, n)), ctx));
        // Three earlier notes of each invoice, of lines 1 to 3.
        for (int n = 1; n <= Invoices; ++n)
            for (int line = 1; line <= 3; ++line)
                notes.save(0, build::withChosenItems(db, SaleReturnPosting::post(
                                                             note(notes.nextDocNo(), n, invoiceDate(start, n), start.addDays(100), line), ctx)));
        tx.commit();
    }
    waitForStart();
    qint64 invoiceNo = 0;
    for (auto _ : state) {
        ++invoiceNo;
        const DocumentPosting p = build::withChosenItems(
            db, SaleReturnPosting::post(note(notes.nextDocNo(), invoiceNo, invoiceDate(start, invoiceNo), start.addDays(100), 4), ctx));
        benchmark::DoNotOptimize(notes.save(0, p).tranNo);
    }
    state.counters["invoices"] = Invoices;
}
BENCHMARK(BM_SaveCreditNoteOfAnInvoiceOthersReturnedFrom)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(200));

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
