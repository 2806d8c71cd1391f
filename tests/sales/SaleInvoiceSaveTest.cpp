#include "InvoiceFixture.h"

#include "common/session/CompanySettings.h"
#include "data/DbError.h"
#include "sales/SaleInvoiceChecks.h"


namespace {

class SaleInvoiceSave : public InvoiceFixture {
protected:
    // A credit invoice to the customer: 2 pens and 1 ink, 231.00 in all.
    SaleInvoicesSimple* creditInvoice()
    {
        SaleInvoicesSimple* w = open();
        chooseCustomer(w, Harbour);
        addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("2"));
        addLine(w, 1, QStringLiteral("INK02"), QStringLiteral("1"));
        return w;
    }

    QStringList ledger(qint64 tran) const
    {
        QStringList rows;
        Sql q(db(), QStringLiteral("SELECT AccCode, AccName, \"Desc\", Debit, Credit FROM SubTransactions WHERE TranNo = :t "
                                   "ORDER BY Serial"));
        q.bind(QStringLiteral(":t"), tran).exec();
        while (q.next())
            rows << QStringLiteral("%1|%2|%3|%4|%5").arg(q.text(QStringLiteral("AccCode")), q.text(QStringLiteral("AccName")),
                                                        q.text(QStringLiteral("Desc")), q.text(QStringLiteral("Debit")),
                                                        q.text(QStringLiteral("Credit")));
        return rows;
    }

    qint64 lastInvoice() const
    {
        return scalar(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = 32")).toLongLong();
    }
};

// Messages that let another program save a number while the credit
// question is open, between the window's checks and its save.
class RacingMessages : public ScriptedMessages {
public:
    std::function<void()> meanwhile;
    bool question(const QString& text, const QString& title) override
    {
        if (meanwhile) meanwhile();
        ScriptedMessages::question(text, title);
        return true;
    }
};

} // namespace

TEST_F(SaleInvoiceSave, TypedLinesMakeTheLineAmountsAndTheTotals)
{
    SaleInvoicesSimple* w = open();
    addLine(w, 0, QStringLiteral("pen01"), QStringLiteral("2"));
    const ItemLineModel* lines = w->Grid->lines();
    EXPECT_EQ(lines->line(0).itemCode, QStringLiteral("PEN01"));
    EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColGross), QStringLiteral("210.00"));
    EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColNet), QStringLiteral("200.00"));
    addLine(w, 1, QStringLiteral("INK02"), QStringLiteral("1"));
    EXPECT_EQ(w->Qtotal->text(), QStringLiteral("3.00"));
    EXPECT_EQ(w->TExc->text(), QStringLiteral("220.00"));
    EXPECT_EQ(w->GTotal->text(), QStringLiteral("220.00"));
    EXPECT_EQ(w->Carriage->text(), QStringLiteral("11.00"));
    EXPECT_EQ(w->NetTotal->text(), QStringLiteral("231.00"));
    EXPECT_EQ(w->Received->text(), QStringLiteral("231.00")); // the walk-in customer pays it all
    EXPECT_EQ(w->Balance->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->AmtWords->text(), QStringLiteral("US Dollar two hundred thirty-one and 00/100 only."));

    ui::type(w, QStringLiteral("Discount"), QStringLiteral("20"));
    EXPECT_EQ(w->GTotal->text(), QStringLiteral("200.00"));
    EXPECT_EQ(w->NetTotal->text(), QStringLiteral("210.00"));
    ui::type(w, QStringLiteral("Carriage"), QStringLiteral("1"));
    EXPECT_EQ(w->Carriage->text(), QStringLiteral("10.00")); // computed again at every key

    // The invoice keeps the prices it was started with; the next one, begun
    // with prices without VAT, takes the line's net as its gross.
    ASSERT_TRUE(UserSettings::setPriceIncludesVat(false));
    cell(w, 2, ItemLineModel::ColItemCode, QStringLiteral("PEN01"));
    cell(w, 2, ItemLineModel::ColQuantity, QStringLiteral("1"));
    EXPECT_EQ(lines->line(2).net, Amount::fromUnits(100));
    ui::click(w, QStringLiteral("CancelBttn")); // a new invoice afresh
    cell(w, 0, ItemLineModel::ColItemCode, QStringLiteral("PEN01"));
    cell(w, 0, ItemLineModel::ColQuantity, QStringLiteral("1"));
    EXPECT_EQ(lines->line(0).net, Amount::fromUnits(105));
}

