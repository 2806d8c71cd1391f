#include "OrderFixture.h"

#include "common/session/CompanySettings.h"
#include "data/Codes.h"
#include "data/DocumentRules.h"
#include "sales/Quotations.h"

namespace {

class QuotationWindow : public OrderFixture {
protected:
    explicit QuotationWindow(int user = 1)
        : OrderFixture(user)
    {
    }

    Quotations* open() { return OrderFixture::open<Quotations>(Quotations::Name, RightQuotations); }

    // A quotation to Harbour Stores of a pen and a bottle of ink: 12.50,
    // shown as 12.00.
    Quotations* typedQuotation()
    {
        Quotations* w = open();
        chooseCustomer(w, Harbour);
        addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("1"));
        addLine(w, 1, QStringLiteral("INK02"), QStringLiteral("1"));
        return w;
    }

    qint64 quotations() const { return count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 91")); }
};

class QuotationOperator : public QuotationWindow {
protected:
    QuotationOperator()
        : QuotationWindow(3)
    {
    }
};

} // namespace

TEST_F(QuotationWindow, TheTotalIsInWholeUnitsAndTheWordsSayIt)
{
    // Prices that leave the VAT out: the window's words still say the total
    // shown beside them, as the stored words do (the print adds the VAT to
    // the total it prints, and words that).
    UserSettings::setPriceIncludesVat(false);
    Quotations* w = open();
    EXPECT_EQ(w->TExc->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->AmtWords->text(), QStringLiteral("US Dollar zero and 00/100 only."));
    addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("1"));
    addLine(w, 1, QStringLiteral("INK02"), QStringLiteral("1"));

    struct Case {
        const char* inkRate;
        const char* total;
        const char* words;
    };
    for (const Case& c : {Case{"6", "12.00", "twelve and 00/100"},       // 12.5: the half goes to the even 12
                          Case{"7", "14.00", "fourteen and 00/100"},     // 13.5 goes to 14
                          Case{"5.99", "12.00", "twelve and 00/100"}}) { // 12.49
        cell(w, 1, ItemLineModel::ColRate, QString::fromLatin1(c.inkRate));
        EXPECT_EQ(w->TExc->text(), QString::fromLatin1(c.total)) << c.inkRate;
        EXPECT_EQ(w->AmtWords->text(), QStringLiteral("US Dollar %1 only.").arg(QString::fromLatin1(c.words))) << c.inkRate;
    }

    // The stored total is the shown one, with the same words.
    cell(w, 1, ItemLineModel::ColRate, QStringLiteral("6"));
    chooseCustomer(w, Harbour);
    ui::click(w, QStringLiteral("SaveBttn"));
    const RowValues h = header(last(TranQuotation));
    EXPECT_EQ(h.amount(QStringLiteral("TrAmount")), Amount::fromUnits(12));
    EXPECT_EQ(h.text(QStringLiteral("WordsAmt")), QStringLiteral("twelve and 00/100 only."));
    s.messages.expectNone();
}

