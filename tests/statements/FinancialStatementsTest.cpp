#include "StatementsFixture.h"

#include "common/printing/ReportHandOver.h"
#include "core/valuation/WeightedAverageCostUpdate.h"
#include "data/Dates.h"
#include "pageengine/ReportViewer.h"
#include "statements/BalanceSheet.h"
#include "statements/BalanceSheetQuery.h"
#include "statements/ClosingStockPosting.h"
#include "statements/IncomeStatement.h"
#include "statements/IncomeStatementQuery.h"
#include "statements/StatementLayouts.h"
#include "support/DbFaults.h"

#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

namespace {

// Year from 1 January: opening cash 1,000 against equity; on 12 January 15
// of item A bought at 20.00 (weighted cost), Dr purchases / Cr cash 300; on
// 20 January 8 of A sold, Dr customer / Cr sales 500.
class FinancialStatements : public StatementsFixture {
protected:
    void SetUp() override
    {
        StatementsFixture::SetUp();
        build::item(db(), QStringLiteral("A"), QStringLiteral("Item A"));
        entry(start.addDays(-1), AccCashInHand, AccAccumulatedPL, 1000, TranOpeningBalance);
        trade(TranPurchaseBill, day(1, 12), QStringLiteral("A"), 15, 0, 300, AccPurchases, AccCashInHand);
        trade(TranSaleInvoice, day(1, 20), QStringLiteral("A"), 0, 8, 500, AccWalkInCustomer, AccSales);
    }

    // A document with one stock line of `value` and a two-line posting.
    void trade(int type, const QDate& date, const QString& item, int in, int out, int value, qint64 dr, qint64 cr)
    {
        build::Document d;
        d.type = type;
        d.date = date;
        build::StockLine l;
        l.item = item;
        if (in) l.in = Amount::fromUnits(in);
        if (out) l.out = Amount::fromUnits(out);
        l.value = Amount::fromUnits(value);
        d.stock = {l};
        d.postings = {{dr, Amount::fromUnits(value), std::nullopt}, {cr, std::nullopt, Amount::fromUnits(value)}};
        build::document(db(), d);
    }

    QString iso(const QDate& d) const { return d.toString(Qt::ISODate); }
    QString cost(const QString& column, const QString& item) const
    {
        return scalar(QStringLiteral("SELECT %1 FROM StockLevel3 WHERE ItemCode = '%2'").arg(column, item)).toString();
    }

    template<class W>
    W* open(const QString& name, int right)
    {
        auto* w = qobject_cast<W*>(s.host->open(name, OpenMode::Modal, right));
        EXPECT_NE(w, nullptr);
        return w;
    }

    // The preview on show, once the layout has been shown.
    ReportViewer* viewerFor(const QString& layout)
    {
        if (!ui::waitFor([&] { return !s.modalOpened.isEmpty() && s.modalOpened.last() == layout; })) return nullptr;
        return qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
    }

    // The texts an item printed, page by page.
    static QList<QStringList> printed(const ReportViewer* v, const QString& item)
    {
        QList<QStringList> out;
        for (const ReportPage& p : v->document().pages) {
            QStringList texts;
            for (const PageText* t : p.named(item)) texts << t->text;
            out << texts;
        }
        return out;
    }

