/*
 * Drives the inventory transfer window through its named controls and then reads the database to
 * see what a save, cancel or delete left there. A transfer is stored as one header in Transactions
 * plus StockFlow rows in mirrored pairs, an out row at the source and an in row at the target, and
 * the flows helper turns those rows into one text that a test can compare whole. Amounts and
 * quantities are stored as integers with four implied decimals, so 10 pens read as 100000. The
 * refusal and failure tests compare a snapshot of the database taken before the click with one
 * taken after it.
 */
#include "StockFixture.h"

#include "common/session/WindowNames.h"
#include "stock/InventoryTransfers.h"
#include "stock/TransferPosting.h"
#include "support/DbFaults.h"

namespace {

class Transfers : public StockFixture {
protected:
    InventoryTransfers* openWindow() { return open<InventoryTransfers>(InventoryTransfers::Name, RightTransfers); }
    // COALESCE gives 0 while no transfer exists. Otherwise the highest number is the transfer just
    // saved, so call this right after the first save and keep the result, as later saves of the
    // same document reuse it.
    qint64 lastTransfer() const
    {
        return count(QStringLiteral("SELECT COALESCE(MAX(TranNo), 0) FROM Transactions WHERE TranType = 43"));
    }
    // Out and in rows as "serial:item:in/out@location/job", out rows first.
    QString flows(qint64 tran) const
    {
        // The kind of a row is told by which column is NULL, not by its quantity, so an out row of
        // 0 still reads "out 0". StockOut IS NULL is 0 for out rows and 1 for in rows, which sorts
        // the out rows first. A NULL location or job would make x NULL, and GROUP_CONCAT would
        // then drop that row from the text.
        return scalar(QStringLiteral(
                          "SELECT GROUP_CONCAT(x, ',') FROM (SELECT Serial || ':' || ItemCode || ':' || "
                          "CASE WHEN StockOut IS NULL THEN 'in ' || StockIn ELSE 'out ' || StockOut END || '@' || LocationID "
                          "|| '/' || JobID AS x FROM StockFlow WHERE TranNo = %1 ORDER BY StockOut IS NULL, Serial)")
                          .arg(tran))
            .toString();
    }
    // A transfer of 10 pens and 4 inks from the main store to the yard.
    InventoryTransfers* enterTransfer()
    {
        InventoryTransfers* w = openWindow();
        line(w->Grid, 0, QStringLiteral("PEN01"), QStringLiteral("10"), QStringLiteral("12.5"));
        // Grid row 1 is left blank on purpose for the checks: the ink is still stored with serial
        // 2, so serials count filled lines and not grid rows. The value is 10 x 12.5 + 4 x 3 =
        // 137.
        line(w->Grid, 2, QStringLiteral("INK02"), QStringLiteral("4"), QStringLiteral("3"));
        ui::pick(w, QStringLiteral("LocationList2"), QStringLiteral("Yard"));
        return w;
    }
};

} // namespace

TEST_F(Transfers, ANewTransferStartsAtTheDefaultLocationOnBothSidesAndSavesItsMirroredRows)
{
    // 72500 is 7.25 with four implied decimals. It is set before the line is entered, because the
    // line below gives no rate and takes it from here.
    Sql::run(db(), QStringLiteral("UPDATE StockLevel3 SET PurchasePrice = 72500 WHERE ItemCode = 'PEN01'"));
    InventoryTransfers* w = openWindow();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Inventory Transfers"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("INVENTORY TRANSFERS"));
    EXPECT_EQ(w->LocationList1->currentText(), QStringLiteral("Main Store"));
    EXPECT_EQ(w->LocationList2->currentText(), QStringLiteral("Main Store"));
    EXPECT_FALSE(w->PrintBill[1]->isVisible());
    EXPECT_FALSE(s.ctx.CostTimer.isActive());
    // The purchase price is the rate.
    line(w->Grid, 0, QStringLiteral("PEN01"), QStringLiteral("2"));
    EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColRate), QStringLiteral("7.25"));
    // 2 pens at 7.25 make 14.50.
    EXPECT_EQ(w->TInc->text(), QStringLiteral("14.50"));
    ui::click(w, QStringLiteral("SaveBttn"));
    // The same location on both sides nets to nothing.
    EXPECT_EQ(flows(lastTransfer()), QStringLiteral("1:PEN01:out 20000@1/0,1:PEN01:in 20000@1/0"));
    EXPECT_EQ(stock(QStringLiteral("PEN01"), 1), Amount());
    // After the save the window stands on a new document, numbered one above the transfer just
    // stored.
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
}

