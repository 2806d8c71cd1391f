#include "ProductionFixture.h"

#include "common/controls/BoundList.h"
#include "common/controls/MasterDataFrame.h"
#include "common/printing/ReportHandOver.h"
#include "data/Dates.h"
#include "production/JobCardRpt.h"
#include "production/JobStore.h"
#include "production/Jobs.h"
#include "pageengine/ReportViewer.h"
#include "support/MasterWindows.h"

#include <QPlainTextEdit>
#include <QTableView>

namespace {

// The job window over the stock session's job "7 (Shop fit)", with a
// customer whose details the job copies.
class JobsWindow : public ProductionFixture {
protected:
    void SetUp() override
    {
        ProductionFixture::SetUp();
        build::Customer c;
        c.code = Customer;
        c.name = QStringLiteral("Tan Builders");
        c.address = QStringLiteral("4 Mill Road");
        c.phone = QStringLiteral("555-0101");
        build::customer(db(), c);
        Sql::run(db(), QStringLiteral("UPDATE AccLevel3 SET Contact = 'Ms Tan' WHERE AccCode = 12001005"));
        s.ctx.reloadAccList();
    }

    Jobs* openJobs() { return master::open<Jobs>(s, WindowNames::Jobs, RightJobs); }

    QString jobRows() const
    {
        return master::tableRows(db(), {QStringLiteral("Jobs ORDER BY JobID")});
    }

    // Types a customer's code as a user does and leaves the box.
    static void chooseCustomer(Jobs* w, qint64 code)
    {
        ui::type(w, QStringLiteral("PartyCodeTxt"), QString::number(code));
        ui::leave(w->PartyCodeTxt);
    }

    // Types into a box; empty text empties it.
    static void fill(Jobs* w, const QString& name, const char* text)
    {
        ui::type(w, name, QString::fromLatin1(text));
        if (*text == 0) ui::key(ui::child(w, name), Qt::Key_Backspace);
    }

    static void typeNotes(QPlainTextEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        ui::keys(box, text);
    }

    static constexpr qint64 Customer = 12001005;
};

const QString CannotSave = QStringLiteral("Cannot Save");

} // namespace