TEST_F(QuotationWindow, ASavedQuotationPostsNothingAndAnEditKeepsItsMarksAndCreator)
{
    Quotations* w = typedQuotation();
    addLine(w, 2, QStringLiteral("PEN01"), QStringLiteral("3"));
    ui::type(w, QStringLiteral("D1Dt"), QStringLiteral("end of month"));
    ui::type(w, QStringLiteral("PartyContact"), QStringLiteral("Mr O'Neil"));
    w->Conditions->setPlainText(QStringLiteral("Delivery 100% on order"));
    EXPECT_FALSE(get(w, "PrintBill1")->isVisible()); // a quotation has no voucher
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(w->RecordMode, -1);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));

    const qint64 tran = last(TranQuotation);
    RowValues h = header(tran);
    EXPECT_EQ(h.integer(QStringLiteral("DocNo")), 1);
    EXPECT_EQ(h.text(QStringLiteral("D1")), QStringLiteral("QUOTATION"));
    EXPECT_EQ(h.text(QStringLiteral("D1Date")), QStringLiteral("end of month"));
    EXPECT_EQ(h.integer(QStringLiteral("PartyCode")), Harbour);
    EXPECT_EQ(h.integer(QStringLiteral("PartyCode2")), Harbour);
    EXPECT_EQ(h.text(QStringLiteral("Text1")), QStringLiteral("Harbour Stores"));
    EXPECT_EQ(h.text(QStringLiteral("Text2")), QStringLiteral("12 Quay Road"));
    EXPECT_EQ(h.text(QStringLiteral("Text6")), QStringLiteral("Mr O'Neil"));
    EXPECT_EQ(h.text(QStringLiteral("Text8")), QStringLiteral("Delivery 100% on order"));
    EXPECT_EQ(h.text(QStringLiteral("Nature")), QStringLiteral("30 days"));
    EXPECT_EQ(h.integer(QStringLiteral("EmpID")), 1);
    EXPECT_EQ(h.integer(QStringLiteral("JobIDFrom")), 0);
    EXPECT_EQ(h.integer(QStringLiteral("LocationTo")), s.ctx.SLocation);
    EXPECT_TRUE(h.yes(QStringLiteral("InvLedger")));
    EXPECT_FALSE(h.yes(QStringLiteral("Cancel")));
    EXPECT_EQ(h.amount(QStringLiteral("TrAmount")), Amount::fromUnits(32)); // 6.50 + 6.00 + 19.50
    QList<RowValues> l = lines(tran);
    ASSERT_EQ(l.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l[i].integer(QStringLiteral("Serial")), i + 1);
        EXPECT_EQ(l[i].integer(QStringLiteral("JobID")), 0);
        EXPECT_EQ(l[i].integer(QStringLiteral("Packs")), 1);
        EXPECT_EQ(l[i].integer(QStringLiteral("LocationID")), s.ctx.SLocation);
        EXPECT_TRUE(l[i].isNull(QStringLiteral("StockIn")));
    }
    EXPECT_EQ(l[2].amount(QStringLiteral("StockOut")), Amount::fromUnits(3));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = %1").arg(tran)), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AgingDr WHERE TranNo = %1").arg(tran)), 0);
    EXPECT_EQ(DocumentRules::itemBalance(db(), QStringLiteral("PEN01"), 1), Amount());

    // Later conversions marked it; an edit that drops the second line keeps
    // the marks, the creator and the other lines' FlowIds.
    Sql(db(), QStringLiteral("UPDATE Transactions SET Text9 = 'Order No. 4', Text10 = 'D.C. No. 2', Text11 = 'Invoice No. 9', "
                             "UserAdded = 7, TimeAdded = '2020-01-01T10:00:00' WHERE TranNo = %1").arg(tran))
        .exec();
    w->EditingRecord(tran);
    EXPECT_TRUE(w->ConvLbl->isVisible());
    EXPECT_EQ(w->ConvLbls[0]->text(), QStringLiteral("Order No. 4"));
    EXPECT_EQ(w->ConvLbls[2]->text(), QStringLiteral("Invoice No. 9"));
    EXPECT_EQ(w->PartyContact->text(), QStringLiteral("Mr O'Neil"));
    w->Grid->setFocus();
    w->Grid->selectRow(1);
    ui::key(w->Grid, Qt::Key_Delete);
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    h = header(tran);
    EXPECT_EQ(h.text(QStringLiteral("Text9")), QStringLiteral("Order No. 4"));
    EXPECT_EQ(h.text(QStringLiteral("Text10")), QStringLiteral("D.C. No. 2"));
    EXPECT_EQ(h.text(QStringLiteral("Text11")), QStringLiteral("Invoice No. 9"));
    EXPECT_EQ(h.integer(QStringLiteral("UserAdded")), 7);
    EXPECT_EQ(h.text(QStringLiteral("TimeAdded")), QStringLiteral("2020-01-01T10:00:00"));
    EXPECT_EQ(h.integer(QStringLiteral("UserEdited")), 1);
    const QList<RowValues> after = lines(tran);
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[0].integer(QStringLiteral("FlowId")), l[0].integer(QStringLiteral("FlowId")));
    EXPECT_EQ(after[1].integer(QStringLiteral("FlowId")), l[2].integer(QStringLiteral("FlowId")));
    EXPECT_EQ(after[1].integer(QStringLiteral("Serial")), 2);
    EXPECT_EQ(after[1].text(QStringLiteral("ItemCode")), QStringLiteral("PEN01"));
}

