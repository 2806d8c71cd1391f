/*
 * Drives the sale order and quotation windows as a user would, then reads the stored rows back to
 * check what saving and converting wrote. A shared fixture seeds one job and supplies a typed
 * quotation plus a helper that presses its convert button and waits. Conversion runs in two
 * stages: the click saves the source document, then a timer writes the new one, so tests wait for
 * that timer before reading the database. The cases cover refusals, job and mark storage,
 * successful and failed conversion, access rights, and how a line's amount is rounded.
 */
#include "OrderFixture.h"

#include "common/documents/OpenDocumentWindow.h"
#include "data/Codes.h"
#include "data/DocumentRules.h"
#include "sales/Quotations.h"
#include "sales/SaleOrders.h"
#include "support/DbFaults.h"

namespace {

// The user number decides whose session the windows run under; 1 is the default, and
// SaleOrderOperator passes 3.
class SaleOrderWindow : public OrderFixture {
protected:
    explicit SaleOrderWindow(int user = 1)
        : OrderFixture(user)
    {
    }

    void SetUp() override
    {
        OrderFixture::SetUp();
        // Keep the returned id: rows store this id, while JobList shows the number and name, as in
        // "7 (Harbour refit)".
        jobId = build::job(db(), 7, QStringLiteral("Harbour refit"));
    }

    SaleOrders* open() { return OrderFixture::open<SaleOrders>(SaleOrders::Name, RightSaleOrders); }
    Quotations* openQuotations() { return OrderFixture::open<Quotations>(Quotations::Name, RightQuotations); }

    // Counts headers of one type with no filter on cancellation, so cancelled documents are
    // included in every expected figure.
    qint64 documents(int type) const
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = %1").arg(type));
    }

    // A quotation to Harbour Stores whose lines sum to 1234.40 (shown 1234.00).
    Quotations* typedQuotation()
    {
        // Returns the window with the quotation typed but not yet saved, so the caller decides
        // what the first click on a button does. No rate is typed: 100 at 6.50 gives 650.00 and
        // 97.4 at 6.00 gives 584.40.
        Quotations* w = openQuotations();
        chooseCustomer(w, Harbour);
        addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("100"));  // 650.00
        addLine(w, 1, QStringLiteral("INK02"), QStringLiteral("97.4")); // 584.40
        EXPECT_EQ(w->TExc->text(), QStringLiteral("1234.00"));
        w->Desc->setPlainText(QStringLiteral("Fragile"));
        return w;
    }

    // Expects a conversion that gets as far as starting, but does not check that it succeeded;
    // callers look at the messages and rows themselves.
    void convert(Quotations* w)
    {
        ui::click(w, QStringLiteral("ConvertBttn"));
        // The click returns before the order exists. ConvertTimerOrder stays active until the
        // second stage starts, so reading the database without this wait would miss the order.
        EXPECT_TRUE(ui::waitFor([w] { return !w->ConvertTimerOrder.isActive(); }));
        ui::settle();
    }

    qint64 jobId = 0;
};

class SaleOrderOperator : public SaleOrderWindow {
protected:
    SaleOrderOperator()
        : SaleOrderWindow(3)
    {
    }
};

} // namespace

