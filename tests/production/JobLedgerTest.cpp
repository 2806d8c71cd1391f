#include "ProductionFixture.h"

#include "common/printing/ReportHandOver.h"
#include "data/Dates.h"
#include "production/JobLedger.h"
#include "production/JobLedgerQuery.h"
#include "production/JobLedgers.h"
#include "production/Production.h"
#include "production/ProductionPosting.h"
#include "pageengine/ReportViewer.h"

#include <QTableView>

namespace {

// Postings charged to the job "7 (Shop fit)" on accounts of every nature,
// with the neighbours that must stay out of its ledger.
class JobLedgerFixture : public ProductionFixture {
protected:
    explicit JobLedgerFixture(int user = 1)
        : ProductionFixture(user)
    {
    }

    void SetUp() override
    {
        ProductionFixture::SetUp();
        start = s.ctx.FYStart;
        other = build::job(db(), 8, QStringLiteral("Canopy"));
    }

    qint64 post(const QDate& date, QList<build::Posting> postings, qint64 toJob, int type = TranGeneralJournal, bool cancelled = false,
                int fyid = 1)
    {
        build::Document d;
        d.type = type;
        d.date = date;
        d.job = toJob;
        d.cancelled = cancelled;
        d.fyid = fyid;
        d.postings = std::move(postings);
        return build::document(db(), d);
    }

    // Debits of 100.00 and 30.00 to expenses and a credit of `income` to
    // sales, on three days; the cash side (nature 10) never shows.
    void threeLines(const char* income)
    {
        const Amount in = *Amount::parse(QString::fromLatin1(income));
        post(start.addDays(2), {{AccSales, std::nullopt, in}, {AccCashInHand, in, std::nullopt}}, job);
        post(start.addDays(1), {{AccLabourWages, Amount::fromUnits(100), std::nullopt}, {AccCashInHand, std::nullopt, Amount::fromUnits(100)}},
             job);
        post(start.addDays(3), {{AccFactoryOverhead, Amount::fromUnits(30), std::nullopt}, {AccCashInHand, std::nullopt, Amount::fromUnits(30)}},
             job);
    }

    // The production run of 1,000.00 (850.00 material, 100.00 labour,
    // 50.00 outsourced) charged to the job.
    qint64 productionRun()
    {
        ProductionRun r;
        r.docNo = QStringLiteral("4");
        r.date = start.addDays(5);
        r.location = 1;
        r.job = job;
        r.remarks = QStringLiteral("Batch 4");
        r.inputAccount = AccPurchases;
        r.inputName = QStringLiteral("Purchases");
        r.outputAccount = AccProductionOutput;
        r.outputName = QStringLiteral("Production Output");
        r.party = Supplier;
        r.partyName = QStringLiteral("Weld Works");
        r.material = Amount::fromUnits(850);
        r.labour = Amount::fromUnits(100);
        r.overhead = Amount();
        r.outsourcing = Amount::fromUnits(50);
        r.goods = Amount::fromUnits(1000);
        PostingContext pc;
        pc.fyid = 1;
        pc.user = 1;
        pc.now = QDateTime::currentDateTime();
        return DocumentStore(db(), Production::documentKind(), 1).save(0, ProductionPosting::post(r, pc)).tranNo;
    }

    static QStringList lines(const JobLedger& l)
    {
        QStringList out;
        for (const JobLedgerRow& r : l.rows) {
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(r.accCode)
                       .arg(r.debit ? r.debit->toString2() : QStringLiteral("-"), r.credit ? r.credit->toString2() : QStringLiteral("-"),
                            r.balance.format(u"0.00;(0.00)"));
        }
        return out;
    }

