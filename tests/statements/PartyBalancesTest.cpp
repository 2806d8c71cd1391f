/*
 * Drives the customer, vendor and cash balance windows through their widgets and compares grids,
 * totals, messages and previews with figures worked out from a small journal. SetUp posts that
 * journal, and a test adds entries of its own, before a window is opened, because a window runs
 * its first query on opening. The tests then set dates or filters, click View or Print and read
 * the texts back. For random entries the trial balance query serves as a second source for the
 * closing totals. Refusals and failures are read from the session's messages.
 */
#include "StatementsFixture.h"

#include "common/printing/ReportHandOver.h"
#include "common/reporting/ReportFilterBoxes.h"
#include "journal/AccLedgers.h"
#include "pageengine/ReportViewer.h"
#include "statements/PartyBalances.h"
#include "statements/TrialBalanceQuery.h"
#include "support/DbFaults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableView>
#include <QTest>

namespace {

constexpr qint64 Cash = AccCashInHand;       // 10001001
constexpr qint64 Walkin = AccWalkInCustomer; // 12001001
constexpr qint64 Equity = AccAccumulatedPL;  // 32001001
constexpr qint64 Sales = AccSales;           // 40001001
// The first three digits of a code are the account's main type, and that decides which window
// lists it: 12001002 is of type 120, a customer, and 21001002 of type 210, a vendor.
constexpr qint64 Customer = 12001002;
constexpr qint64 Vendor = 21001002;

// The trial balance's fixture (opening cash, a sale on account in January
// settled in February) and a sale of 200.00 to a customer on 15 February.
class BalancesWindows : public StatementsFixture {
protected:
    explicit BalancesWindows(int user = 1)
        : StatementsFixture(user)
    {
    }

    void SetUp() override
    {
        StatementsFixture::SetUp();
        build::customer(db(), Customer, QStringLiteral("Harbour Stores"));
        build::account(db(), Vendor, QStringLiteral("Mill Supplies"));
        entry(start.addDays(-1), Cash, Equity, 1000, TranOpeningBalance);
        entry(day(1, 10), Walkin, Sales, 500);
        entry(day(2, 10), Cash, Walkin, 500);
        entry(day(2, 15), Customer, Sales, 200, TranSaleInvoice);
        // If the cancelled invoice were counted, the customer would owe 1199.00 instead of 200.00,
        // so each listing of this customer also checks that cancelled documents are left out.
        entry(day(2, 16), Customer, Sales, 999, TranSaleInvoice, /*cancelled*/ true);
        // The accounts above were written straight to the database after the session had started,
        // so the session's own account list has to be read again.
        s.ctx.reloadAccList();
    }

    PartyBalances* open(const QString& name, int right)
    {
        // The cast gives null when the host opens nothing or a window of another class. ASSERT
        // macros can't be used in a function that returns a value, so this only records the
        // failure and returns the null; callers stop on it with their own ASSERT_TRUE.
        auto* w = qobject_cast<PartyBalances*>(s.host->open(name, OpenMode::Child, right));
        EXPECT_NE(w, nullptr);
        if (w) {
            // The window has to be active, since the filter test asks which widget has the
            // keyboard focus.
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }
    PartyBalances* customers() { return open(WindowNames::CustomerBalances, RightCustomerBalances); }
    PartyBalances* vendors() { return open(WindowNames::VendorBalances, RightVendorBalances); }
    PartyBalances* cash() { return open(WindowNames::CashBalances, RightCashBankBalances); }

    static void display(PartyBalances* w, const QDate& from, const QDate& to)
    {
        w->BalDt[0]->setDate(from);
        w->BalDt[1]->setDate(to);
        ui::click(w, QStringLiteral("ViewBttn"));
    }

    // Each grid row as one string of seven cells: code, opening balance and side, debits, credits,
    // closing balance and side. Column 1, the account's name, is skipped, so an expected row needs
    // only codes and figures.
    static QStringList rows(PartyBalances* w)
    {
        QStringList out;
        for (int r = 0; r < ui::rowCount(w->DetailGrid); ++r) {
            QStringList cells;
            for (int c = 0; c < 8; ++c)
                if (c != 1) cells << ui::cell(w->DetailGrid, r, c);
            out << cells.join(u' ');
        }
        return out;
    }
    static QStringList totals(PartyBalances* w)
    {
        return {w->OpenBalance->text(), w->TotalDr->text(), w->TotalCr->text(), w->CloseBalance->text()};
    }

    // Null when no preview is open, which the tests use to show that a refused Print produced
    // nothing.
    ReportViewer* viewer() const { return qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow)); }
};

