/*
 * Runs the purchase order window from typing to storage and print: checks on saving, stored rows,
 * rounding, the vendor box, the item cells, default terms, rights and the printed page. The
 * fixture prepares prices, a job and an employee, and open() hands back the active window that the
 * tests then type into. Results are read from the window's boxes or straight from the database,
 * and message boxes are checked through the session's scripted messages. An order records what was
 * asked for: it keeps lines and a total but makes no postings and leaves the stock balance alone.
 * After a save the window stands on a new order, so the saved one has to be looked up or opened
 * again.
 */
#include "PurchaseFixture.h"

#include "common/controls/FloatingCodeList.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/WindowNames.h"
#include "data/DocumentRules.h"
#include "purchases/PurchaseOrders.h"
#include "pageengine/ReportViewer.h"
#include "support/PartySnapshots.h"
#include "support/SaveRefusals.h"

#include <QTest>

namespace {

// The purchase order window over the purchase fixture: the vendor Alpha
// Traders, the items ROD and PIPE at the purchase price 10.25, a job and an
// employee.
class PurchaseOrderWindow : public PurchaseFixture {
protected:
    // Tests run as user 1 unless a derived fixture passes another number.
    explicit PurchaseOrderWindow(int user = 1)
        : PurchaseFixture(user)
    {
    }

    void SetUp() override
    {
        // The base set-up comes first, because the prices below are given to items it has created.
        PurchaseFixture::SetUp();
        build::purchasePrice(db(), QStringLiteral("ROD"), Amount::fromCents(1025));
        build::purchasePrice(db(), QStringLiteral("PIPE"), Amount::fromCents(1025));
        // Loaded after the prices are stored, so that the session's item list carries 10.25 when a
        // line picks its rate.
        s.ctx.reloadInvList();
        jobId = build::job(db(), 7, QStringLiteral("Mill refit"));
        empId = build::employee(db(), QStringLiteral("Dana Buyer"));
    }