// Checks the blank state first, then fills the window with several mistakes at once and mends them
// one at a time, so each message proves that its check runs ahead of those still failing.
TEST_F(SaleOrderWindow, ANewOrderStartsEmptyAndChecksRefuseInTheirOrder)
{
    // Order number 1 serves twice: it makes the new window propose 2, and it is the duplicate
    // typed further down.
    build::Document stored;
    stored.type = TranSaleOrder;
    stored.docNo = 1;
    build::document(db(), stored);
    SaleOrders* w = open();
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    for (QLineEdit* box : {w->D1, w->D1Dt, w->Terms, w->PartyCodeTxt, w->PartyNameTxt})
        EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();
    EXPECT_EQ(w->JobList->currentText(), QString());
    EXPECT_EQ(w->EmpList->currentText(), QString());
    EXPECT_FALSE(w->ConvLbl->isVisible());
    EXPECT_TRUE(w->cmbPrint->isVisible());
    EXPECT_FALSE(w->Grid->lines()->config().stockPanel);

    // All these mistakes stand together from the start. Typing them one by one would show that
    // each is refused, but not in which order.
    ui::type(w, QStringLiteral("DocNo"), QStringLiteral("1"));
    w->TrDate->setDate(s.ctx.FYStart.addDays(-1));
    ui::type(w, QStringLiteral("JobList"), QStringLiteral("no such job"));
    ui::type(w, QStringLiteral("EmpList"), QStringLiteral("Nobody"));
    // Each step pairs a mend with the refusal expected after it. The first mends nothing, since
    // the duplicate number is already in place.
    const QList<Mend> steps{
        {[] {}, "This Serial No. already exists. Saving this would create duplicate values."},
        {[&] { w->DocNo->clear(); }, "Transaction date cannot be before starting date of financial year."},
        {[&] { w->TrDate->setDate(s.ctx.FYEnd.addDays(1)); }, "Transaction date cannot be after ending date of financial year."},
        {[&] { w->TrDate->setDate(s.ctx.FYEnd); }, "Serial number must be a numeric figure."},
        {[&] { ui::type(w, QStringLiteral("DocNo"), QStringLiteral("5")); },
         "Select a correct sale order customer reference no."},
        {[&] { ui::type(w, QStringLiteral("D1"), QStringLiteral("PO-77")); }, "Select a correct customer."},
        {[&] {
             chooseCustomer(w, Quayside);
             // Typed again after the customer is chosen, so the employee check still has a wrong
             // name to refuse whatever that choice put in the box.
             ui::type(w, QStringLiteral("EmpList"), QStringLiteral("Nobody"));
         },
         "Select a correct job or leave it blank if you do not want to save a job reference."},
        {[&] { ui::pick(w, QStringLiteral("JobList"), QStringLiteral("7 (Harbour refit)")); },
         "Select a correct employee or leave it blank if you do not want to save an employee reference."},
    };
    expectRefusalsInOrder(w, steps);
    // A blank employee is allowed where an unknown one is not. The order then saves as number 5
    // without any item lines, making two orders with the stored one.
    w->EmpList->setEditText(QString());
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(documents(TranSaleOrder), 2);
}