TEST_F(QuotationWindow, ChecksRefuseInTheirOrderAndWriteNothing)
{
    build::Document stored;
    stored.type = TranQuotation;
    stored.docNo = 1;
    build::document(db(), stored);
    Quotations* w = open();
    ASSERT_EQ(w->DocNo->text(), QStringLiteral("2"));

    // Every fault at once; each mended in turn shows the next.
    ui::type(w, QStringLiteral("DocNo"), QStringLiteral("1"));
    w->TrDate->setDate(s.ctx.FYStart.addDays(-1));
    ui::type(w, QStringLiteral("EmpList"), QStringLiteral("Nobody"));
    const QList<Mend> steps{
        {[] {}, "This Serial No. already exists. Saving this would create duplicate values."},
        {[&] { w->DocNo->clear(); }, "Transaction date cannot be before starting date of financial year."},
        {[&] { w->TrDate->setDate(s.ctx.FYEnd.addDays(1)); }, "Transaction date cannot be after ending date of financial year."},
        {[&] { w->TrDate->setDate(s.ctx.FYEnd); }, "Serial number must be a numeric figure."},
        {[&] { ui::type(w, QStringLiteral("DocNo"), QStringLiteral("5")); }, "Select a correct customer."},
        {[&] {
             chooseCustomer(w, Quayside);
             ui::type(w, QStringLiteral("EmpList"), QStringLiteral("Nobody"));
         },
         "Select a correct employee or leave it blank if you do not want to save an employee reference."},
    };
    expectRefusalsInOrder(w, steps);

    // An empty employee passes; the first day of the year is inside it.
    w->EmpList->setEditText(QString());
    w->TrDate->setDate(s.ctx.FYStart);
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(quotations(), 2);
    EXPECT_EQ(header(last(TranQuotation)).integer(QStringLiteral("EmpID")), 0);
}

