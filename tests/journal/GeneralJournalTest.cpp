#include "JournalFixture.h"

#include "app/Registrations.h"
#include "common/printing/ReportHandOver.h"
#include "pageengine/ReportViewer.h"
#include "support/DbFaults.h"

#include <QTest>

namespace {

class GeneralJournalWindow : public JournalFixture {
protected:
    ReportViewer* viewer() const { return qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow)); }

    // Opens a stored voucher as the find window and the ledgers do.
    void reopen(GeneralJournal* w, qint64 tranNo) { w->EditingRecord(tranNo); }
};

class GeneralJournalOperator : public JournalFixture {
protected:
    GeneralJournalOperator()
        : JournalFixture(3)
    {
    }
};

const QString CannotSave = QStringLiteral("Cannot Save");

} // namespace

TEST_F(GeneralJournalWindow, TheFirstVoucherOfTheYearIsStoredLineByLineInGridOrder)
{
    storeVoucher(4, QDate::currentDate(), QStringLiteral("Last year"), QStringLiteral("1"), false, 2);
    GeneralJournal* w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("General Journal Voucher"));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("GENERAL JOURNAL VOUCHER"));
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("1"));
    EXPECT_EQ(ui::rowCount(w->Grid), 200);
    EXPECT_FALSE(w->PrintBill[0]->isVisible());
    EXPECT_EQ(w->DTot->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->DiffLbl->text(), QString());

    typeExample(w);
    ui::pick(w, QStringLiteral("JobList"), QStringLiteral("7 (Shop fit)"));
    ui::pick(w, QStringLiteral("EmpList"), QStringLiteral("Nadia"));
    EXPECT_EQ(w->DTot->text(), QStringLiteral("175.50"));
    EXPECT_EQ(w->CTot->text(), QStringLiteral("175.50"));
    EXPECT_EQ(w->DiffLbl->text(), QString());
    EXPECT_EQ(w->AmtWords->text(), s.ctx.CurrencyName + QStringLiteral(" one hundred seventy-five and 50/100 only."));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();

    const qint64 tran = lastVoucher();
    Sql h(db(), QStringLiteral("SELECT DocNo, DocNo2, TranType, TrAmount, WordsAmt, JobIDFrom, JobIDTo, EmpID, \"Desc\", "
                               "LocationFrom, PartyCode, Cancel, InvLedger, FYID, UserAdded FROM Transactions WHERE TranNo = :t"));
    h.bind(QStringLiteral(":t"), tran).exec();
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toLongLong(), 1);
    EXPECT_EQ(h.value(1).toLongLong(), 1);
    EXPECT_EQ(h.value(2).toInt(), TranGeneralJournal);
    EXPECT_EQ(h.value(3).toLongLong(), 1755000);
    EXPECT_EQ(h.value(4).toString(), QStringLiteral("one hundred seventy-five and 50/100 only."));
    EXPECT_EQ(h.value(5).toLongLong(), job);
    EXPECT_EQ(h.value(6).toLongLong(), job);
    EXPECT_EQ(h.value(7).toLongLong(), employee);
    EXPECT_EQ(h.value(8).toString(), QStringLiteral("Year-end adjustments"));
    for (int i = 9; i <= 13; ++i) EXPECT_EQ(h.value(i).toLongLong(), i == 13 ? 1 : 0) << i;
    EXPECT_EQ(h.value(14).toInt(), 1);
    EXPECT_EQ(ledger(tran), QStringLiteral("60001002:1500000:-:Allowed to customer,14001001:255000:-:Year-end adjustments,"
                                           "10001001:-:1755000:Cash paid,14001001:-:-:Year-end adjustments"));

    // A new voucher with the next serial follows the save.
    EXPECT_EQ(w->RecordMode, -1);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    EXPECT_EQ(ui::cell(w->Grid, 0, PettyLineModel::ColAccCode), QString());
    EXPECT_EQ(w->DTot->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(w->SaveBttn->isEnabled());
}