    // Runs the steps of a press one after the other, without waiting.
    static void runSteps(BalanceSheet* w)
    {
        w->Timer1.stop();
        w->BuildBalanceSheet();
        w->Timer2.stop();
        w->ShowBalanceSheet();
    }
    static void runSteps(IncomeStatement* w)
    {
        w->Timer1.stop();
        w->PostIncomeStatementStock();
        w->Timer2.stop();
        w->ShowIncomeStatement();
    }
};

// The same books in a year that begins after today, as when the user works
// early in the next year.
class StatementsOfALaterYear : public FinancialStatements {
protected:
    void SetUp() override
    {
        s.moveLoginYearTo(QDate::currentDate().year() + 1);
        FinancialStatements::SetUp();
    }
};

// A year of twelve months from the first of the month five months back, so
// that days after today lie inside it whatever today is; it has books of its
// own (the test builds them).
class StatementsOfAYearAroundToday : public FinancialStatements {
protected:
    void SetUp() override
    {
        const QDate today = QDate::currentDate();
        const QDate first = QDate(today.year(), today.month(), 1).addMonths(-5);
        s.moveLoginYear(first, first.addYears(1).addDays(-1));
        StatementsFixture::SetUp();
    }
};

// --- balance sheet ------------------------------------------------------

TEST_F(FinancialStatements, BalanceSheetOpensToDateWithThePickerOff)
{
    auto* w = open<BalanceSheet>(WindowNames::BalanceSheet, RightBalanceSheet);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Balance Sheet"));
    EXPECT_EQ(s.modalOpened.last(), WindowNames::BalanceSheet);
    EXPECT_EQ(w->PreviewBttn->text(), QStringLiteral("View"));
    EXPECT_EQ(w->PreviewBttn->toolTip(), QStringLiteral("Preview Balance Sheet"));
    EXPECT_EQ(w->Period[0]->text(), QStringLiteral("&To date"));
    EXPECT_EQ(w->Period[1]->text(), QStringLiteral("On &Date"));
    EXPECT_TRUE(w->Period[0]->isChecked());
    EXPECT_FALSE(w->DateOn->isEnabled());
    EXPECT_EQ(w->DateOn->date(), QDate::currentDate()); // the test year is the current one
    EXPECT_EQ(w->Timer1.interval(), 800);
    EXPECT_EQ(w->Timer2.interval(), 1500);
    EXPECT_FALSE(w->Timer1.isActive());
    ui::tick(w, QStringLiteral("Period1"));
    EXPECT_TRUE(w->DateOn->isEnabled());
    ui::tick(w, QStringLiteral("Period0"));
    EXPECT_FALSE(w->DateOn->isEnabled());
}

TEST_F(FinancialStatements, BalanceSheetOnADateBalancesBothSidesAndPostsTheStock)
{
    auto* w = open<BalanceSheet>(WindowNames::BalanceSheet, RightBalanceSheet);
    ASSERT_TRUE(w);
    ui::tick(w, QStringLiteral("Period1"));
    w->DateOn->setDate(day(1, 31));
    ui::click(w, QStringLiteral("PreviewBttn"));
    EXPECT_FALSE(w->PreviewBttn->isEnabled());
    EXPECT_TRUE(w->Timer1.isActive());
    EXPECT_EQ(w->StatementDate, day(1, 31));

    ReportViewer* v = viewerFor(QStringLiteral("BalSheet"));
    ASSERT_TRUE(v);
    EXPECT_EQ(closingPair(), iso(day(1, 31)) + QStringLiteral(" 1400000 1400000"));
    EXPECT_TRUE(w->PreviewBttn->isEnabled());
    EXPECT_FALSE(w->Timer1.isActive());
    EXPECT_FALSE(w->Timer2.isActive());
    EXPECT_TRUE(w->BSRptRst.isEmpty());
    EXPECT_EQ(w->BalOnDate, QStringLiteral("As On  ") + Dates::headingFormat(day(1, 31)));

    // Every type of sides 1 and 2 in type order after the profit line; a
    // type without postings shows 0.
    using Line = BalanceSheetQuery::Line;
    const auto units = [](int n) { return Amount::fromUnits(n); };
    const QList<Line> expected = {
        {9999, 30, QStringLiteral("Profit / (Loss) For The Period"), units(340)},
        {100, 10, QStringLiteral("Cash"), units(700)},
        {110, 10, QStringLiteral("Banks"), units(0)},
        {120, 10, QStringLiteral("Customers"), units(500)},
        {130, 10, QStringLiteral("Stock in Trade"), units(140)},
        {140, 10, QStringLiteral("Advance Tax"), units(0)},
        {210, 20, QStringLiteral("Suppliers"), units(0)},
        {220, 20, QStringLiteral("Taxes Deducted"), units(0)},
        {241, 20, QStringLiteral("VAT"), units(0)},
        {320, 30, QStringLiteral("Equity"), units(1000)},
    };
    EXPECT_EQ(w->lines(), expected);
    // The work table holds the run's lines.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) || ' ' || SUM(Balance) FROM TempBS")).toString(),
              QStringLiteral("10 26800000"));

