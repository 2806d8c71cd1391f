#include "VoucherFixture.h"

#include "cashbank/AllocationGrid.h"
#include "cashbank/OpenItems.h"

namespace {

class PaymentWindow : public VoucherFixture {};

class PaymentOperator : public VoucherFixture {
protected:
    PaymentOperator()
        : VoucherFixture(3)
    {
    }
};

const QString Words = QStringLiteral(" only.");

} // namespace

TEST_F(PaymentWindow, BankAndCashPaymentsAreNumberedApartCountingCancelledOnes)
{
    const auto payment = [this](int type, qint64 docNo, int fyid = 1, bool cancelled = false) {
        build::Document d;
        d.type = type;
        d.docNo = docNo;
        d.fyid = fyid;
        d.cancelled = cancelled;
        build::document(db(), d);
    };
    CashBankVoucherForm* bank = open(WindowNames::BankPayments);
    EXPECT_EQ(bank->DocNo->text(), QStringLiteral("1"));
    payment(TranBankPayment, 1);
    payment(TranBankPayment, 6, 1, true);
    payment(TranCashPayment, 3);
    payment(TranBankReceipt, 40);
    payment(TranBankPayment, 90, 2);
    ui::click(bank, QStringLiteral("CancelBttn"));
    EXPECT_EQ(bank->DocNo->text(), QStringLiteral("7"));
    EXPECT_EQ(open(WindowNames::CashPayments)->DocNo->text(), QStringLiteral("4"));
}

TEST_F(PaymentWindow, ANewPaymentShowsThePaymentTextsAndBlankRows)
{
    const struct {
        QString window;
        const char* heading;
        const char* account;
        const char* paidColumn;
        bool cheque;
    } cases[] = {
        {WindowNames::BankPayments, "BANK PAYMENTS", "Bank Account", " Cheque Paid for Amount", true},
        {WindowNames::CashPayments, "CASH PAYMENTS", "Cash Account", "  Cash Paid for Amount", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        CashBankVoucherForm* w = open(c.window);
        EXPECT_EQ(w->Label2->text(), QString::fromLatin1(c.heading));
        EXPECT_EQ(w->RecOpt[0]->text(), QStringLiteral("Payment To Vendor"));
        EXPECT_EQ(w->RecOpt[1]->text(), QStringLiteral("Petty Payment"));
        EXPECT_TRUE(w->RecOpt[0]->isChecked());
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("Paid To "));
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("TrLbl5"))->text(), QString::fromLatin1(c.account));
        EXPECT_EQ(w->TrLbl2->text(), QStringLiteral("Detail of Purchase Invoices Against Which Amount has been Paid"));
        EXPECT_EQ(w->AgingGrid->model()->headerData(AllocationModel::ColPayment, Qt::Horizontal).toString(),
                  QString::fromLatin1(c.paidColumn));
        EXPECT_EQ(ui::rowCount(w->AgingGrid), 50);
        EXPECT_EQ(ui::rowCount(w->Grid), 100);
        EXPECT_EQ(w->Grid->model()->headerData(PettyLineModel::ColAmount, Qt::Horizontal).toString(),
                  QStringLiteral("            Amount"));
        EXPECT_EQ(w->AmtWords->text(), s.ctx.CurrencyName + QStringLiteral(" zero and 00/100") + Words);
        // The bank window has a cheque number and date, never the bank it is
        // drawn on; the cash window has no cheque boxes.
        EXPECT_EQ(w->ChqNo != nullptr, c.cheque);
        EXPECT_EQ(w->ChqDt != nullptr, c.cheque);
        EXPECT_EQ(w->ChqBank, nullptr);
        EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("ChqBank")), nullptr);
        if (c.cheque) {
            ui::type(w, QStringLiteral("ChqNo"), QStringLiteral("CH-77"));
            ui::type(w, QStringLiteral("ChqDt"), QStringLiteral("12-03"));
            ui::click(w, QStringLiteral("CancelBttn"));
            EXPECT_EQ(w->ChqNo->text(), QString());
            EXPECT_EQ(w->ChqDt->text(), QString());
        } else {
            EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("ChqNo")), nullptr);
            EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("ChqDt")), nullptr);
        }
    }
}

