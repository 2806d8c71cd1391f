#include "ProductionFixture.h"

#include "common/controls/BoundList.h"

#include "common/controls/AmountEntryBox.h"
#include "core/valuation/WeightedAverageCostUpdate.h"
#include "production/Production.h"
#include "support/DbFaults.h"

#include <QHeaderView>
#include <QTest>

namespace {

class ProductionWindow : public ProductionFixture {
protected:
    Production* openRun() { return open<Production>(WindowNames::Production, RightProduction); }

    qint64 lastRun() const
    {
        return count(QStringLiteral("SELECT COALESCE(MAX(TranNo), 0) FROM Transactions WHERE TranType = 42"));
    }
    // StockFlow rows as "serial:item:in:out:location:job", components first.
    QString lines(qint64 tran) const
    {
        return scalar(QStringLiteral("SELECT GROUP_CONCAT(x, ',') FROM (SELECT Serial || ':' || ItemCode || ':' || "
                                     "COALESCE(StockIn, '-') || ':' || COALESCE(StockOut, '-') || ':' || LocationID || ':' || "
                                     "JobID AS x FROM StockFlow WHERE TranNo = %1 ORDER BY StockIn IS NOT NULL, Serial)")
                          .arg(tran))
            .toString();
    }
    QString ledger(qint64 tran) const
    {
        return scalar(QStringLiteral("SELECT GROUP_CONCAT(x, ',') FROM (SELECT AccCode || ':' || COALESCE(Debit, '-') || ':' || "
                                     "COALESCE(Credit, '-') AS x FROM SubTransactions WHERE TranNo = %1 ORDER BY Serial)")
                          .arg(tran))
            .toString();
    }
    // A run that saves: 10 pens at 10.00 into 2 chairs at 57.50, labour
    // 10.00, overhead 5.00.
    void fill(Production* w)
    {
        line(w->GridIn, 0, QStringLiteral("PEN01"), QStringLiteral("10"), QStringLiteral("10"));
        ui::type(w, QStringLiteral("TotL"), QStringLiteral("10"));
        ui::type(w, QStringLiteral("TotFOH"), QStringLiteral("5"));
        line(w->GridOut, 0, QStringLiteral("CHAIR"), QStringLiteral("2"), QStringLiteral("57.50"));
    }
};

} // namespace

TEST_F(ProductionWindow, ANewRunOffersItsDefaultsAndGrids)
{
    Production* w = openRun();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Production & Assembly"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("PRODUCTION & ASSEMBLY"));
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("1"));
    EXPECT_EQ(w->LocationList->currentText(), QStringLiteral("Main Store"));
    EXPECT_EQ(w->IHead[0]->currentText(), QStringLiteral("Purchases"));
    EXPECT_EQ(w->IHead[1]->currentText(), scalar(QStringLiteral("SELECT AccName FROM AccLevel3 WHERE AccCode = 50001008")).toString());
    EXPECT_EQ(w->IHead[0]->count(), 3);
    EXPECT_TRUE(entryTexts(w->PartyList).contains(QStringLiteral("Weld Works")));
    for (QComboBox* list : {w->JobList, w->EmpList, w->PartyList}) EXPECT_EQ(list->currentText(), QString());
    for (QLineEdit* box : {w->TotM, static_cast<QLineEdit*>(w->TotL), static_cast<QLineEdit*>(w->TotFOH),
                           static_cast<QLineEdit*>(w->TotOS), w->TotCOP, w->TotCGM})
        EXPECT_EQ(box->text(), QStringLiteral("0.00")) << box->objectName().toStdString();

    // 500 component slots that grow past the last; one product slot that
    // neither grows nor goes.
    ASSERT_EQ(w->GridIn->lines()->rowCount(), 500);
    ASSERT_EQ(w->GridOut->lines()->rowCount(), 1);
    w->GridIn->setFocus();
    w->GridIn->setCurrentIndex(w->GridIn->lines()->index(499, ItemLineModel::ColItemCode));
    ui::key(w->GridIn, Qt::Key_Down);
    EXPECT_EQ(w->GridIn->lines()->rowCount(), 501);
    EXPECT_EQ(w->GridIn->currentIndex().row(), 500);
    line(w->GridOut, 0, QStringLiteral("CHAIR"), QStringLiteral("1"));
    w->GridOut->setFocus();
    w->GridOut->setCurrentIndex(w->GridOut->lines()->index(0, ItemLineModel::ColItemCode));
    ui::key(w->GridOut, Qt::Key_Down);
    w->GridOut->selectRow(0);
    ui::key(w->GridOut, Qt::Key_Delete);
    EXPECT_EQ(w->GridOut->lines()->rowCount(), 1);
    EXPECT_EQ(w->GridOut->lines()->line(0).itemCode, QStringLiteral("CHAIR"));
    // Deleting a component row recomputes the material.
    line(w->GridIn, 0, QStringLiteral("PEN01"), QStringLiteral("2"));
    EXPECT_EQ(w->TotM->text(), QStringLiteral("20.00"));
    w->GridIn->selectRow(0);
    ui::key(w->GridIn, Qt::Key_Delete);
    EXPECT_EQ(w->TotM->text(), QStringLiteral("0.00"));
}

