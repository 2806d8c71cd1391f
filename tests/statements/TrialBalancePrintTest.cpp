#include "StatementsFixture.h"

#include "common/printing/ReportHandOver.h"
#include "common/reporting/ReportRowsModel.h"
#include "data/Dates.h"
#include "statements/TrialBalanceLayouts.h"
#include "statements/TrialBalancePrint.h"
#include "support/XlsxCells.h"

#include <QTemporaryDir>

namespace {

using AccountBalancesQuery::Selection;
using TrialBalancePrint::Form;

constexpr qint64 Cash = AccCashInHand;       // type 100, sub-type 10001
constexpr qint64 Debtor = AccWalkInCustomer; // type 120
constexpr qint64 Equity = AccAccumulatedPL;  // type 320
constexpr qint64 Sales = AccSales;           // type 400

// Opening Dr cash / Cr equity 1,000.00; 10 Jan Dr debtor / Cr sales 500.00;
// 10 Feb Dr cash / Cr debtor 500.00; a cancelled voucher that never counts.
class TrialBalancePrinted : public StatementsFixture {
protected:
    void SetUp() override
    {
        StatementsFixture::SetUp();
        s.ctx.BizName = QStringLiteral("Harbour Traders");
        entry(start.addDays(-1), Cash, Equity, 1000, TranOpeningBalance);
        entry(day(1, 10), Debtor, Sales, 500);
        entry(day(2, 10), Cash, Debtor, 500);
        entry(day(2, 11), Cash, Sales, 777, TranGeneralJournal, /*cancelled*/ true);
    }

    // The print of a selection as the window would show it: its rows, and
    // the layout started with the window's totals for the same choices.
    ReportDocument print(const Selection& sel, Form form, const QDate& from, const QDate& to)
    {
        const TrialBalanceQuery::TrialBalance shown = TrialBalanceQuery::read(db(), 1, from, to, sel);
        const bool range = sel.kind == Selection::Kind::Range;
        ReportLayout layout = range ? (form == Form::Six ? TrialBalanceLayouts::AccBalRptRange() : TrialBalanceLayouts::AccBalRptRange2())
                                    : (form == Form::Six ? TrialBalanceLayouts::AccBalRpt() : TrialBalanceLayouts::AccBalRpt2());
        TrialBalanceLayouts::Heading h;
        h.allAccounts = sel.kind == Selection::Kind::All;
        h.from = from;
        h.to = to;
        h.OpenBalance = shown.OpenBalance;
        h.CloseBalance = shown.CloseBalance;
        TrialBalanceLayouts::initialize(layout, s.ctx, h);
        const ReportData rows = range ? TrialBalancePrint::range(db(), 1, from, to, sel.from, sel.to, form)
                                      : TrialBalancePrint::grouped(db(), 1, from, to, sel, form);
        ReportDocument doc = ReportHandOver::compose(layout, s.ctx, rows, ReportHandOver::ByLine::PrintedBy);
        EXPECT_TRUE(doc.missingFields.isEmpty()) << doc.missingFields.join(u',').toStdString();
        return doc;
    }

    // The texts an item printed, over every page.
    static QStringList named(const ReportDocument& doc, const QString& item)
    {
        QStringList out;
        for (const ReportPage& p : doc.pages) {
            for (const PageText* t : p.named(item)) out << t->text;
        }
        return out;
    }

    // Each printed line of the items as "a b c" (an empty field as an empty
    // part), in print order; a line is the items printed at one height.
    static QStringList lines(const ReportDocument& doc, const QStringList& items)
    {
        QStringList out;
        for (const ReportPage& p : doc.pages) {
            QMap<int, QStringList> byTop;
            for (int i = 0; i < items.size(); ++i) {
                for (const PageText* t : p.named(items[i])) {
                    QStringList& parts = byTop[t->rect.top()];
                    parts.resize(items.size());
                    parts[i] = t->text;
                }
            }
            for (const QStringList& parts : std::as_const(byTop)) out << parts.join(u' ');
        }
        return out;
    }

