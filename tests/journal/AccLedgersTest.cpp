#include "LedgerFixture.h"

#include "common/printing/ExcelExport.h"
#include "common/printing/ReportHandOver.h"
#include "data/Dates.h"
#include "journal/AccLedger.h"
#include "journal/AccLedgers.h"
#include "pageengine/ReportViewer.h"
#include "support/XlsxCells.h"

#include <QTableView>
#include <QTemporaryDir>

namespace {

class AccLedgersWindow : public LedgerFixture {
protected:
    void SetUp() override
    {
        LedgerFixture::SetUp();
        s.host->registerWindow(WindowNames::PrintLedgers, [](LoginContext&, QWidget* parent) {
            auto* w = new QWidget(parent);
            w->setObjectName(WindowNames::PrintLedgers);
            return w;
        });
        ExcelExport::setOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }

    void TearDown() override
    {
        for (const QString& p : std::as_const(opened)) QFile::remove(p);
        ExcelExport::setOpener([](const QString&) { return true; });
        LedgerFixture::TearDown();
    }

    // The window from the menu, or asked for an account's ledger by its code.
    AccLedgers* openLedgers(const QString& code = QString())
    {
        auto* w = qobject_cast<AccLedgers*>(
            code.isEmpty() ? s.host->open(WindowNames::AccLedgers, OpenMode::Child, RightAccountLedgers)
                           : s.host->openOn(WindowNames::AccLedgers, OpenMode::Child, {.code = code}, RightAccountLedgers));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    static void chooseAccount(AccLedgers* w, qint64 code)
    {
        ui::type(w, QStringLiteral("ACodeTxt"), QString::number(code));
        ui::leave(w->ACodeTxt);
    }

    ReportViewer* viewer() const { return qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow)); }

    QStringList opened;
};

const QString SelectAccount = QStringLiteral("Select Account");

} // namespace