    // Side 2 starts a page; each side totals 1,340; a nature without types
    // still prints; the profit line comes last, under equity.
    ASSERT_EQ(v->document().pages.size(), 2);
    EXPECT_EQ(printed(v, QStringLiteral("FSType")), (QList<QStringList>{{"Assets"}, {"Liabilities & Equity"}}));
    EXPECT_EQ(printed(v, QStringLiteral("Function2")), (QList<QStringList>{{"1,340"}, {"1,340"}}));
    EXPECT_EQ(printed(v, QStringLiteral("AccNatureTop")),
              (QList<QStringList>{{"Current Assets", "Non-Current Assets"}, {"Current Liabilities", "Non-Current Liabilities", "Equity"}}));
    EXPECT_EQ(printed(v, QStringLiteral("Function1")), (QList<QStringList>{{"1,340", "0"}, {"0", "0", "1,340"}}));
    EXPECT_EQ(printed(v, QStringLiteral("Type"))[1],
              (QStringList{"Suppliers", "Taxes Deducted", "VAT", "Equity", "Profit / (Loss) For The Period"}));
    EXPECT_EQ(printed(v, QStringLiteral("Balance"))[0], (QStringList{"700", "0", "500", "140", "0"}));
    for (const ReportPage& p : v->document().pages) {
        EXPECT_TRUE(p.contains(QStringLiteral("As On  ") + Dates::headingFormat(day(1, 31))));
        EXPECT_TRUE(p.contains(QStringLiteral("Amount ") + s.ctx.CurrencySymbol));
        EXPECT_TRUE(p.contains(QStringLiteral("Printed By: ") + s.ctx.UName));
        EXPECT_TRUE(p.contains(QStringLiteral("Balance Sheet")));
    }
    s.messages.expectNone();
}

// A loss shows in brackets and the sides still agree; a sheet without any
// income or expense shows a profit of 0.
TEST_F(FinancialStatements, BalanceSheetProfitLineFollowsTheIncomeSides)
{
    const QList<BalanceSheetQuery::Line> before = BalanceSheetQuery::lines(db(), 1, day(1, 11));
    EXPECT_EQ(before.first().Balance, Amount());
    entry(day(1, 25), AccDiscountGiven, AccCashInHand, 900);
    WeightedAverageCost::update(db(), 1, day(1, 31));
    ClosingStockPosting::postClosingStock(db(), 1, day(1, 31), s.ctx.FYEnd, 1);
    const QList<BalanceSheetQuery::Line> after = BalanceSheetQuery::lines(db(), 1, day(1, 31));
    EXPECT_EQ(after.first().Balance, Amount::fromUnits(-560));
    const ReportData report = BalanceSheetQuery::report(db(), after);
    ReportLayout layout = StatementLayouts::BalSheet();
    const ReportDocument doc = ReportHandOver::compose(layout, s.ctx, report, ReportHandOver::ByLine::PrintedBy);
    QStringList totals;
    for (const ReportPage& p : doc.pages) {
        for (const PageText* t : p.named(QStringLiteral("Function2"))) totals << t->text;
    }
    EXPECT_EQ(totals, (QStringList{"440", "440"}));
    EXPECT_TRUE(doc.pages[1].contains(QStringLiteral("(560)")));
}