    JobLedgers* openLedgers()
    {
        auto* w = qobject_cast<JobLedgers*>(s.host->open(WindowNames::JobLedgers, OpenMode::Child, RightJobLedgers));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    QDate start;
    qint64 other = 0;
};

} // namespace

TEST_F(JobLedgerFixture, TheRunningBalanceIsCreditsLessDebitsInDateOrder)
{
    struct Case {
        const char* income;
        QStringList lines;
        const char* totalCr;
        const char* balance;
    };
    const Case cases[] = {
        {"250", {"50002001 100.00 - (100.00)", "40001001 - 250.00 150.00", "50003001 30.00 - 120.00"}, "250.00", "120.00"},
        {"50", {"50002001 100.00 - (100.00)", "40001001 - 50.00 (50.00)", "50003001 30.00 - (80.00)"}, "50.00", "(80.00)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.income);
        Sql::run(db(), QStringLiteral("DELETE FROM Transactions"));
        threeLines(c.income);
        const JobLedger l = JobLedgerQuery::read(db(), 1, job);
        EXPECT_EQ(lines(l), c.lines);
        EXPECT_EQ(l.TotalDr, QStringLiteral("130.00"));
        EXPECT_EQ(l.TotalCr, QString::fromLatin1(c.totalCr));
        EXPECT_EQ(l.Balance, QString::fromLatin1(c.balance));
    }
}

TEST_F(JobLedgerFixture, OnlyTheJobsLiveProfitAndLossPostingsOfTheYearAreListed)
{
    post(start.addDays(1), {{AccSales, std::nullopt, Amount::fromUnits(70)}}, job);
    // Left out: a cancelled document, another year, another job, a zero
    // line, a line without amounts and the balance-sheet side.
    post(start.addDays(1), {{AccSales, std::nullopt, Amount::fromUnits(999)}}, job, TranGeneralJournal, true);
    post(start.addDays(1), {{AccSales, std::nullopt, Amount::fromUnits(998)}}, job, TranGeneralJournal, false, 2);
    post(start.addDays(1), {{AccSales, std::nullopt, Amount::fromUnits(997)}}, other);
    post(start.addDays(1),
         {{AccSales, Amount(), Amount()}, {AccSales, std::nullopt, std::nullopt}, {AccCashInHand, Amount::fromUnits(996), std::nullopt}},
         job);
    // A transfer moves stock only.
    build::Document transfer;
    transfer.type = TranInventoryTransfer;
    transfer.job = job;
    transfer.stock = {{QStringLiteral("PEN01"), std::nullopt, Amount::fromUnits(1), Amount::fromUnits(10)}};
    build::document(db(), transfer);

    const QString stored = scalar(QStringLiteral("SELECT GROUP_CONCAT(COALESCE(Balance, 'null')) FROM SubTransactions")).toString();
    const JobLedger l = JobLedgerQuery::read(db(), 1, job);
    EXPECT_EQ(lines(l), QStringList{QStringLiteral("40001001 - 70.00 70.00")});
    // The running balance lives in the window's rows only.
    EXPECT_EQ(scalar(QStringLiteral("SELECT GROUP_CONCAT(COALESCE(Balance, 'null')) FROM SubTransactions")).toString(), stored);

    const JobLedger none = JobLedgerQuery::read(db(), 1, build::job(db(), 9, QStringLiteral("Idle")));
    EXPECT_TRUE(none.rows.isEmpty());
    EXPECT_EQ(QStringList({none.TotalDr, none.TotalCr, none.Balance}), QStringList(3, QStringLiteral("0.00")));
}

TEST_F(JobLedgerFixture, AProductionRunShowsItsProfitAndLossSide)
{
    const qint64 run = productionRun();
    const JobLedger l = JobLedgerQuery::read(db(), 1, job);
    EXPECT_EQ(lines(l), (QStringList{QStringLiteral("50001008 1000.00 - (1000.00)"), QStringLiteral("50001002 - 850.00 (150.00)"),
                                     QStringLiteral("50002001 - 100.00 (50.00)")}));
    EXPECT_EQ(l.Balance, QStringLiteral("(50.00)"));
    ASSERT_FALSE(l.rows.isEmpty());
    EXPECT_EQ(l.rows[0].tranNo, run);
    EXPECT_EQ(l.rows[0].tranType, int(TranProduction));
    EXPECT_EQ(l.rows[0].tranRefShort.section(u' ', -1), QStringLiteral("4"));
    EXPECT_TRUE(l.rows[0].tranRefLong.endsWith(QStringLiteral(" No. 4")));
}

TEST_F(JobLedgerFixture, TheWindowListsEveryJobAndShowsTheChosenOnesLedger)
{
    Sql::run(db(), QStringLiteral("UPDATE Jobs SET Status = 1, CustomerName = 'Tan Builders', InchargeID = %1, "
                                  "EstimatedCost = 15000000, ValueofWork = 20000000 WHERE JobID = %2")
                       .arg(employee)
                       .arg(job));
    threeLines("250");
    JobLedgers* w = openLedgers();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Job Ledgers"));
    // Completed jobs stay in the list.
    EXPECT_EQ(ui::entries(w->JobList), (QStringList{QStringLiteral("7 (Shop fit)"), QStringLiteral("8 (Canopy)")}));
    EXPECT_EQ(w->JobList->currentText(), QString());

    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectInformation(QStringLiteral("Select a valid job to view ledger."), QStringLiteral("Select Job"));
    w->JobList->setEditText(QStringLiteral("7 (Shop"));
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectInformation(QStringLiteral("Select a valid job to view ledger."), QStringLiteral("Select Job"));
    EXPECT_EQ(ui::focusedName(), QStringLiteral("JobList"));

    ui::pick(w, QStringLiteral("JobList"), QStringLiteral("7 (Shop fit)"));
    EXPECT_EQ(w->JobTxt[0]->text(), QStringLiteral("Tan Builders"));
    EXPECT_EQ(w->JobTxt[1]->text(), QStringLiteral("Nadia"));
    EXPECT_EQ(w->JobTxt[2]->text(), QStringLiteral("1,500.00"));
    EXPECT_EQ(w->JobTxt[3]->text(), QStringLiteral("2,000.00"));
    EXPECT_EQ(ui::rowCount(w->LedgerGrid), 0);
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectNone();
    ASSERT_EQ(ui::rowCount(w->LedgerGrid), 3);
    EXPECT_EQ(ui::cell(w->LedgerGrid, 0, JobLedgerModel::ColDate), Dates::format(start.addDays(1), QStringLiteral("dd-MM-yy")));
    EXPECT_EQ(ui::cell(w->LedgerGrid, 0, JobLedgerModel::ColName), QStringLiteral("Labour Wages"));
    EXPECT_EQ(ui::cell(w->LedgerGrid, 0, JobLedgerModel::ColBalance), QStringLiteral("(100.00)"));
    EXPECT_EQ(ui::cell(w->LedgerGrid, 1, JobLedgerModel::ColCredit), QStringLiteral("250.00"));
    EXPECT_EQ(QStringList({w->TotalDr->text(), w->TotalCr->text(), w->Balance->text()}),
              (QStringList{QStringLiteral("130.00"), QStringLiteral("250.00"), QStringLiteral("120.00")}));
    EXPECT_TRUE(w->TranType->text().endsWith(QStringLiteral(" No. 2")));

    // Another job changes the job boxes at once; the grid waits for Display.
    ui::pick(w, QStringLiteral("JobList"), QStringLiteral("8 (Canopy)"));
    EXPECT_EQ(w->JobTxt[0]->text(), QString());
    EXPECT_EQ(w->JobTxt[1]->text(), QString());
    EXPECT_EQ(ui::rowCount(w->LedgerGrid), 3);
    ui::click(w, QStringLiteral("ViewBttn"));
    EXPECT_EQ(ui::rowCount(w->LedgerGrid), 0);
    EXPECT_EQ(QStringList({w->TotalDr->text(), w->TotalCr->text(), w->Balance->text()}), QStringList(3, QStringLiteral("0.00")));
}

TEST_F(JobLedgerFixture, ThePrintRunsTheLedgerAgainAndEndsWithTheTotals)
{
    threeLines("50");
    JobLedgers* w = openLedgers();
    ui::pick(w, QStringLiteral("JobList"), QStringLiteral("7 (Shop fit)"));
    ui::click(w, QStringLiteral("PrintBttn"));
    EXPECT_EQ(s.modalOpened, QStringList{JobLedgerLayout::Name});
    auto* viewer = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
    ASSERT_NE(viewer, nullptr);
    const ReportDocument& doc = viewer->document();
    ASSERT_EQ(doc.pageCount(), 1);
    const ReportPage& page = doc.pages[0];
    EXPECT_EQ(page.named(QStringLiteral("LedgerAcc"))[0]->text, QStringLiteral("Job Ledger -- 7 (Shop fit)"));
    EXPECT_EQ(page.named(QStringLiteral("Label8"))[0]->text, QStringLiteral("Profit / (Loss)"));
    ASSERT_EQ(page.named(QStringLiteral("Text8")).size(), 3);
    EXPECT_EQ(page.named(QStringLiteral("Text8"))[2]->text, QStringLiteral("(80.00)"));
    EXPECT_EQ(page.named(QStringLiteral("Text6"))[0]->text, QStringLiteral("100.00"));
    EXPECT_EQ(page.named(QStringLiteral("TtlLbl"))[0]->text, QStringLiteral("Totals  ") + s.ctx.CurrencySymbol);
    EXPECT_EQ(page.named(QStringLiteral("Function1"))[0]->text, QStringLiteral("130.00"));
    EXPECT_EQ(page.named(QStringLiteral("Function2"))[0]->text, QStringLiteral("50.00"));
    EXPECT_EQ(page.named(QStringLiteral("Total1"))[0]->text, QStringLiteral("(80.00)"));
    EXPECT_EQ(page.named(QStringLiteral("Label10"))[0]->text, QStringLiteral("Page  1  of  1"));
}

TEST_F(JobLedgerFixture, ADoubleClickOpensAProductionRunAndNothingForAGatePass)
{
    const qint64 run = productionRun();
    post(start.addDays(9), {{AccSales, std::nullopt, Amount::fromUnits(5)}}, job, TranOutwardGatePass);
    JobLedgers* w = openLedgers();
    ui::pick(w, QStringLiteral("JobList"), QStringLiteral("7 (Shop fit)"));
    ui::click(w, QStringLiteral("ViewBttn"));
    ASSERT_EQ(ui::rowCount(w->LedgerGrid), 4);
    ui::doubleClickCell(w->LedgerGrid, 3, JobLedgerModel::ColDesc);
    EXPECT_EQ(s.host->find(WindowNames::GatePassesOut), nullptr);
    EXPECT_EQ(s.host->find(WindowNames::Production), nullptr);

    ui::doubleClickCell(w->LedgerGrid, 1, JobLedgerModel::ColDesc);
    auto* production = qobject_cast<Production*>(s.host->find(WindowNames::Production));
    ASSERT_NE(production, nullptr);
    EXPECT_EQ(production->RecordMode, 0);
    EXPECT_EQ(production->TranNo->text(), QString::number(run));
}

namespace {

class JobLedgerOperator : public JobLedgerFixture {
protected:
    JobLedgerOperator()
        : JobLedgerFixture(3)
    {
    }
};

} // namespace

TEST_F(JobLedgerOperator, ARefusedViewRightOpensNothing)
{
    productionRun();
    s.refuse(RightViewProduction);
    JobLedgers* w = openLedgers();
    ui::pick(w, QStringLiteral("JobList"), QStringLiteral("7 (Shop fit)"));
    ui::click(w, QStringLiteral("ViewBttn"));
    ui::doubleClickCell(w->LedgerGrid, 0, JobLedgerModel::ColDesc);
    s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(RightViewProduction),
                                 QStringLiteral("Not Allowed"));
    EXPECT_EQ(s.host->find(WindowNames::Production), nullptr);
}
