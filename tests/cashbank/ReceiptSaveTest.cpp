/*
 * Drives the receipt window as a user would, saves, and compares what the database then holds with
 * figures worked out by hand. A save puts one header into Transactions, the debit and credit lines
 * into SubTransactions and one row per settled invoice into AgingDr, tied together by TranNo;
 * OpenItems then tells what is left open on an invoice. Refusals arrive as messages in s.messages,
 * so a test takes the expected ones and calls expectNone where a save must go through. After a
 * successful save the window stands on a blank receipt with RecordMode -1, while a reopened one
 * has RecordMode 0.
 */
#include "VoucherFixture.h"

#include "cashbank/AllocationGrid.h"
#include "cashbank/OpenItems.h"
#include "common/controls/AmountEntryBox.h"
#include "core/documents/AmountInWords.h"
#include "support/DbFaults.h"

#include <QTableView>

namespace {

// Kept in the unnamed namespace, so it does not clash with the function of the same name in the
// notes test. It dereferences the parse result unchecked and needs well-formed text.
Amount A(const char* s) { return *Amount::parse(QString::fromLatin1(s)); }

class ReceiptSave : public VoucherFixture {
protected:
    // The rows of every table a receipt writes, to see that nothing changed.
    QList<qint64> tables() const
    {
        // Counts alone are compared, so a row changed in place goes unnoticed here; where that
        // matters a test reads the value as well, as the last one does with Cancel.
        QList<qint64> n;
        for (const char* t : {"Transactions", "SubTransactions", "AgingDr"})
            n << count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(t)));
        return n;
    }

    // The open balance of a customer's invoice; none when it is settled.
    std::optional<Amount> balance(qint64 docNo, qint64 party = Abc) const
    {
        // The list holds the open invoices of one party, so nullopt cannot tell a settled invoice
        // from an unknown number or another customer's.
        for (const OpenItem& i : OpenItems::read(db(), OpenItemTable::Receivable, party, 1))
            if (i.docNo == docNo) return i.balance;
        return std::nullopt;
    }

    static void cellText(CashBankVoucherForm* w, int row, int column, const char* text)
    {
        ui::typeCell(w->AgingGrid, row, column, QString::fromLatin1(text));
    }

    static void clearRow(CashBankVoucherForm* w, int row)
    {
        w->AgingGrid->setFocus();
        w->AgingGrid->selectRow(row);
        ui::key(w->AgingGrid, Qt::Key_Delete);
    }

    // A bank receipt of ABC Traders settling 101 (1000.00 of 1200.00, tax at
    // 5%) and 102 (500.00 with 100.00 advance adjusted and 20.00 discount),
    // and an advance of 200.00; not saved.
    CashBankVoucherForm* example()
    {
        saleInvoice(101, A("1200"), 3);
        saleInvoice(102, A("500"), 4);
        CashBankVoucherForm* w = open();
        chooseAccount(w->BankCode, CityBank);
        ui::type(w, QStringLiteral("ChqNo"), QStringLiteral("778812"));
        ui::type(w, QStringLiteral("ChqDt"), QStringLiteral("03-05-2026"));
        ui::type(w, QStringLiteral("ChqBank"), QStringLiteral("Harbour Bank"));
        chooseAccount(w->PartyCode, Abc);
        // Money received: 1000 less 5% tax of 50 is 950 for 101, 500 less 100 and 20 is 380 for
        // 102, and the advance adds 200, in all 1530. The customer is credited 1000 + 500 + 200 =
        // 1700, and 1530 + 50 + 100 + 20 gives the same.
        cellText(w, 0, AllocationModel::ColInvoice, "101");
        cellText(w, 0, AllocationModel::ColTotal, "1000");
        cellText(w, 0, AllocationModel::ColRate, "5");
        // No total is typed for 102: the invoice number brings in its open 500.
        cellText(w, 1, AllocationModel::ColInvoice, "102");
        cellText(w, 1, AllocationModel::ColAdvAdj, "100");
        cellText(w, 1, AllocationModel::ColDiscount, "20");
        ui::type(w, QStringLiteral("AdvTxt"), QStringLiteral("200"));
        ui::leave(w->AdvTxt);
        ui::type(w, QStringLiteral("Desc"), QStringLiteral("May receipt"));
        return w;
    }
};

} // namespace

