#pragma once

// What the benchmarks of saving one document share: the generated stock
// items, the item lines and totals of a trade document, the posting context,
// and the timed loop of saves.

#include "support/BenchMain.h"

#include "core/documents/DocumentKind.h"
#include "core/documents/DocumentPosting.h"
#include "core/documents/DocumentStore.h"
#include "core/documents/ItemLineModel.h"
#include "data/Amount.h"
#include "data/Vat.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace savebench {

// How many stock items the generated documents draw on.
constexpr int Items = 500;

// The code of item i (taken modulo Items): ITEM0000 to ITEM0499.
QString itemCode(int i);
// Adds the Items stock items, and notes the key of each.
void addItems(const QSqlDatabase& db);
// The key of an item addItems added, as a line takes it from the item it is
// filled from (a window's grid takes it as the code is entered).
qint64 itemKey(const QString& code);

// Appends count lines at 10.50 each, of quantities 1 to 4, their items
// picked from seed; returns the total of their nets.
Amount appendLines(QList<ItemLine>& lines, int count, int seed);

// Fills the gross, discount (none), VAT (as carriage) and net texts of
// a trade document whose lines total total; returns the net.
template <class Document>
Amount fillTotals(Document& document, const Amount& total)
{
    const Amount vat = Vat::on(total);
    const Amount net = total + vat;
    document.grossTotal = total.roundedToCents();
    document.discount = Amount();
    document.carriage = vat;
    document.netTotal = net.roundedToCents();
    return net;
}

// With BRISCO_BENCH_START set to a path: writes "<path>.ready.<pid>" and
// waits until the file <path> exists. A runner starts the timed phases of
// several programs at once with it (two builds compared side by side), as
// their companies take different times to generate.
void waitForStart();

// The posting context of the first year's first user, now.
PostingContext context(const QString& currencySymbol = QString());

// Times saving one document per iteration. A new company of the kind's
// documents is first filled by generate(db, store); each iteration then
// saves post(docNo, date, seed, context) under the store's next number, dated
// day 100 of the year, the seed growing by one from 1.
template <class Generate, class Post>
void timeSaves(benchmark::State& state, const DocumentKind& kind, const QString& currencySymbol, Generate generate, Post post)
{
    TempCompany company;
    DocumentStore store(company.db(), kind, 1);
    generate(company.db(), store);
    waitForStart();
    const QDate date = build::yearStart(company.db()).addDays(100);
    const PostingContext ctx = context(currencySymbol);
    int seed = 0;
    for (auto _ : state) {
        const qint64 docNo = store.nextDocNo();
        const auto r = store.save(0, post(docNo, date, ++seed, ctx));
        benchmark::DoNotOptimize(r.tranNo);
    }
}

} // namespace savebench