TEST_F(QuotationWindow, AStoredQuotationMayKeepItsNumberButNotTakeAnothers)
{
    for (qint64 n : {1, 2}) {
        build::Document d;
        d.type = TranQuotation;
        d.docNo = n;
        d.partyCode = Harbour;
        d.text1 = QStringLiteral("Harbour Stores");
        build::document(db(), d);
    }
    Quotations* w = open();
    ui::click(w, QStringLiteral("PrevBttn")); // the highest: number 2
    ASSERT_EQ(w->DocNo->text(), QStringLiteral("2"));
    ui::type(w, QStringLiteral("DocNo"), QStringLiteral("1"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Cannot Save"),
                          QStringLiteral("This Serial No. already exists. Saving this would create duplicate values."));
    EXPECT_EQ(ui::focusedName(), QStringLiteral("DocNo"));
    ui::type(w, QStringLiteral("DocNo"), QStringLiteral("2"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 91 AND DocNo = 2")), 1);
}

TEST_F(QuotationWindow, TheWalkInCustomerTypesANameAndOthersAreLocked)
{
    Quotations* w = open();
    chooseCustomer(w, AccWalkInCustomer);
    EXPECT_FALSE(w->PartyNameTxt->isReadOnly());
    chooseCustomer(w, Harbour);
    EXPECT_TRUE(w->PartyNameTxt->isReadOnly());
    EXPECT_EQ(w->PartyContact->text(), QStringLiteral("Ann Lee"));
    EXPECT_EQ(w->lblTRN->text(), QStringLiteral("TRN-77"));
    EXPECT_EQ(w->Terms->text(), QStringLiteral("30 days"));
    EXPECT_EQ(w->EmpList->currentText(), QStringLiteral("General"));
    // A code that names no account empties what the customer filled.
    ui::type(w, QStringLiteral("PartyCodeTxt"), QStringLiteral("12009999"));
    ui::leave(w->PartyCodeTxt);
    EXPECT_EQ(w->PartyCodeTxt->text(), QString());
    for (const QString& text : {w->PartyNameTxt->text(), w->PartyContact->text(), w->lblTRN->text(), w->Terms->text(),
                                w->EmpList->currentText(), w->PartyTel->text()})
        EXPECT_EQ(text, QString());
    EXPECT_EQ(w->PartyBal->text(), QStringLiteral("0.00"));
}

TEST_F(QuotationWindow, TheDefaultTermsFillEveryNewQuotation)
{
    Sql(db(), QStringLiteral("UPDATE businessinfo SET termsquote = NULL")).exec();
    Quotations* w = open();
    EXPECT_EQ(w->Conditions->toPlainText(), QString());
    w->Conditions->setPlainText(QStringLiteral("Prices in 'USD', 50% now"));
    ui::click(w, QStringLiteral("TermsDef"));
    w->Conditions->setPlainText(QStringLiteral("changed"));
    ui::click(w, QStringLiteral("CancelBttn")); // a new quotation again
    EXPECT_EQ(w->Conditions->toPlainText(), QStringLiteral("Prices in 'USD', 50% now"));
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("Subject"))->text(), QStringLiteral("QUOTATION"));
    s.messages.expectNone();
}

TEST_F(QuotationWindow, LinesTakeItemsFirstAndRefuseWhatTheirCellsRefuse)
{
    Quotations* w = open();
    cell(w, 0, ItemLineModel::ColQuantity, QStringLiteral("5"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Select Inventory Item"),
                          QStringLiteral("Select inventory item before entering quantity. If you want to enter a service, "
                                         "then give 'Service' in Item Code Column."));
    addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("100000000"));
    EXPECT_EQ(w->Grid->lines()->line(0).quantity, Amount());
    cell(w, 0, ItemLineModel::ColQuantity, QStringLiteral("99999999"));
    EXPECT_EQ(w->Grid->lines()->line(0).quantity, Amount::fromUnits(99999999));
    cell(w, 0, ItemLineModel::ColQuantity, QStringLiteral("-5"));
    EXPECT_EQ(w->Grid->lines()->line(0).quantity, Amount::fromUnits(-5));
    EXPECT_EQ(w->TExc->text(), QStringLiteral(" (32.00)")); // -32.50 to the even whole unit
    // No stock is ever short on a quotation; the Description has no serial button.
    cell(w, 1, ItemLineModel::ColItemCode, QStringLiteral("INK02"));
    cell(w, 1, ItemLineModel::ColQuantity, QStringLiteral("500"));
    s.messages.expectNone();
    EXPECT_FALSE(w->Grid->lines()->config().serialButton);
    EXPECT_TRUE(w->Grid->isColumnHidden(ItemLineModel::ColNet));
    EXPECT_FALSE(w->Grid->isColumnHidden(ItemLineModel::ColGross));
}

TEST_F(QuotationWindow, ThePanelListsTheCustomersLastFourSales)
{
    // Counted stock: 10 bought, 3 sold.
    build::Document bill;
    bill.type = TranPurchaseBill;
    bill.stock = {{QStringLiteral("PEN01"), Amount::fromUnits(10), std::nullopt, Amount()}};
    build::document(db(), bill);
    const QDate start = s.ctx.FYStart;
    struct Sale {
        int type;
        int day;
        bool cancelled;
        int year;
        qint64 party;
        qint64 quantity;
    };
    for (const Sale& sale : {Sale{32, 1, false, 1, Harbour, 1}, Sale{31, 2, false, 1, Harbour, 2},
                             Sale{32, 3, false, 1, Harbour, 3}, Sale{32, 4, false, 1, Harbour, 4},
                             Sale{32, 5, false, 1, Harbour, 5}, Sale{32, 6, true, 1, Harbour, 6},
                             Sale{32, 7, false, 2, Harbour, 7}, Sale{35, 8, false, 1, Harbour, 8},
                             Sale{32, 9, false, 1, Quayside, 9}}) {
        build::Document d;
        d.type = sale.type;
        d.date = start.addDays(sale.day);
        d.cancelled = sale.cancelled;
        d.fyid = sale.year;
        d.invLedger = true; // none of them counts in stock
        d.partyCode2 = sale.party;
        d.text1 = QStringLiteral("sale %1").arg(sale.quantity);
        d.stock = {{QStringLiteral("PEN01"), std::nullopt, Amount::fromUnits(sale.quantity), Amount()}};
        build::document(db(), d);
    }
    Quotations* w = open();
    chooseCustomer(w, Harbour);
    cell(w, 0, ItemLineModel::ColItemCode, QStringLiteral("PEN"), false);
    ASSERT_TRUE(w->Grid->stockPanel()->isVisible());
    EXPECT_EQ(get<QLabel>(w, "StockBalance")->text(), QStringLiteral("10 Pcs"));
    EXPECT_EQ(get<QLabel>(w, "HisParty")->text(), QStringLiteral("Harbour Stores"));
    auto* history = get<QTableView>(w, "DetailGrid");
    QStringList customers;
    for (int r = 0; r < ui::rowCount(history); ++r) customers << ui::cell(history, r, 2);
    EXPECT_EQ(customers, (QStringList{QStringLiteral("sale 5"), QStringLiteral("sale 4"), QStringLiteral("sale 3"),
                                      QStringLiteral("sale 2")}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

TEST_F(QuotationOperator, NewCustomerAndItemTestTheirRights)
{
    s.refuse(RightChartOfAccounts);
    s.host->registerWindow(WindowNames::ModifyInventory, [](LoginContext&, QWidget* parent) {
        auto* stand = new QWidget(parent);
        stand->setObjectName(WindowNames::ModifyInventory);
        return stand;
    });
    Quotations* w = open();
    ui::click(w, QStringLiteral("CA"));
    const ScriptedMessages::Box box = s.messages.take();
    EXPECT_EQ(box.title, QStringLiteral("Not Allowed"));
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("You do not have access to "))) << box.text.toStdString();
    EXPECT_TRUE(s.modalOpened.isEmpty());
    ui::click(w, QStringLiteral("CI"));
    s.messages.expectNone();
    EXPECT_EQ(s.modalOpened, QStringList{QStringLiteral("ModifyInventory")});
}
