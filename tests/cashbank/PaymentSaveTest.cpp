#include "VoucherFixture.h"

#include "cashbank/AllocationGrid.h"
#include "cashbank/OpenItems.h"
#include "cashbank/PendingInvoicePicker.h"
#include "common/controls/AmountEntryBox.h"
#include "core/documents/AmountInWords.h"

#include <QPointer>
#include <QTableView>

namespace {

Amount A(const char* s) { return *Amount::parse(QString::fromLatin1(s)); }

class PaymentSave : public VoucherFixture {
protected:
    QList<qint64> tables() const
    {
        QList<qint64> n;
        for (const char* t : {"Transactions", "SubTransactions", "AgingCr"})
            n << count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(t)));
        return n;
    }

    // The open balance of a supplier's bill; none when it is settled.
    std::optional<Amount> balance(const QString& vendorInvNo, qint64 party = Xyz) const
    {
        for (const OpenItem& i : OpenItems::read(db(), OpenItemTable::Payable, party, 1))
            if (i.vendorInvNo == vendorInvNo) return i.balance;
        return std::nullopt;
    }

    static void cellText(CashBankVoucherForm* w, int row, int column, const char* text)
    {
        ui::typeCell(w->AgingGrid, row, column, QString::fromLatin1(text));
    }
    static QString cell(CashBankVoucherForm* w, int row, int column) { return ui::cell(w->AgingGrid, row, column); }
    static QString box(QWidget* w, const char* name) { return ui::child<QLineEdit>(w, QString::fromLatin1(name))->text(); }

    PendingInvoicePicker* pressF4(CashBankVoucherForm* w, int row = 0)
    {
        w->AgingGrid->setFocus();
        w->AgingGrid->setCurrentIndex(w->AgingGrid->model()->index(row, AllocationModel::ColInvoice));
        ui::key(w->AgingGrid, Qt::Key_F4);
        return qobject_cast<PendingInvoicePicker*>(s.host->find(PendingInvoicePicker::BillsName));
    }

    // The worked bank payment: XYZ Supplies, bill A-1 (1000.00, tax at 5%)
    // and B-2 (500.00 with 100.00 advance adjusted and 20.00 discount), a
    // prepayment of 200.00; not saved.
    CashBankVoucherForm* example()
    {
        purchaseBill(7, QStringLiteral("A-1"), A("1000"), 3);
        purchaseBill(9, QStringLiteral("B-2"), A("500"), 4);
        CashBankVoucherForm* w = open(WindowNames::BankPayments);
        chooseAccount(w->BankCode, CityBank);
        ui::type(w, QStringLiteral("ChqNo"), QStringLiteral("445501"));
        ui::type(w, QStringLiteral("ChqDt"), QStringLiteral("04-05-2026"));
        chooseAccount(w->PartyCode, Xyz);
        cellText(w, 0, AllocationModel::ColInvoice, "A-1");
        cellText(w, 0, AllocationModel::ColRate, "5");
        cellText(w, 1, AllocationModel::ColInvoice, "b-2");
        cellText(w, 1, AllocationModel::ColAdvAdj, "100");
        cellText(w, 1, AllocationModel::ColDiscount, "20");
        ui::type(w, QStringLiteral("AdvTxt"), QStringLiteral("200"));
        ui::leave(w->AdvTxt);
        return w;
    }
};

} // namespace