// To date: every posting of the year counts and the stock is taken at the
// year's last day, whatever today is; the heading shows today. On a date:
// that date for everything.
TEST_F(FinancialStatements, BalanceSheetDatesOfEachChoice)
{
    const QDate end = s.ctx.FYEnd;
    struct Case {
        const char* what;
        BalanceSheetQuery::Choice choice;
        QDate today;
        QDate statement;
        QDate heading;
    };
    const QList<Case> cases = {
        {"to date before the year", {false, day(3, 1)}, start.addDays(-20), end, start.addDays(-20)},
        {"to date on the year's first day", {false, day(3, 1)}, start, end, start},
        {"to date within the year", {false, day(3, 1)}, day(6, 10), end, day(6, 10)},
        {"to date on the year's last day", {false, day(3, 1)}, end, end, end},
        {"to date after the year", {false, day(3, 1)}, end.addDays(40), end, end.addDays(40)},
        {"on a date", {true, day(3, 1)}, day(6, 10), day(3, 1), day(3, 1)},
        {"on a date outside the year", {true, end.addDays(5)}, day(6, 10), end.addDays(5), end.addDays(5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BalanceSheetQuery::statementDate(c.choice, end), c.statement);
        EXPECT_EQ(BalanceSheetQuery::BalOnDate(c.choice, c.today), QStringLiteral("As On  ") + Dates::headingFormat(c.heading));
    }
    // A posting late in the year counts to date but not on an earlier date.
    entry(end, AccCashInHand, AccAccumulatedPL, 50);
    EXPECT_EQ(BalanceSheetQuery::lines(db(), 1, std::nullopt).last().Balance, Amount::fromUnits(1050));
    EXPECT_EQ(BalanceSheetQuery::lines(db(), 1, day(1, 31)).last().Balance, Amount::fromUnits(1000));
}

// View values the stock at the weighted costs as of the statement date (a
// manual cost as it is) and stores none of them.
TEST_F(FinancialStatements, BalanceSheetValuesStockAtTheCostsOfItsDateAndStoresNone)
{
    build::item(db(), QStringLiteral("M"), QStringLiteral("Manual"), QStringLiteral("GEN"), QStringLiteral("GEN01"), false,
                Amount::fromRaw(75000));
    trade(TranPurchaseBill, day(2, 10), QStringLiteral("A"), 5, 0, 160, AccPurchases, AccCashInHand);
    trade(TranPurchaseBill, day(2, 10), QStringLiteral("M"), 4, 0, 40, AccPurchases, AccCashInHand);
    auto* w = open<BalanceSheet>(WindowNames::BalanceSheet, RightBalanceSheet);
    ASSERT_TRUE(w);
    ui::tick(w, QStringLiteral("Period1"));
    // 7 of A at 20.00; then 12 of A at 23.00 and 4 of M at 7.50.
    const QList<std::pair<QDate, QString>> cases = {{day(1, 31), " 1400000 1400000"}, {day(2, 28), " 3060000 3060000"}};
    for (const auto& [date, pair] : cases) {
        w->DateOn->setDate(date);
        ui::click(w, QStringLiteral("PreviewBttn"));
        runSteps(w);
        EXPECT_EQ(closingPair(), iso(date) + pair);
        EXPECT_EQ(cost(QStringLiteral("ValuationCost2"), QStringLiteral("A")), QStringLiteral("0"));
        EXPECT_EQ(cost(QStringLiteral("ValuationCost2"), QStringLiteral("M")), QStringLiteral("75000"));
        s.host->close(ReportHandOver::ViewerWindow);
    }
}

// Two workstations building at once: each layout shows the lines of its own
// run, whatever the shared work table holds by then.
TEST_F(FinancialStatements, TwoBalanceSheetsBuiltAtOnceShowTheirOwnLines)
{
    LoginContext other;
    other.ZELKconn = s.company.openSecondConnection();
    other.FYID = 1;
    other.FYStart = s.ctx.FYStart;
    other.FYEnd = s.ctx.FYEnd;
    other.ZELKUser = 1;
    other.UName = s.ctx.UName;
    other.setMessages(&s.messages);
    other.setWindows(s.host.get());

    auto* mine = open<BalanceSheet>(WindowNames::BalanceSheet, RightBalanceSheet);
    ASSERT_TRUE(mine);
    auto* theirs = new BalanceSheet(other);
    const QList<std::pair<BalanceSheet*, QDate>> runs = {{mine, day(1, 31)}, {theirs, day(1, 15)}};
    for (const auto& [w, date] : runs) {
        w->Period[1]->setChecked(true);
        w->DateOn->setDate(date);
        w->PreviewBttn->click();
        w->Timer1.stop();
    }
    mine->BuildBalanceSheet();
    theirs->BuildBalanceSheet();
    mine->Timer2.stop();
    theirs->Timer2.stop();
    // The table now holds the other run's lines (cash 700 on the 15th too,
    // customers 0).
    EXPECT_EQ(scalar(QStringLiteral("SELECT Balance FROM TempBS WHERE TypeID = 120")).toLongLong(), 0);

    mine->ShowBalanceSheet();
    ReportViewer* v = viewerFor(QStringLiteral("BalSheet"));
    ASSERT_TRUE(v);
    EXPECT_EQ(printed(v, QStringLiteral("Balance"))[0], (QStringList{"700", "0", "500", "140", "0"}));
    s.host->close(ReportHandOver::ViewerWindow);
    theirs->ShowBalanceSheet();
    v = viewerFor(QStringLiteral("BalSheet"));
    ASSERT_TRUE(v);
    EXPECT_EQ(printed(v, QStringLiteral("Balance"))[0], (QStringList{"700", "0", "0", "300", "0"}));
    s.host->close(ReportHandOver::ViewerWindow);
    delete theirs;
}

// A failing step is shown; nothing is shown after it and View is back.
TEST_F(FinancialStatements, BalanceSheetFailingStepsAreShownAndViewComesBack)
{
    auto* w = open<BalanceSheet>(WindowNames::BalanceSheet, RightBalanceSheet);
    ASSERT_TRUE(w);
    const int shown = s.modalOpened.size();

    faults::refuseUpdates(db(), QStringLiteral("SubTransactions"));
    ui::click(w, QStringLiteral("PreviewBttn"));
    w->Timer1.stop();
    w->BuildBalanceSheet();
    faults::restoreUpdates(db(), QStringLiteral("SubTransactions"));
    ASSERT_EQ(s.messages.pending().size(), 1);
    s.messages.take();
    EXPECT_TRUE(w->PreviewBttn->isEnabled());
    EXPECT_FALSE(w->Timer2.isActive());

    faults::refuseInserts(db(), QStringLiteral("TempBS"));
    ui::click(w, QStringLiteral("PreviewBttn"));
    w->Timer1.stop();
    w->BuildBalanceSheet();
    faults::restoreInserts(db(), QStringLiteral("TempBS"));
    ASSERT_EQ(s.messages.pending().size(), 1);
    EXPECT_TRUE(s.messages.take().text.contains(QStringLiteral("disk I/O error")));
    EXPECT_TRUE(w->PreviewBttn->isEnabled());
    EXPECT_FALSE(w->Timer2.isActive());
    EXPECT_EQ(s.modalOpened.size(), shown);
}

// --- income statement ---------------------------------------------------

TEST_F(FinancialStatements, IncomeStatementOpensToDateAndEnablesThePickersOfEachOption)
{
    auto* w = open<IncomeStatement>(WindowNames::IncomeStatement, RightIncomeStatement);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Income Statement"));
    EXPECT_EQ(w->PreviewBttn->toolTip(), QStringLiteral("Preview Income Statement"));
    EXPECT_TRUE(w->Period[0]->isChecked());
    EXPECT_EQ(w->Timer1.interval(), 800);
    EXPECT_EQ(w->Timer2.interval(), 800);
    for (QDateEdit* d : {w->DateUpto, w->DateFrom, w->DateTo}) EXPECT_EQ(d->date(), QDate::currentDate());
    struct Case {
        QString option;
        bool upto, from, to;
    };
    const QList<Case> cases = {{"Period1", true, false, false}, {"Period2", false, true, true}, {"Period0", false, false, false}};
    EXPECT_FALSE(w->DateUpto->isEnabled() || w->DateFrom->isEnabled() || w->DateTo->isEnabled());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option.toStdString());
        ui::tick(w, c.option);
        EXPECT_EQ(w->DateUpto->isEnabled(), c.upto);
        EXPECT_EQ(w->DateFrom->isEnabled(), c.from);
        EXPECT_EQ(w->DateTo->isEnabled(), c.to);
    }
}

