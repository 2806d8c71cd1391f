// Every report that values stock values it at the weighted-average cost as
// of its own date: a report of a past date does not move when later
// documents are entered, the reports of one date agree, and a report run
// for one date never changes what another window or login shows for
// another.

#include "app/Registrations.h"
#include "common/printing/ExcelExport.h"
#include "common/printing/ReportHandOver.h"
#include "core/valuation/WeightedAverageCostUpdate.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "data/YearHeaders.h"
#include "reports/ItemSaleProfit.h"
#include "statements/AccBalances.h"
#include "statements/BalanceSheet.h"
#include "statements/IncomeStatement.h"
#include "stock/InventoryBalances.h"
#include "stock/StockBalancePrint.h"
#include "support/Builders.h"
#include "support/TestSession.h"
#include "support/Widgets.h"
#include "years/CarryForward.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>

namespace {

Amount A(const char* s) { return *Amount::parse(QString::fromLatin1(s)); }

// A figure as a window shows it ("2,460.50", " (12.00)").
Amount shown(const QString& text) { return *Amount::parse(text.trimmed()); }

// The Diff of a main type's line of the income statement's data.
Amount typeLine(const ReportData& statement, qint64 typeId)
{
    for (const ReportRow& side : statement)
        for (const ReportRow& nature : side.children)
            for (const ReportRow& line : nature.children)
                if (line.value(QStringLiteral("TypeID")).toLongLong() == typeId) return line.value(QStringLiteral("Diff")).value<Amount>();
    return Amount();
}

// One program on the company: its login, its windows.
struct Program {
    explicit Program(LoginContext& ctx, WindowHost& host)
        : ctx(ctx)
        , host(host)
    {
    }
    LoginContext& ctx;
    WindowHost& host;