TEST_F(Transfers, StockMovesBetweenLocationsAndJobsAndItsTotalStaysTheSame)
{
    InventoryTransfers* w = enterTransfer();
    // A job is picked on the source side alone, so the out rows must carry it and the in rows must
    // carry job 0.
    ui::pick(w, QStringLiteral("JobList1"), QStringLiteral("7 (Shop fit)"));
    ui::type(w, QStringLiteral("Desc"), QStringLiteral("Yard stock"));
    EXPECT_EQ(w->TInc->text(), QStringLiteral("137.00"));
    EXPECT_EQ(w->AmtWords->text(), s.ctx.CurrencyName + QStringLiteral(" one hundred thirty-seven and 00/100 only."));
    // Read before the save, to be compared with the same sum afterwards: a transfer adds equal
    // quantities to both columns, so their difference must not move.
    const QString yearTotal = scalar(QStringLiteral("SELECT COALESCE(SUM(StockIn) - SUM(StockOut), 0) FROM ItemYearStock")).toString();
    ui::click(w, QStringLiteral("SaveBttn"));
    const qint64 tran = lastTransfer();
    EXPECT_EQ(flows(tran), QStringLiteral("1:PEN01:out 100000@1/%1,2:INK02:out 40000@1/%1,1:PEN01:in 100000@%2/0,"
                                          "2:INK02:in 40000@%2/0").arg(job).arg(yard));
    // The source goes down to -10, so a transfer is not held back by a lack of stock. Without a
    // location the helper adds up all of them, and -10 + 10 gives 0.
    EXPECT_EQ(stock(QStringLiteral("PEN01"), 1), Amount::fromUnits(-10));
    EXPECT_EQ(stock(QStringLiteral("PEN01"), yard), Amount::fromUnits(10));
    EXPECT_EQ(stock(QStringLiteral("PEN01")), Amount());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COALESCE(SUM(StockIn) - SUM(StockOut), 0) FROM ItemYearStock")).toString(), yearTotal);
    // A transfer moves stock and nothing else: it leaves no rows in SubTransactions or in either
    // aging table.
    EXPECT_EQ(rows(QStringLiteral("SubTransactions"), tran), 0);
    EXPECT_EQ(rows(QStringLiteral("AgingDr"), tran) + rows(QStringLiteral("AgingCr"), tran), 0);
    // 137.00 is stored as 1370000. The words are stored without the currency name that the window
    // shows in front of them.
    EXPECT_EQ(scalar(QStringLiteral("SELECT TrAmount || '/' || WordsAmt || '/' || JobIDFrom || '/' || JobIDTo || '/' || "
                                    "LocationFrom || '/' || LocationTo || '/' || InvLedger FROM Transactions WHERE TranNo = %1")
                         .arg(tran)).toString(),
              QStringLiteral("1370000/one hundred thirty-seven and 00/100 only./%1/0/1/%2/0").arg(job).arg(yard));

    // Reopened, only the out rows are lines, in their order.
    ui::click(w, QStringLiteral("RetBttn"));
    EXPECT_EQ(w->Grid->lines()->line(0).itemCode, QStringLiteral("PEN01"));
    EXPECT_EQ(w->Grid->lines()->line(1).itemCode, QStringLiteral("INK02"));
    // Four rows are stored, so a blank third line shows that the in rows were not loaded as lines.
    // If they were, the next save would mirror them again.
    EXPECT_TRUE(w->Grid->lines()->line(2).isBlank());
    EXPECT_EQ(w->LocationList2->currentText(), QStringLiteral("Yard"));
    EXPECT_EQ(w->JobList1->currentText(), QStringLiteral("7 (Shop fit)"));
    EXPECT_EQ(w->TInc->text(), QStringLiteral("137.00"));

    // Cancelled, it moves nothing and keeps its rows.
    ui::tick(w, QStringLiteral("CancelOption"));
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(rows(QStringLiteral("StockFlow"), tran), 4);
    // The rows are still there, yet the stock figures go back from -10 and 10 to 0, so it is the
    // header's cancel mark that takes them out of the count.
    EXPECT_EQ(stock(QStringLiteral("PEN01"), 1), Amount());
    EXPECT_EQ(stock(QStringLiteral("PEN01"), yard), Amount());
}

