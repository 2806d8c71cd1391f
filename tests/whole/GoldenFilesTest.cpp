// What every printed layout prints and the figures of one fixed company,
// pinned by golden files under tests/whole/golden/: a change to a shared band
// fails here naming every layout it moves. A deliberate change rewrites the
// files in the same commit (see support/GoldenFiles.h).

#include "statements/AgingQuery.h"
#include "statements/TrialBalanceQuery.h"
#include "stock/InventoryBalanceQuery.h"
#include "support/GoldenFiles.h"
#include "support/LayoutDump.h"
#include "support/OpenItemsLedger.h"
#include "support/SampleCompany.h"
#include "support/TempCompany.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

using S = build::SampleCompany;

// ---- the figures -------------------------------------------------------

// An amount exactly as held (up to four decimals); an empty one as "-".
QString a(const Amount& v) { return v.toPlain(); }
// An absent amount gets a mark of its own, so the golden file tells it from a zero.
QString a(const std::optional<Amount>& v) { return v ? v->toPlain() : QStringLiteral("-"); }

// Values are joined without padding to a column width, so a changed figure moves only its own line
// in the golden file and not its neighbours.
QString table(const QString& title, const QStringList& columns, const QList<QStringList>& rows, const QStringList& footer)
{
    QString text;
    QTextStream out(&text);
    out << title << '\n' << columns.join(QStringLiteral(" | ")) << '\n';
    for (const QStringList& r : rows) out << r.join(QStringLiteral(" | ")) << '\n';
    for (const QString& f : footer) out << f << '\n';
    out.flush();
    return text;
}

const QDate PeriodFrom(2025, 4, 1);
const QDate PeriodTo(2025, 7, 31);
// Repeats the two dates above as text for the titles. The titles that give only the closing day
// spell out 2025-07-31 themselves, so a change of period has to reach them as well.
const QString Period = QStringLiteral("from 2025-04-01 to 2025-07-31");

// Both forms come from one read, so the two files describe the same state of the books.
QList<golden::Text> trialBalance(const QSqlDatabase& db)
{
    const TrialBalanceQuery::TrialBalance tb = TrialBalanceQuery::read(db, S::Fyid, PeriodFrom, PeriodTo, {});
    QList<QStringList> six;
    // The values follow the order of the column names given to the table below. Nothing compares
    // the two lists, so a field added to one must be added at the same place in the other.
    for (const auto& r : tb.six)
        six << QStringList{QString::number(r.AccCode), r.AccName, a(r.ODiff), a(r.OBalance), r.OStatus, a(r.Debits), a(r.Credits),
                           a(r.CDiff), a(r.CBalance), r.CStatus, QString::number(r.Level1ID), QString::number(r.Level2ID)};
    QList<QStringList> two;
    for (const auto& r : tb.two)
        two << QStringList{QString::number(r.AccCode), r.AccName, a(r.Debit1), a(r.Credit1), a(r.Diff), a(r.Debits), a(r.Credits),
                           QString::number(r.Level1ID), QString::number(r.Level2ID)};
    // The totals arrive as text and are put in quotes, so an empty total or a stray space can be
    // seen in the file.
    return {
        {QStringLiteral("trial-balance-six-columns.txt"),
         table(QStringLiteral("Trial balance, six columns, all accounts, ") + Period,
               {"AccCode", "AccName", "ODiff", "OBalance", "OStatus", "Debits", "Credits", "CDiff", "CBalance", "CStatus", "Level1ID",
                "Level2ID"},
               six,
               {QStringLiteral("OpenBalance \"%1\"").arg(tb.OpenBalance), QStringLiteral("TotalDr \"%1\"").arg(tb.TotalDr),
                QStringLiteral("TotalCr \"%1\"").arg(tb.TotalCr), QStringLiteral("CloseBalance \"%1\"").arg(tb.CloseBalance)})},
        {QStringLiteral("trial-balance-two-columns.txt"),
         table(QStringLiteral("Trial balance, two columns, all accounts, at 2025-07-31"),
               {"AccCode", "AccName", "Debit1", "Credit1", "Diff", "Debits", "Credits", "Level1ID", "Level2ID"}, two,
               {QStringLiteral("TDr \"%1\"").arg(tb.TDr), QStringLiteral("TCr \"%1\"").arg(tb.TCr)})},
    };
}