TEST_F(BalancesWindows, CustomersAndCashOfFebruary)
{
    PartyBalances* w = customers();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Customer Balances"));
    EXPECT_EQ(w->TitleLbl->text(), QStringLiteral("Customers' Balances"));
    EXPECT_EQ(w->TtlLbl->text(), QStringLiteral("Totals ") + s.ctx.CurrencySymbol);
    EXPECT_EQ(w->BalDt[0]->date(), s.ctx.FYStart);
    EXPECT_EQ(w->BalDt[1]->date(), QDate::currentDate());
    // The opening query ran: the customer owes 200.00 today.
    EXPECT_EQ(ui::texts(w, QStringLiteral("DetailGrid")), QStringList{QString::number(Customer)});

    display(w, day(2, 1), day(2, 28));
    // The walk-in customer, settled on 10 February, is not listed.
    EXPECT_EQ(rows(w), QStringList{QStringLiteral("12001002 0.00 Debit 200.00 0.00 200.00 Debit")});
    // The totals cover the listed rows only. The walk-in customer began February at 500.00 and was
    // credited 500.00, yet the opening and credit totals are 0.00 because that account is not in
    // the grid.
    EXPECT_EQ(totals(w), (QStringList{QStringLiteral("0.00  Debit "), QStringLiteral("200.00"), QStringLiteral("0.00"),
                                      QStringLiteral("200.00  Debit ")}));
    // No row has been clicked, so the code box must be filled by the listing itself.
    EXPECT_EQ(w->BalCode->text(), QString::number(Customer));

    PartyBalances* c = cash();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Cash & Bank Balances -- Liquidity Report"));
    display(c, day(2, 1), day(2, 28));
    EXPECT_EQ(rows(c), QStringList{QStringLiteral("10001001 1000.00 Debit 500.00 0.00 1500.00 Debit")});
    // Lines on the first and the last day count in the period.
    display(c, day(2, 10), day(2, 10));
    EXPECT_EQ(rows(c), QStringList{QStringLiteral("10001001 1000.00 Debit 500.00 0.00 1500.00 Debit")});
    s.messages.expectNone();
}

TEST_F(BalancesWindows, CreditTotalsAndAReversedPeriodRefused)
{
    entry(start.addDays(-1), Cash, Vendor, 150, TranOpeningBalance);
    // entry() takes whole units only, so the half unit needs a document built by hand: 150.00 and
    // 0.50 make the 150.50 expected below, which shows that cents survive.
    build::Document half;
    half.type = TranOpeningBalance;
    half.date = start.addDays(-1);
    half.postings = {{Cash, Amount::fromCents(50), std::nullopt}, {Vendor, std::nullopt, Amount::fromCents(50)}};
    build::document(db(), half);
    // Falls after 28 February, so the first listing doesn't show it. It also lies between the two
    // reversed dates further down: debits up to 1 March less debits before 10 March would give
    // -12.00.
    entry(day(3, 5), Vendor, Cash, 12, TranCashPayment);
    PartyBalances* w = vendors();
    ASSERT_TRUE(w);
    display(w, day(2, 1), day(2, 28));
    EXPECT_EQ(rows(w), QStringList{QStringLiteral("21001002 150.50 Credit 0.00 0.00 150.50 Credit")});
    // The texts are compared exactly: one space before Credit, two before Debit, and a space at
    // the end of both.
    EXPECT_EQ(w->OpenBalance->text(), QStringLiteral("150.50 Credit "));
    EXPECT_EQ(w->CloseBalance->text(), QStringLiteral("150.50 Credit "));
    // The last day before the first: refused, as the income statement
    // refuses it, where the period's figures would run below zero; the
    // balances shown stay.
    display(w, day(3, 10), day(3, 1));
    s.messages.expectInformation(QStringLiteral("The ending date should be greater than the beginning date."),
                                 QStringLiteral("Invalid Date"));
    EXPECT_EQ(rows(w), QStringList{QStringLiteral("21001002 150.50 Credit 0.00 0.00 150.50 Credit")});
}