TEST_F(Transfers, EverySaveRebuildsOneInRowPerOutRowAtTheTarget)
{
    const qint64 other = build::location(db(), QStringLiteral("Shop"));
    InventoryTransfers* w = enterTransfer();
    ui::click(w, QStringLiteral("SaveBttn"));
    const qint64 tran = lastTransfer();
    // Lists the ids of the out rows, which shows whether a later save kept those rows or replaced
    // them with new ones.
    const auto outIds = [this, tran] {
        return scalar(QStringLiteral("SELECT GROUP_CONCAT(FlowId) FROM StockFlow WHERE TranNo = %1 AND StockOut IS NOT NULL")
                          .arg(tran)).toString();
    };
    const QString out = outIds();

    // Saved again twice, the target changed in between, and a line of 0.
    ui::click(w, QStringLiteral("RetBttn"));
    ui::click(w, QStringLiteral("SaveBttn"));
    ui::click(w, QStringLiteral("RetBttn"));
    ui::pick(w, QStringLiteral("LocationList2"), QStringLiteral("Shop"));
    ui::pick(w, QStringLiteral("JobList2"), QStringLiteral("7 (Shop fit)"));
    // Reopening closed the gap in the grid, so row 2 is now the first free one. A quantity of 0
    // still counts as a line and gets its own out and in row.
    line(w->Grid, 2, QStringLiteral("PEN01"), QStringLiteral("0"));
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(flows(tran), QStringLiteral("1:PEN01:out 100000@1/0,2:INK02:out 40000@1/0,3:PEN01:out 0@1/0,"
                                          "1:PEN01:in 100000@%1/%2,2:INK02:in 40000@%1/%2,3:PEN01:in 0@%1/%2")
                               .arg(other).arg(job));
    // The first two out rows keep their ids through both further saves. The new third row adds its
    // id at the end, so the old list must be the start of the new one.
    EXPECT_TRUE(outIds().startsWith(out));
    // The comparison yields 1 when each in row has a higher id than each out row. The third out
    // row was added in this very save, so in rows kept from an earlier save would have lower ids
    // than it and the result would be 0.
    EXPECT_EQ(count(QStringLiteral("SELECT (SELECT MIN(FlowId) FROM StockFlow WHERE TranNo = %1 AND StockIn IS NOT NULL) > "
                                   "(SELECT MAX(FlowId) FROM StockFlow WHERE TranNo = %1 AND StockOut IS NOT NULL)")
                        .arg(tran)),
              1);

    // All lines cleared: both kinds go; deleted: the header goes too.
    ui::click(w, QStringLiteral("RetBttn"));
    // Row 0 is deleted three times because the lines below move up after each deletion.
    w->Grid->selectRow(0);
    ui::key(w->Grid, Qt::Key_Delete);
    w->Grid->selectRow(0);
    ui::key(w->Grid, Qt::Key_Delete);
    // Taking out the last line asks first.
    s.messages.answerYes();
    w->Grid->selectRow(0);
    ui::key(w->Grid, Qt::Key_Delete);
    s.messages.expectQuestion(QStringLiteral("Are you sure, you want to delete all lines of this transaction? "
                                             "Saving it then will keep the transaction without any line."));
    ASSERT_TRUE(w->Grid->lines()->line(0).isBlank());
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(rows(QStringLiteral("StockFlow"), tran), 0);
    // This reads the stored amount, not a number of rows: the header remains, with its total
    // brought down to 0.
    EXPECT_EQ(count(QStringLiteral("SELECT TrAmount FROM Transactions WHERE TranNo = %1").arg(tran)), 0);
    ui::click(w, QStringLiteral("RetBttn"));
    line(w->Grid, 0, QStringLiteral("INK02"), QStringLiteral("1"));
    ui::click(w, QStringLiteral("SaveBttn"));
    // The emptied transfer takes lines again under the same number, one line giving two rows.
    // ASSERT is used so that the deletion below is known to have rows to remove.
    ASSERT_EQ(rows(QStringLiteral("StockFlow"), tran), 2);
    ui::click(w, QStringLiteral("RetBttn"));
    s.messages.answerYes();
    ui::click(w, QStringLiteral("DelBttn"));
    s.messages.take();
    EXPECT_EQ(rows(QStringLiteral("StockFlow"), tran), 0);
    EXPECT_EQ(rows(QStringLiteral("Transactions"), tran), 0);
}

