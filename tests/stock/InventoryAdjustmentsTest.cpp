#include "StockFixture.h"

#include "common/printing/ReportHandOver.h"
#include "pageengine/ReportViewer.h"
#include "stock/AdjustmentPosting.h"
#include "stock/InventoryAdjustments.h"
#include "common/session/WindowNames.h"
#include "support/DbFaults.h"

#include <QTest>

namespace {

class InventoryAdjustmentsWindow : public StockFixture {
protected:
    InventoryAdjustments* openAdd()
    {
        return open<InventoryAdjustments>(WindowNames::AddInventory, RightAdjustments);
    }
    InventoryAdjustments* openReduce()
    {
        return open<InventoryAdjustments>(WindowNames::ReduceInventory, RightAdjustments);
    }
    qint64 lastTran(int type) const
    {
        return count(QStringLiteral("SELECT COALESCE(MAX(TranNo), 0) FROM Transactions WHERE TranType = %1").arg(type));
    }
    QString lines(qint64 tran) const
    {
        return scalar(QStringLiteral("SELECT GROUP_CONCAT(x, ',') FROM (SELECT Serial || ':' || ItemCode || ':' || "
                                     "COALESCE(StockIn, '-') || ':' || COALESCE(StockOut, '-') AS x FROM StockFlow "
                                     "WHERE TranNo = %1 ORDER BY Serial)").arg(tran)).toString();
    }
    QString ledger(qint64 tran) const
    {
        return scalar(QStringLiteral("SELECT GROUP_CONCAT(x, ',') FROM (SELECT AccCode || ':' || COALESCE(Debit, '-') || ':' || "
                                     "COALESCE(Credit, '-') AS x FROM SubTransactions WHERE TranNo = %1 ORDER BY Serial)")
                          .arg(tran)).toString();
    }
    ReportViewer* viewer() const { return qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow)); }
};

} // namespace

TEST_F(InventoryAdjustmentsWindow, TheTwinsShowTheirOwnCaptionsAndAreNumberedApart)
{
    InventoryAdjustments* add = openAdd();
    EXPECT_EQ(add->windowTitle(), QStringLiteral("Add Inventory Adjustments"));
    EXPECT_EQ(add->Label2->text(), QStringLiteral("ADD INVENTORY ADJUSTMENTS"));
    EXPECT_EQ(add->DocNo->text(), QStringLiteral("1"));
    EXPECT_EQ(add->LocationList->currentText(), QStringLiteral("Main Store"));
    EXPECT_EQ(add->TInc->text(), QStringLiteral("0.00"));
    EXPECT_EQ(add->AmtWords->text(), s.ctx.CurrencyName + QStringLiteral(" zero and 00/100 only."));
    line(add->Grid, 0, QStringLiteral("PEN01"), QStringLiteral("3"));
    ui::click(add, QStringLiteral("SaveBttn"));
    EXPECT_EQ(add->DocNo->text(), QStringLiteral("2"));

    InventoryAdjustments* reduce = openReduce();
    EXPECT_EQ(reduce->windowTitle(), QStringLiteral("Reduce Inventory Adjustments"));
    EXPECT_EQ(reduce->Label2->text(), QStringLiteral("REDUCE INVENTORY ADJUSTMENTS"));
    EXPECT_EQ(reduce->DocNo->text(), QStringLiteral("1"));
    line(reduce->Grid, 0, QStringLiteral("PEN01"), QStringLiteral("1"));
    ui::click(reduce, QStringLiteral("SaveBttn"));
    EXPECT_EQ(lines(lastTran(TranAddAdjustment)), QStringLiteral("1:PEN01:30000:-"));
    EXPECT_EQ(lines(lastTran(TranReduceAdjustment)), QStringLiteral("1:PEN01:-:10000"));
    EXPECT_EQ(stock(QStringLiteral("PEN01")), Amount::fromUnits(2));
}