TEST_F(PaymentSave, TheAllocationGridComputesTheBillsFigures)
{
    purchaseBill(7, QStringLiteral("A-1"), A("1000"), 3);
    CashBankVoucherForm* w = open(WindowNames::CashPayments);
    EXPECT_TRUE(w->AgingGrid->isColumnHidden(AllocationModel::ColParty));
    EXPECT_TRUE(w->AgingGrid->isColumnHidden(AllocationModel::ColBillNo));
    const QAbstractItemModel* m = w->AgingGrid->model();
    EXPECT_EQ(m->headerData(AllocationModel::ColDiscount, Qt::Horizontal).toString(), QStringLiteral(" Discount Received"));
    EXPECT_EQ(m->headerData(AllocationModel::ColTotal, Qt::Horizontal).toString(), QStringLiteral("   Total Debited to Party"));

    chooseAccount(w->PartyCode, Xyz);
    cellText(w, 0, AllocationModel::ColInvoice, "A-1");
    EXPECT_EQ(ui::cell(w->AgingGrid, 0, AllocationModel::ColBillNo), QStringLiteral("7"));
    cellText(w, 0, AllocationModel::ColRate, "5");
    EXPECT_EQ(cell(w, 0, AllocationModel::ColWHTax), QStringLiteral("50.00"));
    EXPECT_EQ(cell(w, 0, AllocationModel::ColPayment), QStringLiteral("950.00"));
    cellText(w, 0, AllocationModel::ColAdvAdj, "100");
    EXPECT_EQ(cell(w, 0, AllocationModel::ColPayment), QStringLiteral("850.00"));
    cellText(w, 0, AllocationModel::ColAdvAdj, "0");

    // The prepayment counts in the money and in the supplier's total.
    ui::type(w, QStringLiteral("AdvTxt"), QStringLiteral("100"));
    ui::leave(w->AdvTxt);
    EXPECT_EQ(box(w, "Amt"), QStringLiteral("1050.00"));
    EXPECT_EQ(box(w, "WHTax"), QStringLiteral("50.00"));
    EXPECT_EQ(box(w, "Amt2Party"), QStringLiteral("1100.00"));
    EXPECT_EQ(w->AmtWords->text(), s.ctx.CurrencyName + QStringLiteral(" one thousand, one hundred and 00/100 only."));

    // The withholding tax is a whole amount, a half going to the even one.
    const struct {
        const char* total;
        const char* rate;
        const char* tax;
    } rounding[] = {{"10", "25", "2.00"}, {"30", "25", "8.00"}, {"1234.56", "5", "62.00"}};
    for (const auto& r : rounding) {
        cellText(w, 0, AllocationModel::ColTotal, r.total);
        cellText(w, 0, AllocationModel::ColRate, r.rate);
        EXPECT_EQ(cell(w, 0, AllocationModel::ColWHTax), QString::fromLatin1(r.tax)) << r.total;
    }

    w->AgingGrid->setCurrentIndex(m->index(0, AllocationModel::ColPayment));
    ui::key(w->AgingGrid, Qt::Key_F2);
    s.messages.expectInformation(
        QStringLiteral("You can give amount in last column 'Amount Debited to Party'. This column is calculated "
                       "automatically after adjusting taxes and other deductions."),
        QStringLiteral("Cannot Modify"));
    w->AgingGrid->setCurrentIndex(m->index(1, AllocationModel::ColTotal));
    ui::key(w->AgingGrid, Qt::Key_F2);
    s.messages.expectInformation(QStringLiteral("Select invoice no. before entering amount debited to party."),
                                 QStringLiteral("Select Invoice"));
}

