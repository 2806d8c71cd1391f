#include "PurchaseFixture.h"

#include "common/printing/ReportHandOver.h"
#include "common/session/WindowNames.h"
#include "data/DocumentRules.h"
#include "inventory/InventoryWindows.h"
#include "inventory/ProductSerial.h"
#include "purchases/GatePassesIn.h"
#include "pageengine/ReportViewer.h"
#include "support/PartySnapshots.h"
#include "support/SaveRefusals.h"

#include <QTest>

namespace {

// The inward gate pass window over the purchase fixture: the vendor Alpha
// Traders, ROD and PIPE at the purchase price 10.25, a job, and a back store.
class InwardGatePasses : public PurchaseFixture {
protected:
    explicit InwardGatePasses(int user = 1)
        : PurchaseFixture(user)
    {
    }

    void SetUp() override
    {
        PurchaseFixture::SetUp();
        build::purchasePrice(db(), QStringLiteral("ROD"), Amount::fromCents(1025));
        build::purchasePrice(db(), QStringLiteral("PIPE"), Amount::fromCents(1025));
        s.ctx.reloadInvList();
        Sql(db(), QStringLiteral("INSERT INTO StockLocation (LocationID, LocationName) VALUES (2, 'Back Store')")).exec();
        jobId = build::job(db(), 7, QStringLiteral("Mill refit"));
    }