    PurchaseOrders* open()
    {
        // Goes through the host with the purchase order right, as the program's own callers must,
        // and not by constructing the window directly.
        auto* w = qobject_cast<PurchaseOrders*>(s.host->open(PurchaseOrders::Name, OpenMode::Child, RightPurchaseOrders));
        EXPECT_NE(w, nullptr);
        // EXPECT_NE does not stop the test, so the null case is kept away from showActive.
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    // The item goes first: choosing an item puts the quantity at 0.00, so a quantity entered
    // earlier would be lost.
    static void line(PurchaseOrders* w, int row, const QString& item, const QString& quantity)
    {
        cell(w, row, ItemLineModel::ColItemCode, item);
        cell(w, row, ItemLineModel::ColQuantity, quantity);
    }
    qint64 count(const QString& sql) const { return scalar(sql).toLongLong(); }
    // Counts every stored order whatever its year or cancel mark, so it also reveals a save that
    // added a record where it should have replaced one.
    qint64 orders() const { return count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 92")); }
    qint64 lastOrder() const { return lastOf(TranPurchaseOrder); }

    // Database ids, which are what an order stores. They are separate from what the user sees: the
    // job box shows \"7 (Mill refit)\", while JobIDFrom holds this id.
    qint64 jobId = 0;
    qint64 empId = 0;
};

// The same window opened as user 3, for the test that refuses and grants a right.
class PurchaseOrderOperator : public PurchaseOrderWindow {
protected:
    PurchaseOrderOperator()
        : PurchaseOrderWindow(3)
    {
    }
};

} // namespace

// Several faults stand on the form at once, and each step mends the one just reported. The next
// message therefore shows which check comes next: duplicate number, dates, numeric number, vendor,
// job, employee.
TEST_F(PurchaseOrderWindow, ANewOrderIsNumberedAndTheChecksRefuseInTheirOrder)
{
    build::Document stored;
    stored.type = TranPurchaseOrder;
    stored.docNo = 1;
    build::document(db(), stored);
    PurchaseOrders* w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Purchase Orders"));
    // The highest stored order number is 1, so the new order is offered 2.
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    // The order window has no such box, and the member stays null; shared code has to allow for
    // that.
    EXPECT_EQ(w->D1, nullptr);
    EXPECT_EQ(w->Party->title(), QStringLiteral("Vendor"));
    EXPECT_TRUE(w->PartyBal->isVisible());
    EXPECT_TRUE(w->cmbPrint->isVisible());
    EXPECT_EQ(w->CA->text(), QStringLiteral("New Vendor"));
    EXPECT_EQ(w->conversionButton(QStringLiteral("ConvertBttn2"))->text(), QStringLiteral("Convert I.G.P."));
    EXPECT_EQ(w->conversionButton(QStringLiteral("ConvertBttn3"))->text(), QStringLiteral("Convert Purchase"));

    // Number 1 is taken, the date is a day too early, and neither the job nor the employee exists;
    // the vendor is missing as well.
    ui::type(w, QStringLiteral("DocNo"), QStringLiteral("1"));
    w->TrDate->setDate(s.ctx.FYStart.addDays(-1));
    ui::type(w, QStringLiteral("JobList"), QStringLiteral("no such job"));
    ui::type(w, QStringLiteral("EmpList"), QStringLiteral("Nobody"));
    // Clearing the number in the second step ends the duplicate but leaves an empty number. The
    // date messages still come first, which proves that the number's form is checked after the
    // dates. The year's last day itself is accepted.
    expectSaveRefusalsInOrder(
        s, w,
        {
            {[] {}, "This Serial No. already exists. Saving this would create duplicate values."},
            {[&] { w->DocNo->clear(); }, "Transaction date cannot be before starting date of financial year."},
            {[&] { w->TrDate->setDate(s.ctx.FYEnd.addDays(1)); },
             "Transaction date cannot be after ending date of financial year."},
            {[&] { w->TrDate->setDate(s.ctx.FYEnd); }, "Serial number must be a numeric figure."},
            {[&] { ui::type(w, QStringLiteral("DocNo"), QStringLiteral("5")); }, "Select a correct vendor."},
            {[&] {
                 chooseVendor(w, QString::number(Alpha));
                 // Typed again after the vendor is chosen, so that the employee fault surely still
                 // stands when its turn comes.
                 ui::type(w, QStringLiteral("EmpList"), QStringLiteral("Nobody"));
             },
             "Select a correct job or leave it blank if you do not want to save a job reference."},
            {[&] { ui::pick(w, QStringLiteral("JobList"), QStringLiteral("7 (Mill refit)")); },
             "Select a correct employee or leave it blank if you do not want to save an employee reference."},
        });
    // An empty employee is allowed, unlike a name that matches nobody.
    w->EmpList->setEditText(QString());
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    // The order stored at the start and the one just saved as number 5.
    EXPECT_EQ(orders(), 2);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("6")); // a new order follows the save
}

// Follows one order through its first save, a change made behind the window's back, and a second
// save. The first part checks each stored column; the second checks that saving again replaces the
// lines but keeps conversion marks, creator and creation time.
TEST_F(PurchaseOrderWindow, AnOrderStoresItsRowsWithoutPostingOrStockAndASaveKeepsItsMarksAndCreator)
{
    // Taken before anything is saved, to compare with the balance afterwards.
    const Amount stockBefore = DocumentRules::itemBalance(db(), QStringLiteral("ROD"), s.ctx.FYID);
    PurchaseOrders* w = open();
    chooseVendor(w, QString::number(Alpha));
    // This date is free text and is stored exactly as typed.
    ui::type(w, QStringLiteral("D1Dt"), QStringLiteral("end of May"));
    ui::pick(w, QStringLiteral("JobList"), QStringLiteral("7 (Mill refit)"));
    ui::pick(w, QStringLiteral("EmpList"), QStringLiteral("Dana Buyer"));
    w->Conditions->setPlainText(QStringLiteral("Delivered to the mill"));
    w->Desc->setPlainText(QStringLiteral("Urgent"));
    line(w, 0, QStringLiteral("ROD"), QStringLiteral("4"));   // 41.00
    line(w, 2, QStringLiteral("PIPE"), QStringLiteral("2.5")); // 25.625 -> 25.63; a blank slot between
    EXPECT_EQ(w->TExc->text(), QStringLiteral("67.00"));   // 66.63 to the whole unit
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    // -1 marks a new, unsaved order; an opened stored one has 0.
    EXPECT_EQ(w->RecordMode, -1);

    const qint64 tran = lastOrder();
    RowValues h = header(tran);
    EXPECT_EQ(h.integer(QStringLiteral("DocNo")), 1);
    EXPECT_EQ(h.integer(QStringLiteral("PartyCode")), Alpha);
    // Both party columns hold the vendor, as no purchases account takes part in an order.
    EXPECT_EQ(h.integer(QStringLiteral("PartyCode2")), Alpha);
    EXPECT_EQ(h.text(QStringLiteral("Text1")), QStringLiteral("Alpha Traders"));
    EXPECT_EQ(h.text(QStringLiteral("Text2")), QStringLiteral("7 Mill Lane"));
    EXPECT_EQ(h.text(QStringLiteral("Text3")), QStringLiteral("555-0200"));
    EXPECT_EQ(h.text(QStringLiteral("Nature")), QStringLiteral("30 days"));
    EXPECT_EQ(h.text(QStringLiteral("D1")), QString());
    EXPECT_EQ(h.text(QStringLiteral("D1Date")), QStringLiteral("end of May"));
    EXPECT_EQ(h.text(QStringLiteral("D2")), QString());
    EXPECT_EQ(h.text(QStringLiteral("Text8")), QStringLiteral("Delivered to the mill"));
    EXPECT_EQ(h.text(QStringLiteral("Desc")), QStringLiteral("Urgent"));
    EXPECT_EQ(h.integer(QStringLiteral("JobIDFrom")), jobId);
    EXPECT_EQ(h.integer(QStringLiteral("JobIDTo")), jobId);
    EXPECT_EQ(h.integer(QStringLiteral("EmpID")), empId);
    EXPECT_EQ(h.integer(QStringLiteral("LocationFrom")), s.ctx.SLocation);
    EXPECT_EQ(h.integer(QStringLiteral("LocationTo")), s.ctx.SLocation);
    EXPECT_EQ(h.amount(QStringLiteral("TrAmount")), Amount::fromUnits(67));
    // Stored without the currency name, which the window and the printed page put in front.
    EXPECT_EQ(h.text(QStringLiteral("WordsAmt")), QStringLiteral("sixty-seven and 00/100 only."));
    EXPECT_TRUE(h.yes(QStringLiteral("InvLedger")));
    EXPECT_FALSE(h.yes(QStringLiteral("Cancel")));
    const QList<RowValues> stored = lines(tran);
    ASSERT_EQ(stored.size(), 2);
    // The blank grid row between the two items leaves no gap: serials run 1, 2. The ordered
    // quantity stands in StockIn, and StockOut is Null, not zero.
    for (int i = 0; i < 2; ++i) {
        const RowValues& l = stored[i];
        EXPECT_EQ(l.integer(QStringLiteral("Serial")), i + 1);
        EXPECT_TRUE(l.isNull(QStringLiteral("StockOut")));
        EXPECT_EQ(l.amount(QStringLiteral("Rate")), Amount::fromCents(1025));
        EXPECT_EQ(l.integer(QStringLiteral("LocationID")), s.ctx.SLocation);
        EXPECT_EQ(l.integer(QStringLiteral("JobID")), jobId);
        EXPECT_EQ(l.integer(QStringLiteral("Packs")), 1);
        EXPECT_EQ(l.integer(QStringLiteral("PackPcs")), 1);
    }
    EXPECT_EQ(stored[0].text(QStringLiteral("ItemCode")), QStringLiteral("ROD"));
    EXPECT_EQ(stored[0].amount(QStringLiteral("StockIn")), Amount::fromUnits(4));
    EXPECT_EQ(stored[1].text(QStringLiteral("ItemCode")), QStringLiteral("PIPE"));
    EXPECT_EQ(stored[1].amount(QStringLiteral("StockIn")), Amount::fromCents(250));
    // 2.5 x 10.25 = 25.625, and the half cent goes up to 25.63. The order's total follows another
    // rule, where a half unit goes to the even one.
    EXPECT_EQ(stored[1].amount(QStringLiteral("GrossAmt")), Amount::fromCents(2563));
    // No ledger postings and no open payable item, and the stock balance stays as it was although
    // the lines carry StockIn.
    EXPECT_EQ(rows(QStringLiteral("SubTransactions"), tran), 0);
    EXPECT_EQ(rows(QStringLiteral("AgingCr"), tran), 0);
    EXPECT_EQ(DocumentRules::itemBalance(db(), QStringLiteral("ROD"), s.ctx.FYID), stockBefore);

    // Marked by conversions and made by someone else, then opened and saved
    // again without its job and with a line fewer.
    update(tran, QStringLiteral("Text9 = 'I.G.P. No. 3', Text10 = 'Purchase No. 8', UserAdded = 2, "
                                "TimeAdded = '2020-01-02T03:04:05'"));
    // The window stood on a new order, so this opens the stored one and reads the marks just
    // written to the database.
    ui::click(w, QStringLiteral("RetBttn"));
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_TRUE(w->ConvLbl->isVisible());
    EXPECT_EQ(w->ConvLbls[0]->text(), QStringLiteral("I.G.P. No. 3"));
    EXPECT_EQ(w->ConvLbls[1]->text(), QStringLiteral("Purchase No. 8"));
    EXPECT_EQ(w->EmpList->currentText(), QStringLiteral("Dana Buyer"));
    EXPECT_EQ(w->TExc->text(), QStringLiteral("67.00"));
    w->JobList->setEditText(QString());
    // Removes ROD, leaving the blank row and PIPE, so the second save has to number its lines
    // afresh.
    w->Grid->lines()->removeLines({0});
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    h = header(tran);
    // These four values are not typed in the window, so a save that rebuilt the header from its
    // boxes alone would lose them.
    EXPECT_EQ(h.text(QStringLiteral("Text9")), QStringLiteral("I.G.P. No. 3"));
    EXPECT_EQ(h.text(QStringLiteral("Text10")), QStringLiteral("Purchase No. 8"));
    EXPECT_EQ(h.integer(QStringLiteral("UserAdded")), 2);
    EXPECT_EQ(h.text(QStringLiteral("TimeAdded")), QStringLiteral("2020-01-02T03:04:05"));
    EXPECT_EQ(h.integer(QStringLiteral("JobIDFrom")), 0);
    // What remains is 25.63, which rounds to 26.
    EXPECT_EQ(h.amount(QStringLiteral("TrAmount")), Amount::fromUnits(26));
    const QList<RowValues> after = lines(tran);
    // The old lines are replaced, not added to: one row is left, and PIPE moves from serial 2 to
    // 1.
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0].text(QStringLiteral("ItemCode")), QStringLiteral("PIPE"));
    EXPECT_EQ(after[0].integer(QStringLiteral("Serial")), 1);
    EXPECT_EQ(after[0].integer(QStringLiteral("JobID")), 0);
    EXPECT_EQ(orders(), 1);
}