TEST_F(PaymentWindow, TheBoxesListSuppliersAndTheWindowsAccountTypeAndThePartyBoxTakesOnlyAVendor)
{
    CashBankVoucherForm* bank = open(WindowNames::BankPayments);
    bank->PartyCode->setFocus();
    QTest::keyClicks(bank->PartyCode, QStringLiteral("1"));
    EXPECT_EQ(ui::texts(bank, QStringLiteral("PartyCodeList")),
              (QStringList{QStringLiteral("21001001  Retail Purchase Vendor"), QStringLiteral("21001010  XYZ Supplies"),
                           QStringLiteral("21001011  Acme Parts")}));
    bank->BankCode->setFocus();
    QTest::keyClicks(bank->BankCode, QStringLiteral("1"));
    EXPECT_EQ(ui::texts(bank, QStringLiteral("BankCodeList")), QStringList{QStringLiteral("11001001  City Bank")});

    CashBankVoucherForm* cash = open(WindowNames::CashPayments);
    cash->BankCode->setFocus();
    QTest::keyClicks(cash->BankCode, QStringLiteral("1"));
    EXPECT_EQ(ui::texts(cash, QStringLiteral("BankCodeList")), QStringList{QStringLiteral("10001001  Cash in Hand")});

    // A customer's code typed is refused as an unknown code is: a payment
    // to it would stand on its ledger apart from its open invoices. A
    // supplier names no salesman here, even one who has one.
    chooseAccount(cash->PartyCode, Abc);
    EXPECT_EQ(cash->PartyCode->text(), QString());
    EXPECT_EQ(cash->PartyAcc->text(), QString());
    chooseAccount(cash->PartyCode, Xyz);
    EXPECT_EQ(cash->PartyAcc->text(), QStringLiteral("XYZ Supplies"));
    EXPECT_EQ(cash->EmpList->currentText(), QString());
    s.messages.expectNone();
}

TEST_F(PaymentWindow, ASupplierShowsItsBalanceAndOpenBillsAndAChangeKeepsTheRows)
{
    purchaseBill(1, QStringLiteral("A-1"), Amount::fromUnits(1500), 5);
    purchaseBill(2, QStringLiteral("K-7"), Amount::fromUnits(300), 6, Acme);
    CashBankVoucherForm* w = open(WindowNames::BankPayments);
    // An employee chosen by hand stays through a change of supplier.
    ui::pick(w, QStringLiteral("EmpList"), QStringLiteral("General"));
    chooseAccount(w->PartyCode, Xyz);
    EXPECT_EQ(w->PartyBal->text(), QStringLiteral("1500.00 Cr"));
    ASSERT_EQ(w->partyInvoices().size(), 1);
    EXPECT_EQ(w->partyInvoices().first().vendorInvNo, QStringLiteral("A-1"));
    EXPECT_EQ(w->EmpList->currentText(), QStringLiteral("General"));

    ui::typeCell(w->AgingGrid, 0, AllocationModel::ColInvoice, QStringLiteral("a-1"));
    EXPECT_EQ(ui::cell(w->AgingGrid, 0, AllocationModel::ColInvoice), QStringLiteral("A-1"));
    EXPECT_EQ(ui::cell(w->AgingGrid, 0, AllocationModel::ColTotal), QStringLiteral("1500.00"));

    chooseAccount(w->PartyCode, Acme);
    EXPECT_EQ(w->PartyBal->text(), QStringLiteral("300.00 Cr"));
    EXPECT_EQ(ui::cell(w->AgingGrid, 0, AllocationModel::ColInvoice), QStringLiteral("A-1"));
    EXPECT_EQ(w->Amt2Party->text(), QStringLiteral("1500.00"));
    EXPECT_EQ(w->EmpList->currentText(), QStringLiteral("General"));
    ASSERT_EQ(w->partyInvoices().size(), 1);
    EXPECT_EQ(w->partyInvoices().first().vendorInvNo, QStringLiteral("K-7"));
    // An emptied box keeps the last supplier's bills.
    w->PartyBox->setCode(QString());
    EXPECT_EQ(w->partyInvoices().size(), 1);
}

TEST_F(PaymentOperator, ARefusedCashAndBankBalanceLeavesTheSuppliersBalance)
{
    s.refuse(RightCashBankBalances);
    purchaseBill(1, QStringLiteral("A-1"), Amount::fromUnits(1500), 5);
    CashBankVoucherForm* w = open(WindowNames::CashPayments);
    EXPECT_FALSE(w->CBBalance->isVisible());
    EXPECT_FALSE(w->BalLbl1->isVisible());
    EXPECT_TRUE(w->PartyBal->isVisible());
    EXPECT_TRUE(w->BalLbl0->isVisible());
    chooseAccount(w->PartyCode, Xyz);
    EXPECT_EQ(w->PartyBal->text(), QStringLiteral("1500.00 Cr"));
    s.messages.expectNone();
}

