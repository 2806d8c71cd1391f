// Every window that exports to a spreadsheet writes the figures it shows:
// over the sample company with a bill and an invoice whose figures binary
// floating point cannot hold (8,400.61; 716.32; 9.45; quantities 2.5, 0.3
// and 0.2; a rate of 3,360.244), each export's number cells read back as
// figures of the decimals their columns show, and the figures the window
// shows read back from its sheet.

#include "app/Registrations.h"
#include "core/documents/DocumentStore.h"
#include "common/printing/ExcelExport.h"
#include "common/session/CompanySettings.h"
#include "core/valuation/WeightedAverageCostUpdate.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "data/Shares.h"
#include "journal/AccLedgers.h"
#include "purchases/PurchaseKind.h"
#include "purchases/PurchasePosting.h"
#include "sales/SaleInvoicePosting.h"
#include "sales/SaleInvoicesSimple.h"
#include "statements/AccBalances.h"
#include "stock/InventoryBalances.h"
#include "stock/InventoryLedgers.h"
#include "support/Builders.h"
#include "support/KeyedPostings.h"
#include "support/SampleCompany.h"
#include "support/TestSession.h"
#include "support/UserSettingsSandbox.h"
#include "support/Widgets.h"
#include "support/XlsxCells.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>

#include <functional>

namespace {

using S = build::SampleCompany;

// The two parties and the item that SetUp adds to the sample company, so that the exact figures
// below can be looked up under codes of their own.
constexpr qint64 Supplier = 21001009;
constexpr qint64 Customer = 12001009;
const QString Item = QStringLiteral("EXA01");

// The text must parse as an amount, because the optional is dereferenced without a check. Callers
// pass literals, with group commas ("8,400.61") or without ("8400.61").
Amount A(const char* text) { return *Amount::parse(QString::fromLatin1(text)); }

// The posting time is noon on the document's own date, so what is posted does not depend on the
// day the test runs.
PostingContext context(const QDate& date)
{
    PostingContext c;
    c.fyid = S::Fyid;
    c.user = 1;
    c.now = QDateTime(date, QTime(12, 0));
    c.currencySymbol = QStringLiteral("USD");
    return c;
}

ItemLine line(const char* quantity, const char* rate)
{
    ItemLine i;
    i.itemCode = Item;
    i.itemName = QStringLiteral("Exact Item");
    i.unit = QStringLiteral("Pcs");
    i.quantity = A(quantity);
    i.rate = A(rate);
    // The product is taken in Amount and not in double, so it is exact: 2.5 x 3360.244 = 8400.61,
    // 0.3 x 31.5 = 9.45 and 0.2 x 3581.6 = 716.32. With no discount the net equals the gross.
    i.gross = *i.quantity * *i.rate;
    i.discount = Amount();
    i.net = *i.gross;
    return i;
}

// The trade document's totals: its lines, no tax, nothing paid.
void totals(TradeDocument& d)
{
    // Adds the lines' nets, so the lines must be set before this is called. The invoice gives 9.45
    // + 716.32 = 725.77, the figure its customer's ledger and the sale reports are expected to
    // carry.
    Amount sum;
    for (const ItemLine& l : d.lines) sum += *l.net;
    d.grossTotal = sum;
    d.discount = Amount();
    d.carriage = Amount();
    d.netTotal = sum;
    d.received = Amount();
    d.balance = sum;
}

// Returns void because the ASSERT macros return from the function they stand in. An unbalanced
// posting is therefore never stored.
void save(const QSqlDatabase& db, const DocumentKind& kind, const DocumentPosting& posting)
{
    ASSERT_EQ(posting.debits(), posting.credits());
    // The number must still be free in the sample company: a save that reports a duplicate would
    // leave the windows without the figures expected of it.
    ASSERT_FALSE(DocumentStore(db, kind, S::Fyid).save(0, build::withItemKeys(db, posting)).duplicateNumber);
}

// Gives the test a sample company holding the exact bill and invoice, a host with the windows
// registered, and a record of the files the exports hand over to be opened.
class ExcelFigures : public ::testing::Test {
protected:
    // The order matters: the parties and the item come before the documents that name them, the
    // documents before the cost update that works from them, and the session's lists are reloaded
    // last, before a window opens.
    void SetUp() override
    {
        build::sampleCompany(s.db());
        build::supplier(s.db(), {Supplier, QStringLiteral("Exact Supplies")});
        build::customer(s.db(), {Customer, QStringLiteral("Exact Traders")});
        build::item(s.db(), Item, QStringLiteral("Exact Item"), QStringLiteral("WRT"), QStringLiteral("WRT01"));

        // 2.5 bought at 3,360.244: 8,400.61.
        PurchaseDocument b;
        b.bill = true;
        b.docNo = QStringLiteral("4");
        b.date = QDate(2025, 8, 10);
        b.d1 = QStringLiteral("E-1");
        b.expenseCode = QString::number(AccPurchases);
        b.expenseName = QStringLiteral("Purchases");
        b.partyCode = QString::number(Supplier);
        b.partyName = QStringLiteral("Exact Supplies");
        b.location = 1;
        // A rate of three decimals tells the sheet from the grid: the grid shows 3,360.24, while
        // the sheet's cell must read back as 3360.244.
        b.lines = {line("2.5", "3360.244")};
        totals(b);
        save(s.db(), PurchaseKind::bill().documentKind(), PurchasePosting::post(b, context(b.date)));

        // 0.3 sold at 31.50 (9.45) and 0.2 at 3,581.60 (716.32).
        SaleInvoice inv;
        inv.docNo = QStringLiteral("10");
        inv.date = QDate(2025, 8, 20);
        inv.incomeCode = QString::number(AccSales);
        inv.incomeName = QStringLiteral("Sales");
        inv.partyCode = QString::number(Customer);
        inv.partyName = QStringLiteral("Exact Traders");
        inv.location = 1;
        // Two lines of one item at different rates give the item summary distinct figures:
        // quantity 0.3 + 0.2 = 0.5, minimum rate 31.5, maximum 3581.6, and an average of (31.5 +
        // 3581.6) / 2 = 1806.55, which is the plain mean of the rates and not weighted by
        // quantity.
        inv.lines = {line("0.3", "31.5"), line("0.2", "3581.6")};
        totals(inv);
        save(s.db(), SaleInvoicesSimple::documentKind(), SaleInvoicePosting::post(inv, context(inv.date)));

        // Has to follow the saved bill: the inventory balances case expects the unit cost that
        // purchase gives, 8400.61 / 2.5 = 3360.244.
        WeightedAverageCost::update(s.db(), S::Fyid, S::YearEnd);
        ASSERT_TRUE(CompanySettings::loadYear(s.ctx, S::Fyid));
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();
        registerAllWindows(*s.host);
        // Stands in for opening the finished file: the path is noted and success reported, so no
        // spreadsheet program starts and the test can read the sheet back from the last path.
        ExcelExport::setOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }

    void TearDown() override
    {
        s.closeAllWindows();
        for (const QString& p : std::as_const(opened)) QFile::remove(p);
        // The opener set in SetUp captures this fixture, so it is replaced before the fixture is
        // destroyed; a later export would otherwise write to a list that no longer exists.
        ExcelExport::setOpener([](const QString&) { return true; });
    }

    // Declared before the session so that it is constructed first and destroyed last: the sandbox
    // is in place for the session's whole life.
    UserSettingsSandbox settings;
    TestSession s;
    QStringList opened;
};

template <typename W>
W* as(QWidget* w)
{
    // Gives null when the window is of another class. Callers dereference the result at once, so W
    // must match the window name in the same case.
    return qobject_cast<W*>(w);
}

// Every figure the window's grids show ("8,400.61" and "8400.61" alike).
QSet<QString> shownFigures(QWidget* w)
{
    // Figures are kept in their plain form, so "2.50" and "2.5" count as one. The set tells only
    // that a figure is shown somewhere in the window, not in which column or how often.
    QSet<QString> out;
    for (QTableView* grid : w->findChildren<QTableView*>()) {
        // A hidden grid is passed over, since its figures are not what the user sees.
        if (!grid->isVisible() || !grid->model()) continue;
        // Cells that do not parse, such as names, are skipped, and blank ones are left out by
        // their own check, so an empty cell never counts as a figure.
        for (int r = 0; r < ui::rowCount(grid); ++r)
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                if (const std::optional<Amount> a = Amount::parse(ui::cell(grid, r, c)); a && !ui::cell(grid, r, c).trimmed().isEmpty())
                    out.insert(a->toPlain());
    }
    return out;
}

// The numbers under a heading of row 4, as a spreadsheet program reads them.
QList<double> column(const QMap<QString, xlsx::Cell>& cells, const QString& heading)
{
    // Finds the column's letter from its heading. A key of two characters ending in 4 limits the
    // search to A4 to Z4 and keeps out A14 or AA4. Should a heading occur twice, the later letter
    // wins.
    QString letter;
    for (auto it = cells.begin(); it != cells.end(); ++it)
        if (it.key().endsWith(u'4') && it.key().size() == 2 && it.value().value.toString() == heading) letter = it.key().left(1);
    QList<double> out;
    // An unknown heading yields an empty list, so the caller's search for a figure fails and names
    // the heading.
    if (letter.isEmpty()) return out;
    // One letter and then digits: without the pattern, a key such as AB7 would pass the startsWith
    // test for column A.
    static const QRegularExpression rowOf(QStringLiteral("^[A-Z](\\d+)$"));
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        const auto m = rowOf.match(it.key());
        if (m.hasMatch() && it.key().startsWith(letter) && m.captured(1).toInt() > 4 && it.value().number)
            out << it.value().value.toDouble();
    }
    // The numbers follow the order of the keys as text, where B10 comes before B5, so the list
    // serves for finding a figure and not for telling its row.
    return out;
}