// Two prices of 10.25 make 20.50, a half that goes down to 20; raising one to 11.25 makes 21.50, a
// half that goes up to 22. Checking both directions tells rounding to even from plain rounding up.
TEST_F(PurchaseOrderWindow, TheTotalGoesToTheEvenWholeUnitAndTheWordsFollowEveryLine)
{
    PurchaseOrders* w = open();
    EXPECT_EQ(w->TExc->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->AmtWords->text(), QStringLiteral("US Dollar zero and 00/100 only."));
    line(w, 0, QStringLiteral("ROD"), QStringLiteral("1"));
    line(w, 1, QStringLiteral("PIPE"), QStringLiteral("1"));
    EXPECT_EQ(w->TExc->text(), QStringLiteral("20.00")); // 20.50 to the even 20
    EXPECT_EQ(w->AmtWords->text(), QStringLiteral("US Dollar twenty and 00/100 only."));
    cell(w, 1, ItemLineModel::ColRate, QStringLiteral("11.25"));
    EXPECT_EQ(w->TExc->text(), QStringLiteral("22.00")); // 21.50 to the even 22
    EXPECT_EQ(w->AmtWords->text(), QStringLiteral("US Dollar twenty-two and 00/100 only."));
    // Deleting the row must refresh total and words as an edit does; 10.25 is left and shows as
    // 10.00.
    w->Grid->selectRow(1);
    ui::key(w->Grid, Qt::Key_Delete);
    EXPECT_EQ(w->TExc->text(), QStringLiteral("10.00")); // 10.25
    EXPECT_EQ(w->AmtWords->text(), QStringLiteral("US Dollar ten and 00/100 only."));
}