    template <class W>
    W* open(const QString& name, OpenMode mode = OpenMode::Child)
    {
        auto* w = qobject_cast<W*>(host.open(name, mode, 0));
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    // --- each report run to a date, as its window runs it -----------------

    // The trial balance's closing stock: Display, then its view step.
    Amount trialBalance(AccBalances* w, const QDate& to)
    {
        w->BalDt[0]->setDate(ctx.FYStart);
        w->BalDt[1]->setDate(to);
        ui::click(w, QStringLiteral("ViewBttn"));
        w->Timer1.stop();
        w->ShowTrialBalance();
        for (const TrialBalanceQuery::TwoColumnRow& r : w->result().two)
            if (r.AccCode == AccClosingStock) return r.Debits.value_or(Amount());
        return Amount();
    }
    Amount trialBalance(const QDate& to) { return trialBalance(open<AccBalances>(WindowNames::AccBalances), to); }

    // The stock on the balance sheet on a date.
    Amount balanceSheet(const QDate& on)
    {
        auto* w = open<BalanceSheet>(WindowNames::BalanceSheet, OpenMode::Modal);
        if (!w) return Amount();
        ui::tick(w, QStringLiteral("Period1"));
        w->DateOn->setDate(on);
        ui::click(w, QStringLiteral("PreviewBttn"));
        w->Timer1.stop();
        w->BuildBalanceSheet();
        w->Timer2.stop();
        Amount stock;
        for (const BalanceSheetQuery::Line& l : w->lines())
            if (l.TypeID == AccTypeStock) stock = l.Balance;
        w->close();
        return stock;
    }

    // The closing stock of the income statement up to a date (or over a
    // period that opens with no stock): its cost of sales with the
    // purchases of those days taken back out.
    Amount incomeStatement(const QDate& from, const QDate& to, const Amount& purchases)
    {
        auto* w = open<IncomeStatement>(WindowNames::IncomeStatement, OpenMode::Modal);
        if (!w) return Amount();
        if (from.isValid()) {
            ui::tick(w, QStringLiteral("Period2"));
            w->DateFrom->setDate(from);
            w->DateTo->setDate(to);
        } else {
            ui::tick(w, QStringLiteral("Period1"));
            w->DateUpto->setDate(to);
        }
        ui::click(w, QStringLiteral("PreviewBttn"));
        w->Timer1.stop();
        w->PostIncomeStatementStock();
        w->Timer2.stop();
        w->ShowIncomeStatement();
        // The statement the layout was handed (the layout empties PLSRst).
        const ReportData statement = IncomeStatementQuery::report(ctx.ZELKconn, ctx.FYID, w->choice(), w->ClosingStock);
        const Amount closing = typeLine(statement, AccTypeCostOfSales) + purchases;
        host.close(ReportHandOver::ViewerWindow);
        w->close();
        return closing;
    }

    // The inventory balances' total value, as Display shows it: over every
    // location, or at the one named.
    Amount inventoryBalances(InventoryBalances* w, const QDate& to, const QString& location = {})
    {
        if (w->LocationOpt->isChecked() != !location.isEmpty()) ui::tick(w, QStringLiteral("LocationOpt"));
        if (!location.isEmpty()) ui::pick(w, QStringLiteral("LocationList"), location);
        w->BalDt[0]->setDate(ctx.FYStart);
        w->BalDt[1]->setDate(to);
        ui::click(w, QStringLiteral("ViewBttn"));
        return shown(w->InvValLbl->text());
    }
    Amount inventoryBalances(const QDate& to, const QString& location = {})
    {
        return inventoryBalances(open<InventoryBalances>(WindowNames::InventoryBalances), to, location);
    }

    // What the printed balances add up to, and the exported total.
    Amount inventoryPrint(const QDate& to, const QString& location = {})
    {
        auto* w = open<InventoryBalances>(WindowNames::InventoryBalances);
        if (!w) return Amount();
        inventoryBalances(w, to, location);
        Amount total;
        for (const ReportRow& category : StockBalancePrint::groupedData(ctx.ZELKconn, ctx.FYID, w->selection()))
            for (const ReportRow& sub : category.children)
                for (const ReportRow& item : sub.children) total += item.value(QStringLiteral("ItemValues")).value<Amount>();
        return total;
    }
    Amount inventoryExport(const QDate& to, const QString& location = {})
    {
        auto* w = open<InventoryBalances>(WindowNames::InventoryBalances);
        if (!w) return Amount();
        inventoryBalances(w, to, location);
        const ExcelExport::Sheet sheet = w->sheet();
        Amount rows;
        for (const ReportRow& r : sheet.rows) rows += r.value(QStringLiteral("ItemValues")).value<Amount>();
        for (const ExcelExport::Total& t : sheet.totals) {
            if (t.field == u"itemvalues") {
                EXPECT_EQ(shown(t.text), rows);
            }
        }
        return rows;
    }

    // The item-wise profit's total cost of what was sold over a period.
    Amount itemProfit(ItemSaleProfit* w, const QDate& from, const QDate& to)
    {
        if (!w->DateFrom->isEnabled()) ui::tick(w, QStringLiteral("SelectionOpt3"));
        w->DateFrom->setDate(from);
        w->DateTo->setDate(to);
        ui::click(w, QStringLiteral("ViewBttn"));
        return shown(w->cTtl->text());
    }
    Amount itemProfit(const QDate& from, const QDate& to)
    {
        return itemProfit(open<ItemSaleProfit>(WindowNames::ItemSaleProfit), from, to);
    }
    // The unit cost the item-wise profit shows for an item.
    Amount itemProfitCost(const QString& item)
    {
        auto* w = qobject_cast<ItemSaleProfit*>(host.find(WindowNames::ItemSaleProfit));
        if (!w) return Amount();
        for (const ReportRow& r : w->ProfitRst())
            if (r.value(QStringLiteral("ItemCode")).toString() == item) return r.value(QStringLiteral("ValuationCost2")).value<Amount>();
        return Amount();
    }
};

// Year 1 (this calendar year). A4 paper and ink, both costed by weighted
// average. October: 100 A4 at 20.00 and 50 at 23.00 (21.00 each), 30 ink at
// 5.25 and 10 at 5.75 (5.375 each); 40 A4 and 12 ink sold. At 31 October
// 110 A4 and 28 ink: 2,310.00 + 150.50 = 2,460.50. November (added later):
// 200 A4 at 24.15 (22.80 each over the year) and 20 ink at 7.25 (6.00); 30
// A4 sold. At 30 November 280 A4 and 48 ink: 6,384.00 + 288.00 = 6,672.00.
class StockValueAsOfDate : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAllWindows(*s.host);
        build::item(db(), QStringLiteral("A4"), QStringLiteral("A4 Paper"));
        build::item(db(), QStringLiteral("INK"), QStringLiteral("Ink"));
        buy(day(10, 5), {{"A4", "100", "2000"}});
        buy(day(10, 10), {{"INK", "30", "157.50"}, {"INK", "10", "57.50"}});
        buy(day(10, 20), {{"A4", "50", "1150"}});
        sell(day(10, 25), {{"A4", "40", "1200"}, {"INK", "12", "120"}});
        s.ctx.reloadInvList();
        ExcelExport::setOpener([](const QString&) { return true; });
    }
    void TearDown() override { s.closeAllWindows(); }