TEST_F(SaleInvoiceSave, SaveWritesTheInvoiceAndStartsTheNextOne)
{
    SaleInvoicesSimple* w = creditInvoice();
    ui::click(w, QStringLiteral("SaveBttn"));
    const qint64 tran = lastInvoice();
    ASSERT_GT(tran, 0);
    EXPECT_EQ(w->LastSavedTranNo, tran);
    EXPECT_EQ(w->RecordMode, -1);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));

    EXPECT_EQ(scalar(QStringLiteral("SELECT TrAmount FROM Transactions WHERE TranNo = %1").arg(tran)).toLongLong(), 2310000);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Text1 FROM Transactions WHERE TranNo = %1").arg(tran)).toString(),
              QStringLiteral("Harbour Stores"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT EmpID FROM Transactions WHERE TranNo = %1").arg(tran)).toLongLong(), 1);
    EXPECT_EQ(rows(QStringLiteral("StockFlow"), tran), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT GROUP_CONCAT(Serial || ':' || ItemCode || ':' || StockOut) FROM StockFlow "
                                    "WHERE TranNo = %1 ORDER BY Serial").arg(tran)).toString(),
              QStringLiteral("1:PEN01:20000,2:INK02:10000"));
    const QString narration = QStringLiteral("(Blue Pen - 2Pcs @USD105 =USD200) (Black Ink - 1Pcs @USD21 =USD20) ");
    EXPECT_EQ(ledger(tran), (QStringList{QStringLiteral("12001005|Harbour Stores|%1|2310000|").arg(narration),
                                         QStringLiteral("40001001|Sales|Harbour Stores - %1||2200000").arg(narration),
                                         QStringLiteral("24101002|Sales VAT 5%|Harbour Stores - %1||110000").arg(narration)}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT TrAmount - TotPayment FROM AgingDr WHERE TranNo = %1").arg(tran)).toLongLong(),
              2310000);
}

TEST_F(SaleInvoiceSave, SavingAStoredInvoiceAgainWritesTheSameRows)
{
    SaleInvoicesSimple* w = creditInvoice();
    ui::type(w, QStringLiteral("Received"), QStringLiteral("100"));
    ui::click(w, QStringLiteral("SaveBttn"));
    const qint64 tran = lastInvoice();
    const QStringList before = ledger(tran);
    ASSERT_EQ(before.size(), 5);
    const QString flows = scalar(QStringLiteral("SELECT GROUP_CONCAT(FlowId) FROM StockFlow WHERE TranNo = %1").arg(tran)).toString();
    Sql(db(), QStringLiteral("UPDATE Transactions SET UserAdded = 7 WHERE TranNo = %1").arg(tran)).exec();

    ui::click(w, QStringLiteral("RetBttn"));
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->Received->text(), QStringLiteral("100.00"));
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(invoiceCount(), 1);
    EXPECT_EQ(ledger(tran), before);
    EXPECT_EQ(scalar(QStringLiteral("SELECT GROUP_CONCAT(FlowId) FROM StockFlow WHERE TranNo = %1").arg(tran)).toString(), flows);
    EXPECT_EQ(scalar(QStringLiteral("SELECT UserAdded FROM Transactions WHERE TranNo = %1").arg(tran)).toLongLong(), 7);
    EXPECT_EQ(rows(QStringLiteral("AgingDr"), tran), 1);

    // Cancelling keeps the rows and drops the open item; unticking brings it back.
    ui::click(w, QStringLiteral("RetBttn"));
    ui::click(w, QStringLiteral("CancelOption"));
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Cancel FROM Transactions WHERE TranNo = %1").arg(tran)).toLongLong(), 1);
    EXPECT_EQ(ledger(tran), before);
    EXPECT_EQ(rows(QStringLiteral("StockFlow"), tran), 2);
    EXPECT_EQ(rows(QStringLiteral("AgingDr"), tran), 0);
    ui::click(w, QStringLiteral("RetBttn"));
    ui::click(w, QStringLiteral("CancelOption"));
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(rows(QStringLiteral("AgingDr"), tran), 1);
}