// Three vendors cover the three forms of a balance: one that is owed money, one whose postings
// cancel out, and one without any posting.
TEST_F(PurchaseOrderWindow, TheVendorBoxOffersVendorsOnlyAndShowsTheirBalance)
{
    constexpr qint64 Even = 21001006;
    constexpr qint64 Quiet = 21001007;
    build::customer(db(), {12001009, QStringLiteral("Alpha Retail Customer")});
    // The last argument ties this vendor to the employee, which the salesman check further down
    // needs.
    build::supplier(db(), {Even, QStringLiteral("Alpha Even Supplies"), Amount(), QString(), QString(), QString(),
                           QString(), empId});
    build::supplier(db(), {Quiet, QStringLiteral("Quiet Mills")});
    s.ctx.reloadAccList();
    purchase(TranPurchaseBill, 1); // Alpha is owed 100
    build::Document settled;
    settled.type = TranPurchaseBill;
    settled.docNo = 2;
    // Debit and credit of 40 on the same account, so there is movement but nothing is owed.
    settled.postings = {{Even, Amount::fromUnits(40), std::nullopt}, {Even, std::nullopt, Amount::fromUnits(40)}};
    build::document(db(), settled);

    PurchaseOrders* w = open();
    ui::type(w, QStringLiteral("PartyCodeTxt"), QStringLiteral("alpha"));
    // The customer's name also begins with Alpha, yet it is not offered.
    EXPECT_EQ(ui::texts(w, QStringLiteral("PartyList")),
              (QStringList{QStringLiteral("21001005  Alpha Traders"), QStringLiteral("21001006  Alpha Even Supplies")}));

    const struct {
        qint64 code;
        // A balance of zero still carries its side when the account has postings (\"0.00 Cr\");
        // without postings it is a bare \"0.00\".
        const char* balance;
    } cases[] = {{Alpha, "100.00 Cr"}, {Even, "0.00 Cr"}, {Quiet, "0.00"}};
    for (const auto& c : cases) {
        chooseVendor(w, QString::number(c.code));
        EXPECT_EQ(w->PartyBal->text(), QString::fromLatin1(c.balance)) << c.code;
    }
    // A vendor's salesman is no employee reference of the order.
    chooseVendor(w, QString::number(Even));
    EXPECT_EQ(w->PartyNameTxt->text(), QStringLiteral("Alpha Even Supplies"));
    EXPECT_EQ(w->EmpList->currentText(), QString());
    // A code that names no account empties the vendor's fields.
    chooseVendor(w, QString::number(Alpha));
    chooseVendor(w, QStringLiteral("21009999"));
    EXPECT_EQ(w->PartyCodeTxt->text(), QString());
    for (const QString& text : {w->PartyNameTxt->text(), w->PartyAddress->toPlainText(), w->PartyTel->text(), w->Terms->text()})
        EXPECT_EQ(text, QString());
    EXPECT_EQ(w->PartyBal->text(), QStringLiteral("0.00"));
}