TEST_F(Transfers, TheNineChecksRefuseInOrderAndStoreNothing)
{
    InventoryTransfers* w = openWindow();
    ui::click(w, QStringLiteral("SaveBttn")); // transfer 1, without lines
    // A transfer of another year holds number 2: no duplicate here.
    Sql::run(db(), QStringLiteral("INSERT INTO Transactions (DocNo, TranType, FYID, TranDate, Cancel, InvLedger) "
                                  "VALUES (2, 43, 2, '2020-01-01', 0, 0)"));
    // One refusal: the message expected, and the single change to an otherwise valid document that
    // brings it up.
    struct Case {
        const char* text;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"This Serial No. already exists. Saving this would create duplicate values.",
         [&] { ui::type(w, QStringLiteral("DocNo"), QStringLiteral("1")); }},
        {"Transaction date cannot be before starting date of financial year.",
         [&] { w->TrDate->setDate(s.ctx.FYStart.addDays(-1)); }},
        {"Transaction date cannot be after ending date of financial year.", [&] { w->TrDate->setDate(s.ctx.FYEnd.addDays(1)); }},
        {"Serial number must be a numeric figure.", [&] { w->DocNo->clear(); }},
        {"Select a correct location of inventory to transfer from.", [&] { w->LocationList1->setEditText(QStringLiteral("Nowhere")); }},
        {"Select a correct location of inventory to transfer to.", [&] { w->LocationList2->setEditText(QString()); }},
        {"Select a correct job to transfer from or leave it blank if you do not want to save a job reference.",
         [&] { w->JobList1->setEditText(QStringLiteral("8")); }},
        {"Select a correct job to transfer to or leave it blank if you do not want to save a job reference.",
         [&] { w->JobList2->setEditText(QStringLiteral("9")); }},
        {"Select a correct employee or leave it blank if you do not want to save an employee reference.",
         [&] { w->EmpList->setEditText(QStringLiteral("Nobody")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts afresh so that the change made by the previous case cannot trigger its message
        // again. It must come before arrange, which works on the new document.
        w->NewDocument();
        line(w->Grid, 0, QStringLiteral("PEN01"), QStringLiteral("1"));
        c.arrange();
        // Taken after arrange and right before the click, so a difference can come from the save
        // alone.
        const QString before = snapshot();
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Cannot Save"), QString::fromLatin1(c.text));
        EXPECT_EQ(snapshot(), before);
        // A refused save leaves the entry in the grid, where the user can correct it and save
        // again.
        EXPECT_EQ(w->Grid->lines()->line(0).itemCode, QStringLiteral("PEN01"));
    }
    w->NewDocument();
    // The number offered is 2 although another year already holds a 2, so numbers run per year.
    // The nine refusals used none up.
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    ui::click(w, QStringLiteral("SaveBttn"));
    // Counts transfer 1 and the one just saved, both without lines. The FYID condition leaves out
    // the row inserted by hand.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 43 AND FYID = 1")), 2);
}

TEST_F(Transfers, AFailureBetweenTheOutAndInRowsStoresNothing)
{
    InventoryTransfers* w = enterTransfer();
    // Out rows are still accepted and the first in row fails, so the save breaks off halfway. An
    // unchanged snapshot then shows that the header and the out rows were undone with it.
    faults::refuseInserts(db(), QStringLiteral("StockFlow"), QStringLiteral("NEW.StockIn IS NOT NULL"));
    const QString before = snapshot();
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(s.messages.take().kind, ScriptedMessages::Kind::Failure);
    EXPECT_EQ(snapshot(), before);
    // The ink is still in grid row 2 with the blank row above it, so the grid is as it was typed
    // and the save can be tried again.
    EXPECT_EQ(w->Grid->lines()->line(2).itemCode, QStringLiteral("INK02"));
    EXPECT_TRUE(w->SaveBttn->isEnabled());
}


TEST_F(Transfers, AnOperatorWithoutTheViewRightIsRefusedBrowsing)
{
    // A session of its own with its own windows and rights, so the window has to be registered
    // here and the right taken away before it is opened.
    TestSession op(3);
    registerStockWindows(*op.host);
    op.refuse(RightViewTransfers);
    build::Document d;
    d.type = TranInventoryTransfer;
    // Gives the buttons a transfer to move to, so that the message comes from the missing right
    // and not from an empty list.
    build::document(op.db(), d);
    auto* w = qobject_cast<InventoryTransfers*>(op.host->open(InventoryTransfers::Name, OpenMode::Child, RightTransfers));
    // Opening goes by RightTransfers and still succeeds: entering transfers and viewing stored
    // ones are separate rights.
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(ui::showActive(w));
    for (const char* button : {"PrevBttn", "NextBttn"}) {
        ui::click(w, QString::fromLatin1(button));
        EXPECT_EQ(op.messages.take().title, QStringLiteral("Not Allowed"));
        EXPECT_EQ(w->RecordMode, -1);
    }
    op.closeAllWindows();
}