// Serves receivables and payables alike; the side chosen selects what is read, and the layout of
// the file stays the same.
golden::Text aging(const QSqlDatabase& db, OpenItemTable side, const QString& file, const QString& title)
{
    const AgingQuery::Result r = AgingQuery::read(db, side, S::Fyid, PeriodTo);
    QList<QStringList> rows;
    for (const AgingQuery::Line& l : r.lines) {
        QStringList row{QString::number(l.TranType), QString::number(l.DocNo), l.VendorInvNo, l.TranDate.toString(Qt::ISODate),
                        QString::number(l.PartyCode), l.AccName, a(l.TrAmounts), a(l.Payments), a(l.BalAmt),
                        QString::number(l.DaysPast)};
        // The buckets go after the fixed fields, in the query's order, and their headings are
        // appended at the same place below, so the two must agree in number and order.
        for (const auto& b : l.buckets) row << a(b);
        rows << row;
    }
    QStringList columns{"TranType", "DocNo", "VendorInvNo", "TranDate", "PartyCode", "AccName", "TrAmounts", "Payments", "BalAmt",
                        "DaysPast"};
    columns += AgingQuery::bucketFields();
    QStringList totals;
    // Totals are numbered from one in the file: the total at index 0 is written as T1.
    for (int i = 0; i < int(r.totals.size()); ++i) totals << QStringLiteral("T%1 %2").arg(i + 1).arg(r.totalText(i));
    return {file, table(title + QStringLiteral(", on 2025-07-31"), columns, rows, totals)};
}

// Without a location the balances cover all locations; with one, they are those of that place
// alone.
golden::Text inventory(const QSqlDatabase& db, std::optional<qint64> location, const QString& file, const QString& title)
{
    InventoryBalanceQuery::Selection sel;
    sel.from = PeriodFrom;
    sel.to = PeriodTo;
    sel.location = location;
    // The rows are written in the order the query returns them, so the golden file pins that order
    // along with the figures.
    const QList<InventoryBalanceQuery::Row> read = InventoryBalanceQuery::read(db, S::Fyid, sel);
    QList<QStringList> rows;
    for (const auto& r : read)
        rows << QStringList{r.ItemCode, r.ItemName, r.CatID, r.SubCatID, QString::number(r.BrandID), a(r.OpBal), a(r.QtyIn), a(r.QtyOut),
                            a(r.ClBal), r.Unit, a(r.ValuationCost2), a(r.ItemValues)};
    return {file, table(title + QStringLiteral(", ") + Period,
                        {"ItemCode", "ItemName", "CatID", "SubCatID", "BrandID", "OpBal", "QtyIn", "QtyOut", "ClBal", "Unit", "ValuationCost2",
                         "ItemValues"},
                        rows, {QStringLiteral("Total value %1").arg(a(InventoryBalanceQuery::totalValue(read)))})};
}

} // namespace

// All layouts are dumped before a single comparison, so one run reports each layout that moved and
// does not stop at the first.
TEST(GoldenFiles, EveryPrintedLayoutPrintsAsItsGoldenFile)
{
    // One company serves all the dumps, so the layouts print from the same data.
    layoutdump::Company company;
    QList<golden::Text> texts;
    QSet<QString> files;
    for (const layoutdump::Entry& e : layoutdump::entries()) {
        const QString file = layoutdump::fileName(e.name);
        // Two layout names that come down to the same file name would compete for one golden file,
        // so this stops the test before anything is compared.
        ASSERT_FALSE(files.contains(file)) << "two layouts write " << file.toStdString();
        files.insert(file);
        texts.append({file, layoutdump::dump(e, company)});
    }
    const QString report = golden::compare(golden::folder(QStringLiteral("whole/golden/layouts")), texts);
    EXPECT_TRUE(report.isEmpty()) << report.toStdString();
}