TEST_F(ReceiptSave, SavingTheExampleWritesHeaderLinesAndSettlementsAndStartsANewReceipt)
{
    CashBankVoucherForm* w = example();
    EXPECT_EQ(ui::child<QLineEdit>(w, QStringLiteral("Amt"))->text(), QStringLiteral("1530.00"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(w->RecordMode, -1);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    EXPECT_EQ(w->AgingGrid->allocation()->rows().first().invoice, QString());

    const qint64 tran = count(QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = 38 AND DocNo = 1"));
    ASSERT_GT(tran, 0);
    EXPECT_EQ(w->LastSavedTranNo, tran);
    // Some columns hold something other than their names suggest: Carriage takes the tax withheld,
    // AdditionalTax the advance adjusted and Balance the new advance of 200. The indexes used on h
    // follow the order of this list, so a column added in the middle shifts the ones after it.
    Sql h(db(), QStringLiteral("SELECT Received, TrAmount, Carriage, AdditionalTax, Discount, Balance, Text8, WordsAmt, "
                               "D1, D1Date, Text4, Text3, PartyCode, PartyCode2, Nature, EmpID FROM Transactions "
                               "WHERE TranNo = :t"));
    h.bind(QStringLiteral(":t"), tran).exec();
    ASSERT_TRUE(h.next());
    const QStringList amounts = {QStringLiteral("1530"), QStringLiteral("1700"), QStringLiteral("50"),
                                 QStringLiteral("100"),  QStringLiteral("20"),   QStringLiteral("200")};
    for (int i = 0; i < amounts.size(); ++i)
        EXPECT_EQ(Amount::fromVariant(h.value(i)), *Amount::parse(amounts[i])) << i;
    // The list keeps its closing comma and blank; the descriptions further down run straight on
    // from it into the note.
    EXPECT_EQ(h.value(6).toString(), QStringLiteral("101, 102, "));
    EXPECT_EQ(h.value(7).toString(), AmountInWords(A("1700")) + QStringLiteral(" only."));
    EXPECT_EQ(h.value(8).toString(), QStringLiteral("778812"));
    EXPECT_EQ(h.value(9).toString(), QStringLiteral("03-05-2026"));
    EXPECT_EQ(h.value(10).toString(), QStringLiteral("Harbour Bank"));
    EXPECT_EQ(h.value(11).toString(), QStringLiteral("Cheque"));
    EXPECT_EQ(h.value(12).toLongLong(), Abc);
    EXPECT_EQ(h.value(13).toLongLong(), CityBank);
    EXPECT_EQ(h.value(14).toString(), QStringLiteral("Customer Receipt"));
    EXPECT_EQ(h.value(15).toLongLong(), salesman);

    const QString note = QStringLiteral("Chq Rec USD1530.00, WHT USD50.00, Adv. Adj. USD100.00, Disc. USD20.00");
    Sql l(db(), QStringLiteral("SELECT AccCode, \"Desc\", Debit, Credit FROM SubTransactions WHERE TranNo = :t ORDER BY Serial"));
    l.bind(QStringLiteral(":t"), tran).exec();
    // A null pointer stands for a column that must be NULL, not zero. The debits 1530, 50, 100 and
    // 20 match the single credit of 1700. The customer appears twice, credited with everything
    // settled or paid ahead and debited with the 100 of old advance now used up.
    const struct {
        qint64 acc;
        QString desc;
        const char* debit;
        const char* credit;
    } lines[] = {
        {CityBank, QStringLiteral("ABC Traders - Invoices 101, 102, ") + note, "1530", nullptr},
        {Abc, QStringLiteral("Cheque Rcvd - Invoices 101, 102, ") + note, nullptr, "1700"},
        {AccAdvanceTax, QStringLiteral("ABC Traders - Invoices 101, 102, ") + note, "50", nullptr},
        {Abc, QStringLiteral("Advance Adjusted - Invoices 101, 102, ") + note, "100", nullptr},
        {AccDiscountGiven, QStringLiteral("ABC Traders - Invoices 101, 102, ") + note, "20", nullptr},
    };
    for (const auto& e : lines) {
        ASSERT_TRUE(l.next());
        EXPECT_EQ(l.value(0).toLongLong(), e.acc);
        EXPECT_EQ(l.value(1).toString(), e.desc);
        EXPECT_EQ(l.value(2).isNull(), e.debit == nullptr);
        EXPECT_EQ(l.value(3).isNull(), e.credit == nullptr);
        if (e.debit) {
            EXPECT_EQ(Amount::fromVariant(l.value(2)), A(e.debit));
        }
        if (e.credit) {
            EXPECT_EQ(Amount::fromVariant(l.value(3)), A(e.credit));
        }
    }
    EXPECT_FALSE(l.next());

    // One row for each of the two invoices; the advance settles nothing and adds no row. 101 keeps
    // 1200 - 1000 = 200 open, while 102 is closed by 380 money, 100 advance and 20 discount.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AgingDr WHERE TranNo = %1").arg(tran)), 2);
    EXPECT_EQ(balance(101), A("200"));
    EXPECT_EQ(balance(102), std::nullopt);
}

// A discount of 0.005 on a 500.00 invoice is taken as 0.01: the totals, the
// checks and the entries count the same cents and the receipt saves
// balanced.
TEST_F(ReceiptSave, ASubCentAmountInTheGridIsTakenToTheCentAndTheReceiptBalances)
{
    saleInvoice(102, A("500"), 4);
    CashBankVoucherForm* w = open();
    chooseAccount(w->BankCode, CityBank);
    ui::type(w, QStringLiteral("ChqNo"), QStringLiteral("778812"));
    ui::type(w, QStringLiteral("ChqDt"), QStringLiteral("03-05-2026"));
    ui::type(w, QStringLiteral("ChqBank"), QStringLiteral("Harbour Bank"));
    chooseAccount(w->PartyCode, Abc);
    cellText(w, 0, AllocationModel::ColInvoice, "102");
    cellText(w, 0, AllocationModel::ColDiscount, "0.005");
    // The cell itself shows the rounded 0.01, so what is seen is what is counted: 500.00 - 0.01
    // leaves 499.99 to receive.
    EXPECT_EQ(ui::cell(w->AgingGrid, 0, AllocationModel::ColDiscount), QStringLiteral("0.01"));
    EXPECT_EQ(ui::child<QLineEdit>(w, QStringLiteral("Amt"))->text(), QStringLiteral("499.99"));

    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    const qint64 tran = count(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = 38"));
    ASSERT_GT(tran, 0);
    // Debits of 499.99 and 0.01 stand against a credit of 500.00. Had one place kept 0.005 and
    // another 0.01, the difference would not be 0.
    EXPECT_EQ(count(QStringLiteral("SELECT SUM(COALESCE(Debit, 0)) - SUM(COALESCE(Credit, 0)) FROM SubTransactions "
                                   "WHERE TranNo = %1").arg(tran)),
              0);
    // Amounts are stored as whole numbers of ten-thousandths, so 0.01 reads as 100 and an
    // unrounded 0.005 would read as 50.
    EXPECT_EQ(count(QStringLiteral("SELECT Discount FROM Transactions WHERE TranNo = %1").arg(tran)), 100);
    EXPECT_EQ(balance(102), std::nullopt);
}

// Several faults stand at the same time, and each step first repairs the one just refused, so the
// next message shows which check comes after it.
TEST_F(ReceiptSave, TheChecksRefuseInOrderAndWriteNothing)
{
    saleInvoice(101, A("1000"), 3);
    saleInvoice(56, A("100"), 3, Other);
    saleInvoice(57, A("100"), 4, Other);
    // A cancelled receipt still occupies its number, so 1 is refused. Numbers are checked within
    // one type, so a cash receipt 5 leaves 5 free for a bank receipt.
    build::Document taken;
    taken.type = TranBankReceipt;
    taken.docNo = 1;
    taken.cancelled = true;
    build::document(db(), taken);
    build::Document cashFive;
    cashFive.type = TranCashReceipt;
    cashFive.docNo = 5;
    build::document(db(), cashFive);

    CashBankVoucherForm* w = open();
    // Changing the customer leaves the rows typed so far in the grid. That is how rows 0 and 2
    // come to hold invoices of Other while row 1 holds one of ABC Traders.
    chooseAccount(w->PartyCode, Abc);
    cellText(w, 1, AllocationModel::ColInvoice, "101");
    chooseAccount(w->PartyCode, Other);
    cellText(w, 0, AllocationModel::ColInvoice, "56");
    cellText(w, 2, AllocationModel::ColInvoice, "57");
    chooseAccount(w->PartyCode, 99999999); // no such account: the box empties
    w->DocNo->setText(QStringLiteral("1"));
    w->TrDate->setDate(s.ctx.FYStart.addDays(-1));
    const QList<qint64> before = tables();

    // Each attempt must be refused with exactly this text, leave the row counts as they were and
    // give the button back, or the next attempt could not be clicked.
    const auto save = [&](const QString& text) {
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectInformation(text, QStringLiteral("Cannot Save"));
        EXPECT_EQ(tables(), before) << text.toStdString();
        EXPECT_TRUE(w->SaveBttn->isEnabled());
    };
    save(QStringLiteral("This Serial No. already exists. Saving this would create duplicate values."));
    w->DocNo->setText(QStringLiteral("5")); // the cash receipts' 5 is free here
    save(QStringLiteral("Transaction date cannot be before starting date of financial year."));
    w->TrDate->setDate(s.ctx.FYEnd.addDays(1));
    save(QStringLiteral("Transaction date cannot be after ending date of financial year."));
    // The last day itself is accepted: the date stays at FYEnd until the save at the end goes
    // through.
    w->TrDate->setDate(s.ctx.FYEnd);
    w->DocNo->setText(QString());
    save(QStringLiteral("Serial number must be a numeric figure."));
    w->DocNo->setText(QStringLiteral("5"));
    save(QStringLiteral("Select a correct account from where payment has been received."));
    chooseAccount(w->PartyCode, Abc);
    save(QStringLiteral("Select correct bank account."));
    chooseAccount(w->BankCode, CityBank);
    w->JobList->setEditText(QStringLiteral("no such job"));
    w->EmpList->setEditText(QStringLiteral("Nobody"));
    save(QStringLiteral("Select a correct job or leave it blank if you do not want to save a job reference."));
    w->JobList->setEditText(QString());
    save(QStringLiteral("Select a correct employee or leave it blank if you do not want to save an employee reference."));
    w->EmpList->setEditText(QString());
    // Rows 0 and 2 are both wrong, yet 57 in row 2 is named: the search sets out from the current
    // row 1, where 101 is in order, instead of from the top. The grid then gets the focus, with
    // the row at fault as the current one.
    w->AgingGrid->setCurrentIndex(w->AgingGrid->model()->index(1, AllocationModel::ColTotal));
    save(QStringLiteral("Sale Invoice No. 57 does not belong to ABC Traders."));
    EXPECT_EQ(w->AgingGrid->currentIndex().row(), 2);
    EXPECT_EQ(QApplication::focusWidget(), w->AgingGrid);

    // The petty mode: a total of 0 is refused.
    ui::tick(w, QStringLiteral("RecOpt1"));
    // No petty line has been typed, so the total is 0. A customer receipt of 0 does pass, as the
    // next test shows.
    save(QStringLiteral("Transaction must have some value greater than 0."));

    // Back to the customer, without the other customer's rows, it is saved.
    ui::tick(w, QStringLiteral("RecOpt0"));
    // Cleared from the bottom up, so that the second index would hold even if clearing a row moved
    // those beneath it.
    clearRow(w, 2);
    clearRow(w, 0);
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 38 AND DocNo = 5")), 1);
    EXPECT_EQ(balance(101), std::nullopt);
}

// An empty customer receipt is no error: the cash account and the customer each get a line of 0.
TEST_F(ReceiptSave, ACustomerReceiptWithNothingAllocatedIsSavedWithTwoZeroLines)
{
    CashBankVoucherForm* w = open(WindowNames::CashReceipts);
    chooseAccount(w->BankCode, AccCashInHand);
    chooseAccount(w->PartyCode, Abc);
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    const qint64 tran = count(QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = 39"));
    // COALESCE takes the side that is filled, so this counts lines holding an actual 0; a line
    // with both sides NULL would not count.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = %1 AND COALESCE(Debit, Credit) = 0").arg(tran)), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT \"Desc\" FROM SubTransactions WHERE TranNo = %1 ORDER BY Serial").arg(tran)).toString(),
              QStringLiteral("ABC Traders - Invoices Cash Rec USD0.00"));
}

TEST_F(ReceiptSave, ReSavingKeepsKeysAndSerialsAndTheCancelTickUnsettlesTheInvoices)
{
    CashBankVoucherForm* w = example();
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    const qint64 tran = w->LastSavedTranNo;
    // Marks put in by hand; were the header written anew at the next save, they would not come
    // through.
    Sql::run(db(), QStringLiteral("UPDATE Transactions SET UserAdded = 7, TimeAdded = '2026-01-02T03:04:05' WHERE TranNo = %1").arg(tran));
    const qint64 serial101 = count(QStringLiteral("SELECT Serial FROM AgingDr WHERE TranNo = %1 AND DocNo = 101").arg(tran));

    // Reopened, invoice 102 cleared and saved again.
    ui::click(w, QStringLiteral("RetBttn"));
    ASSERT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->AgingGrid->allocation()->rows()[1].invoice, QStringLiteral("102"));
    EXPECT_EQ(ui::child<QLineEdit>(w, QStringLiteral("AdvTxt"))->text(), QStringLiteral("200.00"));
    clearRow(w, 1);
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(w->LastSavedTranNo, tran);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 38")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT UserAdded FROM Transactions WHERE TranNo = %1").arg(tran)), 7);
    EXPECT_EQ(scalar(QStringLiteral("SELECT TimeAdded FROM Transactions WHERE TranNo = %1").arg(tran)).toString(),
              QStringLiteral("2026-01-02T03:04:05"));
    // The row of 102 is gone and its invoice is open again at 500, while the row of 101 keeps the
    // Serial it had before.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AgingDr WHERE TranNo = %1").arg(tran)), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Serial FROM AgingDr WHERE TranNo = %1").arg(tran)), serial101);
    EXPECT_EQ(balance(102), A("500"));
    // With 102 went the advance adjusted, and with that the customer's debit line, so one line is
    // left: 1000 + 200 advance = 1200. raw() gives the stored whole number.
    EXPECT_EQ(count(QStringLiteral("SELECT Credit FROM SubTransactions WHERE TranNo = %1 AND AccCode = %2").arg(tran).arg(Abc)),
              A("1200").raw());

    // Saved cancelled, the invoice is open again; saved live, settled again.
    ui::click(w, QStringLiteral("RetBttn"));
    ui::tick(w, QStringLiteral("CancelOption"));
    ui::click(w, QStringLiteral("SaveBttn"));
    // Cancelling does not remove the settlement row, which is still counted below, yet the invoice
    // is open again for its full 1200.
    EXPECT_EQ(balance(101), A("1200"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AgingDr WHERE TranNo = %1").arg(tran)), 1);
    ui::click(w, QStringLiteral("RetBttn"));
    // The same tick now takes the mark off, and 200 is open again under the same Serial.
    ui::tick(w, QStringLiteral("CancelOption"));
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(balance(101), A("200"));
    EXPECT_EQ(count(QStringLiteral("SELECT Serial FROM AgingDr WHERE TranNo = %1").arg(tran)), serial101);
    s.messages.expectNone();
}

TEST_F(ReceiptSave, AWriteRefusedMidwayStoresNothingAndKeepsTheInput)
{
    CashBankVoucherForm* w = example();
    const QList<qint64> before = tables();
    // Only AgingDr refuses rows, while the header and its lines could be written. Equal counts in
    // all three tables therefore show that a save stands or falls as a whole.
    faults::refuseInserts(db(), QStringLiteral("AgingDr"));
    ui::click(w, QStringLiteral("SaveBttn"));
    const ScriptedMessages::Box box = s.messages.take();
    EXPECT_TRUE(box.text.contains(QStringLiteral("disk I/O error"))) << box.text.toStdString();
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(w->RecordMode, -1);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("1"));
    EXPECT_EQ(w->AgingGrid->allocation()->rows()[1].invoice, QStringLiteral("102"));
    EXPECT_EQ(ui::child<QLineEdit>(w, QStringLiteral("Amt2Party"))->text(), QStringLiteral("1700.00"));
    for (QPushButton* b : {w->SaveBttn, w->AddBttn, w->PrintBill[0], w->PrintBill[1], w->CA}) EXPECT_TRUE(b->isEnabled());

    faults::restoreInserts(db(), QStringLiteral("AgingDr"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AgingDr WHERE TranType = 38")), 2);
}

TEST_F(ReceiptSave, APettyReceiptSavesItsLinesAndCtrlSSavesOnce)
{
    CashBankVoucherForm* w = open();
    chooseAccount(w->BankCode, CityBank);
    ui::tick(w, QStringLiteral("RecOpt1"));
    ui::typeCell(w->Grid, 0, PettyLineModel::ColAccCode, QString::number(Rent));
    ui::typeCell(w->Grid, 0, PettyLineModel::ColAmount, QStringLiteral("300"));
    ui::type(w, QStringLiteral("Desc"), QStringLiteral("Sublet"));
    // Sent to the description box, where the typing ended; the count of 1 shows that the key does
    // not set off two saves.
    ui::key(w->Desc, Qt::Key_S, Qt::ControlModifier);
    s.messages.expectNone();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 38")), 1);
    const qint64 tran = count(QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = 38"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Nature FROM Transactions WHERE TranNo = %1").arg(tran)).toString(),
              QStringLiteral("Petty Receipt"));
    Sql l(db(), QStringLiteral("SELECT AccCode, \"Desc\", Debit, Credit FROM SubTransactions WHERE TranNo = :t ORDER BY Serial"));
    l.bind(QStringLiteral(":t"), tran).exec();
    // Here the petty line comes first and the bank last, the other way round from a customer
    // receipt. The line was given no description of its own, so it carries the voucher's "Sublet".
    ASSERT_TRUE(l.next());
    EXPECT_EQ(l.value(0).toLongLong(), Rent);
    EXPECT_EQ(l.value(1).toString(), QStringLiteral("Sublet"));
    EXPECT_EQ(Amount::fromVariant(l.value(3)), A("300"));
    ASSERT_TRUE(l.next());
    EXPECT_EQ(l.value(0).toLongLong(), CityBank);
    EXPECT_EQ(Amount::fromVariant(l.value(2)), A("300"));
    EXPECT_FALSE(l.next());
    // A new receipt stays in the petty mode.
    EXPECT_TRUE(w->pettyMode());
}

TEST_F(ReceiptSave, ReSavingAPettyVoucherKeepsTheSerialsOfItsLines)
{
    // Receipts and payments keep their petty lines alike.
    for (const QString& window : {WindowNames::BankReceipts, WindowNames::BankPayments}) {
        SCOPED_TRACE(window.toStdString());
        CashBankVoucherForm* w = open(window);
        chooseAccount(w->BankCode, CityBank);
        ui::tick(w, QStringLiteral("RecOpt1"));
        for (int row = 0; row < 3; ++row) {
            ui::typeCell(w->Grid, row, PettyLineModel::ColAccCode, QString::number(Rent));
            ui::typeCell(w->Grid, row, PettyLineModel::ColAmount, QString::number(100 * (row + 1)));
        }
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        const qint64 tran = count(QStringLiteral("SELECT MAX(TranNo) FROM Transactions"));
        // The Serials as one text in rising order, such as "4,5,6"; the account filter leaves out
        // the bank's line.
        const QString lines = QStringLiteral("SELECT GROUP_CONCAT(Serial) FROM (SELECT Serial FROM SubTransactions "
                                             "WHERE TranNo = %1 AND AccCode = %2 ORDER BY Serial)")
                                  .arg(tran)
                                  .arg(Rent);
        const QString before = scalar(lines).toString();
        ASSERT_EQ(before.count(u','), 2);

        // Saved again with a changed amount: the lines stay where they stand.
        w = reopen(tran, window);
        ui::typeCell(w->Grid, 1, PettyLineModel::ColAmount, QStringLiteral("250"));
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        EXPECT_EQ(scalar(lines).toString(), before);
        EXPECT_EQ(Amount::fromVariant(scalar(QStringLiteral("SELECT TrAmount FROM Transactions WHERE TranNo = %1").arg(tran))),
                  A("650"));
        // A line taken out of the grid goes; the others keep their Serial.
        w = reopen(tran, window);
        w->Grid->setFocus();
        w->Grid->setCurrentIndex(w->Grid->model()->index(0, PettyLineModel::ColDesc));
        ui::key(w->Grid, Qt::Key_Delete);
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        // section drops the first Serial: from "4,5,6" it leaves "5,6".
        EXPECT_EQ(scalar(lines).toString(), before.section(u',', 1));
        s.closeAllWindows();
    }
}

// The receipt is saved on the date typed, whatever day the box showed
// before (31122026 over the 28th of February once stored the 3rd of
// November).
TEST_F(ReceiptSave, TheDateTypedOverAnotherIsTheDateSaved)
{
    const int year = s.ctx.FYStart.year();
    CashBankVoucherForm* w = open();
    chooseAccount(w->BankCode, CityBank);
    ui::tick(w, QStringLiteral("RecOpt1"));
    ui::typeCell(w->Grid, 0, PettyLineModel::ColAccCode, QString::number(Rent));
    ui::typeCell(w->Grid, 0, PettyLineModel::ColAmount, QStringLiteral("300"));
    const QDate typed(year, 12, 31);
    ASSERT_LE(typed, s.ctx.FYEnd);
    // There is no 31st of February: the box has to hold the digits until the month and year are
    // typed too, and not correct the day against the month it still shows.
    w->TrDate->setDate(QDate(year, 2, 28));
    w->TrDate->setFocus(Qt::TabFocusReason);
    ui::settle();
    QTest::keyClicks(w->TrDate, QStringLiteral("3112") + QString::number(year));
    EXPECT_EQ(w->TrDate->findChild<QLineEdit*>()->text(), typed.toString(QStringLiteral("dd/MM/yyyy")));
    // Saved with the cursor still in the date box, so the typed date has to count without leaving
    // the box first.
    ui::key(w->TrDate, Qt::Key_S, Qt::ControlModifier);
    s.messages.expectNone();
    EXPECT_EQ(scalar(QStringLiteral("SELECT TranDate FROM Transactions WHERE TranType = 38")).toString(),
              typed.toString(Qt::ISODate));
}

TEST_F(ReceiptSave, AnAdvanceStaysWhileAnotherReceiptAdjustsItAndNoMoreIsAdjustedThanStands)
{
    saleInvoice(8, A("134.99"), 3);
    CashBankVoucherForm* w = open(WindowNames::CashReceipts);
    // Receipt 1: 10.00 as an advance; receipt 2: 5.00 of it adjusted
    // against invoice 8, no money.
    chooseAccount(w->BankCode, AccCashInHand);
    chooseAccount(w->PartyCode, Abc);
    ui::type(w, QStringLiteral("AdvTxt"), QStringLiteral("10"));
    ui::leave(w->AdvTxt);
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    const qint64 advance = w->LastSavedTranNo;
    // Total and advance adjusted are typed alike, so no money is received: 5 - 5 = 0. Account and
    // customer are chosen again on each call because a save leaves the window blank.
    const auto adjusting = [&](const char* amount) {
        chooseAccount(w->BankCode, AccCashInHand);
        chooseAccount(w->PartyCode, Abc);
        cellText(w, 0, AllocationModel::ColInvoice, "8");
        cellText(w, 0, AllocationModel::ColTotal, amount);
        cellText(w, 0, AllocationModel::ColAdvAdj, amount);
        ui::key(w->Desc, Qt::Key_S, Qt::ControlModifier);
    };
    adjusting("5");
    s.messages.expectNone();
    EXPECT_EQ(balance(8), A("129.99"));

    // A third adjusting 10.00 is told what stands, and keeps its input.
    const QList<qint64> before = tables();
    // Of the 10.00 from receipt 1, receipt 2 used 5.00, so 5.00 stands and 10.00 is too much.
    adjusting("10");
    s.messages.expectInformation(QStringLiteral("ABC Traders has 5.00 of advance standing; Cash Receipt No. 3 would adjust 10.00 of "
                                                "advance against invoices, more than that. Nothing was saved."),
                                 DbError::RefusedTitle);
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(w->RecordMode, -1);
    EXPECT_EQ(w->AgingGrid->allocation()->rows()[0].invoice, QStringLiteral("8"));
    EXPECT_EQ(ui::child<QLineEdit>(w, QStringLiteral("AdvAdj"))->text(), QStringLiteral("10.00"));

    // Receipt 1 cancelled: refused, naming receipt 2; nothing changes.
    ui::click(w, QStringLiteral("CancelBttn"));
    ASSERT_EQ(reopen(advance, WindowNames::CashReceipts), w);
    // With receipt 1 cancelled there would be no advance behind the 5.00 that receipt 2 has
    // adjusted.
    ui::tick(w, QStringLiteral("CancelOption"));
    ui::key(w->Desc, Qt::Key_S, Qt::ControlModifier);
    s.messages.expectInformation(QStringLiteral("The advance of Cash Receipt No. 1 from ABC Traders (10.00) is adjusted against "
                                                "invoices by Cash Receipt No. 2; Cash Receipt No. 1 cannot be cancelled. Take the "
                                                "advance adjusted off that document, or cancel that document, first. Nothing was saved."),
                                 DbError::RefusedTitle);
    EXPECT_EQ(tables(), before);
    // The stored mark stays 0, which the row counts could not show, while the window keeps the
    // tick the user set.
    EXPECT_EQ(count(QStringLiteral("SELECT Cancel FROM Transactions WHERE TranNo = %1").arg(advance)), 0);
    EXPECT_EQ(balance(8), A("129.99"));
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_TRUE(w->CancelOption->isChecked());
}