    GatePassesIn* open()
    {
        auto* w = qobject_cast<GatePassesIn*>(s.host->open(GatePassesIn::Name, OpenMode::Child, RightInwardGatePasses));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    static void line(GatePassesIn* w, int row, const QString& item, const QString& quantity)
    {
        cell(w, row, ItemLineModel::ColItemCode, item);
        cell(w, row, ItemLineModel::ColQuantity, quantity);
    }
    qint64 passes() const { return scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 20")).toLongLong(); }
    Amount backStoreRods() const { return DocumentRules::itemBalance(db(), QStringLiteral("ROD"), 1, 2); }

    // A stored purchase order of the number, day and year.
    qint64 order(qint64 number, int day, bool cancelled = false, int fyid = 1)
    {
        build::Document d;
        d.type = TranPurchaseOrder;
        d.docNo = number;
        d.date = inYear(day);
        d.cancelled = cancelled;
        d.fyid = fyid;
        d.invLedger = true;
        return build::document(db(), d);
    }

    qint64 jobId = 0;
};

class InwardGatePassOperator : public InwardGatePasses {
protected:
    InwardGatePassOperator()
        : InwardGatePasses(3)
    {
    }
};

} // namespace

TEST_F(InwardGatePasses, APassStoresItsRowsAndMovesStockAsTheSettingInForceSays)
{
    for (const int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        s.ctx.InvIGP = flag;
        GatePassesIn* w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Inwards Gate Passes"));
        EXPECT_EQ(w->Party->title(), QStringLiteral("Vendor"));
        EXPECT_EQ(w->CA->text(), QStringLiteral("New Vendor"));
        EXPECT_FALSE(w->PartyBal->isVisible());
        EXPECT_FALSE(w->TExc->isVisible());
        EXPECT_FALSE(w->AmtWords->isVisible());
        EXPECT_EQ(w->conversionButton(QStringLiteral("ConvertBttn4"))->text(), QStringLiteral("Convert Purchase"));
        EXPECT_EQ(w->LocationList->currentText(), QStringLiteral("Main Store"));
        EXPECT_FALSE(w->SupplyTime->text().isEmpty());

        chooseVendor(w, QString::number(Alpha));
        ui::type(w, QStringLiteral("D2"), QStringLiteral("PO 15"));
        ui::type(w, QStringLiteral("D2Dt"), QStringLiteral("12/01/2026"));
        ui::type(w, QStringLiteral("D1"), QStringLiteral("DC-7"));
        ui::type(w, QStringLiteral("D1Dt"), QStringLiteral("13/01/2026"));
        ui::pick(w, QStringLiteral("JobList"), QStringLiteral("7 (Mill refit)"));
        ui::pick(w, QStringLiteral("LocationList"), QStringLiteral("Back Store"));
        ui::type(w, QStringLiteral("Vehicle"), QStringLiteral("Truck 9"));
        ui::type(w, QStringLiteral("Driver"), QStringLiteral("O'Hara"));
        line(w, 1, QStringLiteral("ROD"), QStringLiteral("3")); // 30.75, after a blank slot
        s.messages.expectNone();                                 // no stock warning on goods coming in
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        EXPECT_EQ(w->RecordMode, -1);

        const qint64 tran = lastOf(TranInwardGatePass);
        RowValues h = header(tran);
        EXPECT_EQ(h.integer(QStringLiteral("PartyCode")), Alpha);
        EXPECT_EQ(h.integer(QStringLiteral("PartyCode2")), Alpha);
        EXPECT_EQ(h.text(QStringLiteral("Text1")), QStringLiteral("Alpha Traders"));
        EXPECT_EQ(h.text(QStringLiteral("Text3")), QStringLiteral("555-0200"));
        EXPECT_EQ(h.text(QStringLiteral("Nature")), QStringLiteral("30 days"));
        EXPECT_EQ(h.text(QStringLiteral("D1")), QStringLiteral("DC-7"));
        EXPECT_EQ(h.text(QStringLiteral("D1Date")), QStringLiteral("13/01/2026"));
        EXPECT_EQ(h.text(QStringLiteral("D2")), QStringLiteral("PO 15"));
        EXPECT_EQ(h.text(QStringLiteral("D2Date")), QStringLiteral("12/01/2026"));
        EXPECT_EQ(h.text(QStringLiteral("Text7")), QStringLiteral("Truck 9"));
        EXPECT_EQ(h.text(QStringLiteral("Text8")), QStringLiteral("O'Hara"));
        EXPECT_EQ(h.integer(QStringLiteral("EmpID")), 0);
        EXPECT_EQ(h.integer(QStringLiteral("JobIDFrom")), jobId);
        EXPECT_EQ(h.integer(QStringLiteral("LocationFrom")), 2);
        EXPECT_EQ(h.integer(QStringLiteral("LocationTo")), 2);
        EXPECT_EQ(h.amount(QStringLiteral("TrAmount")), Amount::fromUnits(31));
        EXPECT_EQ(h.text(QStringLiteral("WordsAmt")), QStringLiteral("thirty-one and 00/100 only."));
        EXPECT_EQ(h.integer(QStringLiteral("InvLedger")), flag);
        EXPECT_EQ(rows(QStringLiteral("SubTransactions"), tran), 0);
        EXPECT_EQ(rows(QStringLiteral("AgingCr"), tran), 0);
        const QList<RowValues> l = lines(tran);
        ASSERT_EQ(l.size(), 1);
        EXPECT_EQ(l[0].integer(QStringLiteral("Serial")), 1);
        EXPECT_EQ(l[0].amount(QStringLiteral("StockIn")), Amount::fromUnits(3));
        EXPECT_TRUE(l[0].isNull(QStringLiteral("StockOut")));
        EXPECT_EQ(l[0].amount(QStringLiteral("Rate")), Amount::fromCents(1025));
        EXPECT_EQ(l[0].amount(QStringLiteral("GrossAmt")), Amount::fromCents(3075));
        EXPECT_EQ(l[0].integer(QStringLiteral("LocationID")), 2);
        EXPECT_EQ(l[0].integer(QStringLiteral("JobID")), jobId);
        EXPECT_EQ(l[0].integer(QStringLiteral("Packs")), 1);
        EXPECT_EQ(backStoreRods(), Amount::fromUnits(flag == 0 ? 3 : 0));

        // Marked by a conversion and added by someone else, then saved again
        // after the setting changed: the mark and creator stay, the flag flips.
        update(tran, QStringLiteral("Text9 = 'Purchase No. 4', UserAdded = 2, TimeAdded = '2020-01-02T03:04:05'"));
        ui::click(w, QStringLiteral("RetBttn"));
        ASSERT_EQ(w->RecordMode, 0);
        EXPECT_TRUE(w->ConvLbl->isVisible());
        EXPECT_EQ(w->ConvLbls[0]->text(), QStringLiteral("Purchase No. 4"));
        EXPECT_EQ(w->LocationList->currentText(), QStringLiteral("Back Store"));
        EXPECT_EQ(w->D2->text(), QStringLiteral("PO 15"));
        s.ctx.InvIGP = 1 - flag;
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        h = header(tran);
        EXPECT_EQ(h.integer(QStringLiteral("InvLedger")), 1 - flag);
        EXPECT_EQ(h.text(QStringLiteral("Text9")), QStringLiteral("Purchase No. 4"));
        EXPECT_EQ(h.integer(QStringLiteral("UserAdded")), 2);
        EXPECT_EQ(h.text(QStringLiteral("TimeAdded")), QStringLiteral("2020-01-02T03:04:05"));
        EXPECT_EQ(backStoreRods(), Amount::fromUnits(flag == 0 ? 0 : 3));
        s.closeAllWindows();
        Sql(db(), QStringLiteral("DELETE FROM Transactions WHERE TranType = 20")).exec();
    }
}

TEST_F(InwardGatePasses, ChecksRefuseInTheirOrderAndWriteNothing)
{
    build::Document stored;
    stored.type = TranInwardGatePass;
    stored.docNo = 1;
    build::document(db(), stored);
    GatePassesIn* w = open();
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    ui::type(w, QStringLiteral("DocNo"), QStringLiteral("1"));
    w->TrDate->setDate(s.ctx.FYStart.addDays(-1));
    ui::type(w, QStringLiteral("JobList"), QStringLiteral("no such job"));
    w->LocationList->setEditText(QStringLiteral("Nowhere"));
    expectSaveRefusalsInOrder(
        s, w,
        {
            {[] {}, "This Serial No. already exists. Saving this would create duplicate values."},
            {[&] { w->DocNo->clear(); }, "Transaction date cannot be before starting date of financial year."},
            {[&] { w->TrDate->setDate(s.ctx.FYEnd.addDays(1)); }, "Transaction date cannot be after ending date of financial year."},
            {[&] { w->TrDate->setDate(s.ctx.FYEnd); }, "Serial number must be a numeric figure."},
            {[&] { ui::type(w, QStringLiteral("DocNo"), QStringLiteral("5")); }, "Select a correct vendor."},
            {[&] { chooseVendor(w, QString::number(Alpha)); },
             "Select a correct job or leave it blank if you do not want to save a job reference."},
            {[&] { w->JobList->setEditText(QString()); }, "Select a correct location of inventory."},
        });
    ui::pick(w, QStringLiteral("LocationList"), QStringLiteral("Main Store"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(passes(), 2);
    const RowValues h = header(lastOf(TranInwardGatePass));
    EXPECT_EQ(h.integer(QStringLiteral("DocNo")), 5);
    EXPECT_EQ(h.integer(QStringLiteral("JobIDFrom")), 0);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("6"));
}

TEST_F(InwardGatePasses, LeavingThePurchaseOrderNumberTakesTheDateOfTheYearsUncancelledOrder)
{
    order(15, 10);
    order(16, 11, true);
    order(17, 12, false, 2);
    GatePassesIn* w = open();
    const QString ordered = inYear(10).toString(QStringLiteral("dd/MM/yyyy"));
    for (const auto& [typed, expected] : {std::pair{"15", ordered}, std::pair{" 15 ", ordered}, std::pair{"16", QStringLiteral("typed")},
                                          std::pair{"17", QStringLiteral("typed")}, std::pair{"99", QStringLiteral("typed")},
                                          std::pair{"15a", QStringLiteral("typed")}, std::pair{"15.5", QStringLiteral("typed")},
                                          std::pair{"", QStringLiteral("typed")}}) {
        ui::type(w, QStringLiteral("D2Dt"), QStringLiteral("typed"));
        ui::type(w, QStringLiteral("D2"), QString::fromLatin1(typed));
        ui::leave(w->D2);
        EXPECT_EQ(w->D2Dt->text(), expected) << typed;
    }
    // The vendor's challan number looks nothing up.
    ui::type(w, QStringLiteral("D1Dt"), QStringLiteral("typed"));
    ui::type(w, QStringLiteral("D1"), QStringLiteral("15"));
    ui::leave(w->D1);
    EXPECT_EQ(w->D1Dt->text(), QStringLiteral("typed"));
    s.messages.expectNone();
}

TEST_F(InwardGatePasses, PrintSavesThePassShowsItOnItsLayoutThenANewPass)
{
    companyHeading(s.ctx);
    GatePassesIn* w = open();
    chooseVendor(w, QString::number(Alpha));
    ui::type(w, QStringLiteral("D2"), QStringLiteral("15"));
    ui::type(w, QStringLiteral("D1"), QStringLiteral("7"));
    line(w, 0, QStringLiteral("ROD"), QStringLiteral("4"));
    line(w, 2, QStringLiteral("PIPE"), QStringLiteral("2")); // a blank slot between
    ui::click(w, QStringLiteral("PrintBill0"));
    s.messages.expectNone();
    EXPECT_EQ(passes(), 1);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    EXPECT_EQ(w->RecordMode, -1);

    auto* viewer = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Inwards Gate Pass"));
    const ReportPage& p = viewer->document().pages[0];
    EXPECT_EQ(printedBy(p, "DocNo"), QStringList{QStringLiteral("1")});
    EXPECT_EQ(printedBy(p, "PartyName"), QStringList{QStringLiteral("Alpha Traders")});
    EXPECT_EQ(printedBy(p, "Text1"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

TEST_F(InwardGatePasses, AProductSerialOnAPassLineOpensThePass)
{
    registerInventoryWindows(*s.host);
    GatePassesIn* w = open();
    chooseVendor(w, QString::number(Alpha));
    line(w, 0, QStringLiteral("ROD"), QStringLiteral("1"));
    w->Grid->setCurrentIndex(w->Grid->lines()->index(0, ItemLineModel::ColItemName));
    QTest::mouseClick(w->Grid->viewport(), Qt::LeftButton, {}, w->Grid->serialButtonRect(0).center());
    ASSERT_TRUE(w->Grid->serialPanel()->isVisible());
    ui::keys(w->Grid->serialBox(), QStringLiteral("SN-915"));
    ui::leave(w->Grid->serialBox());
    ui::click(w, QStringLiteral("SaveBttn"));
    const qint64 pass = lastOf(TranInwardGatePass);
    ASSERT_EQ(lines(pass).value(0).text(QStringLiteral("ProductSerials")), QStringLiteral("SN-915"));

    auto* tracking = qobject_cast<ProductSerial*>(s.host->open(WindowNames::ProductSerial, OpenMode::Modeless));
    ASSERT_NE(tracking, nullptr);
    ui::type(tracking, QStringLiteral("SerialTxt"), QStringLiteral("915"));
    ui::click(tracking, QStringLiteral("TrackBttn"));
    ASSERT_EQ(ui::rowCount(tracking->DetailGrid), 1);
    ui::doubleClickCell(tracking->DetailGrid, 0, 0);
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->LastSavedTranNo, pass);
    EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColItemCode), QStringLiteral("ROD"));
    s.messages.expectNone();
}

TEST_F(InwardGatePassOperator, NewVendorAndNewItemOpenTheirWindowsOnlyAfterTheirRights)
{
    for (const QString& name : {WindowNames::ModifySuppliers, WindowNames::ModifyInventory})
        s.host->registerWindow(name, [name](LoginContext&, QWidget* parent) {
            auto* w = new QWidget(parent);
            w->setObjectName(name);
            return w;
        });
    s.refuse(RightChartOfInventory);
    GatePassesIn* w = open();
    ui::click(w, QStringLiteral("CI"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Not Allowed"),
                          QStringLiteral("You do not have access to ") + defaultRightName(RightChartOfInventory));
    ui::click(w, QStringLiteral("CA"));
    EXPECT_EQ(s.modalOpened, QStringList{WindowNames::ModifySuppliers});
}