// Follows one order through save, reopening and a second save. The total is kept to the cent,
// 650.00 + 586.50 = 1236.50, with no rounding to a whole amount as on a quotation.
TEST_F(SaleOrderWindow, AnOrderStoresItsJobOnEveryLineItsExactTotalAndKeepsItsMarks)
{
    SaleOrders* w = open();
    ui::type(w, QStringLiteral("D1"), QStringLiteral("PO-77"));
    // This box takes free text, not a date, and the header must return it word for word.
    ui::type(w, QStringLiteral("D1Dt"), QStringLiteral("next Friday"));
    chooseCustomer(w, Harbour);
    ui::pick(w, QStringLiteral("JobList"), QStringLiteral("7 (Harbour refit)"));
    addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("100"));
    addLine(w, 1, QStringLiteral("INK02"), QStringLiteral("97.75")); // 586.50
    EXPECT_EQ(w->TExc->text(), QStringLiteral("1236.50"));
    EXPECT_EQ(w->AmtWords->text(), QStringLiteral("US Dollar one thousand, two hundred thirty-six and 50/100 only."));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();

    const qint64 tran = last(TranSaleOrder);
    RowValues h = header(tran);
    EXPECT_EQ(h.text(QStringLiteral("D1")), QStringLiteral("PO-77"));
    EXPECT_EQ(h.text(QStringLiteral("D1Date")), QStringLiteral("next Friday"));
    EXPECT_EQ(h.integer(QStringLiteral("JobIDFrom")), jobId);
    EXPECT_EQ(h.integer(QStringLiteral("JobIDTo")), jobId);
    EXPECT_EQ(h.amount(QStringLiteral("TrAmount")), Amount::fromCents(123650));
    // The stored words leave out the currency name, which the window puts in front when showing
    // them.
    EXPECT_EQ(h.text(QStringLiteral("WordsAmt")), QStringLiteral("one thousand, two hundred thirty-six and 50/100 only."));
    EXPECT_EQ(h.amount(QStringLiteral("Balance")), Amount());
    EXPECT_TRUE(h.yes(QStringLiteral("InvLedger")));
    for (const RowValues& l : lines(tran)) EXPECT_EQ(l.integer(QStringLiteral("JobID")), jobId);
    // A sale order makes no ledger entries, even though its InvLedger flag is set.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = %1").arg(tran)), 0);

    // Marked by conversions, opened and saved without its job.
    Sql(db(), QStringLiteral("UPDATE Transactions SET Text9 = 'D.C. No. 3', Text10 = 'Invoice No. 8', Text11 = 'x', "
                             "Text12 = 'y' WHERE TranNo = %1").arg(tran))
        .exec();
    // Brings the saved order back into the window, so the marks just written straight to the table
    // are what it loads and must carry through the next save.
    ui::click(w, QStringLiteral("RetBttn"));
    EXPECT_TRUE(w->ConvLbl->isVisible());
    EXPECT_EQ(w->ConvLbls[0]->text(), QStringLiteral("D.C. No. 3"));
    EXPECT_EQ(w->ConvLbls[1]->text(), QStringLiteral("Invoice No. 8"));
    EXPECT_EQ(w->JobList->currentText(), QStringLiteral("7 (Harbour refit)"));
    w->JobList->setEditText(QString());
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    h = header(tran);
    // Saving again keeps the marks in Text9 and Text10 but empties Text11 and Text12, which held
    // 'x' and 'y'.
    EXPECT_EQ(h.text(QStringLiteral("Text9")), QStringLiteral("D.C. No. 3"));
    EXPECT_EQ(h.text(QStringLiteral("Text10")), QStringLiteral("Invoice No. 8"));
    EXPECT_EQ(h.text(QStringLiteral("Text11")), QString());
    EXPECT_EQ(h.text(QStringLiteral("Text12")), QString());
    // Removing the job must reach both places that hold it: the header and every line go back to
    // 0.
    EXPECT_EQ(h.integer(QStringLiteral("JobIDFrom")), 0);
    for (const RowValues& l : lines(tran)) EXPECT_EQ(l.integer(QStringLiteral("JobID")), 0);
}