TEST_F(InventoryAdjustmentsWindow, TheChecksRefuseInOrderAndStoreNothing)
{
    // Adjustment 1 is stored already.
    InventoryAdjustments* w = openAdd();
    line(w->Grid, 0, QStringLiteral("PEN01"), QStringLiteral("1"));
    ui::click(w, QStringLiteral("SaveBttn"));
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Every earlier check passes; this one fails.
        w->NewDocument();
        line(w->Grid, 0, QStringLiteral("INK02"), QStringLiteral("2"));
        c.arrange();
        const QString before = snapshot();
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Cannot Save"), QString::fromLatin1(c.text));
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(w->Grid->lines()->line(0).itemCode, QStringLiteral("INK02"));
        EXPECT_TRUE(w->SaveBttn->isEnabled());
    }
    // The duplicate sends the focus to the serial number.
    w->NewDocument();
    ui::type(w, QStringLiteral("DocNo"), QStringLiteral("1"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.take();
    EXPECT_EQ(ui::focusedName(), QStringLiteral("DocNo"));

    // Both ends of the year, a job and an employee chosen from their lists pass.
    w->NewDocument();
    w->TrDate->setDate(end);
    ui::pick(w, QStringLiteral("JobList"), QStringLiteral("7 (Shop fit)"));
    ui::pick(w, QStringLiteral("EmpList"), QStringLiteral("Nadia"));
    ui::pick(w, QStringLiteral("LocationList"), QStringLiteral("Yard"));
    ui::click(w, QStringLiteral("SaveBttn"));
    const qint64 tran = lastTran(TranAddAdjustment);
    EXPECT_EQ(scalar(QStringLiteral("SELECT JobIDFrom || '/' || JobIDTo || '/' || EmpID || '/' || LocationTo || '/' || TrAmount "
                                    "FROM Transactions WHERE TranNo = %1").arg(tran)).toString(),
              QStringLiteral("%1/%1/%2/%3/0").arg(job).arg(employee).arg(yard));
    EXPECT_EQ(ledger(tran), QStringLiteral("50001002:0:-,50001005:-:0"));
}

TEST_F(InventoryAdjustmentsWindow, ANumberTakenMeanwhileByAnotherProgramIsRefusedAndTheInputKept)
{
    InventoryAdjustments* w = openAdd();
    line(w->Grid, 0, QStringLiteral("PEN01"), QStringLiteral("4"));
    ASSERT_EQ(w->DocNo->text(), QStringLiteral("1"));
    QSqlDatabase other = s.company.openSecondConnection();
    Sql::run(other, QStringLiteral("INSERT INTO Transactions (DocNo, TranType, FYID, TranDate, Cancel, InvLedger) "
                                   "VALUES (1, 45, 1, '%1', 0, 0)").arg(QDate::currentDate().toString(Qt::ISODate)));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Cannot Save"),
                          QStringLiteral("This Serial No. already exists. Saving this would create duplicate values."));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 45")), 1);
    EXPECT_EQ(w->Grid->lines()->line(0).quantity, Amount::fromUnits(4));
    ui::type(w, QStringLiteral("DocNo"), QStringLiteral("2"));
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(lines(lastTran(TranAddAdjustment)), QStringLiteral("1:PEN01:40000:-"));
}