TEST_F(AccLedgersWindow, DisplayNeedsAnAccountAndShowsItsYear)
{
    AccLedgers* w = openLedgers();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Accounts Ledgers"));
    EXPECT_FALSE(w->DateOpt->isChecked());
    EXPECT_FALSE(w->LedgerDt[0]->isEnabled());
    EXPECT_EQ(w->TtlLbl->text(), QStringLiteral("Totals ") + s.ctx.CurrencySymbol);

    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectInformation(QStringLiteral("Select a valid account to view ledger."), SelectAccount);
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectInformation(QStringLiteral("Select a valid account to print ledger."), SelectAccount);
    // A number that is no account leaves the name empty.
    ui::type(w, QStringLiteral("ACodeTxt"), QStringLiteral("99999999"));
    EXPECT_EQ(w->Acc->text(), QString());
    ui::click(w, QStringLiteral("ExcelBttn"));
    s.messages.expectInformation(QStringLiteral("Select a valid account to view ledger."), SelectAccount);
    EXPECT_TRUE(opened.isEmpty());

    chooseAccount(w, Cash);
    EXPECT_EQ(w->Acc->text(), QStringLiteral("Cash in Hand"));
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectNone();
    ASSERT_EQ(ui::rowCount(w->LedgerGrid), 3);
    EXPECT_EQ(ui::cell(w->LedgerGrid, 0, LedgerModel::ColDate), Dates::format(start.addDays(-1), QStringLiteral("dd-MM-yy")));
    EXPECT_EQ(ui::cell(w->LedgerGrid, 1, LedgerModel::ColRef), QStringLiteral("JV 1"));
    EXPECT_EQ(ui::cell(w->LedgerGrid, 1, LedgerModel::ColCredit), QStringLiteral("250.00"));
    EXPECT_EQ(ui::cell(w->LedgerGrid, 1, LedgerModel::ColDebit), QString());
    EXPECT_EQ(ui::cell(w->LedgerGrid, 2, LedgerModel::ColBalance), QStringLiteral("1150.00"));
    EXPECT_EQ(ui::cell(w->LedgerGrid, 2, LedgerModel::ColStatus), QStringLiteral("Debit"));
    EXPECT_EQ(w->TotalDr->text(), QStringLiteral("1400.00"));
    EXPECT_EQ(w->TotalCr->text(), QStringLiteral("250.00"));
    EXPECT_EQ(w->Balance->text(), QStringLiteral("1150.00"));
    EXPECT_EQ(w->Status->text(), QStringLiteral("Debit"));
    // The first line is current.
    EXPECT_EQ(w->LTranNo->text(), QString::number(openingTran));
    EXPECT_EQ(w->RefLbl->text(), QStringLiteral("Opening Balance No. ")
                                     + scalar(QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = %1").arg(openingTran)).toString());

    ui::tick(w, QStringLiteral("DateOpt"));
    EXPECT_TRUE(w->LedgerDt[0]->isEnabled());
    w->LedgerDt[0]->setDate(jan(16));
    w->LedgerDt[1]->setDate(jan(31));
    ui::click(w, QStringLiteral("ViewBttn"));
    EXPECT_EQ(w->OBLbl1->text(), QStringLiteral("Balance Brought Forward  "));
    EXPECT_EQ(w->OBLbl2->text(), QStringLiteral("750.00"));
    EXPECT_EQ(w->OBLbl3->text(), QStringLiteral("Debit"));
    EXPECT_EQ(ui::rowCount(w->LedgerGrid), 1);
    EXPECT_EQ(w->TotalCr->text(), QStringLiteral("0.00"));
}

TEST_F(AccLedgersWindow, ADoubleClickOpensTheLinesDocument)
{
    AccLedgers* w = openLedgers();
    chooseAccount(w, Cash);
    ui::click(w, QStringLiteral("ViewBttn"));
    ui::doubleClickCell(w->LedgerGrid, 1, LedgerModel::ColDesc);
    auto* journal = qobject_cast<GeneralJournal*>(s.host->find(WindowNames::GeneralJournal));
    ASSERT_NE(journal, nullptr);
    EXPECT_EQ(journal->RecordMode, 0);
    EXPECT_EQ(journal->TranNo->text(), QString::number(voucherTran));
}

TEST_F(AccLedgersWindow, ABalanceRequestShowsTheWholeYearOfItsAccount)
{
    AccLedgers* w = openLedgers();
    ui::tick(w, QStringLiteral("DateOpt"));
    s.closeAllWindows();

    w = openLedgers(QString::number(Cash));
    EXPECT_FALSE(w->DateOpt->isChecked());
    EXPECT_EQ(w->Acc->text(), QStringLiteral("Cash in Hand"));
    EXPECT_EQ(ui::rowCount(w->LedgerGrid), 3);
    EXPECT_EQ(w->OBLbl1->text(), QString());

    ui::click(w, QStringLiteral("MultiBttn"));
    EXPECT_EQ(s.modalOpened, QStringList{WindowNames::PrintLedgers});
}

TEST_F(AccLedgersWindow, ThePrintBringsForwardOnEveryPageTheBalanceThePageBeforeEndedOn)
{
    // Enough lines in January to fill three pages.
    for (int i = 0; i < 120; ++i) {
        build::Document d;
        d.type = TranCashReceipt;
        d.date = jan(20);
        d.postings = {{Tax, Amount::fromUnits(10), std::nullopt}};
        build::document(db(), d);
    }
    build::Document early;
    early.type = TranCashReceipt;
    early.date = jan(2);
    early.postings = {{Tax, Amount::fromUnits(5), std::nullopt}};
    build::document(db(), early);

    AccLedgers* w = openLedgers();
    chooseAccount(w, Tax);
    ui::tick(w, QStringLiteral("DateOpt"));
    w->LedgerDt[0]->setDate(jan(10));
    w->LedgerDt[1]->setDate(jan(31));
    ui::click(w, QStringLiteral("PrintBttn"));
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(s.modalOpened, QStringList{AccLedger::Name});
    const ReportDocument& doc = viewer()->document();
    ASSERT_GE(doc.pageCount(), 3);
    for (int p = 0; p < doc.pageCount(); ++p) {
        const ReportPage& page = doc.pages[p];
        ASSERT_EQ(page.named(QStringLiteral("Bal1")).size(), 1);
        EXPECT_EQ(page.named(QStringLiteral("Bal1"))[0]->text, QStringLiteral("Balance Brought Forward  "));
        // The first page brings forward the period's opening, every other
        // the balance on which the page before ended.
        const QString carried = p == 0 ? QStringLiteral("5.00") : doc.pages[p - 1].named(QStringLiteral("Text4")).last()->text;
        EXPECT_EQ(page.named(QStringLiteral("Bal2"))[0]->text, carried) << "page " << p + 1;
        EXPECT_EQ(page.named(QStringLiteral("Bal3"))[0]->text, QStringLiteral("Debit"));
        // Every page says whose ledger it is.
        ASSERT_EQ(page.named(QStringLiteral("LedgerCode")).size(), 1);
        EXPECT_EQ(page.named(QStringLiteral("LedgerCode"))[0]->text, doc.pages[0].named(QStringLiteral("LedgerCode"))[0]->text);
        EXPECT_EQ(page.named(QStringLiteral("LedgerAcc")).size(), 1);
    }
    const ReportPage& last = doc.pages.last();
    EXPECT_EQ(last.named(QStringLiteral("Total1"))[0]->text, QStringLiteral("1,205.00"));
    EXPECT_EQ(last.named(QStringLiteral("Function1"))[0]->text, QStringLiteral("1,200.00"));
    EXPECT_EQ(doc.pages[0].named(QStringLiteral("LedgerDate"))[0]->text,
              QStringLiteral("Ledger For The Period From  ") + Dates::headingFormat(jan(10)) + QStringLiteral("  To  ")
                  + Dates::headingFormat(jan(31)));
}

TEST_F(AccLedgersWindow, TheYearsPrintNamesTodayAndTheClosingBalanceWithSeparators)
{
    AccLedgers* w = openLedgers();
    chooseAccount(w, Cash);
    w->LoadLedger();
    ReportLayout layout = AccLedger::layout();
    AccLedger::initialize(layout, s.ctx, w->snapshot(), QDate::currentDate());
    const ReportDocument doc = ReportHandOver::compose(layout, s.ctx, AccLedger::data(w->ledger()), ReportHandOver::ByLine::PrintedBy);
    const ReportPage& page = doc.pages[0];
    EXPECT_EQ(page.named(QStringLiteral("LedgerDate"))[0]->text,
              QStringLiteral("Ledger For The Period Ended On  ") + Dates::headingFormat(QDate::currentDate()));
    EXPECT_EQ(page.named(QStringLiteral("LedgerAcc"))[0]->text, QStringLiteral("Cash in Hand"));
    EXPECT_EQ(page.named(QStringLiteral("Total1"))[0]->text, QStringLiteral("1,150.00"));
    EXPECT_EQ(page.named(QStringLiteral("Total2"))[0]->text, QStringLiteral("Debit"));
    QStringList balances;
    for (const PageText* t : page.named(QStringLiteral("Text4"))) balances << t->text;
    EXPECT_EQ(balances, (QStringList{"1,000.00", "750.00", "1,150.00"}));
}

TEST_F(AccLedgersWindow, TheSpreadsheetHoldsTheLedgerUnderItsHeadings)
{
    AccLedgers* w = openLedgers();
    chooseAccount(w, Cash);
    ui::click(w, QStringLiteral("ExcelBttn"));
    s.messages.expectNone();
    ASSERT_EQ(opened.size(), 1);
    const auto cells = xlsx::cells(opened[0]);
    const auto text = [&cells](const char* at) { return cells.value(QString::fromLatin1(at)).value.toString(); };
    const auto number = [&cells](const char* at) { return cells.value(QString::fromLatin1(at)).value.toDouble(); };
    EXPECT_EQ(text("A1"), QStringLiteral("Cash in Hand"));
    EXPECT_TRUE(cells.value(QStringLiteral("A1")).bold);
    EXPECT_EQ(text("A2"), QStringLiteral("Ledger For The Period Ended On ") + Dates::headingFormat(QDate::currentDate()));
    QStringList headings;
    for (const char* c : {"A4", "B4", "C4", "D4", "E4", "F4", "G4", "H4"}) headings << text(c);
    EXPECT_EQ(headings, (QStringList{"Date", "Tran No", "Reference No.", "Description", "Debit", "Credit", "Balance", "Status"}));
    EXPECT_EQ(xlsx::rows(cells), (QList<int>{1, 2, 4, 6, 7, 8, 10}));
    EXPECT_EQ(text("B7"), QStringLiteral("JV 1"));
    EXPECT_EQ(number("E6"), 1000.0);
    EXPECT_FALSE(cells.contains(QStringLiteral("F6"))); // a debit line leaves its credit empty
    EXPECT_EQ(number("F7"), 250.0);
    EXPECT_EQ(number("G8"), 1150.0);
    EXPECT_EQ(text("H8"), QStringLiteral("Debit"));
    EXPECT_EQ(number("E10"), 1400.0);
    EXPECT_EQ(number("F10"), 250.0);
    EXPECT_EQ(number("G10"), 1150.0);
    EXPECT_EQ(text("H10"), QStringLiteral("Debit"));
    EXPECT_TRUE(cells.value(QStringLiteral("E10")).bold);
    EXPECT_FALSE(w->WaitPic->isVisible());

    // An account without lines: the title, period and headings only.
    ui::type(w, QStringLiteral("ACodeTxt"), QString::number(AccSales));
    ui::leave(w->ACodeTxt);
    ui::click(w, QStringLiteral("ExcelBttn"));
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(xlsx::rows(xlsx::cells(opened[1])), (QList<int>{1, 2, 4}));
}

TEST_F(AccLedgersWindow, AFolderThatCannotBeWrittenShowsTheError)
{
    AccLedgers* w = openLedgers();
    chooseAccount(w, Cash);
    w->LoadLedger();
    const QString path = ExcelExport::run(s.messages, w->sheet(QDate::currentDate()), QStringLiteral("Ledger"), w->WaitPic,
                                          QStringLiteral("/nonexistent-folder/ledgers"));
    EXPECT_TRUE(path.isEmpty());
    const ScriptedMessages::Box box = s.messages.take();
    EXPECT_EQ(box.kind, ScriptedMessages::Kind::Information);
    EXPECT_TRUE(box.text.contains(QStringLiteral("/nonexistent-folder/ledgers/Ledger-"))) << box.text.toStdString();
    EXPECT_TRUE(opened.isEmpty());
}