TEST_F(SaleOrderWindow, AQuotationConvertsIntoTheNextSaleOrderAndIsMarked)
{
    // The highest number belongs to a cancelled order. If numbering skipped cancelled ones, the
    // conversion would produce 5 instead of 7.
    for (const auto& [number, cancelled] : {std::pair{4, false}, std::pair{6, true}}) {
        build::Document d;
        d.type = TranSaleOrder;
        d.docNo = number;
        d.cancelled = cancelled;
        build::document(db(), d);
    }
    Quotations* w = typedQuotation();
    convert(w);
    s.messages.expectNone();

    const qint64 order = last(TranSaleOrder);
    const qint64 quotation = w->LastSavedTranNo;
    const RowValues h = header(order);
    EXPECT_EQ(h.integer(QStringLiteral("DocNo")), 7); // cancelled orders count
    EXPECT_EQ(h.date(QStringLiteral("TranDate")), QDate::currentDate());
    // The order's own total of the lines, as its window shows it: the
    // quotation's rounding to a whole amount is the quotation's alone.
    EXPECT_EQ(h.amount(QStringLiteral("TrAmount")), Amount::fromCents(123440));
    // A converted order starts with its whole total as balance, whereas the order typed and saved
    // in its own window above stores zero.
    EXPECT_EQ(h.amount(QStringLiteral("Balance")), Amount::fromCents(123440));
    EXPECT_EQ(h.text(QStringLiteral("WordsAmt")), QStringLiteral("one thousand, two hundred thirty-four and 40/100 only."));
    EXPECT_EQ(h.integer(QStringLiteral("PartyCode2")), Harbour);
    EXPECT_EQ(h.text(QStringLiteral("Text1")), QStringLiteral("Harbour Stores"));
    // typedQuotation types neither terms nor an employee, so this and the EmpID below are values
    // the quotation window filled in itself and the conversion carried over.
    EXPECT_EQ(h.text(QStringLiteral("Nature")), QStringLiteral("30 days"));
    EXPECT_EQ(h.text(QStringLiteral("Desc")), QStringLiteral("Fragile"));
    EXPECT_EQ(h.integer(QStringLiteral("EmpID")), 1);
    EXPECT_EQ(h.text(QStringLiteral("D1")), QString());
    EXPECT_EQ(h.text(QStringLiteral("Text6")), QString()); // the quotation's contact stays behind
    EXPECT_EQ(h.integer(QStringLiteral("JobIDFrom")), 0);
    EXPECT_TRUE(h.yes(QStringLiteral("InvLedger")));
    const QList<RowValues> copied = lines(order);
    const QList<RowValues> source = lines(quotation);
    ASSERT_EQ(copied.size(), 2);
    for (int i = 0; i < 2; ++i) {
        for (const char* c : {"Serial", "ItemCode", "ItemName", "StockOut", "Unit", "Rate", "GrossAmt", "ItemValue"})
            EXPECT_EQ(copied[i].text(QString::fromLatin1(c)), source[i].text(QString::fromLatin1(c))) << c;
        // Location and job are not compared with the source: the lines must take the session's
        // SLocation and no job.
        EXPECT_EQ(copied[i].integer(QStringLiteral("LocationID")), s.ctx.SLocation);
        EXPECT_EQ(copied[i].integer(QStringLiteral("JobID")), 0);
    }
    EXPECT_EQ(header(quotation).text(QStringLiteral("Text9")), QStringLiteral("Order No. 7"));

    // The quotation window starts afresh, the order window shows the order.
    EXPECT_EQ(w->RecordMode, -1);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(w->ConvertButtons[0]->isEnabled());
    // The test never opened this window; finding it shows that the conversion did.
    auto* orders = qobject_cast<SaleOrders*>(s.host->find(SaleOrders::Name));
    ASSERT_NE(orders, nullptr);
    EXPECT_EQ(orders->RecordMode, 0);
    EXPECT_EQ(orders->DocNo->text(), QStringLiteral("7"));
    EXPECT_EQ(orders->TExc->text(), QStringLiteral("1234.40")); // the order sums its own lines
    EXPECT_EQ(orders->AmtWords->text(), s.ctx.CurrencyName + u' ' + h.text(QStringLiteral("WordsAmt")));
    // Reopened, it shows the same figure and words.
    orders->close();
    // Opened by its TranNo, not by its document number 7, so the figures now come from the stored
    // rows alone.
    auto* reopened = qobject_cast<SaleOrders*>(OpenDocumentWindow(s.ctx, SaleOrders::Name, SaleOrders::ViewRight, order));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->TExc->text(), QStringLiteral("1234.40"));
    EXPECT_EQ(reopened->AmtWords->text(), s.ctx.CurrencyName + u' ' + h.text(QStringLiteral("WordsAmt")));
    reopened->close();

    // Converted again, it gives a further order and names that one.
    w->EditingRecord(quotation);
    EXPECT_EQ(w->ConvLbls[0]->text(), QStringLiteral("Order No. 7"));
    convert(w);
    // The new mark replaces the old one; it is not appended to it.
    EXPECT_EQ(header(quotation).text(QStringLiteral("Text9")), QStringLiteral("Order No. 8"));
    // Numbers 4, 6 (cancelled), 7 and 8.
    EXPECT_EQ(documents(TranSaleOrder), 4);
}