TEST_F(InventoryAdjustmentsWindow, LinesAtTheUnitCostMakeTheTotalAndItsWords)
{
    // The cost in the database has moved on since the item cache was read:
    // a typed code and a picked item both take the current cost.
    Sql::run(db(), QStringLiteral("UPDATE StockLevel3 SET ValuationCost2 = 102500 WHERE ItemCode = 'PEN01'"));
    InventoryAdjustments* w = openReduce();
    line(w->Grid, 0, QStringLiteral("pen01"), QStringLiteral("2"));
    const ItemLine& first = w->Grid->lines()->line(0);
    EXPECT_EQ(first.itemCode, QStringLiteral("PEN01"));
    EXPECT_EQ(first.itemName, QStringLiteral("Blue Pen"));
    EXPECT_EQ(first.unit, QStringLiteral("Pcs"));
    EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColRate), QStringLiteral("10.25"));
    EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColGross), QStringLiteral("20.50"));
    line(w->Grid, 1, QStringLiteral("INK02"), QStringLiteral("1"));
    EXPECT_EQ(ui::cell(w->Grid, 1, ItemLineModel::ColGross), QStringLiteral("5.50"));
    EXPECT_EQ(w->TInc->text(), QStringLiteral("26.00"));
    EXPECT_EQ(w->AmtWords->text(), s.ctx.CurrencyName + QStringLiteral(" twenty-six and 00/100 only."));

    // A rate typed over the cost, a negative quantity: the total is signed
    // and its words are those of its size.
    ui::typeCell(w->Grid, 1, ItemLineModel::ColRate, QStringLiteral("4"));
    ui::typeCell(w->Grid, 1, ItemLineModel::ColQuantity, QStringLiteral("-6"));
    EXPECT_EQ(w->TInc->text(), QStringLiteral(" (3.50)"));
    EXPECT_EQ(w->AmtWords->text(), s.ctx.CurrencyName + QStringLiteral(" three and 50/100 only."));
    // A row removed from the grid leaves the total at once.
    w->Grid->selectRow(1);
    ui::key(w->Grid, Qt::Key_Delete);
    EXPECT_EQ(w->TInc->text(), QStringLiteral("20.50"));

    // Only the six columns are shown, under their captions.
    QStringList shown;
    for (int c = 0; c < ItemLineModel::ColumnCount; ++c)
        if (!w->Grid->isColumnHidden(c)) shown << w->Grid->model()->headerData(c, Qt::Horizontal).toString().trimmed();
    EXPECT_EQ(shown, (QStringList{"Item Code", "Description", "Quantity", "Unit", "Rate", "Amount"}));
    EXPECT_FALSE(w->Grid->stockPanel()->isVisible());
}

TEST_F(InventoryAdjustmentsWindow, TheItemListOpensUnderTheUpperRowsAndAboveTheLowerOnes)
{
    InventoryAdjustments* w = openAdd();
    w->resize(1000, 720); // rows 0 to 9 in sight
    QApplication::processEvents();
    ASSERT_EQ(w->Grid->rowAt(0), 0);
    ASSERT_GE(w->Grid->rowAt(w->Grid->viewport()->height() - 1), 8);
    const auto listTop = [w](int row) {
        w->Grid->setFocus();
        w->Grid->setCurrentIndex(w->Grid->lines()->index(row, ItemLineModel::ColItemCode));
        QTest::keyClick(w->Grid, Qt::Key_F2);
        QApplication::processEvents();
        const int top = w->Grid->itemList()->geometry().top();
        const int rowTop = w->Grid->viewport()->mapTo(w, QPoint(0, w->Grid->rowViewportPosition(row))).y();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        return top - rowTop;
    };
    EXPECT_GT(listTop(0), 0);
    EXPECT_GT(listTop(6), 0);
    EXPECT_LT(listTop(7), 0);
}