TEST_F(GeneralJournalWindow, TheVoucherPrintsItsAmountLinesDebitsFirstThenANewVoucher)
{
    GeneralJournal* w = open();
    typeExample(w);
    ui::click(w, QStringLiteral("PrintBill1"));
    EXPECT_FALSE(w->SaveBttn->isEnabled());
    ASSERT_TRUE(ui::waitFor([this] { return !s.modalOpened.isEmpty(); }));
    EXPECT_EQ(s.modalOpened, QStringList{"Voucher1"});
    EXPECT_TRUE(ui::waitFor([w] { return w->DocNo->text() == QStringLiteral("2"); }));
    EXPECT_TRUE(w->SaveBttn->isEnabled());

    const ReportPage& page = viewer()->document().pages[0];
    EXPECT_TRUE(page.contains(QStringLiteral("GENERAL JOURNAL VOUCHER")));
    EXPECT_FALSE(page.contains(QStringLiteral("CANCELLED")));
    QStringList accounts;
    for (const PageText* t : page.named(QStringLiteral("Text5"))) accounts << t->text;
    EXPECT_EQ(accounts, (QStringList{"60001002", "14001001", "10001001"}));
    QStringList totals;
    for (const char* item : {"Function1", "Function2"})
        for (const PageText* t : page.named(QString::fromLatin1(item))) totals << t->text;
    EXPECT_EQ(totals, (QStringList{"175.50", "175.50"}));
}

// A voucher of -100 on each side reads "one hundred" in the window, in what
// it stores and on its printed voucher: the words of the amount's size.
TEST_F(GeneralJournalWindow, ANegativeVoucherIsWordedByItsSize)
{
    GeneralJournal* w = open();
    line(w->Grid, 0, Discount, QStringLiteral("-100"));
    line(w->Grid, 1, Cash, QString(), QStringLiteral("-100"));
    EXPECT_EQ(w->DTot->text(), w->CTot->text());
    const QString words = QStringLiteral("one hundred and 00/100 only.");
    EXPECT_EQ(w->AmtWords->text(), s.ctx.CurrencyName + u' ' + words);
    ui::click(w, QStringLiteral("PrintBill1"));
    ASSERT_TRUE(ui::waitFor([this] { return viewer() != nullptr; }));
    s.messages.expectNone();
    EXPECT_EQ(scalar(QStringLiteral("SELECT WordsAmt FROM Transactions WHERE TranNo = %1").arg(lastVoucher())).toString(), words);
    QStringList printed;
    for (const PageText* t : viewer()->document().pages[0].named(QStringLiteral("Text10"))) printed << t->text;
    EXPECT_EQ(printed, QStringList{s.ctx.CurrencyName + u' ' + words});
}