TEST_F(FinancialStatements, IncomeStatementUpToADateEqualsTheBalanceSheetProfit)
{
    auto* w = open<IncomeStatement>(WindowNames::IncomeStatement, RightIncomeStatement);
    ASSERT_TRUE(w);
    ui::tick(w, QStringLiteral("Period1"));
    w->DateUpto->setDate(day(1, 31));
    ui::click(w, QStringLiteral("PreviewBttn"));
    EXPECT_FALSE(w->PreviewBttn->isEnabled());
    ReportViewer* v = viewerFor(QStringLiteral("IncStatement"));
    ASSERT_TRUE(v);
    EXPECT_TRUE(w->PreviewBttn->isEnabled());
    EXPECT_TRUE(w->PLSRst.isEmpty());
    EXPECT_EQ(closingPair(), iso(day(1, 31)) + QStringLiteral(" 1400000 1400000"));
    EXPECT_EQ(w->PLSPeriod, QStringLiteral("For The Period Ended On  ") + Dates::headingFormat(day(1, 31)));

    ASSERT_EQ(v->document().pages.size(), 1);
    const ReportPage& p = v->document().pages[0];
    EXPECT_EQ(printed(v, QStringLiteral("AccNatureTop"))[0],
              (QStringList{"Revenue", "Cost of Sales", "Operating Expenses", "Administrative Expenses", "Financial Charges", "Taxation"}));
    EXPECT_EQ(printed(v, QStringLiteral("Type"))[0], (QStringList{"Income", "Cost of Sales", "Expenses"}));
    EXPECT_EQ(printed(v, QStringLiteral("Diff"))[0], (QStringList{"500", "(160)", "0"}));
    EXPECT_EQ(printed(v, QStringLiteral("FSType"))[0], (QStringList{"Gross Profit", "Expenses"}));
    EXPECT_EQ(printed(v, QStringLiteral("Function1"))[0], (QStringList{"340", "0"}));
    EXPECT_EQ(printed(v, QStringLiteral("Function2"))[0], (QStringList{"340"}));
    EXPECT_TRUE(p.contains(QStringLiteral("Net Profit / (Loss) for the Period")));
    EXPECT_TRUE(p.contains(w->PLSPeriod));
    EXPECT_TRUE(p.contains(QStringLiteral("Amount ") + s.ctx.CurrencySymbol));

    // The balance sheet on the same day shows the same profit.
    const QList<BalanceSheetQuery::Line> sheet = BalanceSheetQuery::lines(db(), 1, day(1, 31));
    EXPECT_EQ(sheet.first().Balance, Amount::fromUnits(340));
    s.messages.expectNone();
}

