#include "OrderFixture.h"

#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/DocumentRules.h"
#include "inventory/InventoryWindows.h"
#include "inventory/ProductSerial.h"
#include "sales/DeliveryChallans.h"
#include "sales/GatePassesOut.h"
#include "sales/SaleInvoicesSimple.h"

#include <QTableView>

namespace {

class DispatchWindows : public OrderFixture {
protected:
    void SetUp() override
    {
        OrderFixture::SetUp();
        Sql(db(), QStringLiteral("INSERT INTO StockLocation (LocationID, LocationName) VALUES (2, 'Back Store')")).exec();
        jobId = build::job(db(), 7, QStringLiteral("Harbour refit"));
        // 100 pens in the back store.
        build::Document bill;
        bill.type = TranPurchaseBill;
        bill.stock = {{QStringLiteral("PEN01"), Amount::fromUnits(100), std::nullopt, Amount(), 2}};
        build::document(db(), bill);
    }

    DeliveryChallans* openChallans() { return open<DeliveryChallans>(DeliveryChallans::Name, RightDeliveryChallans); }
    GatePassesOut* openGatePasses() { return open<GatePassesOut>(GatePassesOut::Name, RightOutwardGatePasses); }

    // Three lines between blank ones, from the back store, for the job.
    void typeDocument(DispatchDocumentForm* w)
    {
        chooseCustomer(w, Harbour);
        addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("4"));
        addLine(w, 2, QStringLiteral("INK02"), QStringLiteral("1"));
        addLine(w, 4, QStringLiteral("PEN01"), QStringLiteral("6"));
        s.messages.clear(); // the ink's short balance
        ui::pick(w, QStringLiteral("LocationList"), QStringLiteral("Back Store"));
        ui::pick(w, QStringLiteral("JobList"), QStringLiteral("7 (Harbour refit)"));
        ui::type(w, QStringLiteral("Vehicle"), QStringLiteral("Van 12"));
        ui::type(w, QStringLiteral("Driver"), QStringLiteral("O'Hara"));
    }

    Amount backStorePens() const { return DocumentRules::itemBalance(db(), QStringLiteral("PEN01"), 1, 2); }

    qint64 jobId = 0;
};

} // namespace