    struct Line {
        const char* item;
        const char* quantity;
        const char* value;
        int location = 1;
    };
    QSqlDatabase db() const { return s.db(); }
    QDate day(int month, int d) const { return QDate(s.ctx.FYStart.year(), month, d); }

    void document(int type, const QDate& date, const QList<Line>& lines, qint64 dr, qint64 cr)
    {
        build::Document d;
        d.type = type;
        d.date = date;
        Amount total;
        for (const Line& l : lines) {
            build::StockLine f;
            f.item = QString::fromLatin1(l.item);
            (type == TranPurchaseBill ? f.in : f.out) = A(l.quantity);
            f.value = A(l.value);
            f.location = l.location;
            d.stock.append(f);
            total += f.value;
        }
        d.postings = {{dr, total, std::nullopt}, {cr, std::nullopt, total}};
        build::document(db(), d);
    }
    void buy(const QDate& date, const QList<Line>& lines) { document(TranPurchaseBill, date, lines, AccPurchases, AccCashInHand); }
    void sell(const QDate& date, const QList<Line>& lines) { document(TranSaleInvoice, date, lines, AccCashInHand, AccSales); }

    // November's documents, and the timer's update of the year-end costs.
    void november()
    {
        buy(day(11, 10), {{"A4", "200", "4830"}, {"INK", "20", "145"}});
        sell(day(11, 20), {{"A4", "30", "900"}});
        WeightedAverageCostUpdate(s.ctx);
    }

    TestSession s;
    Program a{s.ctx, *s.host};
};