TEST_F(SaleInvoiceSave, EachCheckRefusesInOrderAndStoresNothing)
{
    invoice(1);
    build::job(db(), 3, QStringLiteral("Refit"));
    struct Case {
        const char* what;
        std::function<void(SaleInvoicesSimple*)> arrange;
        QString message;
    };
    const QList<Case> cases = {
        {"number taken", [](SaleInvoicesSimple* w) { w->DocNo->setText(QStringLiteral("1")); },
         QStringLiteral("This Serial No. already exists in Sale Invoices. Saving this would create duplicate values.")},
        {"before the year", [this](SaleInvoicesSimple* w) { w->TrDate->setDate(s.ctx.FYStart.addDays(-1)); },
         QStringLiteral("Transaction date cannot be before starting date of financial year.")},
        {"after the year", [this](SaleInvoicesSimple* w) { w->TrDate->setDate(s.ctx.FYEnd.addDays(1)); },
         QStringLiteral("Transaction date cannot be after ending date of financial year.")},
        {"number not numeric", [](SaleInvoicesSimple* w) { w->DocNo->setText(QStringLiteral("2a")); },
         QStringLiteral("Serial number must be a numeric figure.")},
        {"no income account", [](SaleInvoicesSimple* w) { ui::type(w, QStringLiteral("IncomeCode"), QStringLiteral("4")); },
         QStringLiteral("Select a correct income account.")},
        {"no customer name",
         [](SaleInvoicesSimple* w) {
             w->PartyNameTxt->setFocus();
             w->PartyNameTxt->selectAll();
             ui::key(w->PartyNameTxt, Qt::Key_Backspace);
         },
         QStringLiteral("Select a correct customer. You may select Account Code '12001001' for a Walk-in (Cash) Customer.")},
        {"walk-in with a balance",
         [](SaleInvoicesSimple* w) {
             chooseCustomer(w, Harbour);
             addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("1"));
             chooseCustomer(w, 12001001); // the totals are not run again by the customer
         },
         QStringLiteral("Select a correct customer to give debit for balance amount. Debit cannot be given to a Walk-in "
                        "(Cash) Customer.")},
        {"walk-in below zero",
         [](SaleInvoicesSimple* w) {
             addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("1"));
             ui::type(w, QStringLiteral("Discount"), QStringLiteral("150"));
         },
         QStringLiteral("Net total of a Walk-in (Cash) Customer's invoice cannot be less than zero.")},
        {"credit customer below zero",
         [](SaleInvoicesSimple* w) {
             chooseCustomer(w, Harbour);
             addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("-1")); // a quantity below zero passes the grid
         },
         QStringLiteral("Net total cannot be less than zero.")},
        {"point of sale with a balance",
         [](SaleInvoicesSimple* w) {
             chooseCustomer(w, Harbour);
             addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("1"));
             ui::pick(w, QStringLiteral("InvTypeList"), QStringLiteral("P.O.S. Invoice"));
         },
         QStringLiteral("You are saving a Point of Sale Invoice. You must receive full amount of invoice.")},
        {"no location", [](SaleInvoicesSimple* w) { ui::type(w, QStringLiteral("LocationList"), QStringLiteral("Nowhere")); },
         QStringLiteral("Select a correct location of inventory.")},
        {"unknown job", [](SaleInvoicesSimple* w) { ui::type(w, QStringLiteral("JobList"), QStringLiteral("99 (None)")); },
         QStringLiteral("Select a correct job or leave it blank if you do not want to save a job reference.")},
        {"unknown employee", [](SaleInvoicesSimple* w) { ui::type(w, QStringLiteral("EmpList"), QStringLiteral("Nobody")); },
         QStringLiteral("Select a correct employee or leave it blank if you do not want to save an employee reference.")},
        {"received above the total",
         [](SaleInvoicesSimple* w) {
             chooseCustomer(w, Harbour);
             addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("1"));
             ui::type(w, QStringLiteral("Received"), QStringLiteral("500"));
         },
         QStringLiteral("Amount received cannot be greater then the total receivable.")},
        {"received below zero",
         [](SaleInvoicesSimple* w) {
             // The walk-in customer receives the net total below zero; the
             // credit customer chosen next keeps it, and a second line
             // brings the net total above zero.
             addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("-1"));
             chooseCustomer(w, Harbour);
             addLine(w, 1, QStringLiteral("INK02"), QStringLiteral("10"));
             EXPECT_EQ(w->Received->text(), QStringLiteral(" (105.00)"));
             EXPECT_EQ(w->NetTotal->text(), QStringLiteral("105.00"));
         },
         QStringLiteral("Amount received cannot be less than zero.")},
    };
    const qint64 stored = invoiceCount();
    for (const Case& c : cases) {
        SaleInvoicesSimple* w = open();
        ui::click(w, QStringLiteral("CancelBttn"));
        w->JobList->setEditText(QString()); // the job list keeps its text from one invoice to the next
        c.arrange(w);
        const QString docNo = w->DocNo->text();
        ui::click(w, QStringLiteral("SaveBttn"));
        ASSERT_EQ(s.messages.pending().size(), 1) << c.what;
        s.messages.expectInformation(c.message, QStringLiteral("Cannot Save"));
        EXPECT_EQ(invoiceCount(), stored) << c.what;
        EXPECT_EQ(w->DocNo->text(), docNo) << c.what;
        EXPECT_TRUE(w->SaveBttn->isEnabled()) << c.what;
    }
    // The equal amount passes the last check; an empty job and employee pass theirs.
    SaleInvoicesSimple* w = open();
    ui::click(w, QStringLiteral("CancelBttn"));
    ui::type(w, QStringLiteral("JobList"), QStringLiteral("3 (Refit)"));
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(invoiceCount(), stored + 1);
}