TEST_F(JobsWindow, SaveRefusesInOrderAndWritesNothing)
{
    Jobs* w = openJobs();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Job Card"));
    ui::click(w, QStringLiteral("AddBttn"));
    EXPECT_EQ(ui::focusedName(), QStringLiteral("DocNo"));
    const QString before = jobRows();

    struct Case {
        const char* docNo;
        bool customer;
        const char* incharge;
        const char* cost;
        const char* value;
        const char* message;
    };
    const Case cases[] = {
        {"", true, "", "", "", "Job No. must be a numeric figure."},
        {"12a", true, "", "", "", "Job No. must be a numeric figure."},
        {"12", false, "", "", "", "Select a correct customer."},
        {"12", true, "Nobody", "", "", "Select a correct employee or leave it blank if you do not want to save an employee reference."},
        {"12", true, "Nadia", "about 500", "", "Estimated Cost must be a numeric figure."},
        {"12", true, "", "500", "lots", "Value of Job must be a numeric figure."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        fill(w, QStringLiteral("DocNo"), c.docNo);
        if (c.customer) chooseCustomer(w, Customer);
        else fill(w, QStringLiteral("PartyCodeTxt"), "");
        EXPECT_EQ(w->PartyNameTxt->text().isEmpty(), !c.customer);
        w->EmpList->setEditText(QString::fromLatin1(c.incharge));
        fill(w, QStringLiteral("EstCost"), c.cost);
        fill(w, QStringLiteral("JobValue"), c.value);
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectOnly(ScriptedMessages::Kind::Information, CannotSave, QString::fromLatin1(c.message));
        EXPECT_EQ(jobRows(), before);
        EXPECT_TRUE(w->jobs()->isAdding());
        EXPECT_FALSE(w->JobCard->isEnabled());
    }
}

TEST_F(JobsWindow, ANewJobStoresItsBoxesAndTheCustomersCopy)
{
    Jobs* w = openJobs();
    ui::click(w, QStringLiteral("AddBttn"));
    ui::type(w, QStringLiteral("DocNo"), QStringLiteral("7"));
    typeNotes(w->Desc, QStringLiteral("Shop front"));
    ui::type(w, QStringLiteral("OrderNo"), QStringLiteral("PO 55, 3 Jan"));
    ui::type(w, QStringLiteral("DelDate"), QStringLiteral("end of month"));
    chooseCustomer(w, Customer);
    EXPECT_EQ(w->PartyNameTxt->text(), QStringLiteral("Tan Builders"));
    EXPECT_TRUE(w->PartyNameTxt->isReadOnly());
    EXPECT_EQ(w->PartyAddress->toPlainText(), QStringLiteral("4 Mill Road"));
    EXPECT_EQ(w->PartyContact->text(), QStringLiteral("Ms Tan"));
    ui::type(w, QStringLiteral("PartyTel"), QStringLiteral("555-0199"));
    ui::type(w, QStringLiteral("EstCost"), QStringLiteral("1,500"));
    fill(w, QStringLiteral("JobValue"), "");
    ui::pick(w, QStringLiteral("EmpList"), QStringLiteral("Nadia"));
    ui::type(w, QStringLiteral("CompDate"), QStringLiteral("20/12/2026"));
    ui::type(w, QStringLiteral("DelRef"), QStringLiteral("DN 9"));
    typeNotes(w->Remarks, QStringLiteral("Rush"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_FALSE(w->jobs()->isAdding());
    EXPECT_TRUE(w->JobCard->isEnabled());

    const qint64 id = w->JobID->text().toLongLong();
    EXPECT_EQ(master::tableRows(db(), {QStringLiteral("Jobs WHERE JobID = %1 ORDER BY JobID").arg(id)}),
              QStringLiteral("%1|7|%2|Shop front|PO 55, 3 Jan|end of month|12001005|Tan Builders|4 Mill Road|555-0199|Ms Tan|15000000|0|%3|"
                             "20/12/2026|0|DN 9|Rush")
                  .arg(id)
                  .arg(Dates::toSql(QDate::currentDate()))
                  .arg(employee));
    // Both jobs numbered 7 are kept and listed.
    EXPECT_EQ(ui::texts(w, QStringLiteral("Grid")), (QStringList{QStringLiteral("7"), QStringLiteral("7")}));
    const int row = w->Grid->currentIndex().row();
    EXPECT_EQ(ui::cell(w->Grid, row, 4), QStringLiteral("0.00"));
    EXPECT_EQ(ui::cell(w->Grid, row, 5), QStringLiteral("20-12-2026"));
    EXPECT_EQ(w->EstCost->text(), QStringLiteral("1,500.00"));
}

// The completion date is kept as typed; the list shows it as a date when it
// names a day, month and year as every date box reads them, and otherwise
// as typed: never as another day than the one typed.
TEST_F(JobsWindow, ACompletionDateIsKeptAsTypedAndListedAsTheDateItNames)
{
    struct Case {
        const char* typed;
        const char* listed;
    };
    const Case cases[] = {
        {"20/12/2026", "20-12-2026"}, {"20-12-26", "20-12-2026"}, {"20122026", "20-12-2026"}, {"1.7.2026", "01-07-2026"},
        {"31/02/2026", "31/02/2026"}, // no such day
        {"13/13/2026", "13/13/2026"}, // no such month
        {"2026-12-20", "2026-12-20"}, // not day, month and year
        {"20/12", "20/12"},           // no year: no date to lend one
        {"15", "15"},
        {"when the roof is on", "when the roof is on"},
    };
    Sql::run(db(), QStringLiteral("UPDATE Jobs SET CustomerName = 'Tan Builders' WHERE JobID = %1").arg(job));
    Jobs* w = openJobs();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ui::type(w, QStringLiteral("CompDate"), QString::fromLatin1(c.typed));
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        EXPECT_EQ(master::scalar(db(), QStringLiteral("SELECT CompletionDate FROM Jobs WHERE JobID = %1").arg(job)).toString(),
                  QString::fromLatin1(c.typed));
        EXPECT_EQ(ui::cell(w->Grid, 0, 5), QString::fromLatin1(c.listed));
        EXPECT_EQ(w->CompDate->text(), QString::fromLatin1(c.typed));
    }
}

TEST_F(JobsWindow, AJobShowsItsOwnCopyOfTheCustomerAndItsListColumns)
{
    Sql::run(db(), QStringLiteral("UPDATE Jobs SET JobNo = 3, JobDate = '2026-01-05', CustomerCode = 12001005, CustomerName = 'Tan & Co', "
                                  "Address = 'Old Yard', Telephone = '111', Contact = 'Mr Lee', ValueofWork = -25000000, "
                                  "CompletionDate = 'soon', Status = 1, InchargeID = %1 WHERE JobID = %2")
                       .arg(employee)
                       .arg(job));
    Jobs* w = openJobs();
    EXPECT_EQ(w->PartyNameTxt->text(), QStringLiteral("Tan & Co"));
    EXPECT_EQ(w->PartyAddress->toPlainText(), QStringLiteral("Old Yard"));
    EXPECT_EQ(w->PartyTel->text(), QStringLiteral("111"));
    EXPECT_EQ(w->PartyContact->text(), QStringLiteral("Mr Lee"));
    EXPECT_EQ(w->EmpList->currentText(), QStringLiteral("Nadia"));
    EXPECT_TRUE(w->CompleteOpt->isChecked());
    EXPECT_FALSE(w->jobs()->isEdited());
    const QStringList row{ui::cell(w->Grid, 0, 0), ui::cell(w->Grid, 0, 1), ui::cell(w->Grid, 0, 4), ui::cell(w->Grid, 0, 5),
                          ui::cell(w->Grid, 0, 6)};
    EXPECT_EQ(row, (QStringList{QStringLiteral("3"), QStringLiteral("05-01-2026"), QStringLiteral("(2,500.00)"), QStringLiteral("soon"),
                                QStringLiteral("Completed")}));
    EXPECT_EQ(w->Grid->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("   Value of Job"));
}

TEST_F(JobsWindow, ACompletedJobLeavesTheDocumentListsOnly)
{
    Sql::run(db(), QStringLiteral("UPDATE Jobs SET CustomerName = 'Tan Builders' WHERE JobID = %1").arg(job));
    Jobs* w = openJobs();
    ui::tick(w, QStringLiteral("CompleteOpt"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(master::scalar(db(), QStringLiteral("SELECT Status FROM Jobs WHERE JobID = %1").arg(job)).toInt(), 1);
    EXPECT_EQ(ui::cell(w->Grid, 0, 6), QStringLiteral("Completed"));
    // A new document's job list no longer offers it; the ledger still does.
    QComboBox jobs;
    fillBoundList(&jobs, db(), BoundListQueries::ActiveJobs);
    EXPECT_EQ(entryTexts(&jobs), QStringList());
    ASSERT_EQ(JobStore::ledgerJobs(db()).size(), 1);
    EXPECT_EQ(JobStore::ledgerJobs(db())[0].job, QStringLiteral("7 (Shop fit)"));
}

TEST_F(JobsWindow, AddAndCancelAndMovingAway)
{
    const qint64 second = build::job(db(), 9, QStringLiteral("Canopy"));
    Sql::run(db(), QStringLiteral("UPDATE Jobs SET CustomerName = 'Tan Builders'"));
    Jobs* w = openJobs();
    ASSERT_EQ(ui::rowCount(w->Grid), 2);

    // "Job Card" while adding does nothing; Cancel drops the new row.
    ui::click(w, QStringLiteral("AddBttn"));
    ui::type(w, QStringLiteral("DocNo"), QStringLiteral("44"));
    EXPECT_FALSE(w->Grid->isEnabled());
    w->JobCard->click();
    EXPECT_EQ(s.modalOpened, QStringList{WindowNames::Jobs});
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_EQ(ui::rowCount(w->Grid), 2);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("7"));
    EXPECT_TRUE(w->Grid->isEnabled());

    // Choosing another job stores the shown job's change first; a refused
    // save keeps it on screen.
    ui::type(w, QStringLiteral("DelRef"), QStringLiteral("DN 1"));
    ui::pickRow(w, QStringLiteral("Grid"), 1);
    ui::settle();
    s.messages.expectNone();
    EXPECT_EQ(w->JobID->text(), QString::number(second));
    EXPECT_EQ(master::scalar(db(), QStringLiteral("SELECT DeliveryRefDate FROM Jobs WHERE JobID = %1").arg(job)).toString(),
              QStringLiteral("DN 1"));
    ui::type(w, QStringLiteral("DocNo"), QStringLiteral("x"));
    ui::pickRow(w, QStringLiteral("Grid"), 0);
    ui::settle();
    s.messages.expectOnly(ScriptedMessages::Kind::Information, CannotSave, QStringLiteral("Job No. must be a numeric figure."));
    EXPECT_EQ(w->JobID->text(), QString::number(second));
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("x"));
}

TEST_F(JobsWindow, SaveWithNoJobStoredAddsOne)
{
    Sql::run(db(), QStringLiteral("DELETE FROM Jobs"));
    Jobs* w = openJobs();
    EXPECT_EQ(ui::rowCount(w->Grid), 0);
    ui::click(w, QStringLiteral("JobCard"));
    EXPECT_EQ(s.modalOpened, QStringList{WindowNames::Jobs});
    ui::type(w, QStringLiteral("DocNo"), QStringLiteral("12.5"));
    chooseCustomer(w, Customer);
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(master::scalar(db(), QStringLiteral("SELECT COUNT(*) || '/' || MAX(JobNo) || '/' || MAX(InchargeID) FROM Jobs")).toString(),
              QStringLiteral("1/12.5/0"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("Grid")), QStringList{QStringLiteral("12.5")});
}

TEST_F(JobsWindow, TheJobCardPrintsTheStoredJob)
{
    Sql::run(db(), QStringLiteral("UPDATE Jobs SET JobDate = '2026-03-04', CustomerName = 'Tan Builders', Contact = 'Ms Tan', "
                                  "EstimatedCost = 15000000, Status = 1, Remarks = 'Rush', InchargeID = %1 WHERE JobID = %2")
                       .arg(employee)
                       .arg(job));
    Jobs* w = openJobs();
    // What is typed but not saved is not printed.
    ui::type(w, QStringLiteral("DelRef"), QStringLiteral("unsaved"));
    ui::click(w, QStringLiteral("JobCard"));
    EXPECT_EQ(s.modalOpened, (QStringList{WindowNames::Jobs, JobCardRpt::Name}));
    auto* viewer = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
    ASSERT_NE(viewer, nullptr);
    const ReportDocument& doc = viewer->document();
    ASSERT_EQ(doc.pageCount(), 1);
    const ReportPage& page = doc.pages[0];
    const auto text = [&](const char* name) {
        const auto items = page.named(QString::fromLatin1(name));
        return items.isEmpty() ? QStringLiteral("<none>") : items[0]->text;
    };
    EXPECT_EQ(text("CoName"), s.ctx.BizName);
    EXPECT_EQ(text("Label1"), QStringLiteral("JOB CARD"));
    EXPECT_EQ(text("Text1"), QStringLiteral("7"));
    EXPECT_EQ(text("Text2"), QStringLiteral("04/03/2026"));
    EXPECT_EQ(text("InchLbl"), QStringLiteral("Nadia"));
    EXPECT_EQ(text("Text5"), QStringLiteral("1,500.00"));
    EXPECT_EQ(text("Text7"), QStringLiteral("Completed"));
    EXPECT_FALSE(text("Text9").contains(QStringLiteral("unsaved")));
    EXPECT_EQ(text("Text11"), QStringLiteral("Tan Builders"));
    EXPECT_EQ(text("Text12"), QStringLiteral("Ms Tan"));
    EXPECT_EQ(text("Text15"), QStringLiteral("Rush"));
    EXPECT_EQ(text("PrintByLbl"), QStringLiteral("Prepared By: ") + s.ctx.UName);
    // The preview's end released the rows.
    EXPECT_TRUE(w->JobCardRst.isEmpty());
}