TEST_F(BalancesWindows, FiltersRefuseInTheirOrderAndLeaveTheRows)
{
    // The boxes are ticked in the order listed, with nothing picked in their lists, so every
    // ticked box is a reason to refuse and only the first one checked may speak.
    struct Case {
        const char* what;
        QList<int> ticked;
        QString text, title, focus;
    };
    const QString region = QStringLiteral("Select a valid region to view report");
    // Together the cases fix the order type (0), main region (6), sector (4), department (5),
    // employee (1). Most tick the later box first, so a check that followed the order of clicking
    // would fail here.
    const QList<Case> cases = {
        {"type first", {1, 0, 6}, QStringLiteral("Select a valid customer type to view report"), QStringLiteral("Invalid Customer Type"), QStringLiteral("SubList")},
        {"main region before sector", {4, 6}, region, QStringLiteral("Invalid Region"), QStringLiteral("RegionList1")},
        {"sector before department", {5, 4}, QStringLiteral("Select a valid sector to view report"), QStringLiteral("Invalid Sector"), QStringLiteral("SectorList")},
        {"department before employee", {1, 5}, QStringLiteral("Select a valid department to view report"), QStringLiteral("Invalid Department"), QStringLiteral("EmpDeptt")},
        {"employee", {1}, QStringLiteral("Select a valid employee to print report"), QStringLiteral("Invalid Employee"), QStringLiteral("EmployeeList")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartyBalances* w = customers();
        ASSERT_TRUE(w);
        const QStringList before = rows(w);
        for (const int box : c.ticked) ui::tick(w, QStringLiteral("SelectionOpt%1").arg(box));
        // View and Print must apply the same checks, and both put the focus on the list that still
        // needs a choice.
        for (const QString& button : {QStringLiteral("ViewBttn"), QStringLiteral("PrintBttn")}) {
            ui::click(w, button);
            s.messages.expectInformation(c.text, c.title);
            EXPECT_EQ(ui::focusedName(), c.focus);
        }
        EXPECT_EQ(rows(w), before);
        EXPECT_EQ(viewer(), nullptr);
        // The next case needs a window with no boxes ticked.
        s.closeAllWindows();
    }
    // The vendors' one box.
    PartyBalances* v = vendors();
    ui::tick(v, QStringLiteral("SelectionOpt"));
    ui::click(v, QStringLiteral("ViewBttn"));
    s.messages.expectInformation(QStringLiteral("Select a valid vendor type to view report"), QStringLiteral("Invalid Vendor Type"));
}

TEST_F(BalancesWindows, FiltersNarrowTheCustomers)
{
    const qint64 north = build::mainRegion(db(), QStringLiteral("North"));
    const qint64 south = build::mainRegion(db(), QStringLiteral("South"));
    const qint64 hills = build::subRegion(db(), north, QStringLiteral("Hills"));
    build::subRegion(db(), south, QStringLiteral("Coast"));
    const qint64 retail = build::sector(db(), QStringLiteral("Retail"));
    const qint64 nadia = build::employee(db(), QStringLiteral("Nadia"), QStringLiteral("O'Brien Sales"));
    build::employee(db(), QStringLiteral("Omar"));
    // The only customer with an employee, sector and region. Harbour Stores has none of them, so
    // each filter below has one customer to keep and one to drop.
    build::customer(db(), 12001003, QStringLiteral("Hill Traders"), {nadia, retail, north, hills});
    entry(day(2, 20), 12001003, Sales, 75, TranSaleInvoice);

    PartyBalances* w = customers();
    ASSERT_TRUE(w);
    EXPECT_EQ(ui::texts(w, QStringLiteral("DetailGrid")), (QStringList{QString::number(Customer), QStringLiteral("12001003")}));
    // Sub Region waits for its main region, whose clearing takes it along.
    QCheckBox* sub = w->Filters->box(7);
    EXPECT_FALSE(sub->isEnabled());
    ui::tick(w, QStringLiteral("SelectionOpt6"));
    EXPECT_TRUE(sub->isEnabled());
    // Ticking the main region alone offers no sub regions. Picking North then brings in Hills, but
    // not Coast, which belongs to South.
    EXPECT_TRUE(ui::entries(w->Filters->list(7)).isEmpty());
    ui::pick(w, QStringLiteral("RegionList1"), QStringLiteral("North"));
    EXPECT_EQ(ui::entries(w->Filters->list(7)), QStringList{QStringLiteral("Hills")});
    ui::tick(w, QStringLiteral("SelectionOpt7"));
    ui::pick(w, QStringLiteral("RegionList2"), QStringLiteral("Hills"));
    ui::click(w, QStringLiteral("ViewBttn"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("DetailGrid")), QStringList{QStringLiteral("12001003")});
    EXPECT_EQ(w->CloseBalance->text(), QStringLiteral("75.00  Debit "));
    // A tick is a click on the box, so this second one clears it. The sub region must go with it,
    // or Hills would go on narrowing the list unseen.
    ui::tick(w, QStringLiteral("SelectionOpt6"));
    EXPECT_FALSE(sub->isChecked());
    EXPECT_FALSE(sub->isEnabled());
    EXPECT_FALSE(w->Filters->list(7)->isEnabled());
    ui::click(w, QStringLiteral("ViewBttn"));
    EXPECT_EQ(ui::rowCount(w->DetailGrid), 2);

    // The department, a name with a quote, leaves out customers without one.
    EXPECT_EQ(ui::entries(w->Filters->list(5)), QStringList{QStringLiteral("O'Brien Sales")});
    // The apostrophe would end a string literal if the name were pasted into the SQL unescaped.
    ui::tick(w, QStringLiteral("SelectionOpt5"));
    ui::pick(w, QStringLiteral("EmpDeptt"), QStringLiteral("O'Brien Sales"));
    ui::click(w, QStringLiteral("ViewBttn"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("DetailGrid")), QStringList{QStringLiteral("12001003")});
    // Cleared again so that the next filter is tested alone.
    ui::tick(w, QStringLiteral("SelectionOpt5"));

    // Employee and sector, and a customer type without such customers.
    ui::tick(w, QStringLiteral("SelectionOpt1"));
    // No customer is assigned to Omar, so the grid is empty, and a total of zero reads as a debit.
    ui::pick(w, QStringLiteral("EmployeeList"), QStringLiteral("Omar"));
    ui::click(w, QStringLiteral("ViewBttn"));
    EXPECT_EQ(ui::rowCount(w->DetailGrid), 0);
    EXPECT_EQ(w->CloseBalance->text(), QStringLiteral("0.00  Debit "));
    ui::tick(w, QStringLiteral("SelectionOpt1"));
    ui::tick(w, QStringLiteral("SelectionOpt4"));
    ui::pick(w, QStringLiteral("SectorList"), QStringLiteral("Retail"));
    ui::click(w, QStringLiteral("ViewBttn"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("DetailGrid")), QStringList{QStringLiteral("12001003")});
    s.messages.expectNone();
}

TEST_F(BalancesWindows, EachWindowClosesOnTheTrialBalancesFigures)
{
    const qint64 bank = 11001001;
    build::account(db(), bank, QStringLiteral("City Bank"));
    const QList<qint64> accounts = {Cash, bank, Walkin, Customer, Vendor, Sales, Equity, 21001003};
    build::account(db(), 21001003, QStringLiteral("Press Works"));
    // The fixed seed keeps the draws repeatable, but no figure is written out below: two readings
    // of the same journal are compared, so the test holds for whatever entries come out.
    QRandomGenerator rng(41);
    for (int i = 0; i < 150; ++i) {
        const qint64 dr = accounts[rng.bounded(int(accounts.size()))];
        qint64 cr = accounts[rng.bounded(int(accounts.size()))];
        if (cr == dr) cr = Sales;
        // Dates run from 1 January to late October, so entries fall before, inside and after the
        // period of March to September. Amounts are 1 to 899, as the upper bound is excluded, and
        // about one entry in ten is cancelled.
        entry(start.addDays(rng.bounded(300)), dr, cr, rng.bounded(1, 900), TranGeneralJournal, rng.bounded(10) == 0);
    }
    const QDate from = day(3, 1), to = day(9, 30);
    const TrialBalanceQuery::TrialBalance tb = TrialBalanceQuery::read(db(), 1, from, to, AccountBalancesQuery::Selection::all());
    // Adds the signed closing balances, debits positive and credits negative, of the accounts in
    // the given main types, and words the sum as the window does.
    const auto closing = [&](QList<qint64> types) {
        Amount sum;
        for (const auto& r : tb.six)
            if (types.contains(r.Level1ID)) sum += r.CDiff;
        return TrialBalanceQuery::balanceText(sum);
    };
    // The cash window covers two main types, cash (100) and banks (110). The tuples must all have
    // one type for the braced list to be looped over.
    for (const auto& [name, right, types] : {std::tuple{WindowNames::CustomerBalances, int(RightCustomerBalances), QList<qint64>{120}},
                                             std::tuple{WindowNames::VendorBalances, int(RightVendorBalances), QList<qint64>{210}},
                                             std::tuple{WindowNames::CashBalances, int(RightCashBankBalances), QList<qint64>{100, 110}}}) {
        SCOPED_TRACE(name.toStdString());
        PartyBalances* w = open(name, right);
        ASSERT_TRUE(w);
        display(w, from, to);
        // Only the closing total can be compared this way. An account settled within the period is
        // missing from the window, which changes the opening and period totals but takes nothing
        // from the closing sum.
        EXPECT_EQ(w->CloseBalance->text(), closing(types));
    }
}

TEST_F(BalancesWindows, PrintsEachKindWithItsTitleAndTheWindowsTotals)
{
    struct Case {
        QString name;
        int right;
        QString title, nameCaption;
    };
    for (const Case& c : {Case{WindowNames::CustomerBalances, RightCustomerBalances, QStringLiteral("Customers' Balances"), QStringLiteral("Customer Name")},
                          Case{WindowNames::VendorBalances, RightVendorBalances, QStringLiteral("Vendors' Balances"), QStringLiteral("Vendor Name")},
                          Case{WindowNames::CashBalances, RightCashBankBalances, QStringLiteral("Cash & Banks Balances"), QStringLiteral("Account Name")}}) {
        SCOPED_TRACE(c.title.toStdString());
        PartyBalances* w = open(c.name, c.right);
        ASSERT_TRUE(w);
        // View is not clicked after the dates change, so Print has to take the period from the
        // date boxes itself.
        w->BalDt[0]->setDate(day(2, 1));
        w->BalDt[1]->setDate(day(2, 28));
        ui::click(w, QStringLiteral("PrintBttn"));
        ASSERT_NE(viewer(), nullptr);
        const ReportDocument& doc = viewer()->document();
        // Stops before first() is called on an empty list. The vendor has no entries in this test,
        // so that case also shows that an empty listing still prints a page.
        ASSERT_GE(doc.pageCount(), 1);
        const ReportPage& first = doc.pages.first();
        EXPECT_EQ(first.named(QStringLiteral("ReportLabel"))[0]->text, c.title);
        EXPECT_EQ(first.named(QStringLiteral("Label2"))[0]->text, c.nameCaption);
        EXPECT_EQ(viewer()->windowTitle(), c.title);
        EXPECT_EQ(first.named(QStringLiteral("ReportDate"))[0]->text,
                  QStringLiteral("From  February 01, %1  To  February 28, %1").arg(start.year()));
        const ReportPage& last = doc.pages.last();
        EXPECT_EQ(last.named(QStringLiteral("OBLbl"))[0]->text, w->OpenBalance->text());
        EXPECT_EQ(last.named(QStringLiteral("CBLbl"))[0]->text, w->CloseBalance->text());
        EXPECT_EQ(last.named(QStringLiteral("Function1"))[0]->text, w->TotalDr->text().trimmed());
        EXPECT_EQ(last.named(QStringLiteral("TtlLbl"))[0]->text, QStringLiteral("Totals  ") + s.ctx.CurrencySymbol);
        // The window keeps its rows after the preview.
        EXPECT_EQ(w->rows().size(), ui::rowCount(w->DetailGrid));
        // Without this, viewer() could find the preview of the case before.
        s.closeAllWindows();
    }
}

TEST_F(BalancesWindows, ADoubleClickOpensTheAccountsWholeYear)
{
    PartyBalances* w = customers();
    ASSERT_TRUE(w);
    ui::doubleClickCell(w->DetailGrid, 0, 1);
    auto* ledger = qobject_cast<AccLedgers*>(s.host->find(WindowNames::AccLedgers));
    ASSERT_TRUE(ledger);
    EXPECT_EQ(ledger->ACodeTxt->text(), QString::number(Customer));
    // An unticked date option means the ledger opens without the window's period.
    EXPECT_FALSE(ledger->DateOpt->isChecked());
    // No rows: nothing opens.
    s.closeAllWindows();
    PartyBalances* v = vendors();
    EXPECT_EQ(ui::rowCount(v->DetailGrid), 0);
    ui::clickWidget(v->DetailGrid->viewport());
    QTest::mouseDClick(v->DetailGrid->viewport(), Qt::LeftButton);
    EXPECT_EQ(s.host->find(WindowNames::AccLedgers), nullptr);
}

// TEST_F builds its fixture without arguments, so logging in as another user takes a subclass that
// passes the number on.
class BalancesOperator : public BalancesWindows {
protected:
    BalancesOperator()
        : BalancesWindows(3)
    {
    }
};

TEST_F(BalancesOperator, TheLedgerNeedsItsRight)
{
    s.refuse(RightAccountLedgers);
    PartyBalances* w = customers();
    ASSERT_TRUE(w);
    ui::doubleClickCell(w->DetailGrid, 0, 1);
    s.messages.expectInformation(QStringLiteral("You do not have access to Account Ledgers"), QStringLiteral("Not Allowed"));
    EXPECT_EQ(s.host->find(WindowNames::AccLedgers), nullptr);
}

TEST_F(BalancesWindows, AFailingQueryIsShownAndTheButtonsComeBack)
{
    PartyBalances* w = cash();
    ASSERT_TRUE(w);
    // Renamed only after the window is open, since opening runs the same kind of query. The
    // missing table then makes View fail.
    Sql::run(db(), QStringLiteral("ALTER TABLE AccountDayTotals RENAME TO AccountDayTotalsAway"));
    ui::click(w, QStringLiteral("ViewBttn"));
    // Exactly one message is expected; its wording is not checked.
    ASSERT_EQ(s.messages.pending().size(), 1);
    s.messages.take();
    // Both buttons must be usable after the failure, so that the user can try again.
    EXPECT_TRUE(w->ViewBttn->isEnabled());
    EXPECT_TRUE(w->PrintBttn->isEnabled());
    Sql::run(db(), QStringLiteral("ALTER TABLE AccountDayTotalsAway RENAME TO AccountDayTotals"));
}

} // namespace