TEST_F(InventoryAdjustmentsWindow, AStoredAdjustmentReopensFromItsLinesAndSavesInPlace)
{
    InventoryAdjustments* w = openAdd();
    line(w->Grid, 1, QStringLiteral("PEN01"), QStringLiteral("1"));
    line(w->Grid, 4, QStringLiteral("INK02"), QStringLiteral("2"));
    line(w->Grid, 8, QStringLiteral("PEN01"), QStringLiteral("3"));
    ui::type(w, QStringLiteral("Desc"), QStringLiteral("Recount"));
    ui::click(w, QStringLiteral("SaveBttn"));
    const qint64 tran = lastTran(TranAddAdjustment);
    EXPECT_EQ(lines(tran), QStringLiteral("1:PEN01:10000:-,2:INK02:20000:-,3:PEN01:30000:-"));
    const auto flow = [this, tran](int serial) {
        return count(QStringLiteral("SELECT FlowId FROM StockFlow WHERE TranNo = %1 AND Serial = %2").arg(tran).arg(serial));
    };
    const qint64 first = flow(1);
    const qint64 third = flow(3);
    Sql::run(db(), QStringLiteral("UPDATE Transactions SET UserAdded = 7, TrAmount = 9990000 WHERE TranNo = %1").arg(tran));

    ui::click(w, QStringLiteral("RetBttn"));
    ASSERT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->TInc->text(), QStringLiteral("51.00")); // from the lines, not the stored total
    EXPECT_EQ(w->Desc->text(), QStringLiteral("Recount"));
    ui::typeCell(w->Grid, 0, ItemLineModel::ColQuantity, QStringLiteral("5"));
    w->Grid->selectRow(1);
    ui::key(w->Grid, Qt::Key_Delete);
    line(w->Grid, 2, QStringLiteral("INK02"), QStringLiteral("1"));
    ui::click(w, QStringLiteral("SaveBttn"));

    EXPECT_EQ(lines(tran), QStringLiteral("1:PEN01:50000:-,2:PEN01:30000:-,3:INK02:10000:-"));
    EXPECT_EQ(flow(1), first);
    EXPECT_EQ(flow(2), third);
    EXPECT_GT(flow(3), third);
    EXPECT_EQ(ledger(tran), QStringLiteral("50001002:855000:-,50001005:-:855000"));
    EXPECT_EQ(count(QStringLiteral("SELECT UserAdded FROM Transactions WHERE TranNo = %1").arg(tran)), 7);
    EXPECT_EQ(count(QStringLiteral("SELECT TrAmount FROM Transactions WHERE TranNo = %1").arg(tran)), 855000);
}

TEST_F(InventoryAdjustmentsWindow, TheVoucherShowsThePostingDebitFirstAndThenANewAdjustment)
{
    InventoryAdjustments* w = openAdd();
    line(w->Grid, 0, QStringLiteral("PEN01"), QStringLiteral("15"));
    ui::click(w, QStringLiteral("PrintBill1"));
    EXPECT_FALSE(w->SaveBttn->isEnabled());
    ASSERT_TRUE(ui::waitFor([this] { return !s.modalOpened.isEmpty(); }));
    EXPECT_EQ(s.modalOpened, QStringList{"Voucher2"});
    EXPECT_TRUE(ui::waitFor([w] { return w->DocNo->text() == QStringLiteral("2"); }));
    EXPECT_TRUE(w->SaveBttn->isEnabled());

    const ReportPage& page = viewer()->document().pages[0];
    EXPECT_TRUE(page.contains(QStringLiteral("ADD INVENTORY ADJUSTMENT VOUCHER")));
    QStringList accounts;
    for (const PageText* t : page.named(QStringLiteral("Text5"))) accounts << t->text;
    EXPECT_EQ(accounts, (QStringList{"50001002", "50001005"}));
    QStringList totals;
    for (const char* item : {"Function1", "Function2"})
        for (const PageText* t : page.named(QString::fromLatin1(item))) totals << t->text;
    EXPECT_EQ(totals, (QStringList{"150.00", "150.00"}));
}

TEST_F(InventoryAdjustmentsWindow, AFailedSaveStoresNothingAndKeepsTheInput)
{
    InventoryAdjustments* w = openReduce();
    line(w->Grid, 0, QStringLiteral("PEN01"), QStringLiteral("2"));
    faults::refuseInserts(db(), QStringLiteral("SubTransactions"));
    const QString before = snapshot();
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(s.messages.take().kind, ScriptedMessages::Kind::Failure);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 47")), 0);
    EXPECT_EQ(w->Grid->lines()->line(0).quantity, Amount::fromUnits(2));
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->SaveBttn->isEnabled());

    faults::restoreInserts(db(), QStringLiteral("SubTransactions"));
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(lines(lastTran(TranReduceAdjustment)), QStringLiteral("1:PEN01:-:20000"));
}

TEST_F(InventoryAdjustmentsWindow, OpeningTheWindowUpdatesTheCostsAndClosingItRefreshesTheDashboard)
{
    s.ctx.CostTimer.stop();
    s.ctx.TodayTimer.stop();
    InventoryAdjustments* w = openAdd();
    EXPECT_TRUE(s.ctx.CostTimer.isActive());
    w->close();
    QApplication::processEvents();
    EXPECT_TRUE(s.ctx.TodayTimer.isActive());
}