TEST_F(PaymentWindow, PettyPaymentLinesAreDebitsTotalledInWords)
{
    CashBankVoucherForm* w = open(WindowNames::CashPayments);
    ui::tick(w, QStringLiteral("RecOpt1"));
    PettyLineGrid* g = w->Grid;

    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, PettyLineModel::ColAmount));
    ui::key(g, Qt::Key_F2);
    s.messages.expectInformation(QStringLiteral("Select account before entering amount."), QStringLiteral("Select Account"));

    ui::typeCell(g, 0, PettyLineModel::ColAccCode, QString::number(Rent));
    ui::typeCell(g, 0, PettyLineModel::ColAmount, QStringLiteral("0"));
    EXPECT_EQ(ui::cell(g, 0, PettyLineModel::ColAmount), QStringLiteral("0.00"));
    ui::typeCell(g, 1, PettyLineModel::ColAccCode, QString::number(Xyz));
    ui::typeCell(g, 1, PettyLineModel::ColAmount, QStringLiteral("-5"));
    EXPECT_EQ(ui::cell(g, 1, PettyLineModel::ColAmount), QStringLiteral("(5.00)"));
    // Enter took the amount and went on to the next line's code.
    EXPECT_EQ(g->currentIndex(), g->model()->index(2, PettyLineModel::ColAccCode));
    ui::typeCell(g, 2, PettyLineModel::ColAccCode, QString::number(Rent));
    ui::typeCell(g, 2, PettyLineModel::ColAmount, QStringLiteral("125.25"));
    EXPECT_EQ(w->TAmt->text(), QStringLiteral("120.25"));
    EXPECT_EQ(w->AmtWords->text(), s.ctx.CurrencyName + QStringLiteral(" one hundred twenty and 25/100") + Words);

    const QList<PettyLine> lines = g->lines()->lines();
    EXPECT_EQ(lines.at(1).accName, QStringLiteral("XYZ Supplies"));
    EXPECT_EQ(lines.at(1).amount, Amount::fromUnits(-5));
    s.messages.expectNone();
}

// The open bills of a supplier: the bill rows of not-cancelled purchase
// documents and opening rows of the year, settled by the rows of
// not-cancelled documents sharing the bill's keys.
TEST_F(PaymentWindow, OpenBillsCountOnlyLiveDocumentsOfTheYearInTheSuppliersNumberOrder)
{
    purchaseBill(1, QStringLiteral("9"), Amount::fromUnits(100), 10);
    purchaseBill(2, QStringLiteral("10"), Amount::fromUnits(200), 10);
    purchaseBill(3, QStringLiteral("C-1"), Amount::fromUnits(300), 4, Xyz, true);          // cancelled purchase
    purchaseBill(4, QStringLiteral("P-4"), Amount::fromUnits(400), 2, Xyz, false, 1, TranSalesTaxPurchase);
    payBill(4, QStringLiteral("P-4"), 2, Amount::fromUnits(150), true);                    // cancelled payment
    payBill(4, QStringLiteral("P-4"), 2, Amount::fromUnits(100), false, Amount::fromUnits(10));
    purchaseBill(5, QStringLiteral("S-5"), Amount::fromUnits(50), 3);
    payBill(5, QStringLiteral("S-5"), 3, Amount::fromUnits(50));                           // settled in full
    // A bill of the year before shows only through this year's opening row.
    purchaseBill(6, QStringLiteral("OLD-6"), Amount::fromUnits(600), -30, Xyz, false, 2);
    purchaseBill(6, QStringLiteral("OLD-6"), Amount::fromUnits(250), 0, Xyz, false, 1, TranOpeningBalance);
    purchaseBill(7, QStringLiteral("Z-7"), Amount::fromUnits(700), 1, Acme);

    const QList<OpenItem> open = OpenItems::read(db(), OpenItemTable::Payable, Xyz, 1);
    QStringList listed;
    for (const OpenItem& i : open) listed << i.vendorInvNo + u'=' + i.balance.format(u"0.00");
    EXPECT_EQ(listed, (QStringList{QStringLiteral("OLD-6=250.00"), QStringLiteral("P-4=300.00"),
                                   QStringLiteral("10=200.00"), QStringLiteral("9=100.00")}));
    const OpenItem& p4 = open.at(1);
    EXPECT_EQ(p4.docNo, 4);
    EXPECT_EQ(p4.trAmounts, Amount::fromUnits(400));
    EXPECT_EQ(p4.whTaxs, Amount::fromUnits(10));
    EXPECT_EQ(p4.payments, Amount::fromUnits(90));
    EXPECT_EQ(p4.totPayments, Amount::fromUnits(100));
}
