// Printing to PDF: a sale invoice of 39 lines on its A4 layout, and a trial
// balance of 1,000 accounts (ten types of ten sub-types of ten accounts) on
// its six-column layout, each laid out into pages and written as a PDF file.
#include "pageengine/ReportOutput.h"
#include "pageengine/ReportPaginator.h"
#include "sales/SaleInvoicePrint.h"
#include "statements/TrialBalanceLayouts.h"
#include "support/BenchMain.h"
#include "support/PartySnapshots.h"
#include "support/PrintSnapshots.h"

#include "common/session/LoginContext.h"
#include "data/Amount.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <functional>

namespace {

const int InvoiceLines = benchrun::sized(39, 3);
const int Types = benchrun::sized(10, 2);

void company(LoginContext& ctx)
{
    companyHeading(ctx);
    ctx.CurrencyName = QStringLiteral("US Dollar");
    ctx.InvoiceType = 1;
    ctx.InvoiceTM = 1440;
    ctx.FYStart = QDate(2026, 1, 1);
    ctx.FYEnd = QDate(2026, 12, 31);
}

// A text of ordinary length for a field: a code of eight digits where a
// code, a side where a side, a unit where a unit, else a name. Each fits its
// column, as a company's own codes and names do, so that the pages measured
// are those a company prints rather than texts wrapped over many lines.
QString textFor(const QString& field, int n)
{
    const QString f = field.toLower();
    if (f.contains(QStringLiteral("code"))) return QString::number(10000000 + n);
    if (f.contains(QStringLiteral("status"))) return n % 2 ? QStringLiteral("Debit") : QStringLiteral("Credit");
    if (f.contains(QStringLiteral("unit"))) return QStringLiteral("Pcs");
    return QStringLiteral("Account %1").arg(n);
}

// A value for each field the layout prints: an amount where it formats a
// number, a date where a date, else a text (textFor).
ReportRow rowFor(const ReportLayout& l, int n)
{
    ReportRow r;
    for (const ReportBand* b : l.bands()) {
        for (const ReportItem& i : b->items) {
            if (i.field.isEmpty()) continue;
            switch (i.format.kind) {
            case ValueFormat::Kind::Number: r.set(i.field, QVariant::fromValue(Amount::fromCents(123457 * n % 99999999))); break;
            case ValueFormat::Kind::Date: r.set(i.field, QDate(2026, 3, 1).addDays(n % 28)); break;
            default: r.set(i.field, textFor(i.field, n)); break;
            }
        }
    }
    return r;
}

// Only the laying out into pages, for what of the time is the PDF writer's.
bool layOutOnly = false;

void printToPdf(benchmark::State& state, const ReportLayout& layout, const ReportData& rows)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("out.pdf"));
    int pages = 0;
    for (auto _ : state) {
        const ReportDocument doc = ReportPaginator::paginate(layout, rows, QDate(2026, 3, 14));
        const QString failed = layOutOnly ? QString() : ReportOutput::writePdf(doc, file);
        if (!failed.isEmpty()) state.SkipWithError(failed.toStdString().c_str());
        pages = doc.pageCount();
    }
    state.counters["pages"] = pages;
}

void BM_InvoiceOf39LinesToPdf(benchmark::State& state)
{
    LoginContext ctx;
    company(ctx);
    const ReportLayout l = SaleInvoicePrint::prepared(DocumentPrintDispatch::InvoicePrint::Invoice, ctx, build::invoiceSnapshot());
    ReportData rows;
    for (int i = 1; i <= InvoiceLines; ++i) rows.append(rowFor(l, i));
    printToPdf(state, l, rows);
}
BENCHMARK(BM_InvoiceOf39LinesToPdf)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(20));

ReportLayout trialBalance(LoginContext& ctx, ReportData& types);

void BM_TrialBalanceOf1000AccountsToPdf(benchmark::State& state)
{
    LoginContext ctx;
    ReportData types;
    const ReportLayout l = trialBalance(ctx, types);
    layOutOnly = false;
    printToPdf(state, l, types);
}
BENCHMARK(BM_TrialBalanceOf1000AccountsToPdf)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(5));

void BM_TrialBalanceOf1000AccountsLaidOut(benchmark::State& state)
{
    LoginContext ctx;
    ReportData types;
    const ReportLayout l = trialBalance(ctx, types);
    layOutOnly = true;
    printToPdf(state, l, types);
    layOutOnly = false;
}
BENCHMARK(BM_TrialBalanceOf1000AccountsLaidOut)->Unit(benchmark::kMillisecond)->Iterations(benchrun::iterations(5));

ReportLayout trialBalance(LoginContext& ctx, ReportData& types)
{
    company(ctx);
    TrialBalanceLayouts::Heading h;
    h.from = QDate(2026, 3, 1);
    h.to = QDate(2026, 3, 14);
    h.OpenBalance = QStringLiteral("1500.00  Debit ");
    h.CloseBalance = QStringLiteral("12.00 Credit ");
    const ReportLayout l = TrialBalanceLayouts::prepared(ctx, false, true, h);
    int n = 0;
    for (int t = 0; t < Types; ++t) {
        ReportRow type = rowFor(l, ++n);
        for (int s = 0; s < 10; ++s) {
            ReportRow sub = rowFor(l, ++n);
            for (int a = 0; a < 10; ++a) sub.children.append(rowFor(l, ++n));
            type.children.append(sub);
        }
        types.append(type);
    }
    return l;
}

} // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