TEST_F(GeneralJournalWindow, EditingAVoucherRewritesItsLinesInPlace)
{
    GeneralJournal* w = open();
    typeExample(w);
    ui::click(w, QStringLiteral("SaveBttn"));
    const qint64 tran = lastVoucher();
    const QList<qint64> before = serials(tran);
    ASSERT_EQ(before.size(), 4);

    reopen(w, tran);
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->Desc->text(), QStringLiteral("Year-end adjustments"));
    EXPECT_EQ(ui::cell(w->Grid, 1, PettyLineModel::ColAmount), QStringLiteral("25.50"));
    EXPECT_EQ(ui::cell(w->Grid, 2, PettyLineModel::ColOtherAmount), QStringLiteral("175.50"));
    EXPECT_EQ(w->DTot->text(), QStringLiteral("175.50"));

    ui::typeCell(w->Grid, 1, PettyLineModel::ColAmount, QStringLiteral("30"));
    ui::typeCell(w->Grid, 2, PettyLineModel::ColOtherAmount, QStringLiteral("180"));
    w->Grid->selectRow(3);
    ui::key(w->Grid, Qt::Key_Delete);
    line(w->Grid, 3, Cash, QString(), QString(), QStringLiteral("Checked"));
    EXPECT_EQ(w->DTot->text(), QStringLiteral("180.00"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();

    EXPECT_EQ(ledger(tran), QStringLiteral("60001002:1500000:-:Allowed to customer,14001001:300000:-:Year-end adjustments,"
                                           "10001001:-:1800000:Cash paid,10001001:-:-:Checked"));
    const QList<qint64> after = serials(tran);
    ASSERT_EQ(after.size(), 4);
    EXPECT_EQ(after.mid(0, 3), before.mid(0, 3));
    EXPECT_GT(after[3], before[3]);
    EXPECT_EQ(count(QStringLiteral("SELECT TrAmount FROM Transactions WHERE TranNo = %1").arg(tran)), 1800000);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 41")), 1);
}

TEST_F(GeneralJournalWindow, ACancelledVoucherKeepsItsRowsAndPrintsCancelled)
{
    GeneralJournal* w = open();
    typeExample(w);
    ui::click(w, QStringLiteral("SaveBttn"));
    const qint64 tran = lastVoucher();
    reopen(w, tran);
    ui::tick(w, QStringLiteral("CancelOption"));
    ui::click(w, QStringLiteral("PrintBill1"));
    ASSERT_TRUE(ui::waitFor([this] { return !s.modalOpened.isEmpty(); }));
    EXPECT_EQ(count(QStringLiteral("SELECT Cancel FROM Transactions WHERE TranNo = %1").arg(tran)), 1);
    EXPECT_EQ(serials(tran).size(), 4);
    EXPECT_TRUE(viewer()->document().pages[0].contains(QStringLiteral("CANCELLED")));
}

TEST_F(GeneralJournalWindow, AmountsAreKeptToTheCentSoTheTotalsAgreeAsStored)
{
    GeneralJournal* w = open();
    line(w->Grid, 0, Discount, QStringLiteral("10.004"));
    line(w->Grid, 1, Cash, QString(), QStringLiteral("10.00"));
    EXPECT_EQ(ui::cell(w->Grid, 0, PettyLineModel::ColAmount), QStringLiteral("10.00"));
    EXPECT_EQ(w->DiffLbl->text(), QString());
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(ledger(lastVoucher()), QStringLiteral("60001002:100000:-:,10001001:-:100000:"));
}

// The totals check reads the figures of the totals, compared as their boxes
// show them: to the cent, a total too large for the program (none) differing
// from every figure.
TEST(GeneralJournalChecks, TotalsAreComparedAsFiguresToTheCent)
{
    const std::optional<Amount> none;
    const struct {
        const char* what;
        std::optional<Amount> debits;
        std::optional<Amount> credits;
        bool refused;
    } cases[] = {
        {"equal", Amount::fromCents(1050), Amount::fromCents(1050), false},
        {"a cent apart", Amount::fromCents(1050), Amount::fromCents(1051), true},
        {"equal below 0", Amount::fromCents(-1050), Amount::fromCents(-1050), false},
        {"sign apart", Amount::fromCents(1050), Amount::fromCents(-1050), true},
        {"debits too large", none, Amount::fromCents(1050), true},
        {"credits too large", Amount::fromCents(1050), none, true},
    };
    for (const auto& c : cases) {
        const JournalTotals t = GeneralJournalChecks::totals(c.debits, c.credits, QStringLiteral("Dollar"), QStringLiteral("$"));
        EXPECT_EQ(t.debits, c.debits) << c.what;
        EXPECT_EQ(t.credits, c.credits) << c.what;
        const std::optional<Refusal> r = GeneralJournalChecks::check({}, {}, t);
        EXPECT_EQ(r.has_value(), c.refused) << c.what;
        if (r) {
            EXPECT_EQ(r->text, GeneralJournalChecks::TotalsDiffer) << c.what;
        }
        // The boxes tell the same: a difference line exactly when refused.
        EXPECT_EQ(t.DTot != t.CTot, c.refused) << c.what;
    }
}

TEST_F(GeneralJournalWindow, EachCheckRefusesWithItsMessageAndStoresNothing)
{
    storeVoucher(1, QDate::currentDate(), QStringLiteral("Stored"), QStringLiteral("5"));
    const QDate start = s.ctx.FYStart;
    const QDate end = s.ctx.FYEnd;
    struct Case {
        const char* name;
        std::function<void(GeneralJournal*)> spoil;
        QString message;
    };
    const QList<Case> cases = {
        {"duplicate serial", [](GeneralJournal* w) { ui::type(w, QStringLiteral("DocNo"), QStringLiteral("1")); },
         QStringLiteral("This Serial No. already exists. Saving this would create duplicate values.")},
        {"a day before the year", [start](GeneralJournal* w) { w->TrDate->setDate(start.addDays(-1)); },
         QStringLiteral("Transaction date cannot be before starting date of financial year.")},
        {"a day after the year", [end](GeneralJournal* w) { w->TrDate->setDate(end.addDays(1)); },
         QStringLiteral("Transaction date cannot be after ending date of financial year.")},
        {"empty serial", [](GeneralJournal* w) { w->DocNo->clear(); },
         QStringLiteral("Serial number must be a numeric figure.")},
        {"unknown job", [](GeneralJournal* w) { ui::type(w, QStringLiteral("JobList"), QStringLiteral("Nope")); },
         QStringLiteral("Select a correct job or leave it blank if you do not want to save a job reference.")},
        {"unknown employee", [](GeneralJournal* w) { ui::type(w, QStringLiteral("EmpList"), QStringLiteral("Nobody")); },
         QStringLiteral("Select a correct employee or leave it blank if you do not want to save an employee reference.")},
        {"unequal totals", [](GeneralJournal* w) { ui::typeCell(w->Grid, 1, PettyLineModel::ColOtherAmount, QStringLiteral("99.50")); },
         QStringLiteral("Totals of debits and credits must be equal.")},
        // The checks run in order: the date before the totals.
        {"date and totals", [end](GeneralJournal* w) {
             w->TrDate->setDate(end.addDays(1));
             ui::typeCell(w->Grid, 1, PettyLineModel::ColOtherAmount, QStringLiteral("99.50"));
         },
         QStringLiteral("Transaction date cannot be after ending date of financial year.")},
    };
    GeneralJournal* w = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::click(w, QStringLiteral("CancelBttn"));
        line(w->Grid, 0, Discount, QStringLiteral("100"));
        line(w->Grid, 1, Cash, QString(), QStringLiteral("100"));
        c.spoil(w);
        const QString before = snapshot();
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectInformation(c.message, CannotSave);
        s.messages.expectNone();
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(w->SaveBttn->isEnabled());
        EXPECT_EQ(ui::cell(w->Grid, 0, PettyLineModel::ColAmount), QStringLiteral("100.00"));
    }
    EXPECT_EQ(w->DiffLbl->text(), QStringLiteral("There is a difference of USD 0.50 in totals."));
    // The first and the last day of the year are taken.
    for (const QDate& d : {start, end}) {
        ui::click(w, QStringLiteral("CancelBttn"));
        w->TrDate->setDate(d);
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 41")), 3);
}

TEST_F(GeneralJournalWindow, TheGridTakesOneAmountPerLineAndOnlyOnAnAccount)
{
    GeneralJournal* w = open();
    PettyLineGrid* g = w->Grid;
    EXPECT_EQ(g->model()->headerData(PettyLineModel::ColAmount, Qt::Horizontal).toString(), QStringLiteral("             Debit"));
    EXPECT_EQ(g->model()->headerData(PettyLineModel::ColOtherAmount, Qt::Horizontal).toString(),
              QStringLiteral("             Credit"));

    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, PettyLineModel::ColDesc));
    ui::key(g, Qt::Key_F2);
    s.messages.expectInformation(QStringLiteral("Select account before entering description."), QStringLiteral("Select Account"));
    g->setCurrentIndex(g->model()->index(0, PettyLineModel::ColOtherAmount));
    ui::key(g, Qt::Key_F2);
    s.messages.expectInformation(QStringLiteral("Select account before entering amount."), QStringLiteral("Select Account"));
    s.messages.expectNone();

    line(g, 0, Discount, QStringLiteral("-12"));
    // The second amount of a line is refused without a word.
    ui::typeCell(g, 0, PettyLineModel::ColOtherAmount, QStringLiteral("7"));
    s.messages.expectNone();
    EXPECT_EQ(ui::cell(g, 0, PettyLineModel::ColOtherAmount), QString());
    EXPECT_EQ(ui::cell(g, 0, PettyLineModel::ColAmount), QStringLiteral("(12.00)"));
    EXPECT_EQ(w->DTot->text(), QStringLiteral("-12.00"));
    EXPECT_EQ(w->DiffLbl->text(), QStringLiteral("There is a difference of USD 12.00 in totals."));

    // Fourteen characters are taken, fifteen are not; the name is never typed.
    line(g, 1, Cash, QString(), QStringLiteral("12345678901.50"));
    EXPECT_EQ(ui::cell(g, 1, PettyLineModel::ColOtherAmount), QStringLiteral("12345678901.50"));
    ui::typeCell(g, 1, PettyLineModel::ColOtherAmount, QStringLiteral("123456789012.50"), Qt::Key_Escape);
    EXPECT_EQ(ui::cell(g, 1, PettyLineModel::ColOtherAmount), QStringLiteral("12345678901.50"));
    ui::typeCell(g, 1, PettyLineModel::ColAccName, QStringLiteral("Other"), Qt::Key_Escape);
    EXPECT_EQ(ui::cell(g, 1, PettyLineModel::ColAccName), QStringLiteral("Cash in Hand"));
    s.messages.expectNone();

    // Deleting a row recomputes the totals.
    g->selectRow(0);
    ui::key(g, Qt::Key_Delete);
    EXPECT_EQ(w->DTot->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->CTot->text(), QStringLiteral("12345678901.50"));
}