TEST_F(SaleInvoiceSave, TheCreditQuestionComesOnlyWhenTheLimitWouldBePassed)
{
    invoice(1); // the customer owes 100.00
    Sql::run(db(), QStringLiteral("UPDATE AccLevel3 SET CreditLimit = 3000000 WHERE AccCode = 12001005"));
    s.ctx.reloadAccList();
    SaleInvoicesSimple* w = creditInvoice(); // 100 + 231 is above 300
    EXPECT_EQ(w->PartyCreditLimit, Amount::fromUnits(300));
    s.messages.answerNo();
    ui::click(w, QStringLiteral("SaveBttn"));
    const auto box = s.messages.take();
    EXPECT_EQ(box.text, SaleInvoiceChecks::CreditLimitQuestion);
    EXPECT_EQ(box.title, QStringLiteral("Credit Limit Increase"));
    EXPECT_EQ(invoiceCount(), 1);
    EXPECT_EQ(w->NetTotal->text(), QStringLiteral("231.00"));
    s.messages.answerYes();
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.take();
    EXPECT_EQ(invoiceCount(), 2);

    // Nothing left to pay: never asked.
    creditInvoice();
    ui::type(w, QStringLiteral("Received"), QStringLiteral("231"));
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(invoiceCount(), 3);
    // No limit: never asked.
    Sql::run(db(), QStringLiteral("UPDATE AccLevel3 SET CreditLimit = 0 WHERE AccCode = 12001005"));
    s.ctx.reloadAccList();
    creditInvoice();
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(invoiceCount(), 4);
    s.messages.expectNone();
}

TEST_F(SaleInvoiceSave, AStoredInvoiceIsAskedAboutOnlyWhenTheBalanceAlreadyPassesTheLimit)
{
    const qint64 tran = invoice(1);
    Sql::run(db(), QStringLiteral("UPDATE Transactions SET Balance = 1000000 WHERE TranNo = %1").arg(tran));
    Sql::run(db(), QStringLiteral("UPDATE AccLevel3 SET CreditLimit = 500000 WHERE AccCode = 12001005"));
    s.ctx.reloadAccList();
    auto* w = qobject_cast<SaleInvoicesSimple*>(SaleInvoicesSimple::open(s.ctx, tran));
    ui::showActive(w);
    addLine(w, 1, QStringLiteral("PEN01"), QStringLiteral("0"));
    w->Received->setText(QStringLiteral("5"));
    ASSERT_EQ(w->Balance->text(), QStringLiteral("100.00"));
    s.messages.answerNo();
    ui::click(w, QStringLiteral("SaveBttn")); // 100 owed - 100 stored + 100 left > 50
    EXPECT_EQ(s.messages.take().title, QStringLiteral("Credit Limit Increase"));
    Sql::run(db(), QStringLiteral("UPDATE AccLevel3 SET CreditLimit = 1500000 WHERE AccCode = 12001005"));
    s.ctx.reloadAccList();
    ui::click(w, QStringLiteral("CancelBttn"));
    w->Received->setText(QStringLiteral("5"));
    ui::click(w, QStringLiteral("SaveBttn")); // 100 is within 150
    s.messages.expectNone();
}