// A period: its own postings only, and the change of stock value over it on
// the closing entry (closing value at its end less the value before it at
// the costs of its start).
TEST_F(FinancialStatements, IncomeStatementForAPeriodPostsTheChangeOfStock)
{
    auto* w = open<IncomeStatement>(WindowNames::IncomeStatement, RightIncomeStatement);
    ASSERT_TRUE(w);
    ui::tick(w, QStringLiteral("Period2"));
    w->DateFrom->setDate(day(1, 15));
    w->DateTo->setDate(day(1, 31));
    ui::click(w, QStringLiteral("PreviewBttn"));
    runSteps(w);
    EXPECT_EQ(cost(QStringLiteral("valuationcost1"), QStringLiteral("A")), QStringLiteral("0"));
    ReportViewer* v = viewerFor(QStringLiteral("IncStatement"));
    ASSERT_TRUE(v);
    EXPECT_EQ(closingPair(), iso(day(1, 31)) + QStringLiteral(" -1600000 -1600000"));
    EXPECT_EQ(printed(v, QStringLiteral("Diff"))[0], (QStringList{"500", "(160)", "0"}));
    EXPECT_EQ(printed(v, QStringLiteral("Function2"))[0], (QStringList{"340"}));
    EXPECT_EQ(w->PLSPeriod, QStringLiteral("For The Period From  ") + Dates::headingFormat(day(1, 15)) + QStringLiteral("  To  ")
                                + Dates::headingFormat(day(1, 31)));
    s.host->close(ReportHandOver::ViewerWindow);

    // One day, with nothing on it: everything 0 but the stock, unchanged.
    w->DateFrom->setDate(day(1, 25));
    w->DateTo->setDate(day(1, 25));
    ui::click(w, QStringLiteral("PreviewBttn"));
    runSteps(w);
    v = viewerFor(QStringLiteral("IncStatement"));
    ASSERT_TRUE(v);
    EXPECT_EQ(closingPair(), iso(day(1, 25)) + QStringLiteral(" 0 0"));
    EXPECT_EQ(printed(v, QStringLiteral("Function2"))[0], (QStringList{"0"}));
    s.messages.expectNone();
}

TEST_F(FinancialStatements, IncomeStatementRefusesAPeriodThatEndsBeforeItBegins)
{
    const QString before = closingPair();
    auto* w = open<IncomeStatement>(WindowNames::IncomeStatement, RightIncomeStatement);
    ASSERT_TRUE(w);
    const int shown = s.modalOpened.size();
    ui::tick(w, QStringLiteral("Period2"));
    w->DateFrom->setDate(day(1, 31));
    w->DateTo->setDate(day(1, 15));
    ui::click(w, QStringLiteral("PreviewBttn"));
    s.messages.expectInformation(QStringLiteral("The ending date should be greater than the beginning date."),
                                 QStringLiteral("Invalid Date"));
    EXPECT_TRUE(w->PreviewBttn->isEnabled());
    // Nothing is armed that could post later.
    EXPECT_FALSE(w->Timer1.isActive());
    EXPECT_FALSE(w->Timer2.isActive());
    EXPECT_EQ(closingPair(), before);
    EXPECT_EQ(s.modalOpened.size(), shown);
}