TEST_F(DispatchWindows, LinesAreStoredAtTheLocationAndJobAndMoveStockAsTheSettingSays)
{
    struct Case {
        const char* window;
        int flag;
        bool cancelled;
        qint64 pensLeft;
    };
    for (const Case& c : {Case{"challan", 0, false, 90}, Case{"challan", 1, false, 100}, Case{"challan", 0, true, 100},
                          Case{"gate pass", 0, false, 90}, Case{"gate pass", 1, false, 100}}) {
        SCOPED_TRACE(std::string(c.window) + " flag " + std::to_string(c.flag) + (c.cancelled ? " cancelled" : ""));
        const bool challan = QByteArray(c.window) == "challan";
        s.ctx.InvDC = challan ? c.flag : 1;
        s.ctx.InvOGP = challan ? 1 : c.flag;
        DispatchDocumentForm* w = challan ? static_cast<DispatchDocumentForm*>(openChallans()) : openGatePasses();
        ASSERT_NE(w, nullptr);
        typeDocument(w);
        if (c.cancelled) ui::tick(w, QStringLiteral("CancelOption"));
        EXPECT_EQ(w->TExc->text(), QStringLiteral("71.00")); // 26.00 + 6.00 + 39.00
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        EXPECT_EQ(w->RecordMode, -1);

        const qint64 tran = last(challan ? TranDeliveryChallan : TranOutwardGatePass);
        const RowValues h = header(tran);
        EXPECT_EQ(h.integer(QStringLiteral("InvLedger")), c.flag);
        EXPECT_EQ(h.integer(QStringLiteral("LocationFrom")), 2);
        EXPECT_EQ(h.integer(QStringLiteral("LocationTo")), 2);
        EXPECT_EQ(h.integer(QStringLiteral("JobIDFrom")), jobId);
        EXPECT_EQ(h.integer(QStringLiteral("EmpID")), 0);
        EXPECT_EQ(h.text(QStringLiteral("Nature")), QStringLiteral("30 days"));
        EXPECT_EQ(h.text(QStringLiteral("Text7")), QStringLiteral("Van 12"));
        EXPECT_EQ(h.text(QStringLiteral("Text8")), QStringLiteral("O'Hara"));
        EXPECT_FALSE(h.text(QStringLiteral("Text6")).isEmpty()); // the time of supply
        EXPECT_EQ(h.amount(QStringLiteral("TrAmount")), Amount::fromUnits(71));
        EXPECT_EQ(h.text(QStringLiteral("WordsAmt")), QStringLiteral("seventy-one and 00/100 only."));
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = %1").arg(tran)), 0);
        const QList<RowValues> l = lines(tran);
        ASSERT_EQ(l.size(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(l[i].integer(QStringLiteral("Serial")), i + 1);
            EXPECT_EQ(l[i].integer(QStringLiteral("LocationID")), 2);
            EXPECT_EQ(l[i].integer(QStringLiteral("JobID")), jobId);
            EXPECT_EQ(l[i].integer(QStringLiteral("Packs")), 1);
        }
        EXPECT_EQ(l[2].amount(QStringLiteral("StockOut")), Amount::fromUnits(6));
        EXPECT_EQ(backStorePens(), Amount::fromUnits(c.pensLeft));
        s.closeAllWindows();
        Sql(db(), QStringLiteral("DELETE FROM Transactions WHERE TranType IN (30, 94)")).exec();
    }
}

TEST_F(DispatchWindows, ChecksRefuseInTheirOrderAndWriteNothing)
{
    build::Document stored;
    stored.type = TranDeliveryChallan;
    stored.docNo = 1;
    build::document(db(), stored);
    DeliveryChallans* w = openChallans();
    ui::type(w, QStringLiteral("DocNo"), QStringLiteral("1"));
    w->TrDate->setDate(s.ctx.FYStart.addDays(-1));
    ui::type(w, QStringLiteral("JobList"), QStringLiteral("no such job"));
    w->LocationList->setEditText(QString());
    const QList<Mend> steps{
        {[] {}, "This Serial No. already exists. Saving this would create duplicate values."},
        {[&] { w->DocNo->clear(); }, "Transaction date cannot be before starting date of financial year."},
        {[&] { w->TrDate->setDate(s.ctx.FYEnd.addDays(1)); }, "Transaction date cannot be after ending date of financial year."},
        {[&] { w->TrDate->setDate(s.ctx.FYEnd); }, "Serial number must be a numeric figure."},
        {[&] { ui::type(w, QStringLiteral("DocNo"), QStringLiteral("5")); }, "Select a correct customer."},
        {[&] { chooseCustomer(w, Quayside); }, "Select a correct job or leave it blank if you do not want to save a job reference."},
        {[&] { w->JobList->setEditText(QString()); }, "Select a correct location of inventory."},
    };
    expectRefusalsInOrder(w, steps);
    ui::pick(w, QStringLiteral("LocationList"), QStringLiteral("Main Store"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 94")), 2);
}

TEST_F(DispatchWindows, AnEditKeepsTheMarksAndCreatorAndTakesTheSettingInForce)
{
    s.ctx.InvDC = 1;
    s.ctx.InvOGP = 1;
    for (const bool challan : {true, false}) {
        SCOPED_TRACE(challan ? "challan" : "gate pass");
        DispatchDocumentForm* w = challan ? static_cast<DispatchDocumentForm*>(openChallans()) : openGatePasses();
        typeDocument(w);
        if (!challan) {
            ui::type(w, QStringLiteral("D2"), QStringLiteral("DC-4"));
            ui::type(w, QStringLiteral("D2Dt"), QStringLiteral("03/05/2026"));
        }
        ui::click(w, QStringLiteral("SaveBttn"));
        const qint64 tran = w->LastSavedTranNo;
        Sql(db(), QStringLiteral("UPDATE Transactions SET Text9 = 'mark nine', Text10 = 'mark ten', D2 = CASE WHEN TranType = 94 "
                                 "THEN 'from an order' ELSE D2 END, D2Date = CASE WHEN TranType = 94 THEN '01/01/2026' "
                                 "ELSE D2Date END, UserAdded = 7, TimeAdded = '2020-01-01T10:00:00' WHERE TranNo = %1")
                      .arg(tran))
            .exec();
        EXPECT_EQ(backStorePens(), Amount::fromUnits(100));

        // Shown with its marks; saved again after challans (gate passes)
        // began to move stock.
        ui::click(w, QStringLiteral("RetBttn"));
        EXPECT_TRUE(w->ConvLbl->isVisible());
        EXPECT_EQ(w->ConvLbls[0]->text(), QStringLiteral("mark nine"));
        if (challan) {
            EXPECT_EQ(w->ConvLbls[1]->text(), QStringLiteral("mark ten"));
        }
        EXPECT_EQ(w->LocationList->currentText(), QStringLiteral("Back Store"));
        EXPECT_EQ(w->Driver->text(), QStringLiteral("O'Hara"));
        (challan ? s.ctx.InvDC : s.ctx.InvOGP) = 0;
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        const RowValues h = header(tran);
        EXPECT_EQ(h.text(QStringLiteral("Text9")), QStringLiteral("mark nine"));
        EXPECT_EQ(h.text(QStringLiteral("Text10")), challan ? QStringLiteral("mark ten") : QString());
        // The sale order a challan was made from stays the conversion's.
        EXPECT_EQ(h.text(QStringLiteral("D2")), challan ? QStringLiteral("from an order") : QStringLiteral("DC-4"));
        EXPECT_EQ(h.text(QStringLiteral("D2Date")), challan ? QStringLiteral("01/01/2026") : QStringLiteral("03/05/2026"));
        EXPECT_EQ(h.integer(QStringLiteral("UserAdded")), 7);
        EXPECT_EQ(h.text(QStringLiteral("TimeAdded")), QStringLiteral("2020-01-01T10:00:00"));
        EXPECT_EQ(h.integer(QStringLiteral("InvLedger")), 0);
        EXPECT_EQ(backStorePens(), Amount::fromUnits(90));
        // The new document that follows the save hides the marks.
        EXPECT_EQ(w->RecordMode, -1);
        EXPECT_FALSE(w->ConvLbl->isVisible());
        EXPECT_EQ(w->ConvLbls[0]->text(), QString());
        (challan ? s.ctx.InvDC : s.ctx.InvOGP) = 1;
        Sql(db(), QStringLiteral("UPDATE Transactions SET InvLedger = 1 WHERE TranNo = %1").arg(tran)).exec();
    }
}

TEST_F(DispatchWindows, LeavingTheOrderReferenceTakesTheDateOfTheYearsOrder)
{
    const QDate start = s.ctx.FYStart;
    struct Order {
        const char* reference;
        int day;
        bool cancelled;
        int year;
    };
    for (const Order& o : {Order{"PO-1", 10, false, 1}, Order{"PO-2", 11, true, 1}, Order{"PO-3", 12, false, 2}}) {
        build::Document d;
        d.type = TranSaleOrder;
        d.date = start.addDays(o.day);
        d.cancelled = o.cancelled;
        d.fyid = o.year;
        const qint64 tran = build::document(db(), d);
        Sql q(db(), QStringLiteral("UPDATE Transactions SET D1 = :d1 WHERE TranNo = :t"));
        q.bind(QStringLiteral(":d1"), QString::fromLatin1(o.reference)).bind(QStringLiteral(":t"), tran).exec();
    }
    GatePassesOut* w = openGatePasses();
    for (const auto& [reference, expected] :
         {std::pair{"po-1", start.addDays(10).toString(QStringLiteral("dd/MM/yyyy"))}, std::pair{"PO-2", QStringLiteral("typed")},
          std::pair{"PO-3", QStringLiteral("typed")}, std::pair{"PO-9'", QStringLiteral("typed")}}) {
        ui::type(w, QStringLiteral("D1Dt"), QStringLiteral("typed"));
        ui::type(w, QStringLiteral("D1"), QString::fromLatin1(reference));
        ui::leave(w->D1);
        EXPECT_EQ(w->D1Dt->text(), expected) << reference;
    }
    s.messages.expectNone();
}

TEST_F(DispatchWindows, OtherWindowsOpenTheirDocumentsHere)
{
    registerInventoryWindows(*s.host);
    // A sale invoice converted into a challan shows it in the challan window.
    auto* invoice = open<SaleInvoicesSimple>(SaleInvoicesSimple::Name, RightSaleInvoices);
    ui::type(invoice, QStringLiteral("PartyCodeTxt"), QString::number(Harbour));
    ui::leave(invoice->PartyCodeTxt);
    ui::typeInGrid(invoice->Grid, 0, ItemLineModel::ColItemCode, QStringLiteral("PEN01"));
    ui::typeInGrid(invoice->Grid, 0, ItemLineModel::ColQuantity, QStringLiteral("2"));
    ui::click(invoice, QStringLiteral("ConvertBttn2"));
    ASSERT_TRUE(ui::waitFor([invoice] { return !invoice->ConvertTimerDC.isActive(); }));
    ui::settle();
    auto* challans = qobject_cast<DeliveryChallans*>(s.host->find(DeliveryChallans::Name));
    ASSERT_NE(challans, nullptr);
    EXPECT_EQ(challans->RecordMode, 0);
    EXPECT_EQ(challans->LastSavedTranNo, last(TranDeliveryChallan));
    EXPECT_EQ(challans->PartyNameTxt->text(), QStringLiteral("Harbour Stores"));
    EXPECT_EQ(ui::cell(challans->Grid, 0, ItemLineModel::ColItemCode), QStringLiteral("PEN01"));

    // A product serial on a gate-pass line opens the gate pass.
    GatePassesOut* w = openGatePasses();
    chooseCustomer(w, Harbour);
    addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("1"));
    s.messages.clear();
    w->Grid->setCurrentIndex(w->Grid->lines()->index(0, ItemLineModel::ColItemName));
    QTest::mouseClick(w->Grid->viewport(), Qt::LeftButton, {}, w->Grid->serialButtonRect(0).center());
    ASSERT_TRUE(w->Grid->serialPanel()->isVisible());
    ui::keys(w->Grid->serialBox(), QStringLiteral("SN-778"));
    ui::leave(w->Grid->serialBox());
    ui::click(w, QStringLiteral("SaveBttn"));
    const qint64 pass = last(TranOutwardGatePass);
    ASSERT_EQ(lines(pass).value(0).text(QStringLiteral("ProductSerials")), QStringLiteral("SN-778"));
    auto* tracking = qobject_cast<ProductSerial*>(s.host->open(WindowNames::ProductSerial, OpenMode::Modeless));
    ASSERT_NE(tracking, nullptr);
    ui::type(tracking, QStringLiteral("SerialTxt"), QStringLiteral("778"));
    ui::click(tracking, QStringLiteral("TrackBttn"));
    ASSERT_EQ(ui::rowCount(tracking->DetailGrid), 1);
    ui::doubleClickCell(tracking->DetailGrid, 0, 0);
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->LastSavedTranNo, pass);
    EXPECT_EQ(w->TranNo->text(), QString::number(pass));
    s.messages.expectNone();
}

TEST_F(DispatchWindows, ThePanelAndTheLineCountTheYearsCountedStockAndTheLineTakesItsOwnQuantityBack)
{
    const QDate start = s.ctx.FYStart;
    struct Bill {
        qint64 quantity;
        bool cancelled;
        bool invLedger;
        int year;
    };
    // 8 ink received; a cancelled bill, one that moves no stock and one of
    // another year count nothing.
    for (const Bill& b : {Bill{8, false, false, 1}, Bill{7, true, false, 1}, Bill{11, false, true, 1}, Bill{13, false, false, 2}}) {
        build::Document d;
        d.type = TranPurchaseBill;
        d.date = start.addDays(2);
        d.cancelled = b.cancelled;
        d.invLedger = b.invLedger;
        d.fyid = b.year;
        d.stock = {{QStringLiteral("INK02"), Amount::fromUnits(b.quantity), std::nullopt, Amount()}};
        build::document(db(), d);
    }
    build::item(db(), QStringLiteral("INK99"), QStringLiteral("Old Ink"));
    Sql(db(), QStringLiteral("UPDATE StockLevel3 SET Status = 1 WHERE ItemCode = 'INK99'")).exec();
    build::item(db(), QStringLiteral("CLIP03"), QStringLiteral("Paper Clip"));
    build::item(db(), QStringLiteral("Service"), QStringLiteral("Fitting"));
    s.ctx.reloadInvList();

    s.ctx.InvDC = 0;
    DeliveryChallans* w = openChallans();
    chooseCustomer(w, Harbour);
    addLine(w, 0, QStringLiteral("INK02"), QStringLiteral("3"));
    s.messages.expectNone();
    ui::click(w, QStringLiteral("SaveBttn"));
    ui::click(w, QStringLiteral("RetBttn"));
    ASSERT_EQ(w->RecordMode, 0);

    // The list offers active items only; the panel shows the year's counted
    // balance (8 less the 3 of this challan), category and description,
    // without price or history.
    cell(w, 1, ItemLineModel::ColItemCode, QStringLiteral("INK"), false);
    ASSERT_TRUE(w->Grid->stockPanel()->isVisible());
    EXPECT_EQ(w->Grid->itemList()->count(), 1);
    EXPECT_EQ(get<QLabel>(w, "StockBalance")->text(), QStringLiteral("5 Pcs"));
    EXPECT_FALSE(get<QLabel>(w, "SellingPrice")->isVisible());
    EXPECT_FALSE(get<QLabel>(w, "PriceCaption")->isVisible());
    EXPECT_FALSE(get<QTableView>(w, "DetailGrid")->isVisible());
    cell(w, 1, ItemLineModel::ColItemCode, QStringLiteral("CLIP"), false);
    EXPECT_EQ(get<QLabel>(w, "StockBalance")->text(), QStringLiteral("0 Pcs"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    // The stored line may take its own 3 back: 8 in all.
    w->Grid->setFocus();
    w->Grid->setCurrentIndex(w->Grid->lines()->index(0, ItemLineModel::ColQuantity));
    EXPECT_EQ(w->Grid->rowAvailable(), Amount::fromUnits(8));
    cell(w, 0, ItemLineModel::ColQuantity, QStringLiteral("8"));
    s.messages.expectNone();
    cell(w, 0, ItemLineModel::ColQuantity, QStringLiteral("9"));
    s.messages.expectInformation(QStringLiteral("You do not have required balance of this item in hand."),
                                 QStringLiteral("Short Item Balance"));
    EXPECT_EQ(w->Grid->lines()->line(0).quantity, Amount::fromUnits(9));

    // An item with no counted line has nothing available; a service line
    // never warns.
    addLine(w, 1, QStringLiteral("CLIP03"), QStringLiteral("1"));
    EXPECT_EQ(w->Grid->rowAvailable(), Amount());
    s.messages.expectInformation(QStringLiteral("You do not have required balance of this item in hand."),
                                 QStringLiteral("Short Item Balance"));
    addLine(w, 2, QStringLiteral("service"), QStringLiteral("50"));
    s.messages.expectNone();
}