TEST_F(SaleInvoiceSave, TheSecondOfTwoProgramsSavingOneNumberIsRefusedAndKeepsItsInput)
{
    RacingMessages racing;
    s.ctx.setMessages(&racing);
    Sql::run(db(), QStringLiteral("UPDATE AccLevel3 SET CreditLimit = 100000 WHERE AccCode = 12001005"));
    s.ctx.reloadAccList();
    SaleInvoicesSimple* w = creditInvoice();
    QSqlDatabase other = s.company.openSecondConnection();
    racing.answerYes();
    racing.meanwhile = [&] {
        build::Document d;
        d.type = 32;
        d.docNo = 1;
        build::document(other, d);
    };
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(racing.take().title, QStringLiteral("Credit Limit Increase"));
    racing.expectInformation(
        QStringLiteral("This Serial No. already exists in Sale Invoices. Saving this would create duplicate values."),
        QStringLiteral("Cannot Save"));
    EXPECT_EQ(invoiceCount(), 1);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Grid->lines()->line(1).itemCode, QStringLiteral("INK02"));
    EXPECT_TRUE(w->DocNo->hasFocus());
    EXPECT_TRUE(w->SaveBttn->isEnabled());
    s.ctx.setMessages(&s.messages);
}

TEST_F(SaleInvoiceSave, AFailingSaveStoresNothingAndKeepsTheInvoiceOnScreen)
{
    SaleInvoicesSimple* w = creditInvoice();
    const qint64 lines = scalar(QStringLiteral("SELECT COUNT(*) FROM StockFlow")).toLongLong();
    Sql::run(db(), QStringLiteral("ALTER TABLE AgingDr RENAME TO AgingDrAway"));
    ui::click(w, QStringLiteral("SaveBttn"));
    Sql::run(db(), QStringLiteral("ALTER TABLE AgingDrAway RENAME TO AgingDr"));
    EXPECT_EQ(s.messages.take().kind, ScriptedMessages::Kind::Failure);
    EXPECT_EQ(invoiceCount(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM StockFlow")).toLongLong(), lines);
    EXPECT_EQ(w->NetTotal->text(), QStringLiteral("231.00"));
    EXPECT_EQ(w->PartyCodeTxt->text(), QStringLiteral("12001005"));
    for (const char* b : {"SaveBttn", "AddBttn", "CA", "PrintBill0"}) EXPECT_TRUE(get<QPushButton>(w, b)->isEnabled()) << b;
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(invoiceCount(), 1);
}

TEST_F(SaleInvoiceSave, CtrlSSavesAndCtrlShiftSDoesNot)
{
    SaleInvoicesSimple* w = creditInvoice();
    ui::key(w->Grid, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(invoiceCount(), 0);
    // Ctrl+S with a quantity still being typed into the grid takes it.
    cell(w, 2, ItemLineModel::ColItemCode, QStringLiteral("PEN01"));
    cell(w, 2, ItemLineModel::ColQuantity, QStringLiteral("3"), false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(invoiceCount(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(StockOut) FROM StockFlow")).toLongLong(), 60000);
}

TEST_F(SaleInvoiceSave, PrintSavesAndStartsANewInvoiceAndVoucherWaitsForItsTimer)
{
    SaleInvoicesSimple* w = creditInvoice();
    ui::click(w, QStringLiteral("PrintBill0"));
    EXPECT_EQ(invoiceCount(), 1);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));

    addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("1"));
    ui::click(w, QStringLiteral("PrintBill1"));
    EXPECT_EQ(invoiceCount(), 2);
    EXPECT_EQ(w->VoucherTranNo, lastInvoice());
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2")); // still the saved invoice
    EXPECT_FALSE(w->SaveBttn->isEnabled());
    EXPECT_TRUE(ui::waitFor([w] { return w->DocNo->text() == u"3"; }));
    EXPECT_TRUE(w->SaveBttn->isEnabled());
}