// One table over every report that values stock: to 31 October each gives
// the October value, before and after November's documents, and all of them
// the same value; the item-wise profit costs October's sales at October's
// cost.
TEST_F(StockValueAsOfDate, EveryReportToADateValuesItsStockAtTheCostOfThatDate)
{
    const QDate october = day(10, 31);
    const Amount octoberPurchases = A("3365");
    struct Report {
        const char* name;
        std::function<Amount()> value;
    };
    const QList<Report> reports = {
        {"trial balance", [&] { return a.trialBalance(october); }},
        {"the closing-stock entry the trial balance posts",
         [&] {
             a.trialBalance(october);
             return Amount::fromVariant(Sql(db(), QStringLiteral("SELECT s.Debit FROM SubTransactions s INNER JOIN Transactions t "
                                                                 "ON t.TranNo = s.TranNo WHERE t.TranType = 51 AND s.AccCode = 13001001"))
                                            .scalar());
         }},
        {"balance sheet on the date", [&] { return a.balanceSheet(october); }},
        {"income statement up to the date", [&] { return a.incomeStatement({}, october, octoberPurchases); }},
        {"income statement for October", [&] { return a.incomeStatement(day(10, 1), october, octoberPurchases); }},
        {"inventory balances", [&] { return a.inventoryBalances(october); }},
        {"inventory balances printed", [&] { return a.inventoryPrint(october); }},
        {"inventory balances exported", [&] { return a.inventoryExport(october); }},
    };
    for (const bool afterNovember : {false, true}) {
        if (afterNovember) november();
        for (const Report& r : reports) {
            EXPECT_EQ(r.value(), A("2460.50")) << r.name << (afterNovember ? ", after November" : ", before November");
            s.closeAllWindows();
        }
        // 40 A4 at 21.00 and 12 ink at 5.375.
        EXPECT_EQ(a.itemProfit(day(10, 1), october), A("904.50")) << (afterNovember ? "after November" : "before November");
        EXPECT_EQ(a.itemProfitCost(QStringLiteral("A4")), A("21"));
        s.closeAllWindows();
    }
    s.messages.expectNone();

    // November's own figures follow November's costs, in every report alike.
    const QDate end = day(11, 30);
    const Amount purchases = octoberPurchases + A("4975");
    EXPECT_EQ(a.trialBalance(end), A("6672"));
    EXPECT_EQ(a.balanceSheet(end), A("6672"));
    EXPECT_EQ(a.incomeStatement({}, end, purchases), A("6672"));
    EXPECT_EQ(a.inventoryBalances(end), A("6672"));
    EXPECT_EQ(a.itemProfit(day(11, 1), end), A("684")); // 30 A4 at 22.80
    // The stored cost is the year's end cost, which only the timer writes.
    EXPECT_EQ(Amount::fromVariant(Sql(db(), QStringLiteral("SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = 'A4'")).scalar()),
              A("22.8"));
    s.messages.expectNone();
}

// Windows left open on 30 November show the same figure on Display again,
// whatever report another window of this program, or another login, ran
// for 31 October meanwhile (and whatever it posted between this window's
// own steps).
TEST_F(StockValueAsOfDate, AReportForAnotherDateLeavesEveryOtherWindowsFigureAsItWas)
{
    november();
    SecondLogin other(s);
    registerAllWindows(*other.host);
    Program b{other.ctx, *other.host};
    const QDate october = day(10, 31);
    const QDate end = day(11, 30);

    auto* balances = a.open<InventoryBalances>(WindowNames::InventoryBalances);
    auto* profit = a.open<ItemSaleProfit>(WindowNames::ItemSaleProfit);
    auto* trial = a.open<AccBalances>(WindowNames::AccBalances);
    ASSERT_TRUE(balances && profit && trial);
    const Amount stock = a.inventoryBalances(balances, end);
    const Amount cost = a.itemProfit(profit, day(11, 1), end);
    EXPECT_EQ(stock, A("6672"));
    EXPECT_EQ(cost, A("684"));
    EXPECT_EQ(a.trialBalance(trial, end), stock);

    struct Run {
        const char* name;
        std::function<void()> run;
    };
    const QList<Run> runs = {
        {"this program's income statement", [&] { a.incomeStatement({}, october, {}); }},
        {"this program's income statement for October", [&] { a.incomeStatement(day(10, 1), october, {}); }},
        {"this program's balance sheet", [&] { a.balanceSheet(october); }},
        {"the other login's income statement", [&] { b.incomeStatement({}, october, {}); }},
        {"the other login's balance sheet", [&] { b.balanceSheet(october); }},
        {"the other login's trial balance", [&] { b.trialBalance(october); }},
        {"the other login's inventory balances", [&] { b.inventoryBalances(october); }},
        {"the other login's item-wise profit", [&] { b.itemProfit(day(10, 1), october); }},
    };
    for (const Run& r : runs) {
        r.run();
        EXPECT_EQ(a.inventoryBalances(balances, end), stock) << r.name;
        EXPECT_EQ(a.itemProfit(profit, day(11, 1), end), cost) << r.name;
        EXPECT_EQ(a.trialBalance(trial, end), stock) << r.name;

        // Between the trial balance's post and its view step a second later.
        trial->BalDt[1]->setDate(end);
        ui::click(trial, QStringLiteral("ViewBttn"));
        r.run();
        trial->Timer1.stop();
        trial->ShowTrialBalance();
        EXPECT_EQ(shown(trial->TDr->text()), shown(trial->TCr->text())) << r.name;
        Amount closing;
        for (const TrialBalanceQuery::TwoColumnRow& row : trial->result().two)
            if (row.AccCode == AccClosingStock) closing = row.Debits.value_or(Amount());
        EXPECT_EQ(closing, stock) << r.name << ", run between the post and the view";
    }
    s.messages.expectNone();
    other.messages.expectNone();
}

