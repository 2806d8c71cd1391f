// Saving a credit note of one line of a 20-line sale invoice that three
// earlier notes already took units of, through the note's posting function
// and the document store (with the check of what its invoice leaves it),
// into a company that holds 2,000 such invoices and their notes.
#include "core/documents/ReturnHold.h"
#include "core/documents/ReturnLimits.h"
#include "core/documents/WorkedOutAgain.h"
#include "data/Codes.h"
#include "data/DbError.h"
#include "data/NamedDocuments.h"
#include "data/Sql.h"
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

// A company of 2,000 invoices with three earlier notes each, and the store
// of its notes.
struct Books {
    TempCompany company;
    QSqlDatabase db = company.db();
    DocumentKind kind = SaleReturns::documentKind();
    DocumentStore notes{db, kind, 1};
    QDate start = build::yearStart(db);
    PostingContext ctx = context(Currency);

    Books()
    {
        WriteTransaction tx(db);
        addItems(db);
        build::account(db, Customer, QStringLiteral("Customer"));
        DocumentStore invoices(db, SaleInvoicesSimple::documentKind(), 1);
        for (int n = 1; n <= Invoices; ++n) invoices.save(0, SaleInvoicePosting::post(invoice(n, invoiceDate(start, n)), ctx));
        // Three earlier notes of each invoice, of lines 1 to 3.
        for (int n = 1; n <= Invoices; ++n)
            for (int line = 1; line <= 3; ++line)
                notes.save(0, build::withChosenItems(db, SaleReturnPosting::post(noteOf(n, line), ctx)));
        tx.commit();
    }
    // A note of one unit of a line of invoice n, under the next number.
    SaleReturn noteOf(qint64 n, int line) { return note(notes.nextDocNo(), n, invoiceDate(start, n), start.addDays(100), line); }
};

void BM_SaveCreditNoteOfAnInvoiceOthersReturnedFrom(benchmark::State& state)
{
    Books books;
    waitForStart();
    qint64 invoiceNo = 0;
    for (auto _ : state) {
        const DocumentPosting p = build::withChosenItems(books.db, SaleReturnPosting::post(books.noteOf(++invoiceNo, 4), books.ctx));
        benchmark::DoNotOptimize(books.notes.save(0, p).tranNo);
    }
    state.counters["invoices"] = Invoices;
}
BENCHMARK(BM_SaveCreditNoteOfAnInvoiceOthersReturnedFrom)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(200));

// The same note as its window saves it: its line held to what the invoice
// leaves it as it is typed, then saved; with argument 1 the save first
// checks, inside its transaction, that nothing the hold read was written
// since (and would work the note out again if it were), as the window does,
// so that the two runs show what that costs.
void BM_SaveCreditNoteAsItsWindowDoes(benchmark::State& state)
{
    Books books;
    const QSqlDatabase& db = books.db;
    const DocumentKind& kind = books.kind;
    DocumentStore& notes = books.notes;
    const PostingContext& ctx = books.ctx;
    const bool workedOutAgain = state.range(0) != 0;
    DocumentTotals::Rule rule;
    rule.words = false;
    waitForStart();
    qint64 invoiceNo = 0;
    for (auto _ : state) {
        ++invoiceNo;
        const SaleReturn typed = books.noteOf(invoiceNo, 4);
        ItemLineConfig config;
        config.quantityField = QStringLiteral("StockIn");
        ItemLineModel lines(config);
        lines.placeLine(0, typed.lines.first());
        lines.computeLine(0, false);
        const qint64 named = Sql(db, QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = %1 AND DocNo = %2")
                                         .arg(TranSaleInvoice)
                                         .arg(invoiceNo))
                                 .scalar()
                                 .toLongLong();
        DocumentTotals::Boxes boxes;
        QString basis;
        const auto draft = [&] {
            SaleReturn n = typed;
            n.lines = {lines.line(0)};
            n.grossTotal = *boxes.figures.gross;
            n.discount = boxes.figures.discount;
            n.carriage = *boxes.figures.vat;
            n.netTotal = *boxes.figures.net;
            n.balance = n.netTotal;
            DocumentPosting p = build::withChosenItems(db, SaleReturnPosting::post(n, ctx));
            p.header.set(NamedDocuments::Named, named);
            return p;
        };
        const auto hold = [&] {
            boxes = DocumentTotals::compute(rule, lines.sums(), DocumentTotals::Boxes(), typed.date, QString(), QString());
            basis = ReturnHold::holdCredit(boxes, lines, db, OpenItemTable::Receivable, [&] { return std::optional(draft()); }, 0,
                                           nullptr, rule, typed.date, QString(), QString());
        };
        hold();
        const DocumentPosting shown = draft();
        std::function<void()> inside;
        if (workedOutAgain) {
            inside = WorkedOutAgain::atSave(kind, db, shown, basis, 0, [&] {
                hold();
                return draft();
            });
        }
        benchmark::DoNotOptimize(notes.save(0, shown, std::nullopt, inside).tranNo);
    }
    state.counters["invoices"] = Invoices;
}
BENCHMARK(BM_SaveCreditNoteAsItsWindowDoes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(200));

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