TEST_F(PaymentSave, F4ListsTheSuppliersOpenBillsAndAPickFillsTheRow)
{
    purchaseBill(7, QStringLiteral("A-1"), A("1000"), 3);
    purchaseBill(8, QStringLiteral("10"), A("400"), 5);
    payBill(8, QStringLiteral("10"), 5, A("150"), false, A("10"), A("20"), A("30"));
    purchaseBill(9, QStringLiteral("9"), A("250"), 5);

    CashBankVoucherForm* w = open(WindowNames::CashPayments);
    ui::key(w->AgingGrid, Qt::Key_F4);
    s.messages.expectInformation(QStringLiteral("Select correct vendor to view pending invoices."),
                                 QStringLiteral("Select Vendor"));
    EXPECT_TRUE(s.modalOpened.isEmpty());

    chooseAccount(w->PartyCode, Xyz);
    cellText(w, 0, AllocationModel::ColInvoice, "A-1");
    cellText(w, 0, AllocationModel::ColRate, "10");
    cellText(w, 0, AllocationModel::ColDiscount, "5");
    PendingInvoicePicker* p = pressF4(w);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Pending Purchase Invoices"));
    EXPECT_EQ(p->Label2->text(), QStringLiteral("PENDING PURCHASE INVOICES"));
    EXPECT_EQ(p->PartyNameLbl->text(), QStringLiteral("XYZ Supplies"));
    const QAbstractItemModel* m = p->InvoicesGrid->model();
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString().trimmed(), QStringLiteral("Kind"));
    EXPECT_EQ(m->headerData(5, Qt::Horizontal).toString().trimmed(), QStringLiteral("Amount Paid"));
    EXPECT_EQ(m->headerData(9, Qt::Horizontal).toString().trimmed(), QStringLiteral("Total Debited"));
    EXPECT_EQ(ui::texts(p, QStringLiteral("InvoicesGrid")),
              (QStringList{QStringLiteral("A-1"), QStringLiteral("10"), QStringLiteral("9")}));
    EXPECT_EQ(ui::cell(p->InvoicesGrid, 1, 2), QStringLiteral("Bill"));
    EXPECT_EQ(ui::cell(p->InvoicesGrid, 1, 10), QStringLiteral("250.00"));
    EXPECT_EQ(box(p, "TotTxt"), QStringLiteral("150.00"));
    EXPECT_EQ(box(p, "BalTxt"), QStringLiteral("1500.00"));
    EXPECT_EQ(ui::child<QLabel>(p, QStringLiteral("NoLbl"))->text(), QStringLiteral("3 Invoices"));

    // A double-click on bill "10" replaces A-1 on the row, keeping the rate.
    QPointer<PendingInvoicePicker> picker(p);
    ui::doubleClickCell(p->InvoicesGrid, 1, 0);
    ui::settle();
    EXPECT_TRUE(picker.isNull() || !picker->isVisible());
    EXPECT_EQ(cell(w, 0, AllocationModel::ColInvoice), QStringLiteral("10"));
    EXPECT_EQ(cell(w, 0, AllocationModel::ColDate), day(5).toString(QStringLiteral("dd-MM-yyyy")));
    EXPECT_EQ(cell(w, 0, AllocationModel::ColPayment), QStringLiteral("250.00"));
    EXPECT_EQ(cell(w, 0, AllocationModel::ColRate), QStringLiteral("10.00"));
    for (int c : {AllocationModel::ColWHTax, AllocationModel::ColAdvAdj, AllocationModel::ColDiscount})
        EXPECT_EQ(cell(w, 0, c), QStringLiteral("0.00")) << c;
    EXPECT_EQ(cell(w, 0, AllocationModel::ColTotal), QStringLiteral("250.00"));
    EXPECT_EQ(cell(w, 0, AllocationModel::ColParty), QString::number(Xyz));
    EXPECT_EQ(cell(w, 0, AllocationModel::ColBillNo), QStringLiteral("8"));
    EXPECT_EQ(box(w, "Amt2Party"), QStringLiteral("250.00"));

    // A supplier without open bills: zeros, "0 Invoices", picks ignored.
    chooseAccount(w->PartyCode, Acme);
    p = pressF4(w, 1);
    ASSERT_NE(p, nullptr);
    for (const char* b : {"InvTxt", "RetTxt", "RecTxt", "WHTxt", "AdvTxt", "DisTxt", "TotTxt", "BalTxt"})
        EXPECT_EQ(box(p, b), QStringLiteral("0.00")) << b;
    EXPECT_EQ(ui::child<QLabel>(p, QStringLiteral("NoLbl"))->text(), QStringLiteral("0 Invoices"));
    p->InvoicesGrid->setFocus();
    ui::key(p->InvoicesGrid, Qt::Key_Return);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(cell(w, 1, AllocationModel::ColInvoice), QString());
    p->close();
}