TEST_F(FinancialStatements, IncomeStatementDatesOfEachChoice)
{
    using Mode = IncomeStatementQuery::Mode;
    const QDate end = s.ctx.FYEnd;
    const QDate late = end.addDays(30);
    struct Case {
        const char* what;
        IncomeStatementQuery::Choice choice;
        QDate today;
        QDate closing;
        QString heading;
    };
    const IncomeStatementQuery::Choice toDate{Mode::ToDate, day(2, 1), day(3, 1), day(4, 1)};
    const IncomeStatementQuery::Choice upTo{Mode::UpTo, day(2, 1), day(3, 1), day(4, 1)};
    const IncomeStatementQuery::Choice period{Mode::Period, day(2, 1), day(3, 1), day(4, 1)};
    const QString endedOn = QStringLiteral("For The Period Ended On  ");
    const QList<Case> cases = {
        {"to date before the year", toDate, start.addDays(-20), end, endedOn + Dates::headingFormat(start.addDays(-20))},
        {"to date within the year", toDate, day(6, 10), end, endedOn + Dates::headingFormat(day(6, 10))},
        {"to date after the year", toDate, late, end, endedOn + Dates::headingFormat(late)},
        {"up to", upTo, late, day(2, 1), endedOn + Dates::headingFormat(day(2, 1))},
        {"period", period, late, day(4, 1),
         QStringLiteral("For The Period From  ") + Dates::headingFormat(day(3, 1)) + QStringLiteral("  To  ")
             + Dates::headingFormat(day(4, 1))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IncomeStatementQuery::closingDate(c.choice, end), c.closing);
        EXPECT_EQ(IncomeStatementQuery::PLSPeriod(c.choice, c.today), c.heading);
    }
    // To date counts the whole year, up to a date only the days to it.
    entry(day(11, 2), AccWalkInCustomer, AccSales, 70);
    EXPECT_EQ(IncomeStatementQuery::netProfit(IncomeStatementQuery::report(db(), 1, toDate)), Amount::fromUnits(270));
    EXPECT_EQ(IncomeStatementQuery::netProfit(IncomeStatementQuery::report(db(), 1, {Mode::UpTo, day(1, 20), {}, {}})),
              Amount::fromUnits(200));
}

// --- a year that begins after today -------------------------------------

// To date counts every document of the year, so both statements take the
// stock the year ends with (7 of A at 20.00), not the stock of today, a day
// before the year begins: stock 140 and a profit of 500 - 300 + 140.
TEST_F(StatementsOfALaterYear, ToDateTakesTheStockTheYearEndsWith)
{
    ASSERT_LT(QDate::currentDate(), s.ctx.FYStart);
    const QString yearEndPair = iso(s.ctx.FYEnd) + QStringLiteral(" 1400000 1400000");

    auto* sheet = open<BalanceSheet>(WindowNames::BalanceSheet, RightBalanceSheet);
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->Period[0]->isChecked());
    ui::click(sheet, QStringLiteral("PreviewBttn"));
    runSteps(sheet);
    EXPECT_EQ(closingPair(), yearEndPair);
    const QList<BalanceSheetQuery::Line>& lines = sheet->lines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first().Balance, Amount::fromUnits(340));
    const auto stock = std::find_if(lines.begin(), lines.end(), [](const BalanceSheetQuery::Line& l) { return l.TypeID == AccTypeStock; });
    ASSERT_NE(stock, lines.end());
    EXPECT_EQ(stock->Balance, Amount::fromUnits(140));
    ReportViewer* v = viewerFor(QStringLiteral("BalSheet"));
    ASSERT_TRUE(v);
    QStringList sides;
    for (const QStringList& page : printed(v, QStringLiteral("Function2"))) sides << page;
    EXPECT_EQ(sides, (QStringList{"1,340", "1,340"}));
    s.host->close(ReportHandOver::ViewerWindow);

    auto* income = open<IncomeStatement>(WindowNames::IncomeStatement, RightIncomeStatement);
    ASSERT_TRUE(income);
    ASSERT_TRUE(income->Period[0]->isChecked());
    ui::click(income, QStringLiteral("PreviewBttn"));
    runSteps(income);
    EXPECT_EQ(closingPair(), yearEndPair);
    v = viewerFor(QStringLiteral("IncStatement"));
    ASSERT_TRUE(v);
    EXPECT_EQ(printed(v, QStringLiteral("Diff"))[0], (QStringList{"500", "(160)", "0"}));
    EXPECT_EQ(printed(v, QStringLiteral("Function2"))[0], (QStringList{"340"}));
    s.messages.expectNone();
}

// --- a document dated after today ---------------------------------------