    QString period(const QDate& from, const QDate& to) const
    {
        return QStringLiteral("From  ") + Dates::headingFormat(from) + QStringLiteral("  To  ") + Dates::headingFormat(to);
    }
};

TEST_F(TrialBalancePrinted, SixColumnsOfFebruaryByTypeAndSubType)
{
    const ReportDocument doc = print(Selection::all(), Form::Six, day(2, 1), day(2, 28));
    ASSERT_GE(doc.pageCount(), 1);
    EXPECT_EQ(named(doc, QStringLiteral("CoName")), QStringList{"Harbour Traders"});
    EXPECT_EQ(named(doc, QStringLiteral("ReportLabel")), QStringList{"Trial Balance"});
    EXPECT_EQ(named(doc, QStringLiteral("ReportDate")), QStringList{period(day(2, 1), day(2, 28))});

    // Every type that has an account, with its balance to the last day.
    const QStringList types = lines(doc, {QStringLiteral("Text14"), QStringLiteral("Text7"), QStringLiteral("Text8")});
    EXPECT_TRUE(types.contains(QStringLiteral("100 1,500.00 Debit")));
    EXPECT_TRUE(types.contains(QStringLiteral("120 0.00 Debit")));
    EXPECT_TRUE(types.contains(QStringLiteral("320 1,000.00 Credit")));
    EXPECT_TRUE(types.contains(QStringLiteral("400 500.00 Credit")));
    EXPECT_TRUE(types.contains(QStringLiteral("600 0.00 Debit"))); // accounts without lines
    const QStringList subTypes = lines(doc, {QStringLiteral("Text16"), QStringLiteral("Text12"), QStringLiteral("Text13")});
    EXPECT_TRUE(subTypes.contains(QStringLiteral("10001 1,500.00 Debit")));
    EXPECT_TRUE(subTypes.contains(QStringLiteral("32001 1,000.00 Credit")));
    // Each sub-type line carries the column headings over its accounts.
    EXPECT_EQ(named(doc, QStringLiteral("Label3")).size(), subTypes.size());
    EXPECT_EQ(named(doc, QStringLiteral("Lbl3")).first(), QStringLiteral("Closing Balance"));

    // The accounts by the window's rule: the debtor settled in February stays.
    EXPECT_EQ(lines(doc, {QStringLiteral("Text15"), QStringLiteral("Text9"), QStringLiteral("Text10"), QStringLiteral("Text3"),
                          QStringLiteral("Text5"), QStringLiteral("Text4"), QStringLiteral("Text6")}),
              (QStringList{"10001001 1,000.00 Debit 500.00 0.00 1,500.00 Debit",
                           "12001001 500.00 Debit 0.00 500.00 0.00 Debit",
                           "32001001 1,000.00 Credit 0.00 0.00 1,000.00 Credit",
                           "40001001 500.00 Credit 0.00 0.00 500.00 Credit"}));

    // The footer: the window's opening and closing texts and the period's sums.
    EXPECT_EQ(named(doc, QStringLiteral("OBLbl")), QStringList{"0.00  Debit "});
    EXPECT_EQ(named(doc, QStringLiteral("CBLbl")), QStringList{"0.00  Debit "});
    EXPECT_EQ(named(doc, QStringLiteral("Function1")), QStringList{"500.00"});
    EXPECT_EQ(named(doc, QStringLiteral("Function2")), QStringList{"500.00"});
    EXPECT_EQ(named(doc, QStringLiteral("TtlLbl")), QStringList{QStringLiteral("Totals  ") + s.ctx.CurrencySymbol});
    EXPECT_TRUE(doc.pages.last().contains(QStringLiteral("Printed By: ") + s.ctx.UName));
}

TEST_F(TrialBalancePrinted, TitlesAndWhatEachSelectionPrints)
{
    // A second sub-type of the cash type with a balance of its own.
    build::account(db(), 10002001, QStringLiteral("Drawer"));
    entry(day(2, 12), 10002001, Sales, 40);

    struct Case {
        const char* what;
        Selection sel;
        Form form;
        QString title;
        QStringList types;    // "id balance status"
        QStringList accounts; // codes
    };
    const QList<Case> cases = {
        {"all, two columns", Selection::all(), Form::Two, "Trial Balance", {}, {"10001001", "10002001", "32001001", "40001001"}},
        {"main type", Selection::mainType(100), Form::Six, "Accounts Balances", {"100 1,540.00 Debit"}, {"10001001", "10002001"}},
        {"main type, two columns", Selection::mainType(100), Form::Two, "Accounts Balances", {"100 1,540.00 Debit"},
         {"10001001", "10002001"}},
        // One type line carrying the sub-type's balance alone.
        {"sub-type", Selection::subType(10002), Form::Six, "Accounts Balances", {"100 40.00 Debit"}, {"10002001"}},
        {"sub-type, two columns", Selection::subType(10002), Form::Two, "Accounts Balances", {"100 40.00 Debit"}, {"10002001"}},
        // Both ends included, by code; the settled debtor only in six columns.
        {"range", Selection::range(Debtor, Equity), Form::Six, "Accounts Balances", {}, {"12001001", "32001001"}},
        {"range, two columns", Selection::range(Cash, Equity), Form::Two, "Accounts Balances", {},
         {"10001001", "10002001", "32001001"}},
        {"reversed range", Selection::range(Equity, Debtor), Form::Six, "Accounts Balances", {}, {}},
        {"reversed range, two columns", Selection::range(Equity, Debtor), Form::Two, "Accounts Balances", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReportDocument doc = print(c.sel, c.form, day(1, 1), day(2, 28));
        EXPECT_EQ(named(doc, QStringLiteral("ReportLabel")), QStringList{c.title});
        EXPECT_EQ(named(doc, QStringLiteral("ReportDate")), QStringList{period(day(1, 1), day(2, 28))});
        if (!c.types.isEmpty()) {
            EXPECT_EQ(lines(doc, {QStringLiteral("Text14"), QStringLiteral("Text7"), QStringLiteral("Text8")}), c.types);
        }
        EXPECT_EQ(named(doc, QStringLiteral("Text15")), c.accounts);
    }
}

TEST_F(TrialBalancePrinted, TwoColumnsPrintEachBalanceOnItsSide)
{
    build::mainType(db(), 700, QStringLiteral("Type Without Accounts"));
    const ReportDocument doc = print(Selection::all(), Form::Two, day(2, 1), day(2, 28));
    // A debit balance under "Debit" with an empty "Credit", and the reverse.
    EXPECT_EQ(lines(doc, {QStringLiteral("Text15"), QStringLiteral("Text3"), QStringLiteral("Text5")}),
              (QStringList{"10001001 1,500.00 ", "32001001  1,000.00", "40001001  500.00"}));
    const QStringList types = lines(doc, {QStringLiteral("Text14"), QStringLiteral("Text7"), QStringLiteral("Text8")});
    EXPECT_TRUE(types.contains(QStringLiteral("120 0.00 Debit")));
    EXPECT_FALSE(named(doc, QStringLiteral("Text14")).contains(QStringLiteral("700")));
    // Each sub-type's sums count the empty side as 0; the report's agree.
    const QStringList subDr = named(doc, QStringLiteral("Function3"));
    const QStringList subCr = named(doc, QStringLiteral("Function4"));
    EXPECT_EQ(subDr.size(), named(doc, QStringLiteral("Text16")).size());
    const int cash = named(doc, QStringLiteral("Text16")).indexOf(QStringLiteral("10001"));
    ASSERT_GE(cash, 0);
    EXPECT_EQ(subDr[cash], QStringLiteral("1,500.00"));
    EXPECT_EQ(subCr[cash], QStringLiteral("0.00"));
    EXPECT_EQ(named(doc, QStringLiteral("Function1")), QStringList{"1,500.00"});
    EXPECT_EQ(named(doc, QStringLiteral("Function2")), QStringList{"1,500.00"});

    // The range in two columns sums the same way.
    const ReportDocument range = print(Selection::range(Cash, Sales), Form::Two, day(2, 1), day(2, 28));
    EXPECT_EQ(named(range, QStringLiteral("Function1")), QStringList{"1,500.00"});
    EXPECT_EQ(named(range, QStringLiteral("Function2")), QStringList{"1,500.00"});
    EXPECT_TRUE(named(range, QStringLiteral("OBLbl")).isEmpty());
}

TEST_F(TrialBalancePrinted, SpreadsheetSheetsOfBothForms)
{
    const TrialBalanceQuery::TrialBalance tb = TrialBalanceQuery::read(db(), 1, day(2, 1), day(2, 28), Selection::all());
    TrialBalancePrint::ShownTotals totals{tb.OpenBalance, tb.TotalDr, tb.TotalCr, tb.CloseBalance, tb.TDr, tb.TCr};
    const ExcelExport::Sheet six = TrialBalancePrint::sheet(tb, Form::Six, day(2, 1), day(2, 28), totals);
    EXPECT_EQ(six.periodLine, QStringLiteral("From ") + Dates::headingFormat(day(2, 1)) + QStringLiteral(" To ") +
                                  Dates::headingFormat(day(2, 28)));
    QList<double> widths;
    for (const auto& c : six.columns) widths << c.width;
    EXPECT_EQ(widths, (QList<double>{10, 40, 12, 8, 12, 12, 12, 8}));
    EXPECT_EQ(six.rows.size(), tb.six.size());
    const ExcelExport::Sheet two = TrialBalancePrint::sheet(tb, Form::Two, day(2, 1), day(2, 28), totals);
    EXPECT_EQ(two.periodLine, QStringLiteral("As On ") + Dates::headingFormat(day(2, 28)));
    EXPECT_EQ(two.columns.size(), 4);
    EXPECT_EQ(two.rows.size(), tb.two.size());
    EXPECT_FALSE(two.rows[0].value(QStringLiteral("credits")).isValid());
}

TEST_F(TrialBalancePrinted, AColumnAddedToAFormsListShowsInItsGridPrintsAndSheet)
{
    // One column added to the six-column list, nowhere else: each
    // account's signed closing balance, printed after the last column
    // printed. The line has no room beside the six, so the print leaves out
    // the closing balance and its status for it.
    QList<ReportColumn> columns = TrialBalancePrint::columns(Form::Six);
    for (const char* closing : {"cbalance", "cstatus"}) ReportColumns::column(columns, QString::fromLatin1(closing)).print.item.clear();
    columns.append({.caption = QStringLiteral("Net Closing"), .field = QStringLiteral("CDiff"), .kind = ReportColumn::Kind::Amount,
                    .format = QStringLiteral("0.00;(0.00)"), .align = Qt::AlignRight, .widthTwips = 1500,
                    .print = {.item = QStringLiteral("NetText"), .width = 1000, .format = QStringLiteral("#,##0.00;(#,##0.00)"),
                              .align = Qt::AlignRight, .headingItem = QStringLiteral("NetLbl"), .heading = QStringLiteral("Net")},
                    .sheet = {QStringLiteral("Net Closing"), 12}});
    const TrialBalanceQuery::TrialBalance shown = TrialBalanceQuery::read(db(), 1, day(2, 1), day(2, 28), Selection::all());
    const QStringList net = {"1,500.00", "0.00", "(1,000.00)", "(500.00)"}; // cash, debtor, equity, sales

    // The grid.
    ReportRowsModel grid(columns);
    grid.setRows(TrialBalancePrint::rows(shown, Form::Six));
    ASSERT_EQ(grid.columnCount(), 9);
    EXPECT_EQ(grid.headerData(8, Qt::Horizontal).toString(), QStringLiteral("Net Closing"));
    QStringList cells;
    for (int r = 0; r < grid.rowCount(); ++r) cells << grid.index(r, 8).data().toString();
    EXPECT_EQ(cells, (QStringList{"1500.00", "0.00", "(1000.00)", "(500.00)"}));

    // Both prints of the form: the heading over the column and a value on
    // each account's line, right of the credits.
    TrialBalanceLayouts::Heading h;
    h.from = day(2, 1);
    h.to = day(2, 28);
    for (const bool range : {false, true}) {
        SCOPED_TRACE(range ? "range" : "grouped");
        const ReportData rows = range ? TrialBalancePrint::range(db(), 1, h.from, h.to, Cash, Sales, Form::Six)
                                      : TrialBalancePrint::grouped(db(), 1, h.from, h.to, Selection::all(), Form::Six);
        const ReportDocument doc = ReportHandOver::compose(TrialBalanceLayouts::prepared(s.ctx, range, true, h, columns), s.ctx, rows,
                                                           ReportHandOver::ByLine::PrintedBy);
        EXPECT_TRUE(doc.missingFields.isEmpty()) << doc.missingFields.join(u',').toStdString();
        EXPECT_FALSE(named(doc, QStringLiteral("NetLbl")).isEmpty());
        EXPECT_EQ(named(doc, QStringLiteral("NetLbl")).first(), QStringLiteral("Net"));
        EXPECT_EQ(named(doc, QStringLiteral("NetText")), net);
        const PageText* credits = doc.pages[0].named(QStringLiteral("Text5"))[0];
        EXPECT_GE(doc.pages[0].named(QStringLiteral("NetText"))[0]->rect.left(), credits->rect.right());
        EXPECT_TRUE(doc.pages[0].named(QStringLiteral("Text6")).isEmpty());
    }

    // The sheet: its heading after the closing status, a number per row.
    TrialBalancePrint::ShownTotals totals{shown.OpenBalance, shown.TotalDr, shown.TotalCr, shown.CloseBalance, shown.TDr, shown.TCr};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("tb.xlsx"));
    ASSERT_EQ(ExcelExport::write(TrialBalancePrint::sheet(shown, Form::Six, h.from, h.to, totals, columns), path), std::nullopt);
    const QMap<QString, xlsx::Cell> sheet = xlsx::cells(path);
    EXPECT_EQ(sheet.value(QStringLiteral("H4")).value.toString(), QStringLiteral("Status"));
    EXPECT_EQ(sheet.value(QStringLiteral("I4")).value.toString(), QStringLiteral("Net Closing"));
    QStringList written;
    for (int r = 5; r < 5 + shown.six.size(); ++r) written << sheet.value(QStringLiteral("I%1").arg(r)).text;
    EXPECT_EQ(written, (QStringList{"1500", "0", "-1000", "-500"}));
}

} // namespace