TEST_F(PaymentSave, SavingTheExampleWritesTheLinesInOrderAndSettlesTheBills)
{
    CashBankVoucherForm* w = example();
    EXPECT_EQ(box(w, "Amt"), QStringLiteral("1530.00"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    const qint64 tran = w->LastSavedTranNo;
    ASSERT_EQ(count(QStringLiteral("SELECT TranType FROM Transactions WHERE TranNo = %1").arg(tran)), TranBankPayment);

    Sql h(db(), QStringLiteral("SELECT Received, TrAmount, Carriage, AdditionalTax, Discount, Balance, Text8, Nature, D1, "
                               "D1Date, Text3, Text4 FROM Transactions WHERE TranNo = :t"));
    h.bind(QStringLiteral(":t"), tran).exec();
    ASSERT_TRUE(h.next());
    const char* amounts[] = {"1530", "1700", "50", "100", "20", "200"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Amount::fromVariant(h.value(i)), A(amounts[i])) << i;
    const QStringList texts = {QStringLiteral("A-1, B-2, "), QStringLiteral("Vendor Payment"), QStringLiteral("445501"),
                               QStringLiteral("04-05-2026"), QStringLiteral("Cheque"), QString()};
    for (int i = 0; i < texts.size(); ++i) EXPECT_EQ(h.value(6 + i).toString(), texts[i]) << i;

    const QString n = QStringLiteral("Chq Paid USD1530.00, WHT USD50.00, Adv. Adj. USD100.00, Disc. USD20.00");
    const QString d = QStringLiteral("XYZ Supplies - Invoices A-1, B-2, ") + n;
    Sql l(db(), QStringLiteral("SELECT AccCode, AccName, \"Desc\", COALESCE(Debit, -Credit) FROM SubTransactions "
                               "WHERE TranNo = :t ORDER BY Serial"));
    l.bind(QStringLiteral(":t"), tran).exec();
    const struct {
        qint64 acc;
        QString name;
        QString desc;
        const char* signedAmount; // debit, or minus the credit
    } lines[] = {
        {Xyz, QStringLiteral("XYZ Supplies"), QStringLiteral("Cheque Paid - Invoices A-1, B-2, ") + n, "1700"},
        {CityBank, QStringLiteral("City Bank"), d, "-1530"},
        {AccTaxDeducted, QStringLiteral("Income Tax Deducted of Other Parties"), d, "-50"},
        {Xyz, QStringLiteral("XYZ Supplies"), QStringLiteral("Advance Adjusted - Invoices A-1, B-2, ") + n, "-100"},
        {AccDiscountEarned, QStringLiteral("Discount Earned"), d, "-20"},
    };
    for (const auto& e : lines) {
        ASSERT_TRUE(l.next());
        EXPECT_EQ(l.value(0).toLongLong(), e.acc);
        EXPECT_EQ(l.value(1).toString(), e.name);
        EXPECT_EQ(l.value(2).toString(), e.desc);
        EXPECT_EQ(Amount::fromVariant(l.value(3)), A(e.signedAmount)) << e.signedAmount;
    }
    EXPECT_FALSE(l.next());

    Sql a(db(), QStringLiteral("SELECT DocNo, VendorInvNo, TotPayment, DocNo2, TranType FROM AgingCr WHERE TranNo = :t "
                               "ORDER BY Serial"));
    a.bind(QStringLiteral(":t"), tran).exec();
    ASSERT_TRUE(a.next());
    EXPECT_EQ(a.value(0).toLongLong(), 7);
    EXPECT_EQ(a.value(1).toString(), QStringLiteral("A-1"));
    EXPECT_EQ(Amount::fromVariant(a.value(2)), A("1000"));
    EXPECT_EQ(a.value(3).toLongLong(), 1);
    EXPECT_EQ(a.value(4).toInt(), TranBankPayment);
    ASSERT_TRUE(a.next());
    EXPECT_EQ(a.value(0).toLongLong(), 9);
    EXPECT_EQ(a.value(1).toString(), QStringLiteral("B-2"));
    EXPECT_EQ(Amount::fromVariant(a.value(2)), A("500"));
    EXPECT_FALSE(a.next());
    EXPECT_EQ(balance(QStringLiteral("A-1")), std::nullopt);
    EXPECT_EQ(balance(QStringLiteral("B-2")), std::nullopt);
}

TEST_F(PaymentSave, TheChecksRefuseInOrderAndWriteNothing)
{
    purchaseBill(7, QStringLiteral("A-1"), A("1000"), 3);
    purchaseBill(8, QStringLiteral("K-7"), A("100"), 3, Acme);
    CashBankVoucherForm* w = open(WindowNames::CashPayments);
    chooseAccount(w->PartyCode, Acme);
    cellText(w, 0, AllocationModel::ColInvoice, "K-7");
    chooseAccount(w->PartyCode, 99999999);
    const QList<qint64> before = tables();
    const auto save = [&](const QString& text) {
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectInformation(text, QStringLiteral("Cannot Save"));
        EXPECT_EQ(tables(), before) << text.toStdString();
    };
    save(QStringLiteral("Select a correct account to whom payment has been made."));
    chooseAccount(w->PartyCode, Xyz);
    save(QStringLiteral("Select correct cash account."));
    chooseAccount(w->BankCode, AccCashInHand);
    save(QStringLiteral("Purchase Invoice No. K-7 does not belong to XYZ Supplies."));
    EXPECT_EQ(w->AgingGrid->currentIndex().row(), 0);
    ui::tick(w, QStringLiteral("RecOpt1"));
    save(QStringLiteral("Transaction must have some value greater than 0."));
    s.messages.expectNone();
}

TEST_F(PaymentSave, ReSavingUpdatesTheSettlementsInPlaceAndPettyDropsThem)
{
    CashBankVoucherForm* w = example();
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    const qint64 tran = w->LastSavedTranNo;
    const QString serials = QStringLiteral("SELECT GROUP_CONCAT(Serial) FROM AgingCr WHERE TranNo = %1").arg(tran);
    const QString before = scalar(serials).toString();

    // A new serial and date: the rows keep their Serial and take both.
    ui::click(w, QStringLiteral("RetBttn"));
    ASSERT_EQ(w->RecordMode, 0);
    w->DocNo->setText(QStringLiteral("12"));
    w->TrDate->setDate(day(60));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(scalar(serials).toString(), before);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AgingCr WHERE TranNo = %1 AND DocNo2 = 12 AND TranDate2 = '%2'")
                        .arg(tran)
                        .arg(day(60).toString(Qt::ISODate))),
              2);

    // Saved as a petty payment it settles nothing: the bills are open again.
    ui::click(w, QStringLiteral("RetBttn"));
    ui::tick(w, QStringLiteral("RecOpt1"));
    ui::typeCell(w->Grid, 0, PettyLineModel::ColAccCode, QString::number(Rent));
    ui::typeCell(w->Grid, 0, PettyLineModel::ColAmount, QStringLiteral("80"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AgingCr WHERE TranNo = %1").arg(tran)), 0);
    EXPECT_EQ(balance(QStringLiteral("A-1")), A("1000"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Nature FROM Transactions WHERE TranNo = %1").arg(tran)).toString(),
              QStringLiteral("Petty Payment"));
    // The petty grid held the supplier's debit line as well; the credit of
    // the total comes last.
    EXPECT_EQ(count(QStringLiteral("SELECT AccCode FROM SubTransactions WHERE TranNo = %1 ORDER BY Serial DESC LIMIT 1").arg(tran)),
              CityBank);
    EXPECT_EQ(count(QStringLiteral("SELECT SUM(COALESCE(Debit, 0)) - SUM(COALESCE(Credit, 0)) FROM SubTransactions "
                                   "WHERE TranNo = %1")
                        .arg(tran)),
              0);
}