// Opening cash 1,000; 15 of A bought at 20.00 and 8 sold for 500 before
// today; then a bill dated after today, inside the year, of 10 more at
// 30.00. To date counts the bill in the balances, so both statements take
// the stock the year ends with, its goods included (17 of A at the average
// 24.00: 408, a profit of 500 - 600 + 408), and show what they show up to
// the year's last day; the heading still names today.
TEST_F(StatementsOfAYearAroundToday, ToDateCountsADocumentDatedAfterTodayInTheStockAsUpToTheYearsEnd)
{
    const QDate today = QDate::currentDate();
    const QDate end = s.ctx.FYEnd;
    ASSERT_LT(today.addDays(11), end);
    build::item(db(), QStringLiteral("A"), QStringLiteral("Item A"));
    entry(start.addDays(-1), AccCashInHand, AccAccumulatedPL, 1000, TranOpeningBalance);
    trade(TranPurchaseBill, start.addDays(11), QStringLiteral("A"), 15, 0, 300, AccPurchases, AccCashInHand);
    trade(TranSaleInvoice, start.addDays(19), QStringLiteral("A"), 0, 8, 500, AccWalkInCustomer, AccSales);
    trade(TranPurchaseBill, today.addDays(11), QStringLiteral("A"), 10, 0, 300, AccPurchases, AccCashInHand);
    const QString yearEndPair = iso(end) + QStringLiteral(" 4080000 4080000");

    auto* sheet = open<BalanceSheet>(WindowNames::BalanceSheet, RightBalanceSheet);
    ASSERT_TRUE(sheet);
    QList<QList<BalanceSheetQuery::Line>> sheets;
    QStringList sheetHeadings;
    for (const char* option : {"Period0", "Period1"}) {
        SCOPED_TRACE(option);
        ui::tick(sheet, QString::fromLatin1(option));
        sheet->DateOn->setDate(end);
        ui::click(sheet, QStringLiteral("PreviewBttn"));
        runSteps(sheet);
        EXPECT_EQ(closingPair(), yearEndPair);
        sheets << sheet->lines();
        sheetHeadings << sheet->BalOnDate;
        ASSERT_TRUE(viewerFor(QStringLiteral("BalSheet")));
        s.host->close(ReportHandOver::ViewerWindow);
    }
    EXPECT_EQ(sheetHeadings, (QStringList{QStringLiteral("As On  ") + Dates::headingFormat(today),
                                          QStringLiteral("As On  ") + Dates::headingFormat(end)}));
    ASSERT_FALSE(sheets[0].isEmpty());
    EXPECT_EQ(sheets[0].first().Balance, Amount::fromUnits(308));
    const auto stock = std::find_if(sheets[0].begin(), sheets[0].end(),
                                    [](const BalanceSheetQuery::Line& l) { return l.TypeID == AccTypeStock; });
    ASSERT_NE(stock, sheets[0].end());
    EXPECT_EQ(stock->Balance, Amount::fromUnits(408));
    EXPECT_EQ(sheets[0], sheets[1]);

    auto* income = open<IncomeStatement>(WindowNames::IncomeStatement, RightIncomeStatement);
    ASSERT_TRUE(income);
    QList<QList<QStringList>> statements;
    QStringList headings;
    for (const char* option : {"Period0", "Period1"}) {
        SCOPED_TRACE(option);
        ui::tick(income, QString::fromLatin1(option));
        income->DateUpto->setDate(end);
        ui::click(income, QStringLiteral("PreviewBttn"));
        runSteps(income);
        EXPECT_EQ(closingPair(), yearEndPair);
        ReportViewer* v = viewerFor(QStringLiteral("IncStatement"));
        ASSERT_TRUE(v);
        statements << QList<QStringList>{printed(v, QStringLiteral("Diff"))[0], printed(v, QStringLiteral("Function2"))[0]};
        headings << income->PLSPeriod;
        s.host->close(ReportHandOver::ViewerWindow);
    }
    EXPECT_EQ(statements[0], (QList<QStringList>{{"500", "(192)", "0"}, {"308"}}));
    EXPECT_EQ(statements[0], statements[1]);
    const QString endedOn = QStringLiteral("For The Period Ended On  ");
    EXPECT_EQ(headings, (QStringList{endedOn + Dates::headingFormat(today), endedOn + Dates::headingFormat(end)}));
    s.messages.expectNone();
}

} // namespace