TEST_F(GeneralJournalWindow, AnAmountOnTheWrongSideIsMovedByEmptyingItsCell)
{
    GeneralJournal* w = open();
    PettyLineGrid* g = w->Grid;
    line(g, 0, Discount, QString(), QStringLiteral("40"));
    line(g, 1, Cash, QStringLiteral("40"));
    line(g, 2, Tax, QStringLiteral("0"));
    EXPECT_EQ(w->DiffLbl->text(), QString());

    // The credit typed on the discount belongs on the debit side: its
    // emptied cell is taken, and the debit cell then takes the amount.
    ui::typeCell(g, 0, PettyLineModel::ColOtherAmount, QString());
    EXPECT_EQ(ui::cell(g, 0, PettyLineModel::ColOtherAmount), QString());
    EXPECT_EQ(w->CTot->text(), QStringLiteral("0.00"));
    ui::typeCell(g, 0, PettyLineModel::ColAmount, QStringLiteral("40"));
    EXPECT_EQ(ui::cell(g, 0, PettyLineModel::ColAmount), QStringLiteral("40.00"));
    // So does an emptied cell that Tab takes as it leaves the grid.
    g->setFocus();
    g->setCurrentIndex(g->model()->index(1, PettyLineModel::ColAmount));
    ui::key(g, Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    ui::key(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(ui::cell(g, 1, PettyLineModel::ColAmount), QString());
    ui::typeCell(g, 1, PettyLineModel::ColOtherAmount, QStringLiteral("40"));
    // A 0 holds no amount: the other side takes one, and the 0 goes.
    ui::typeCell(g, 2, PettyLineModel::ColOtherAmount, QStringLiteral("5"));
    EXPECT_EQ(ui::cell(g, 2, PettyLineModel::ColAmount), QString());
    EXPECT_EQ(ui::cell(g, 2, PettyLineModel::ColOtherAmount), QStringLiteral("5.00"));
    ui::typeCell(g, 2, PettyLineModel::ColOtherAmount, QString());
    s.messages.expectNone();
    EXPECT_EQ(w->DTot->text(), QStringLiteral("40.00"));
    EXPECT_EQ(w->CTot->text(), QStringLiteral("40.00"));

    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(ledger(lastVoucher()), QStringLiteral("60001002:400000:-:,10001001:-:400000:,14001001:-:-:"));
}

TEST_F(GeneralJournalWindow, CtrlSInACellBeingEditedTakesTheAmountAndSavesOnce)
{
    GeneralJournal* w = open();
    line(w->Grid, 0, Discount, QStringLiteral("40"));
    line(w->Grid, 1, Cash, QString());
    // The credit is typed and not yet entered when Ctrl+S is pressed.
    ui::typeInGrid(w->Grid, 1, PettyLineModel::ColOtherAmount, QStringLiteral("40"), false);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    s.messages.expectNone();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 41")), 1);
    EXPECT_EQ(ledger(lastVoucher()), QStringLiteral("60001002:400000:-:,10001001:-:400000:"));
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
}

TEST_F(GeneralJournalWindow, AFailedSaveStoresNothingAndKeepsTheVoucher)
{
    GeneralJournal* w = open();
    typeExample(w);
    faults::refuseInserts(db(), QStringLiteral("SubTransactions"));
    const QString before = snapshot();
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(s.messages.take().kind, ScriptedMessages::Kind::Failure);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("1"));
    EXPECT_EQ(ui::cell(w->Grid, 2, PettyLineModel::ColOtherAmount), QStringLiteral("175.50"));
    EXPECT_TRUE(w->SaveBttn->isEnabled());
    EXPECT_TRUE(w->CA->isEnabled());

    faults::restoreInserts(db(), QStringLiteral("SubTransactions"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(serials(lastVoucher()).size(), 4);
}

TEST_F(GeneralJournalWindow, ACompanyFileThatMayOnlyBeReadIsToldInAUsersWordsAndKeepsTheVoucher)
{
    GeneralJournal* w = open();
    typeExample(w);
    faults::readOnly(db(), true);
    const QString before = snapshot();
    ui::click(w, QStringLiteral("SaveBttn"));
    const ScriptedMessages::Box box = s.messages.take();
    EXPECT_EQ(box.kind, ScriptedMessages::Kind::Failure);
    EXPECT_EQ(box.title, QStringLiteral("Company File Read-Only"));
    EXPECT_TRUE(box.text.contains(QStringLiteral("Nothing was saved."))) << box.text.toStdString();
    EXPECT_TRUE(box.detail.contains(QStringLiteral("readonly database"))) << box.detail.toStdString();
    faults::readOnly(db(), false);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(ui::cell(w->Grid, 2, PettyLineModel::ColOtherAmount), QStringLiteral("175.50"));
    EXPECT_TRUE(w->SaveBttn->isEnabled());

    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(serials(lastVoucher()).size(), 4);
}

TEST_F(GeneralJournalWindow, AVoucherWhoseJobAndEmployeeWentInactiveOpensThemEmptyAndStoresNone)
{
    GeneralJournal* w = open();
    line(w->Grid, 0, Discount, QStringLiteral("1"));
    line(w->Grid, 1, Cash, QString(), QStringLiteral("1"));
    ui::pick(w, QStringLiteral("JobList"), QStringLiteral("7 (Shop fit)"));
    ui::pick(w, QStringLiteral("EmpList"), QStringLiteral("Nadia"));
    ui::click(w, QStringLiteral("SaveBttn"));
    const qint64 tran = lastVoucher();
    Sql(db(), QStringLiteral("UPDATE Jobs SET Status = 1")).exec();
    Sql(db(), QStringLiteral("UPDATE Employees SET Status = 1 WHERE EmpName = 'Nadia'")).exec();
    s.closeAllWindows();

    w = open(tran);
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->JobList->currentText(), QString());
    EXPECT_EQ(w->EmpList->currentText(), QString());
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(count(QStringLiteral("SELECT JobIDFrom + JobIDTo + EmpID FROM Transactions WHERE TranNo = %1").arg(tran)), 0);
}

TEST_F(GeneralJournalWindow, AVoucherOfAnotherYearIsNotFound)
{
    const qint64 other = storeVoucher(1, QDate::currentDate(), QStringLiteral("Other year"), QStringLiteral("3"), false, 2);
    storeVoucher(1, QDate::currentDate(), QStringLiteral("This year"), QStringLiteral("3"));
    GeneralJournal* w = open();
    reopen(w, other);
    s.messages.expectInformation(
        QStringLiteral("Last saved record not found. You may have deleted it or you may not have saved any record yet."),
        QStringLiteral("Record Not Found"));
    EXPECT_EQ(w->RecordMode, -1);
}

TEST_F(GeneralJournalOperator, NewAccountOpensTheChartAfterItsRight)
{
    registerAllWindows(*s.host);
    GeneralJournal* w = open();
    s.refuse(RightChartOfAccounts);
    ui::click(w, QStringLiteral("CA"));
    s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(RightChartOfAccounts),
                                 QStringLiteral("Not Allowed"));
    EXPECT_TRUE(s.modalOpened.isEmpty());
    s.allow(RightChartOfAccounts);
    ui::click(w, QStringLiteral("CA"));
    EXPECT_EQ(s.modalOpened, QStringList{WindowNames::ModifyAccounts});
}