TEST_F(ProductionWindow, TheCostsFollowTheLinesAndChargesAndTheSavedRunValuesTheProduct)
{
    Production* w = openRun();
    fill(w);
    EXPECT_EQ(w->TotM->text(), QStringLiteral("100.00"));
    EXPECT_EQ(w->TotCOP->text(), QStringLiteral("115.00"));
    EXPECT_EQ(w->TotCGM->text(), QStringLiteral("115.00"));
    EXPECT_EQ(w->AmtWords->text(), s.ctx.CurrencyName + QStringLiteral(" one hundred fifteen and 00/100 only."));
    // An emptied labour box reads 0.00 at once; the product stays as it was.
    w->TotL->selectAll();
    ui::key(w->TotL, Qt::Key_Backspace);
    EXPECT_EQ(w->TotL->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->TotCOP->text(), QStringLiteral("105.00"));
    EXPECT_EQ(w->TotCGM->text(), QStringLiteral("115.00"));
    ui::type(w, QStringLiteral("TotL"), QStringLiteral("10"));

    // Saved, whatever the stock-movement flags say: pens fall, chairs rise.
    s.ctx.setStockMovement(31);
    const Amount pens = stock(QStringLiteral("PEN01"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    const qint64 tran = lastRun();
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    EXPECT_EQ(lines(tran), QStringLiteral("1:PEN01:-:100000:1:0,1:CHAIR:20000:-:1:0"));
    EXPECT_EQ(ledger(tran), QStringLiteral("50001008:1150000:-,50001002:-:1000000,50002001:-:100000,50003001:-:50000"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT TrAmount || '/' || Discount || '/' || Carriage || '/' || Received || '/' || Balance "
                                    "|| '/' || InvLedger || '/' || WordsAmt FROM Transactions WHERE TranNo = %1").arg(tran))
                  .toString(),
              QStringLiteral("1150000/1000000/100000/50000/0/0/one hundred fifteen and 00/100 only."));
    EXPECT_EQ(stock(QStringLiteral("PEN01")), pens - Amount::fromUnits(10));
    EXPECT_EQ(stock(QStringLiteral("CHAIR"), 1), Amount::fromUnits(2));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AgingCr")) + count(QStringLiteral("SELECT COUNT(*) FROM AgingDr")), 0);

    WeightedAverageCostUpdate(s.ctx);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = 'CHAIR'")).toLongLong(), 575000);
}

// Ctrl+S while Labour Cost still holds 10.005: the box takes 10.01 first,
// so the run is checked and posted with the labour its costs count, and
// it balances.
TEST_F(ProductionWindow, SavesShortcutTakesTheChargeBeingTypedToTheCent)
{
    Production* w = openRun();
    line(w->GridIn, 0, QStringLiteral("PEN01"), QStringLiteral("10"), QStringLiteral("2"));
    line(w->GridOut, 0, QStringLiteral("CHAIR"), QStringLiteral("1"), QStringLiteral("30.01"));
    ui::type(w, QStringLiteral("TotL"), QStringLiteral("10.005"));
    ASSERT_TRUE(w->TotL->hasFocus());
    ui::key(w->TotL, Qt::Key_S, Qt::ControlModifier);
    s.messages.expectNone();
    const qint64 tran = lastRun();
    ASSERT_GT(tran, 0);
    EXPECT_EQ(ledger(tran), QStringLiteral("50001008:300100:-,50001002:-:200000,50002001:-:100100"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Carriage FROM Transactions WHERE TranNo = %1").arg(tran)).toLongLong(), 100100);
}

TEST_F(ProductionWindow, TheChecksRefuseInOrderAndStoreNothing)
{
    Production* w = openRun();
    fill(w);
    ui::click(w, QStringLiteral("SaveBttn")); // run 1
    const QDate start = s.ctx.FYStart;
    const QDate end = s.ctx.FYEnd;
    struct Case {
        const char* text;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"This Serial No. already exists. Saving this would create duplicate values.",
         [&] { ui::type(w, QStringLiteral("DocNo"), QStringLiteral("1")); }},
        {"Transaction date cannot be before starting date of financial year.", [&] { w->TrDate->setDate(start.addDays(-1)); }},
        {"Transaction date cannot be after ending date of financial year.", [&] { w->TrDate->setDate(end.addDays(1)); }},
        {"Serial number must be a numeric figure.", [&] { w->DocNo->clear(); }},
        {"Select a correct location of inventory.", [&] { w->LocationList->setEditText(QStringLiteral("Nowhere")); }},
        {"Select a correct job or leave it blank if you do not want to save a job reference.",
         [&] { w->JobList->setEditText(QStringLiteral("99 (Gone)")); }},
        {"Select a correct employee or leave it blank if you do not want to save an employee reference.",
         [&] { w->EmpList->setEditText(QStringLiteral("Nobody")); }},
        {"Select an appropriate input account to be credited.", [&] { w->IHead[0]->setEditText(QStringLiteral("Cash")); }},
        {"Select an appropriate output account to be debited.", [&] { w->IHead[1]->setEditText(QString()); }},
        {"Select a correct production outsourced party.", [&] {
             ui::type(w, QStringLiteral("TotOS"), QStringLiteral("0.01"));
             ui::typeCell(w->GridOut, 0, ItemLineModel::ColRate, QStringLiteral("57.505"));
         }},
        {"Total cost of goods produced must be equal to total value of goods manufactured.",
         [&] { ui::typeCell(w->GridOut, 0, ItemLineModel::ColRate, QStringLiteral("57.51")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        w->NewDocument();
        fill(w);
        c.arrange();
        const QString before = snapshot();
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Cannot Save"), QString::fromLatin1(c.text));
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(w->GridIn->lines()->line(0).itemCode, QStringLiteral("PEN01"));
        EXPECT_TRUE(w->SaveBttn->isEnabled());
    }
    // Outsourcing with its party passes, and credits the party.
    w->NewDocument();
    fill(w);
    ui::type(w, QStringLiteral("TotOS"), QStringLiteral("5"));
    ui::typeCell(w->GridOut, 0, ItemLineModel::ColRate, QStringLiteral("60"));
    ui::pick(w, QStringLiteral("PartyList"), QStringLiteral("Weld Works"));
    ui::pick(w, QStringLiteral("JobList"), QStringLiteral("7 (Shop fit)"));
    ui::pick(w, QStringLiteral("EmpList"), QStringLiteral("Nadia"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    const qint64 tran = lastRun();
    EXPECT_EQ(ledger(tran),
              QStringLiteral("50001008:1200000:-,50001002:-:1000000,50002001:-:100000,50003001:-:50000,21001005:-:50000"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Text3 || '/' || Text4 || '/' || JobIDFrom || '/' || EmpID FROM Transactions "
                                    "WHERE TranNo = %1").arg(tran)).toString(),
              QStringLiteral("21001005/Weld Works/%1/%2").arg(job).arg(employee));
}

TEST_F(ProductionWindow, AStoredRunReopensIntoItsGridsAndSavesInPlace)
{
    Production* w = openRun();
    line(w->GridIn, 0, QStringLiteral("PEN01"), QStringLiteral("1"), QStringLiteral("10"));
    line(w->GridIn, 1, QStringLiteral("INK02"), QStringLiteral("2"), QStringLiteral("5"));
    line(w->GridIn, 4, QStringLiteral("PEN01"), QStringLiteral("3"), QStringLiteral("10"));
    line(w->GridOut, 0, QStringLiteral("CHAIR"), QStringLiteral("1"), QStringLiteral("50"));
    ui::type(w, QStringLiteral("Desc"), QStringLiteral("Batch A"));
    ui::click(w, QStringLiteral("SaveBttn"));
    const qint64 tran = lastRun();
    EXPECT_EQ(lines(tran), QStringLiteral("1:PEN01:-:10000:1:0,2:INK02:-:20000:1:0,3:PEN01:-:30000:1:0,1:CHAIR:10000:-:1:0"));
    const auto flows = [this, tran] {
        return scalar(QStringLiteral("SELECT GROUP_CONCAT(FlowId) FROM (SELECT FlowId FROM StockFlow WHERE TranNo = %1 "
                                     "ORDER BY FlowId)").arg(tran)).toString();
    };
    const QString before = flows();
    Sql::run(db(), QStringLiteral("UPDATE Transactions SET UserAdded = 7, TimeAdded = '2001-01-01T00:00:00' WHERE TranNo = %1")
                       .arg(tran));
    const qint64 firstPosting = count(QStringLiteral("SELECT MIN(Serial) FROM SubTransactions WHERE TranNo = %1").arg(tran));

    ui::click(w, QStringLiteral("RetBttn"));
    ASSERT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->GridIn->lines()->rowCount(), 500);
    EXPECT_EQ(w->GridIn->lines()->line(2).itemCode, QStringLiteral("PEN01"));
    EXPECT_EQ(w->GridOut->lines()->line(0).itemCode, QStringLiteral("CHAIR"));
    EXPECT_EQ(w->TotM->text(), QStringLiteral("50.00"));
    EXPECT_EQ(w->TotCGM->text(), QStringLiteral("50.00"));
    EXPECT_EQ(w->Desc->text(), QStringLiteral("Batch A"));

    // A new location moves every row; the rows keep their FlowIds.
    ui::pick(w, QStringLiteral("LocationList"), QStringLiteral("Yard"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(lines(tran), QStringLiteral("1:PEN01:-:10000:%1:0,2:INK02:-:20000:%1:0,3:PEN01:-:30000:%1:0,1:CHAIR:10000:-:%1:0")
                               .arg(yard));
    EXPECT_EQ(flows(), before);
    EXPECT_EQ(scalar(QStringLiteral("SELECT UserAdded || '/' || TimeAdded FROM Transactions WHERE TranNo = %1").arg(tran)).toString(),
              QStringLiteral("7/2001-01-01T00:00:00"));
    EXPECT_GT(count(QStringLiteral("SELECT MIN(Serial) FROM SubTransactions WHERE TranNo = %1").arg(tran)), firstPosting);
    EXPECT_EQ(ledger(tran), QStringLiteral("50001008:500000:-,50001002:-:500000"));
    EXPECT_EQ(stock(QStringLiteral("CHAIR"), int(yard)), Amount::fromUnits(1));
    EXPECT_EQ(stock(QStringLiteral("CHAIR"), 1), Amount());
}

TEST_F(ProductionWindow, ACancelledRunMovesNoStock)
{
    Production* w = openRun();
    fill(w);
    w->CancelOption->setChecked(true);
    const Amount pens = stock(QStringLiteral("PEN01"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(count(QStringLiteral("SELECT Cancel FROM Transactions WHERE TranNo = %1").arg(lastRun())), 1);
    EXPECT_EQ(stock(QStringLiteral("PEN01")), pens);
    EXPECT_EQ(stock(QStringLiteral("CHAIR")), Amount());
}

TEST_F(ProductionWindow, AFailedSaveStoresNothingAndKeepsTheInput)
{
    Production* w = openRun();
    fill(w);
    faults::refuseInserts(db(), QStringLiteral("SubTransactions"));
    const QString before = snapshot();
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(s.messages.take().kind, ScriptedMessages::Kind::Failure);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(w->GridOut->lines()->line(0).itemCode, QStringLiteral("CHAIR"));
    EXPECT_EQ(w->TotL->text(), QStringLiteral("10.00"));
    EXPECT_TRUE(w->SaveBttn->isEnabled());
    faults::restoreInserts(db(), QStringLiteral("SubTransactions"));
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 42")), 1);
}

TEST_F(ProductionWindow, CtrlPInAGridSavesOnceAndANewRunFollowsTheTimer)
{
    Production* w = openRun();
    fill(w);
    w->GridIn->setFocus();
    ui::key(w->GridIn, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 42")), 1);
    EXPECT_FALSE(w->SaveBttn->isEnabled());
    EXPECT_TRUE(w->PrintTimer.isActive());
    EXPECT_TRUE(ui::waitFor([w] { return w->DocNo->text() == QStringLiteral("2"); }));
    EXPECT_TRUE(w->SaveBttn->isEnabled());
    EXPECT_EQ(w->GridOut->lines()->line(0).itemCode, QString());
}

TEST_F(ProductionWindow, OpeningUpdatesTheCostsAndClosingRefreshesTheDashboard)
{
    s.ctx.CostTimer.stop();
    s.ctx.TodayTimer.stop();
    // Long intervals, so that a slow machine cannot see a timer fire (and
    // stop) between starting it and the check.
    s.ctx.CostTimer.setInterval(600000);
    s.ctx.TodayTimer.setInterval(600000);
    Production* w = openRun();
    EXPECT_TRUE(s.ctx.CostTimer.isActive());
    w->close();
    QApplication::processEvents();
    EXPECT_TRUE(s.ctx.TodayTimer.isActive());
}

namespace {

class ProductionOperator : public ProductionFixture {
protected:
    ProductionOperator()
        : ProductionFixture(2)
    {
    }
};

} // namespace

TEST_F(ProductionOperator, BrowsingNeedsTheViewRightAndNewItemItsOwn)
{
    s.allow(RightProduction);
    auto* w = open<Production>(WindowNames::Production, RightProduction);
    line(w->GridIn, 0, QStringLiteral("PEN01"), QStringLiteral("1"), QStringLiteral("10"));
    line(w->GridOut, 0, QStringLiteral("CHAIR"), QStringLiteral("1"), QStringLiteral("10"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();

    s.refuse(RightViewProduction);
    s.refuse(RightChartOfInventory);
    ui::click(w, QStringLiteral("PrevBttn"));
    EXPECT_EQ(s.messages.take().title, QStringLiteral("Not Allowed"));
    EXPECT_EQ(w->RecordMode, -1);
    ui::click(w, QStringLiteral("CI"));
    EXPECT_EQ(s.messages.take().title, QStringLiteral("Not Allowed"));
    EXPECT_TRUE(s.modalOpened.isEmpty());

    s.allow(RightViewProduction);
    ui::click(w, QStringLiteral("PrevBttn"));
    s.messages.expectNone();
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("1"));
}