TEST(GoldenFiles, TheFiguresOfTheSampleCompanyAreAsTheirGoldenFiles)
{
    TempCompany company;
    const QSqlDatabase db = company.db();
    build::sampleCompany(db);
    // The sample keeps the books' own rule, so the figures below are of
    // books the program could have written.
    ASSERT_EQ(check::openItemsAgainstLedger(db, S::Fyid), QStringList());

    // The texts are gathered into one list because the comparison also reports files in the folder
    // that nothing produces: compared one at a time, each would make the other five look
    // abandoned.
    QList<golden::Text> texts = trialBalance(db);
    texts << aging(db, OpenItemTable::Receivable, QStringLiteral("aging-receivables.txt"), QStringLiteral("Receivables aging"));
    texts << aging(db, OpenItemTable::Payable, QStringLiteral("aging-payables.txt"), QStringLiteral("Payables aging"));
    texts << inventory(db, std::nullopt, QStringLiteral("inventory-balances.txt"), QStringLiteral("Inventory balances, every location"));
    texts << inventory(db, S::Yard, QStringLiteral("inventory-balances-yard.txt"), QStringLiteral("Inventory balances at the Yard"));
    const QString report = golden::compare(golden::folder(QStringLiteral("whole/golden/figures")), texts);
    EXPECT_TRUE(report.isEmpty()) << report.toStdString();
}

// The comparison names each file that moved with its first differing lines,
// each missing file and each file nothing produces, and rewrites none.
TEST(GoldenFiles, ADifferenceNamesEveryFileThatMovedWithItsFirstDifferingLines)
{
    // In updating mode the comparison rewrites files, and this test expects it to leave them
    // alone.
    if (golden::updating()) GTEST_SKIP() << "rewriting the golden files";
    QTemporaryDir dir;
    // The file is closed when the function returns, so its text is on disk before the comparison
    // reads it.
    const auto put = [&dir](const char* name, const QString& text) {
        QFile f(QDir(dir.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    };
    // One file for each outcome: same.txt matches, moved.txt differs in one coordinate (100
    // against 101), and gone.txt has no text to match it. The text for new.txt, passed below, has
    // no file here.
    put("same.txt", QStringLiteral("a\nb\n"));
    put("moved.txt", QStringLiteral("head\n  text Title [100,200 300x40] \"Title\"\ntail\n"));
    put("gone.txt", QStringLiteral("x\n"));

    const QString report = golden::compare(dir.path(), {{QStringLiteral("same.txt"), QStringLiteral("a\nb\n")},
                                                        {QStringLiteral("moved.txt"),
                                                         QStringLiteral("head\n  text Title [101,200 300x40] \"Title\"\ntail\n")},
                                                        {QStringLiteral("new.txt"), QStringLiteral("y\n")}});
    EXPECT_TRUE(report.contains(QStringLiteral("1 of 3 differ: moved.txt\n"))) << report.toStdString();
    // Only the second line differs, so the report must give that line's number with both wordings,
    // the golden one first.
    EXPECT_TRUE(report.contains(QStringLiteral("    line 2\n"
                                               "      golden:   text Title [100,200 300x40] \"Title\"\n"
                                               "      now:      text Title [101,200 300x40] \"Title\"\n")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("1 missing: new.txt\n"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("1 with nothing that produces them: gone.txt\n"))) << report.toStdString();
    // A file that matches must not be named at all, or the ones that moved would be lost among the
    // rest.
    EXPECT_FALSE(report.contains(QStringLiteral("same.txt"))) << report.toStdString();
    EXPECT_TRUE(report.contains(golden::UpdateCommand));
    // The folder still holds exactly the three files put there: new.txt was not created and
    // gone.txt was not removed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), (QStringList{"gone.txt", "moved.txt", "same.txt"}));
}