// A column's numbers for a failure message.
std::string listed(const QList<double>& numbers)
{
    // Seventeen significant digits tell any two doubles apart, so a number that is off only in its
    // last bits looks different in the message.
    QStringList out;
    for (const double d : numbers) out << QString::number(d, 'g', 17);
    return out.join(u' ').toStdString();
}

} // namespace

// Each case opens its window, exports, reads the file back and closes the window. The sheet is
// checked twice: all its number cells against the decimals of their format, then the named figures
// against both the sheet and the grid.
TEST_F(ExcelFigures, EveryExportReadsBackAsTheFiguresShown)
{
    // The figure and the shown text are separate because a grid may round: a rate held as 3360.244
    // is shown as 3,360.24.
    struct Figure {
        const char* heading; // the sheet's column
        const char* figure;  // the decimal its cell there reads back as
        const char* shown;   // the window's grid text of it
    };
    struct Case {
        const char* what;
        QString window;
        int right;
        // Must leave exactly one new file in the list of opened paths by the time it returns,
        // which the loop asserts.
        std::function<void(QWidget*)> exportIt;
        QList<Figure> figures;
    };
    const auto click = [](QWidget* w) { ui::click(w, QStringLiteral("ExcelBttn")); };
    // Returns a function that keeps its own copy of the code, as it runs in the loop long after
    // this call has ended.
    const auto ledgerOf = [](qint64 code) {
        return [code](QWidget* w) {
            ui::type(w, QStringLiteral("ACodeTxt"), QString::number(code));
            ui::leave(as<AccLedgers>(w)->ACodeTxt);
            ui::click(w, QStringLiteral("ViewBttn"));
            ui::click(w, QStringLiteral("ExcelBttn"));
        };
    };
    // The inner function keeps only the pointer, which is enough because the callers pass string
    // literals.
    const auto trialBalance = [](const char* form) {
        return [form](QWidget* w) {
            auto* t = as<AccBalances>(w);
            t->BalDt[0]->setDate(S::YearStart);
            t->BalDt[1]->setDate(S::YearEnd);
            ui::tick(w, QString::fromLatin1(form));
            ui::click(w, QStringLiteral("ExcelBttn"));
            // This export may still be running when the click returns. Without the wait, the count
            // of opened files would be checked before the sheet is there.
            ASSERT_TRUE(ui::waitFor([t] { return t->ViewBttn->isEnabled() && !t->ExcelPending; }));
        };
    };
    // Expected figures come from the two documents: the supplier is credited 8400.61 and the
    // customer debited 725.77, and the reports repeat these by document, party and item.
    const Case cases[] = {
        {"the supplier's ledger", WindowNames::AccLedgers, RightAccountLedgers, ledgerOf(Supplier),
         {{"Credit", "8400.61", "8,400.61"}, {"Balance", "8400.61", "8,400.61"}}},
        {"the customer's ledger", WindowNames::AccLedgers, RightAccountLedgers, ledgerOf(Customer),
         {{"Debit", "725.77", "725.77"}}},
        {"the trial balance in two columns", WindowNames::AccBalances, RightTrialBalance, trialBalance("TrialOpt1"),
         {{"Credit", "8400.61", "8,400.61"}, {"Debit", "725.77", "725.77"}}},
        {"the trial balance in six columns", WindowNames::AccBalances, RightTrialBalance, trialBalance("TrialOpt0"),
         {{"Credit", "8400.61", "8,400.61"}, {"Closing Balance", "8400.61", "8,400.61"}, {"Debit", "725.77", "725.77"}}},
        {"the purchase register", WindowNames::PurchaseReportRegister, RightPurchaseSummaries, click,
         {{"Quantity", "2.5", "2.50"}, {"Rate", "3360.244", "3,360.24"}, {"Net Amount", "8400.61", "8,400.61"}}},
        {"the sale register", WindowNames::SaleReportRegister, RightSaleSummaries, click,
         {{"Quantity", "0.3", "0.30"},
          {"Quantity", "0.2", "0.20"},
          {"Rate", "31.5", "31.50"},
          {"Rate", "3581.6", "3,581.60"},
          {"Net Amount", "9.45", "9.45"},
          {"Net Amount", "716.32", "716.32"}}},
        {"the purchase report", WindowNames::PurchaseReport, RightPurchaseSummaries, click, {{"Net Total", "8400.61", "8,400.61"}}},
        {"the sale report", WindowNames::SaleReport, RightSaleSummaries, click, {{"Net Total", "725.77", "725.77"}}},
        {"the party purchase summary", WindowNames::PurchaseReportParty, RightPurchaseSummaries, click,
         {{"Net Total", "8400.61", "8,400.61"}}},
        {"the party sale summary", WindowNames::SaleReportParty, RightSaleSummaries, click, {{"Net Total", "725.77", "725.77"}}},
        {"the item purchase summary", WindowNames::PurchaseReportItem, RightPurchaseSummaries, click,
         {{"Quantity", "2.5", "2.50"}, {"Amount", "8400.61", "8,400.61"}, {"Minimum Rate", "3360.244", "3,360.24"}}},
        {"the item sale summary", WindowNames::SaleReportItem, RightSaleSummaries, click,
         {{"Quantity", "0.5", "0.50"},
          {"Amount", "725.77", "725.77"},
          {"Minimum Rate", "31.5", "31.50"},
          {"Maximum Rate", "3581.6", "3,581.60"},
          {"Average Rate", "1806.55", "1,806.55"}}},
        {"the item's inventory ledger", WindowNames::InventoryLedgers, RightInventoryLedgers,
         [](QWidget* w) {
             // In this ledger the balance runs down line by line: 2.5 bought, less 0.3 sold leaves
             // 2.2, less 0.2 leaves 2.
             ui::type(w, QStringLiteral("ICode"), Item);
             ui::leave(as<InventoryLedgers>(w)->ICode);
             ui::click(w, QStringLiteral("ViewBttn"));
             ui::click(w, QStringLiteral("ExcelBttn"));
         },
         {{"Quantity In", "2.5", "2.50"},
          {"Rate", "3360.244", "3,360.24"},
          {"Net Amount", "8400.61", "8,400.61"},
          {"Quantity Out", "0.3", "0.30"},
          {"Net Amount", "716.32", "716.32"},
          {"Balance Quantity", "2.2", "2.20"},
          {"Balance Quantity", "2", "2.00"}}},
        {"the inventory balances", WindowNames::InventoryBalances, RightInventoryBalances,
         [](QWidget* w) {
             ui::click(w, QStringLiteral("ViewBttn"));
             ui::click(w, QStringLiteral("ExcelBttn"));
         },
         // The unit cost with its own decimals: 2 at 3,360.244 is 6,720.488,
         // the value 6,720.49.
         {{"Closing Balance", "2", "2.00"}, {"Cost", "3360.244", "3,360.24"}, {"Value", "6720.49", "6,720.49"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* w = s.host->open(c.window, OpenMode::Child, c.right);
        ASSERT_TRUE(w);
        ASSERT_TRUE(ui::showActive(w));
        // Taken before the export, so that the last path is known to be this window's file and not
        // one left by an earlier case.
        const qsizetype before = opened.size();
        c.exportIt(w);
        s.messages.expectNone();
        ASSERT_EQ(opened.size(), before + 1);
        const QMap<QString, xlsx::Cell> cells = xlsx::cells(opened.last());
        // Every number is written, and reads back, as a figure of the
        // decimals its column shows: money to the cent, quantities, rates
        // and costs to four places, codes, counts and dates whole.
        int numbers = 0;
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            if (!it.value().number) continue;
            ++numbers;
            // A format other than these two allows no decimals, so a fraction in a cell of an
            // unexpected format fails the checks below.
            const int most = it.value().format == u"0.00" ? 2 : it.value().format == u"0.00##" ? 4 : 0;
            const bool read = it.value().value.typeId() == QMetaType::Double;
            const double v = it.value().value.toDouble();
            // A number passes only if it is the very double its rounded decimal reads as. In a
            // two-place column 725.77 passes, but 725.7700000000001 rounds to "725.77", which
            // reads as a different double.
            EXPECT_TRUE(read && v == QString::number(v, 'f', most).toDouble())
                << it.key().toStdString() << " reads " << QString::number(v, 'g', 17).toStdString() << " (format "
                << it.value().format.toStdString() << ")";
            // The stored text is checked as well, since surplus digits need not change the double:
            // "725.7700" reads as 725.77 yet holds four decimals. For "8400.61" the sum is 7 - 4 -
            // 1 = 2.
            const qsizetype point = it.value().text.indexOf(u'.');
            EXPECT_LE(point < 0 ? 0 : it.value().text.size() - point - 1, most)
                << it.key().toStdString() << " holds " << it.value().text.toStdString();
        }
        // Guards the loop above, which would pass without checking anything on a sheet that holds
        // no numbers.
        EXPECT_GT(numbers, 0);
        const QSet<QString> shown = shownFigures(w);
        for (const Figure& f : c.figures) {
            const QString heading = QString::fromLatin1(f.heading);
            // Comparing doubles for equality is right here: both sides must be the double nearest
            // to the same decimal, and a tolerance would hide the very error looked for.
            EXPECT_TRUE(column(cells, heading).contains(QString::fromLatin1(f.figure).toDouble()))
                << f.heading << " has no " << f.figure << ": " << listed(column(cells, heading));
            EXPECT_TRUE(shown.contains(A(f.shown).toPlain())) << f.shown << " is not shown";
        }
        if (c.window == WindowNames::InventoryBalances) {
            // Every item's unit cost times its closing quantity gives its
            // value, to the cent.
            for (int row = 5; cells.contains(QStringLiteral("A%1").arg(row)); ++row) {
                // The figure a cell reads back as, to the four decimals the
                // program holds.
                const auto at = [&](char col) -> std::optional<Amount> {
                    // A missing cell or one holding text gives no amount, which the checks below
                    // tell apart from a zero.
                    const QVariant v = cells.value(QStringLiteral("%1%2").arg(QChar::fromLatin1(col)).arg(row)).value;
                    if (v.typeId() != QMetaType::Double) return std::nullopt;
                    return Amount::parse(QString::number(v.toDouble(), 'f', 4));
                };
                if (!at('H')) continue;
                ASSERT_TRUE(at('F') && at('I')) << "row " << row;
                const Amount value = Shares::atPrice(*at('F'), *at('H'));
                EXPECT_EQ(value.toPlain(), at('I')->toPlain()) << "row " << row << ": " << at('F')->toPlain().toStdString() << " at "
                                                               << at('H')->toPlain().toStdString();
            }
        }
        // Some window names occur twice in the list, with another account or form, so each case
        // closes its window before the next one opens.
        s.closeAllWindows();
    }
}