// Stock whose values fall on half cents, at two locations. On 31 October a
// clip at 1.005 and a pin at 2.005 lie in the store, and a roll of tape at
// 0.125 in each of the store and the yard. Each item at each location is
// valued to the cent (1.01, 2.01, 0.13 and 0.13) and every figure is a sum
// of those cents: 2,460.50 + 3.28 = 2,463.78, of which 0.13 in the yard.
// (The exact values summed give 2,463.76; each item rounded over every
// location first gives 2,463.77 while its locations give 2,463.78.) On 30
// November a third roll in the yard costs the tape 0.1267: 0.13 in the store
// and 0.25 in the yard. The year's last day holds November's stock, and the
// carry-forward to the next year carries that figure on both its sides.
TEST_F(StockValueAsOfDate, EveryFigureOfOneDateAgreesToThePennyAndItsLocationsAddUpToTheWhole)
{
    const qint64 yard = build::location(db(), QStringLiteral("Yard"));
    const QString store = QStringLiteral("Main Store");
    build::item(db(), QStringLiteral("CLIP"), QStringLiteral("Clip"));
    build::item(db(), QStringLiteral("PIN"), QStringLiteral("Pin"));
    build::item(db(), QStringLiteral("TAPE"), QStringLiteral("Tape"));
    buy(day(10, 12), {{"CLIP", "2", "2.01"}, {"PIN", "2", "4.01"}, {"TAPE", "1", "0.12"}, {"TAPE", "1", "0.13", int(yard)}});
    sell(day(10, 26), {{"CLIP", "1", "5"}, {"PIN", "1", "5"}});
    s.ctx.reloadInvList();

    struct Date {
        QDate date;
        Amount purchases; // up to the date, for the income statement
        Amount whole;
        Amount atStore;
        Amount atYard;
    };
    const QList<Date> dates = {
        {day(10, 31), A("3371.27"), A("2463.78"), A("2463.65"), A("0.13")},
        {day(11, 30), A("8346.40"), A("6675.40"), A("6675.15"), A("0.25")},
    };
    for (const Date& d : dates) {
        if (d.date.month() == 11) {
            november();
            buy(day(11, 15), {{"TAPE", "1", "0.13", int(yard)}});
        }
        const QString on = d.date.toString(Qt::ISODate);
        struct Report {
            const char* name;
            std::function<Amount()> value;
        };
        const QList<Report> whole = {
            {"trial balance", [&] { return a.trialBalance(d.date); }},
            {"the closing-stock entry the trial balance posts",
             [&] {
                 a.trialBalance(d.date);
                 return Amount::fromVariant(Sql(db(), QStringLiteral("SELECT s.Debit FROM SubTransactions s INNER JOIN Transactions t "
                                                                     "ON t.TranNo = s.TranNo WHERE t.TranType = 51 AND t.FYID = 1 "
                                                                     "AND s.AccCode = 13001001"))
                                                .scalar());
             }},
            {"balance sheet", [&] { return a.balanceSheet(d.date); }},
            {"income statement up to the date", [&] { return a.incomeStatement({}, d.date, d.purchases); }},
            {"income statement for a period", [&] { return a.incomeStatement(day(10, 1), d.date, d.purchases); }},
            {"inventory balances", [&] { return a.inventoryBalances(d.date); }},
            {"inventory balances printed", [&] { return a.inventoryPrint(d.date); }},
            {"inventory balances exported", [&] { return a.inventoryExport(d.date); }},
        };
        for (const Report& r : whole) {
            EXPECT_EQ(r.value(), d.whole) << r.name << " on " << on.toStdString();
            s.closeAllWindows();
        }
        // Each location's figure, shown, printed and exported alike; the two
        // add up to the whole.
        for (const auto& [location, expected] : {std::pair{store, d.atStore}, std::pair{QStringLiteral("Yard"), d.atYard}}) {
            EXPECT_EQ(a.inventoryBalances(d.date, location), expected) << location.toStdString() << " on " << on.toStdString();
            EXPECT_EQ(a.inventoryPrint(d.date, location), expected) << location.toStdString() << " printed on " << on.toStdString();
            EXPECT_EQ(a.inventoryExport(d.date, location), expected) << location.toStdString() << " exported on " << on.toStdString();
            s.closeAllWindows();
        }
        EXPECT_EQ(d.atStore + d.atYard, d.whole);
    }
    // The item-wise profit costs each item's sales to the cent: October's
    // 904.50, a clip at 1.01 and a pin at 2.01.
    EXPECT_EQ(a.itemProfit(day(10, 1), day(10, 31)), A("907.52"));
    s.closeAllWindows();

    // The year's last day, and the carry-forward into the next year: its
    // stock lines (at each location) and its opening inventory are the
    // figures of that day.
    const QDate last = s.ctx.FYEnd;
    EXPECT_EQ(a.trialBalance(last), A("6675.40"));
    EXPECT_EQ(a.balanceSheet(last), A("6675.40"));
    EXPECT_EQ(a.inventoryBalances(last, store), A("6675.15"));
    EXPECT_EQ(a.inventoryBalances(last, QStringLiteral("Yard")), A("0.25"));
    s.closeAllWindows();
    Sql::run(db(), QStringLiteral("INSERT INTO FinancialYear (FYID, FinancialYearStart, FinancialYearEnd, Abbreviation) "
                                  "VALUES (2, '%1', '%2', 'Next')")
                       .arg(last.addDays(1).toString(Qt::ISODate), last.addYears(1).toString(Qt::ISODate)));
    YearHeaders::add(db(), 2, last.addDays(1), last.addYears(1), 1);
    const qint64 opening = YearHeaders::openingHeader(db(), 2);
    CarryForward::accounts(db(), 1, 2, opening);
    CarryForward::stock(db(), 1, 2, opening);
    const auto carried = [&](const QString& what) {
        return Amount::fromVariant(Sql(db(), QStringLiteral("SELECT %1 WHERE TranNo = %2").arg(what).arg(opening)).scalar());
    };
    EXPECT_EQ(carried(QStringLiteral("SUM(CASE WHEN AccCode = 50001001 THEN Debit END) FROM SubTransactions")), A("6675.40")) << "opening inventory";
    EXPECT_EQ(carried(QStringLiteral("SUM(ItemValue) FROM StockFlow")), A("6675.40"));
    EXPECT_EQ(carried(QStringLiteral("SUM(CASE WHEN LocationID = 1 THEN ItemValue END) FROM StockFlow")), A("6675.15"));
    EXPECT_EQ(carried(QStringLiteral("SUM(CASE WHEN LocationID = %1 THEN ItemValue END) FROM StockFlow").arg(yard)), A("0.25"));
    s.messages.expectNone();
}

} // namespace
