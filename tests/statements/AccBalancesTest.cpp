#include "StatementsFixture.h"

#include "common/printing/ExcelExport.h"
#include "common/printing/ReportHandOver.h"
#include "data/Dates.h"
#include "journal/AccLedgers.h"
#include "pageengine/ReportViewer.h"
#include "statements/AccBalances.h"
#include "support/DbFaults.h"
#include "support/XlsxCells.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryFile>

#include <cmath>

namespace {

constexpr qint64 Cash = AccCashInHand;
constexpr qint64 Debtor = AccWalkInCustomer;
constexpr qint64 Equity = AccAccumulatedPL;
constexpr qint64 Sales = AccSales;

class AccBalancesWindow : public StatementsFixture {
protected:
    explicit AccBalancesWindow(int user = 1)
        : StatementsFixture(user)
    {
    }

    void SetUp() override
    {
        StatementsFixture::SetUp();
        entry(start.addDays(-1), Cash, Equity, 1000, TranOpeningBalance);
        entry(day(1, 10), Debtor, Sales, 500);
        entry(day(2, 10), Cash, Debtor, 500);
        build::item(db(), QStringLiteral("A"), QStringLiteral("Item A"), QStringLiteral("GEN"), QStringLiteral("GEN01"), false,
                    Amount::fromUnits(20));
        build::Document d;
        d.type = TranOpeningBalance;
        d.date = start.addDays(-1);
        build::StockLine l;
        l.item = QStringLiteral("A");
        l.in = Amount::fromUnits(10);
        d.stock = {l};
        build::document(db(), d);
        s.ctx.reloadAccList();
        ExcelExport::setOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }

    void TearDown() override
    {
        for (const QString& p : std::as_const(opened)) QFile::remove(p);
        ExcelExport::setOpener([](const QString&) { return true; });
        StatementsFixture::TearDown();
    }

    QStringList opened; // the spreadsheets written and opened