// Lets the save succeed and breaks the conversion at its very end, so anything it had already
// written for the order must be undone while the quotation stays.
TEST_F(SaleOrderWindow, AFailedConversionStoresNoneOfItAndKeepsTheSavedQuotation)
{
    const qint64 flows = count(QStringLiteral("SELECT COUNT(*) FROM StockFlow"));
    Quotations* w = typedQuotation();
    faults::refuseUpdates(db(), QStringLiteral("Transactions")); // the mark is the conversion's last write
    // Clicked directly instead of through convert(), because the window has to be inspected
    // between the save and the timer.
    ui::click(w, QStringLiteral("ConvertBttn"));
    EXPECT_FALSE(w->isEnabled()); // the saved quotation waits, untouched
    EXPECT_TRUE(ui::waitFor([w] { return !w->ConvertTimerOrder.isActive(); }));
    ui::settle();
    const ScriptedMessages::Box box = s.messages.take();
    EXPECT_EQ(box.kind, ScriptedMessages::Kind::Failure);
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("The quotation was saved but could not be converted"))) << box.text.toStdString();
    EXPECT_EQ(documents(TranSaleOrder), 0);
    EXPECT_EQ(documents(TranQuotation), 1);
    // The two extra rows are the quotation's own lines. Order lines left behind by the failure
    // would make it four.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM StockFlow")), flows + 2);
    // The window stays on the saved quotation, number 1, where a successful conversion would have
    // reset it to -1.
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(w->ConvertButtons[0]->isEnabled());
    EXPECT_TRUE(w->SaveBttn->isEnabled());
    EXPECT_EQ(s.host->find(SaleOrders::Name), nullptr);

    // Nothing is tried again by itself: no timer is left armed.
    for (const QTimer* t : {&w->ConvertTimerOrder, &w->ConvertTimerDC, &w->ConvertTimerInvoiceSimple, &w->PrintTimer})
        EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();
    // Gives a stray retry the chance to run before the orders are counted again.
    ui::settle();
    EXPECT_EQ(documents(TranSaleOrder), 0);
    s.messages.expectNone();
    faults::restoreUpdates(db(), QStringLiteral("Transactions"));
}