// Row 0 gets its item from the list and row 1 from a typed code, and both have to end up alike.
// The second half probes the upper limit of quantity and rate.
TEST_F(PurchaseOrderWindow, APickedItemAndATypedCodeGiveTheSameLineAndCellsRefuseWhatTheyMust)
{
    build::item(db(), QStringLiteral("OLDROD"), QStringLiteral("Old Rod"));
    // Status 1 takes the item out of use; its code contains \"rod\", so the list would show two
    // entries if it were still offered.
    Sql(db(), QStringLiteral("UPDATE StockLevel3 SET Status = 1 WHERE ItemCode = 'OLDROD'")).exec();
    PurchaseOrders* w = open();
    // A rate needs an item on the line first; this row is still empty.
    cell(w, 0, ItemLineModel::ColRate, QStringLiteral("5"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Select Inventory Item"),
                          QStringLiteral("Select inventory item before entering rate. If you want to enter a service, "
                                         "then give 'Service' in Item Code Column."));

    cell(w, 0, ItemLineModel::ColItemCode, QStringLiteral("rod"), false);
    FloatingCodeList* list = w->Grid->itemList();
    EXPECT_TRUE(list->isVisible());
    // Active items only.
    EXPECT_EQ(list->count(), 1);
    // Down moves the focus from the cell being edited into the list, and Return there takes the
    // marked entry.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_TRUE(list->hasFocus());
    ui::key(list, Qt::Key_Return);
    cell(w, 1, ItemLineModel::ColItemCode, QStringLiteral("ROD"));
    // The unit is read from row 1, so the comparison proves the two rows equal without fixing the
    // unit's text here.
    const QStringList expected{QStringLiteral("ROD"), QStringLiteral("Steel Rod"), QStringLiteral("0.00"),
                               ui::cell(w->Grid, 1, ItemLineModel::ColUnit), QStringLiteral("10.25"), QStringLiteral("0.00")};
    for (int row = 0; row < 2; ++row) {
        QStringList shown;
        for (int column : {0, 2, 3, 4, 5, 6}) shown << ui::cell(w->Grid, row, column);
        EXPECT_EQ(shown, expected) << row;
    }
    // Without this, two empty units would pass as equal.
    EXPECT_FALSE(expected[3].isEmpty());

    const struct {
        int column;
        const char* typed;
        // 99999999 is the largest value taken in either column; one cent more is refused.
        bool taken;
    } limits[] = {{ItemLineModel::ColQuantity, "99999999", true}, {ItemLineModel::ColQuantity, "99999999.01", false},
                  {ItemLineModel::ColRate, "99999999", true},     {ItemLineModel::ColRate, "99999999.01", false},
                  {ItemLineModel::ColRate, "abc", false}};
    for (const auto& l : limits) {
        // Both cells go back to 1 before each case, so a refused entry is recognised by the 1 it
        // leaves behind.
        cell(w, 1, ItemLineModel::ColQuantity, QStringLiteral("1"));
        cell(w, 1, ItemLineModel::ColRate, QStringLiteral("1"));
        cell(w, 1, l.column, QString::fromLatin1(l.typed));
        const ItemLine& line = w->Grid->lines()->line(1);
        const std::optional<Amount> value = l.column == ItemLineModel::ColQuantity ? line.quantity : line.rate;
        EXPECT_EQ(value, l.taken ? *Amount::parse(QString::fromLatin1(l.typed)) : Amount::fromUnits(1)) << l.typed;
    }
    s.messages.expectNone();
}

// Storing new default terms writes them to the business record; the order being edited keeps its
// own text. The quotes and the percent sign show that the text reaches the database unchanged.
TEST_F(PurchaseOrderWindow, TheDefaultTermsFillTheNextNewOrderNotTheOpenOne)
{
    Sql(db(), QStringLiteral("UPDATE businessinfo SET termspo = 'Cash on delivery'")).exec();
    PurchaseOrders* w = open();
    EXPECT_EQ(w->Conditions->toPlainText(), QStringLiteral("Cash on delivery"));
    w->Conditions->setPlainText(QStringLiteral("Net 30, 'FOB' 100%"));
    ui::click(w, QStringLiteral("TermsDef"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT termspo FROM businessinfo")).toString(), QStringLiteral("Net 30, 'FOB' 100%"));
    w->Conditions->setPlainText(QStringLiteral("this order only"));
    EXPECT_EQ(w->Conditions->toPlainText(), QStringLiteral("this order only"));
    // Cancelling starts a new order, which is when the stored default is read into the box again,
    // replacing \"this order only\".
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_EQ(w->Conditions->toPlainText(), QStringLiteral("Net 30, 'FOB' 100%"));
    s.messages.expectNone();
}

TEST_F(PurchaseOrderOperator, NewVendorAndNewItemOpenTheirWindowsOnlyAfterTheirRights)
{
    // Plain widgets stand in for the real windows, since the test needs to know just which name
    // was opened. Each lambda keeps its own copy of the name because it is called after the loop
    // has ended.
    for (const QString& name : {WindowNames::ModifySuppliers, WindowNames::ModifyInventory})
        s.host->registerWindow(name, [name](LoginContext&, QWidget* parent) {
            auto* w = new QWidget(parent);
            w->setObjectName(name);
            return w;
        });
    // Withdrawn before the window opens; the window itself depends on another right and still
    // opens.
    s.refuse(RightChartOfAccounts);
    PurchaseOrders* w = open();
    ui::click(w, QStringLiteral("CA"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Not Allowed"),
                          QStringLiteral("You do not have access to ") + defaultRightName(RightChartOfAccounts));
    ui::click(w, QStringLiteral("CI"));
    // The refused vendor window left no entry; the item window, which has its own right, did.
    EXPECT_EQ(s.modalOpened, QStringList{WindowNames::ModifyInventory});
    // Granted while the window is open: the right is looked up at each click, so the same button
    // now works.
    s.allow(RightChartOfAccounts);
    ui::click(w, QStringLiteral("CA"));
    EXPECT_EQ(s.modalOpened, (QStringList{WindowNames::ModifyInventory, WindowNames::ModifySuppliers}));
}

// Printing includes saving: the order gets its number and is stored, the viewer shows it, and the
// window has already moved on to number 2.
TEST_F(PurchaseOrderWindow, PrintSavesTheOrderShowsItOnItsLayoutThenANewOrder)
{
    companyHeading(s.ctx);
    PurchaseOrders* w = open();
    chooseVendor(w, QString::number(Alpha));
    line(w, 0, QStringLiteral("ROD"), QStringLiteral("4"));   // 41.00
    line(w, 2, QStringLiteral("PIPE"), QStringLiteral("2")); // 20.50; a blank slot between
    ui::click(w, QStringLiteral("PrintBill0"));
    s.messages.expectNone();
    EXPECT_EQ(orders(), 1);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2")); // a new order follows
    EXPECT_EQ(w->RecordMode, -1);

    // The viewer is found by its window name in the host; the cast yields null if it never opened,
    // which the assertion below catches.
    auto* viewer = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
    ASSERT_NE(viewer, nullptr);
    const ReportPage& p = viewer->document().pages[0];
    // The page must show number 1, the saved order, and not the 2 now in the window.
    EXPECT_EQ(printedBy(p, "DocNo"), QStringList{QStringLiteral("1")});
    EXPECT_EQ(printedBy(p, "PartyName"), QStringList{QStringLiteral("Alpha Traders")});
    // The saved lines numbered 1..n, and the order's own total as stored and
    // worded: 61.50 to the even whole unit.
    EXPECT_EQ(printedBy(p, "Text1"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(printedBy(p, "Function1"), QStringList{QStringLiteral("62.00")});
    EXPECT_EQ(printedBy(p, "WrdsLbl"), QStringList{s.ctx.CurrencyName + QStringLiteral(" sixty-two and 00/100 only.")});
}