    AccBalances* open()
    {
        auto* w = qobject_cast<AccBalances*>(s.host->open(WindowNames::AccBalances, OpenMode::Child, RightTrialBalance));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    void period(AccBalances* w, const QDate& from, const QDate& to)
    {
        w->BalDt[0]->setDate(from);
        w->BalDt[1]->setDate(to);
    }

    // Presses a button and waits for the view step to give the buttons back.
    static bool pressAndWait(AccBalances* w, const QString& button)
    {
        ui::click(w, button);
        return ui::waitFor([w] { return w->ViewBttn->isEnabled(); });
    }
};

TEST_F(AccBalancesWindow, OpensOnAllAccountsInTwoColumnsAndPostsNothing)
{
    const QString before = closingPair();
    s.ctx.CostTimer.stop();
    AccBalances* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Trial Balance"));
    EXPECT_TRUE(w->AllOpt->isChecked());
    EXPECT_TRUE(w->TrialOpt[1]->isChecked());
    EXPECT_FALSE(w->Acc->isEnabled());
    EXPECT_FALSE(w->SubTypeOpt->isEnabled());
    EXPECT_FALSE(w->SubList->isEnabled());
    EXPECT_FALSE(w->CodeFrom->isEnabled());
    EXPECT_TRUE(w->DetailGrid2->isVisible());
    EXPECT_FALSE(w->DetailGrid->isVisible());
    EXPECT_FALSE(w->LedgerTotals->isVisible());
    EXPECT_EQ(w->BalDt[0]->date(), s.ctx.FYStart);
    EXPECT_EQ(w->BalDt[1]->date(), QDate::currentDate());
    EXPECT_TRUE(s.ctx.CostTimer.isActive());
    EXPECT_EQ(w->OpenBalance->text(), QStringLiteral("0.00  Debit "));
    EXPECT_EQ(w->TDr->text(), QStringLiteral("0.00"));
    EXPECT_EQ(closingPair(), before);
    // The main types read "type (nature)", sorted.
    const QStringList types = ui::entries(w->Acc);
    ASSERT_FALSE(types.isEmpty());
    QStringList sorted = types;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(types, sorted);
    EXPECT_TRUE(types.first().contains(u'('));
}

TEST_F(AccBalancesWindow, DisplayPostsTheStockAndFillsBothForms)
{
    AccBalances* w = open();
    ASSERT_TRUE(w);
    period(w, day(2, 1), day(2, 28));
    ui::click(w, QStringLiteral("ViewBttn"));
    // Busy until the view step: the pair is already dated the To date.
    EXPECT_FALSE(w->ViewBttn->isEnabled());
    EXPECT_FALSE(w->PrintBttn->isEnabled());
    EXPECT_TRUE(w->Timer1.isActive());
    EXPECT_EQ(closingPair(), day(2, 28).toString(Qt::ISODate) + QStringLiteral(" 2000000 2000000"));
    ASSERT_TRUE(ui::waitFor([w] { return w->ViewBttn->isEnabled(); }));
    EXPECT_FALSE(w->Timer1.isActive());

    EXPECT_EQ(ui::texts(w, QStringLiteral("DetailGrid2")),
              (QStringList{QStringLiteral("10001001"), QStringLiteral("13001001"), QStringLiteral("32001001"),
                           QStringLiteral("40001001"), QStringLiteral("50001006")}));
    EXPECT_EQ(ui::cell(w->DetailGrid2, 0, 2), QStringLiteral("1500.00"));
    EXPECT_EQ(ui::cell(w->DetailGrid2, 0, 3), QString());
    EXPECT_EQ(w->TDr->text(), QStringLiteral("1700.00"));
    EXPECT_EQ(w->TCr->text(), QStringLiteral("1700.00"));

    // The other form is shown at once, from the same run.
    ui::tick(w, QStringLiteral("TrialOpt0"));
    EXPECT_TRUE(w->DetailGrid->isVisible());
    EXPECT_TRUE(w->LedgerTotals->isVisible());
    EXPECT_FALSE(w->DetailGrid2->isVisible());
    EXPECT_EQ(ui::rowCount(w->DetailGrid), 6);
    EXPECT_EQ(ui::cell(w->DetailGrid, 1, 0), QStringLiteral("12001001"));
    EXPECT_EQ(ui::cell(w->DetailGrid, 1, 2), QStringLiteral("500.00"));
    EXPECT_EQ(ui::cell(w->DetailGrid, 1, 5), QStringLiteral("500.00"));
    EXPECT_EQ(ui::cell(w->DetailGrid, 1, 6), QStringLiteral("0.00"));
    EXPECT_EQ(w->OpenBalance->text(), QStringLiteral("0.00  Debit "));
    EXPECT_EQ(w->CloseBalance->text(), QStringLiteral("0.00  Debit "));
    // The stock of 200.00 is a movement of the period on both sides.
    EXPECT_EQ(w->TotalDr->text(), QStringLiteral("700.00"));
    EXPECT_EQ(w->TotalCr->text(), QStringLiteral("700.00"));
    EXPECT_EQ(w->BalCode->text(), QStringLiteral("10001001"));

    // Print and Excel refresh the balances as well and post for their date.
    period(w, day(1, 1), day(1, 31));
    ASSERT_TRUE(pressAndWait(w, QStringLiteral("PrintBttn")));
    EXPECT_EQ(w->TDr->text(), QStringLiteral("1700.00"));
    EXPECT_EQ(closingPair(), day(1, 31).toString(Qt::ISODate) + QStringLiteral(" 2000000 2000000"));
    ASSERT_TRUE(pressAndWait(w, QStringLiteral("ExcelBttn")));
    EXPECT_FALSE(w->ExcelPending);
    s.messages.expectNone();
}

TEST_F(AccBalancesWindow, ChoicesEnableTheirBoxesAndTheMainTypeFillsItsSubTypes)
{
    AccBalances* w = open();
    ASSERT_TRUE(w);
    ui::tick(w, QStringLiteral("SelectOpt"));
    EXPECT_TRUE(w->Acc->isEnabled());
    EXPECT_TRUE(w->SubTypeOpt->isEnabled());
    EXPECT_FALSE(w->SubList->isEnabled());
    ui::pick(w, QStringLiteral("Acc"), QStringLiteral("Cost of Sales (") + scalar(QStringLiteral(
        "SELECT AccNatureTop FROM FSNature WHERE NatureID = 50")).toString() + u')');
    EXPECT_EQ(ui::entries(w->SubList), (QStringList{QStringLiteral("Cost of Goods Sold"), QStringLiteral("Direct Labour"),
                                                    QStringLiteral("Factory Overhead")}));
    ui::tick(w, QStringLiteral("SubTypeOpt"));
    EXPECT_TRUE(w->SubList->isEnabled());
    ui::pick(w, QStringLiteral("SubList"), QStringLiteral("Direct Labour"));
    EXPECT_EQ(w->selection().kind, AccountBalancesQuery::Selection::Kind::SubType);
    EXPECT_EQ(w->selection().id, 50002);
    // Another main type clears the sub-type.
    w->Acc->setCurrentIndex(0);
    EXPECT_EQ(w->SubList->currentText(), QString());

    ui::tick(w, QStringLiteral("RangeOpt"));
    EXPECT_FALSE(w->Acc->isEnabled());
    EXPECT_EQ(w->Acc->currentText(), QString());
    EXPECT_FALSE(w->SubTypeOpt->isChecked());
    EXPECT_TRUE(w->CodeFrom->isEnabled());
    EXPECT_TRUE(w->CodeTo->isEnabled());
    ui::type(w, QStringLiteral("CodeFrom"), QStringLiteral("12001001"));
    ui::leave(w->CodeFrom);
    EXPECT_EQ(w->AccFrom->text(), QStringLiteral("Walk-in Customer"));
    ui::type(w, QStringLiteral("CodeTo"), QStringLiteral("99999999"));
    ui::leave(w->CodeTo);
    EXPECT_EQ(w->CodeTo->text(), QString());
    ui::type(w, QStringLiteral("CodeTo"), QStringLiteral("40001001"));
    ui::leave(w->CodeTo);
    period(w, day(1, 1), day(12, 31));
    ASSERT_TRUE(pressAndWait(w, QStringLiteral("ViewBttn")));
    EXPECT_EQ(ui::texts(w, QStringLiteral("DetailGrid2")),
              (QStringList{QStringLiteral("13001001"), QStringLiteral("32001001"), QStringLiteral("40001001")}));
}

TEST_F(AccBalancesWindow, EachCheckRefusesWithItsWordingAndPostsNothing)
{
    struct Case {
        const char* what;
        QString button;
        std::function<void(AccBalances*)> choose;
        QString title, text, focus;
    };
    const auto mainType = [](AccBalances* w) { ui::tick(w, QStringLiteral("SelectOpt")); };
    const auto subType = [](AccBalances* w) {
        ui::tick(w, QStringLiteral("SelectOpt"));
        w->Acc->setCurrentIndex(0);
        ui::tick(w, QStringLiteral("SubTypeOpt"));
    };
    const auto range = [](AccBalances* w) { ui::tick(w, QStringLiteral("RangeOpt")); };
    const auto rangeFrom = [](AccBalances* w) {
        ui::tick(w, QStringLiteral("RangeOpt"));
        ui::type(w, QStringLiteral("CodeFrom"), QStringLiteral("10001001"));
        ui::leave(w->CodeFrom);
    };
    const QString main = QStringLiteral("Select Main Account Type");
    const QString sub = QStringLiteral("Select Sub Account Type");
    const QString code = QStringLiteral("Select Account Code");
    const QList<Case> cases = {
        {"main, view", QStringLiteral("ViewBttn"), mainType, main, QStringLiteral("Select main account type to view balances."), QStringLiteral("Acc")},
        {"main, excel", QStringLiteral("ExcelBttn"), mainType, main, QStringLiteral("Select main account type to view balances."), QStringLiteral("Acc")},
        {"main, print", QStringLiteral("PrintBttn"), mainType, main, QStringLiteral("Select main account type to print balances."), QStringLiteral("Acc")},
        {"sub, view", QStringLiteral("ViewBttn"), subType, sub, QStringLiteral("Select sub account type to view balances."), QStringLiteral("SubList")},
        {"sub, print", QStringLiteral("PrintBttn"), subType, sub, QStringLiteral("Select sub account type to print balances."), QStringLiteral("SubList")},
        {"range start", QStringLiteral("ViewBttn"), range, code, QStringLiteral("Select account code to start from."), QStringLiteral("CodeFrom")},
        {"range end", QStringLiteral("PrintBttn"), rangeFrom, code, QStringLiteral("Select account code to end at."), QStringLiteral("CodeTo")},
    };
    const QString before = closingPair();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AccBalances* w = open();
        ASSERT_TRUE(w);
        c.choose(w);
        ui::click(w, c.button);
        s.messages.expectInformation(c.text, c.title);
        EXPECT_EQ(ui::focusedName(), c.focus);
        EXPECT_TRUE(w->ViewBttn->isEnabled());
        EXPECT_FALSE(w->Timer1.isActive());
        EXPECT_EQ(closingPair(), before);
        s.closeAllWindows();
    }
}

TEST_F(AccBalancesWindow, AFailingPostIsShownAndTheWindowStaysUsable)
{
    AccBalances* w = open();
    ASSERT_TRUE(w);
    faults::refuseUpdates(db(), QStringLiteral("SubTransactions"));
    ui::click(w, QStringLiteral("ViewBttn"));
    ASSERT_EQ(s.messages.pending().size(), 1);
    EXPECT_TRUE(s.messages.take().text.contains(QStringLiteral("disk I/O error")));
    EXPECT_TRUE(w->ViewBttn->isEnabled());
    EXPECT_TRUE(w->PrintBttn->isEnabled());
    EXPECT_FALSE(w->Timer1.isActive());
    EXPECT_FALSE(w->ExcelPending);
    faults::restoreUpdates(db(), QStringLiteral("SubTransactions"));
    ASSERT_TRUE(pressAndWait(w, QStringLiteral("ViewBttn")));
    EXPECT_EQ(ui::rowCount(w->DetailGrid2), 5);
}

TEST_F(AccBalancesWindow, ADoubleClickOpensTheAccountsLedger)
{
    AccBalances* w = open();
    ASSERT_TRUE(w);
    // Before any Display the grid is empty: nothing happens.
    EXPECT_EQ(w->BalCode2->text(), QString());
    ASSERT_TRUE(pressAndWait(w, QStringLiteral("ViewBttn")));
    ui::pickRow(w, QStringLiteral("DetailGrid2"), 2);
    EXPECT_EQ(w->BalCode2->text(), QStringLiteral("32001001"));
    ui::doubleClickCell(w->DetailGrid2, 2, 1);
    auto* ledger = qobject_cast<AccLedgers*>(s.host->find(WindowNames::AccLedgers));
    ASSERT_TRUE(ledger);
    EXPECT_EQ(ledger->ACodeTxt->text(), QStringLiteral("32001001"));
    EXPECT_EQ(ledger->Acc->text(), QStringLiteral("Accumulated Profit & Loss"));
}

class AccBalancesOperator : public AccBalancesWindow {
protected:
    AccBalancesOperator()
        : AccBalancesWindow(3)
    {
    }
};

TEST_F(AccBalancesOperator, TheLedgerNeedsItsRight)
{
    s.refuse(RightAccountLedgers);
    AccBalances* w = open();
    ASSERT_TRUE(w);
    ASSERT_TRUE(pressAndWait(w, QStringLiteral("ViewBttn")));
    ui::doubleClickCell(w->DetailGrid2, 0, 1);
    s.messages.expectInformation(QStringLiteral("You do not have access to Account Ledgers"), QStringLiteral("Not Allowed"));
    EXPECT_EQ(s.host->find(WindowNames::AccLedgers), nullptr);
}

// The print step of a press, one second after its view step: the layout of
// the choice, the window's totals in its footer, the rows released when the
// preview closes.
TEST_F(AccBalancesWindow, PrintShowsTheLayoutOfTheChoiceAndReleasesItsRows)
{
    struct Case {
        const char* what;
        bool range;
        bool six;
        QString layout;
        QStringList accounts;
    };
    const QList<Case> cases = {
        {"all, six columns", false, true, "AccBalRpt", {"10001001", "12001001", "13001001", "32001001", "40001001", "50001006"}},
        {"all, two columns", false, false, "AccBalRpt2", {"10001001", "13001001", "32001001", "40001001", "50001006"}},
        {"range, six columns", true, true, "AccBalRptRange", {"12001001", "13001001", "32001001"}},
        {"range, two columns", true, false, "AccBalRptRange2", {"13001001", "32001001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AccBalances* w = open();
        ASSERT_TRUE(w);
        period(w, day(2, 1), day(2, 28));
        ui::tick(w, c.six ? QStringLiteral("TrialOpt0") : QStringLiteral("TrialOpt1"));
        if (c.range) {
            ui::tick(w, QStringLiteral("RangeOpt"));
            ui::type(w, QStringLiteral("CodeFrom"), QString::number(Debtor));
            ui::leave(w->CodeFrom);
            ui::type(w, QStringLiteral("CodeTo"), QString::number(Equity));
            ui::leave(w->CodeTo);
        }
        const int shown = s.modalOpened.size();
        ui::click(w, QStringLiteral("PrintBttn"));
        ASSERT_TRUE(ui::waitFor([&] { return s.modalOpened.size() > shown; }));
        EXPECT_EQ(s.modalOpened.last(), c.layout);
        EXPECT_FALSE(w->Timer2.isActive());
        EXPECT_FALSE(w->Timer3.isActive());
        EXPECT_TRUE(w->PrintBalances.isEmpty());
        EXPECT_TRUE(w->ViewBttn->isEnabled());
        auto* viewer = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
        ASSERT_TRUE(viewer);
        QStringList codes;
        QString ob;
        for (const ReportPage& p : viewer->document().pages) {
            for (const PageText* t : p.named(QStringLiteral("Text15"))) codes << t->text;
            for (const PageText* t : p.named(QStringLiteral("OBLbl"))) ob = t->text;
        }
        EXPECT_EQ(codes, c.accounts);
        if (c.six) {
            EXPECT_EQ(ob, w->OpenBalance->text());
        }
        EXPECT_TRUE(viewer->document().pages[0].contains(c.range ? QStringLiteral("Accounts Balances") : QStringLiteral("Trial Balance")));
        s.messages.expectNone();
        s.closeAllWindows();
    }
}

TEST_F(AccBalancesWindow, ExcelWritesTheFormOnShow)
{
    AccBalances* w = open();
    ASSERT_TRUE(w);
    period(w, day(2, 1), day(2, 28));
    ui::tick(w, QStringLiteral("TrialOpt0"));
    ASSERT_TRUE(pressAndWait(w, QStringLiteral("ExcelBttn")));
    EXPECT_FALSE(w->ExcelPending);
    EXPECT_FALSE(w->Timer1.isActive());
    EXPECT_FALSE(w->WaitPic->isVisible());
    ASSERT_EQ(opened.size(), 1);
    auto cells = xlsx::cells(opened[0]);
    const auto text = [&cells](const char* a) { return cells.value(QString::fromLatin1(a)).value.toString(); };
    const auto number = [&cells](const char* a) { return cells.value(QString::fromLatin1(a)).value.toDouble(); };
    EXPECT_EQ(text("A1"), QStringLiteral("Trial Balance"));
    EXPECT_EQ(text("A2"), QStringLiteral("From ") + Dates::headingFormat(day(2, 1)) + QStringLiteral(" To ") +
                              Dates::headingFormat(day(2, 28)));
    QStringList headings;
    for (const char* a : {"A4", "B4", "C4", "D4", "E4", "F4", "G4", "H4"}) headings << text(a);
    EXPECT_EQ(headings, (QStringList{"Acc Code", "Account Name", "Opening Balance", "Status", "Debit", "Credit",
                                     "Closing Balance", "Status"}));
    // One row per grid row from row 5, in the grid's order.
    const int rows = ui::rowCount(w->DetailGrid);
    ASSERT_EQ(rows, 6);
    for (int r = 0; r < rows; ++r) {
        EXPECT_EQ(QString::number(qint64(number(qPrintable(QStringLiteral("A%1").arg(r + 5))))), ui::cell(w->DetailGrid, r, 0));
    }
    EXPECT_EQ(number("C6"), 500.0); // the debtor's opening balance
    EXPECT_EQ(text("D6"), QStringLiteral("Debit"));
    EXPECT_EQ(number("F6"), 500.0);
    // The totals two rows under the last, as the boxes show them.
    EXPECT_EQ(text("C12"), w->OpenBalance->text());
    EXPECT_EQ(number("E12"), 700.0);
    EXPECT_EQ(number("F12"), 700.0);
    EXPECT_EQ(text("G12"), w->CloseBalance->text());
    EXPECT_TRUE(cells.value(QStringLiteral("E12")).bold);
    EXPECT_EQ(xlsx::rows(cells).last(), 12);

    // Two columns: "As On" the last day; a credit balance leaves Debit empty.
    ui::tick(w, QStringLiteral("TrialOpt1"));
    ASSERT_TRUE(pressAndWait(w, QStringLiteral("ExcelBttn")));
    ASSERT_EQ(opened.size(), 2);
    cells = xlsx::cells(opened[1]);
    EXPECT_EQ(text("A2"), QStringLiteral("As On ") + Dates::headingFormat(day(2, 28)));
    EXPECT_EQ(text("C4"), QStringLiteral("Debit"));
    EXPECT_EQ(text("D4"), QStringLiteral("Credit"));
    EXPECT_EQ(text("E4"), QString());
    EXPECT_EQ(number("A7"), double(Equity));
    EXPECT_FALSE(cells.contains(QStringLiteral("C7")));
    EXPECT_EQ(number("D7"), 1000.0);
    EXPECT_EQ(number("C11"), 1700.0);
    EXPECT_EQ(number("D11"), 1700.0);

    // An empty trial balance: the title, the period and the headings only.
    ui::tick(w, QStringLiteral("RangeOpt"));
    ui::type(w, QStringLiteral("CodeFrom"), QString::number(AccSales));
    ui::leave(w->CodeFrom);
    ui::type(w, QStringLiteral("CodeTo"), QString::number(AccSales));
    ui::leave(w->CodeTo);
    period(w, day(1, 1), day(1, 5));
    ASSERT_TRUE(pressAndWait(w, QStringLiteral("ExcelBttn")));
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(xlsx::rows(xlsx::cells(opened[2])), (QList<int>{1, 2, 4}));
    s.messages.expectNone();
}

// Stock valued at a unit cost of four decimals closes at 486.875: the
// spreadsheet holds every amount as the grid shows it, to the cent, and each
// money column sums to the total written under it.
TEST_F(AccBalancesWindow, ExcelHoldsTheAmountsAsShownSoTheColumnsFootToTheirTotals)
{
    build::item(db(), QStringLiteral("B"), QStringLiteral("Item B"), QStringLiteral("GEN"), QStringLiteral("GEN01"), false,
                Amount::fromRaw(95625));
    build::Document d;
    d.type = TranOpeningBalance;
    d.date = start.addDays(-1);
    build::StockLine l;
    l.item = QStringLiteral("B");
    l.in = Amount::fromUnits(30);
    d.stock = {l};
    build::document(db(), d);

    AccBalances* w = open();
    ASSERT_TRUE(w);
    period(w, day(2, 1), day(2, 28));
    struct Form {
        const char* option;
        QTableView* grid;
        QList<int> money;  // grid columns holding amounts
        QList<int> footed; // those with a numeric total under them
        int debits;        // the debit column
    };
    const Form forms[] = {{"TrialOpt0", w->DetailGrid, {2, 4, 5, 6}, {4, 5}, 4}, {"TrialOpt1", w->DetailGrid2, {2, 3}, {2, 3}, 2}};
    const auto cents = [](double v) { return Amount::fromCents(std::llround(v * 100)); };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.option);
        ui::tick(w, QString::fromLatin1(f.option));
        ASSERT_TRUE(pressAndWait(w, QStringLiteral("ExcelBttn")));
        const auto cells = xlsx::cells(opened.last());
        const int rows = ui::rowCount(f.grid);
        for (const int c : f.money) {
            const QChar column(u'A' + c);
            Amount sum;
            for (int r = 0; r < rows; ++r) {
                const QString address = column + QString::number(r + 5);
                const QString shown = ui::cell(f.grid, r, c);
                if (ui::cell(f.grid, r, 0) == QString::number(AccClosingStock) && c == f.debits) {
                    EXPECT_EQ(shown.toStdString(), "486.88");
                }
                const double written = cells.value(address).value.toDouble();
                const Amount figure = shown.isEmpty() ? Amount() : *Amount::parse(shown);
                EXPECT_EQ(written, double(figure.raw()) / Amount::Scale) << address.toStdString() << " shows " << shown.toStdString();
                sum += cents(written);
            }
            if (f.footed.contains(c)) {
                const QVariant total = cells.value(column + QString::number(rows + 6)).value;
                EXPECT_EQ(total.typeId(), QMetaType::Double);
                EXPECT_EQ(sum.toPlain().toStdString(), cents(total.toDouble()).toPlain().toStdString()) << "column " << c;
            }
        }
    }
    s.messages.expectNone();
}

TEST_F(AccBalancesWindow, AFailedExportIsShownAndTheNextDisplayExportsNothing)
{
    AccBalances* w = open();
    ASSERT_TRUE(w);
    // The temporary folder the workbook goes to is a file: nothing can be
    // written under it.
    QTemporaryFile notAFolder;
    ASSERT_TRUE(notAFolder.open());
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(notAFolder.fileName()));
    ASSERT_TRUE(pressAndWait(w, QStringLiteral("ExcelBttn")));
    if (tmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);
    const ScriptedMessages::Box box = s.messages.take();
    EXPECT_TRUE(box.text.contains(notAFolder.fileName() + QStringLiteral("/TrialBalance-"))) << box.text.toStdString();
    EXPECT_FALSE(w->ExcelPending);
    EXPECT_FALSE(w->WaitPic->isVisible());
    EXPECT_TRUE(w->ExcelBttn->isEnabled());
    EXPECT_TRUE(opened.isEmpty());

    ASSERT_TRUE(pressAndWait(w, QStringLiteral("ViewBttn")));
    EXPECT_EQ(ui::rowCount(w->DetailGrid2), 5);
    EXPECT_TRUE(opened.isEmpty());
    s.messages.expectNone();
}

} // namespace