// Both refusals must come before the first stage: no quotation is stored and no timer starts, so
// nothing is left half done.
TEST_F(SaleOrderOperator, TheOrdersRightAndACancelledQuotationAreRefusedBeforeAnySave)
{
    s.refuse(RightSaleOrders);
    Quotations* w = typedQuotation();
    ui::click(w, QStringLiteral("ConvertBttn"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Not Allowed"),
                          QStringLiteral("You do not have access to ") + defaultRightName(RightSaleOrders));
    EXPECT_EQ(documents(TranQuotation), 0);
    EXPECT_FALSE(w->ConvertTimerOrder.isActive());

    // The right is given back so that the cancelled check is reached; the same unsaved quotation
    // is used for both refusals.
    s.allow(RightSaleOrders);
    ui::tick(w, QStringLiteral("CancelOption"));
    ui::click(w, QStringLiteral("ConvertBttn"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Cannot Save"),
                          QStringLiteral("This quotation is cancelled. A cancelled quotation cannot be converted."));
    EXPECT_EQ(documents(TranQuotation), 0);
    EXPECT_EQ(documents(TranSaleOrder), 0);
}

// A line's amount is its quantity at its rate rounded once to the cent: 1.5
// at 6.6633 is 9.99495, so the Amount cell, the order's total and the store
// show 9.99 (not 9.9950 and then 10.00), and the invoice made of the order
// charges and posts 9.99. An order stored with the amount rounded twice
// keeps its 10.00 while opened and saved unchanged, and takes the one
// rounding once its line is edited.
TEST_F(SaleOrderWindow, ALinesAmountIsItsQuantityAtItsRateRoundedOnceFromTheCellToThePosting)
{
    build::Document stock;
    stock.type = TranPurchaseBill;
    stock.stock = {{QStringLiteral("PEN01"), Amount::fromUnits(10), std::nullopt, Amount::fromUnits(10), 1}};
    build::document(db(), stock);
    const Amount quantity = *Amount::parse(QStringLiteral("1.5"));
    const Amount rate = *Amount::parse(QStringLiteral("6.6633"));

    SaleOrders* w = open();
    ui::type(w, QStringLiteral("D1"), QStringLiteral("PO-77"));
    chooseCustomer(w, Harbour);
    addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("1.5"));
    // Set after the item, whose own rate of 6.50 would otherwise stand.
    cell(w, 0, ItemLineModel::ColRate, QStringLiteral("6.6633"));
    EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColGross), QStringLiteral("9.99"));
    EXPECT_EQ(w->TExc->text(), QStringLiteral("9.99"));
    ui::click(w, QStringLiteral("ConvertBttn4"));
    // This button runs on the invoice timer, so convert(), which takes a quotation and watches the
    // order timer, does not fit here.
    EXPECT_TRUE(ui::waitFor([w] { return !w->ConvertTimerInvoiceSimple.isActive(); }));
    ui::settle();
    s.messages.expectNone();

    const qint64 order = last(TranSaleOrder);
    ASSERT_EQ(lines(order).size(), 1);
    EXPECT_EQ(lines(order)[0].amount(QStringLiteral("GrossAmt")), Amount::fromCents(999));
    EXPECT_EQ(header(order).amount(QStringLiteral("TrAmount")), Amount::fromCents(999));
    const qint64 invoice = last(TranSaleInvoice);
    ASSERT_GT(invoice, order);
    EXPECT_EQ(lines(invoice)[0].amount(QStringLiteral("GrossAmt")), Amount::fromCents(999));
    EXPECT_EQ(header(invoice).amount(QStringLiteral("TrAmount")), Amount::fromCents(999));
    QStringList posted;
    for (const RowValues& r : stored::rows(db(), QStringLiteral("SubTransactions"), invoice))
        posted << r.text(QStringLiteral("AccCode")) + u':' + r.amount(QStringLiteral("Debit")).toString2() + u':'
                      + r.amount(QStringLiteral("Credit")).toString2();
    // The customer owes 9.99, VAT included. The VAT part is 9.99 × 5 / 105 = 0.4757, posted as
    // 0.48, which leaves 9.51 for sales, so the entries balance.
    EXPECT_EQ(posted, (QStringList{QStringLiteral("%1:9.99:0.00").arg(Harbour), QStringLiteral("%1:0.00:9.51").arg(AccSales),
                                   QStringLiteral("%1:0.00:0.48").arg(AccOutputVAT)}));
    s.closeAllWindows();

    // Stored before, at 10.00.
    build::Document older;
    older.type = TranSaleOrder;
    older.invLedger = true;
    older.partyCode = older.partyCode2 = Harbour;
    older.text1 = QStringLiteral("Harbour Stores");
    older.d1 = QStringLiteral("PO-12");
    older.total = Amount::fromUnits(10);
    // Written straight to the tables with the amount given as 10.00, since typing 1.5 at 6.6633
    // into the window would now store 9.99.
    older.stock = {{QStringLiteral("PEN01"), std::nullopt, quantity, Amount::fromUnits(10), 1, QString(), rate}};
    const qint64 stored = build::document(db(), older);
    auto* again = qobject_cast<SaleOrders*>(OpenDocumentWindow(s.ctx, SaleOrders::Name, SaleOrders::ViewRight, stored));
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(ui::showActive(again));
    EXPECT_EQ(ui::cell(again->Grid, 0, ItemLineModel::ColGross), QStringLiteral("10.00"));
    EXPECT_EQ(again->TExc->text(), QStringLiteral("10.00"));
    ui::click(again, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(lines(stored)[0].amount(QStringLiteral("GrossAmt")), Amount::fromUnits(10));
    EXPECT_EQ(header(stored).amount(QStringLiteral("TrAmount")), Amount::fromUnits(10));

    again->EditingRecord(stored);
    // Typing the same quantity still counts as an edit, which makes the line work out its amount
    // afresh: 10.00 becomes 9.99, and the total follows.
    cell(again, 0, ItemLineModel::ColQuantity, QStringLiteral("1.5"));
    EXPECT_EQ(ui::cell(again->Grid, 0, ItemLineModel::ColGross), QStringLiteral("9.99"));
    EXPECT_EQ(again->TExc->text(), QStringLiteral("9.99"));
    ui::click(again, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(lines(stored)[0].amount(QStringLiteral("GrossAmt")), Amount::fromCents(999));
    EXPECT_EQ(header(stored).amount(QStringLiteral("TrAmount")), Amount::fromCents(999));
}
