// Two programs on one company, each with its sale invoice window: the
// second saver of an invoice the first changed or deleted, or of an invoice
// naming a customer the first deleted meanwhile, is refused with the
// window's input kept.

#include "InvoiceFixture.h"

#include "accounts/AccountChartStore.h"
#include "data/Dates.h"

namespace {

class SaleInvoiceTwoLogins : public InvoiceFixture {
protected:
    void SetUp() override
    {
        InvoiceFixture::SetUp();
        registerSalesWindows(*b.host);
        b.ctx.reloadAccList();
        b.ctx.reloadInvList();
    }

    SaleInvoicesSimple* openSecond()
    {
        auto* w = qobject_cast<SaleInvoicesSimple*>(b.host->open(SaleInvoicesSimple::Name, OpenMode::Child, RightSaleInvoices));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    // Brings a window to the front and opens the year's last invoice in it.
    static void openLast(SaleInvoicesSimple* w)
    {
        EXPECT_TRUE(ui::showActive(w));
        ui::click(w, QStringLiteral("PrevBttn"));
        EXPECT_EQ(w->RecordMode, 0);
    }

    qint64 quantity() const
    {
        return scalar(QStringLiteral("SELECT SUM(f.StockOut) FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
                                     "WHERE t.TranType = 32"))
            .toLongLong();
    }

    QString balances() const
    {
        return scalar(QStringLiteral("SELECT COUNT(*) || ' ' || COALESCE(SUM(Debit), 0) || ' ' || COALESCE(SUM(Credit), 0) "
                                     "FROM SubTransactions"))
            .toString();
    }

    SecondLogin b{s, 2};
};

} // namespace

TEST_F(SaleInvoiceTwoLogins, TheSecondSaverOfAnInvoiceTheFirstChangedIsRefusedAndKeepsItsInput)
{
    SaleInvoicesSimple* first = open();
    addLine(first, 0, QStringLiteral("PEN01"), QStringLiteral("10"));
    ui::click(first, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    openLast(first);
    SaleInvoicesSimple* second = openSecond();
    openLast(second);

    // The first changes 10 to 20 and saves.
    ASSERT_TRUE(ui::showActive(first));
    cell(first, 0, ItemLineModel::ColQuantity, QStringLiteral("20"));
    ui::click(first, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(quantity(), Amount::fromUnits(20).raw());
    const QString at = Dates::timestampFromSql(scalar(QStringLiteral("SELECT TimeEdited FROM Transactions WHERE TranType = 32")))
                           .toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));

    // The second, still showing 10, changes it to 30 and saves.
    ASSERT_TRUE(ui::showActive(second));
    cell(second, 0, ItemLineModel::ColQuantity, QStringLiteral("30"));
    const QString books = balances();
    ui::click(second, QStringLiteral("SaveBttn"));
    b.messages.expectInformation(QStringLiteral("Sale Invoice No. 1 was changed by Administrator at ") + at
                                     + QStringLiteral(" after you opened it. Nothing was saved; open it again to see the change."),
                                 QStringLiteral("Cannot Save"));
    EXPECT_EQ(quantity(), Amount::fromUnits(20).raw());
    EXPECT_EQ(balances(), books);
    EXPECT_EQ(second->RecordMode, 0);
    EXPECT_EQ(ui::cell(second->Grid, 0, ItemLineModel::ColQuantity), QStringLiteral("30.00"));
    EXPECT_TRUE(second->SaveBttn->isEnabled());

    // Opened again, it shows the first's change, and its own save goes through.
    ui::click(second, QStringLiteral("CancelBttn"));
    EXPECT_EQ(ui::cell(second->Grid, 0, ItemLineModel::ColQuantity), QStringLiteral("20.00"));
    cell(second, 0, ItemLineModel::ColQuantity, QStringLiteral("30"));
    ui::click(second, QStringLiteral("SaveBttn"));
    b.messages.expectNone();
    EXPECT_EQ(quantity(), Amount::fromUnits(30).raw());
}

TEST_F(SaleInvoiceTwoLogins, AnInvoiceTheOtherDeletedIsNeitherSavedNorDeletedAgain)
{
    invoice(1); // another invoice of the year stays
    SaleInvoicesSimple* first = open();
    addLine(first, 0, QStringLiteral("PEN01"), QStringLiteral("10"));
    ui::click(first, QStringLiteral("SaveBttn"));
    openLast(first);
    SaleInvoicesSimple* second = openSecond();
    openLast(second);

    ASSERT_TRUE(ui::showActive(first));
    s.messages.answerYes();
    ui::click(first, QStringLiteral("DelBttn"));
    EXPECT_EQ(s.messages.take().title, QStringLiteral("Delete Confirmation"));
    EXPECT_EQ(invoiceCount(), 1);

    const QString gone = QStringLiteral("Sale Invoice No. 2 was deleted by another user after you opened it. Nothing was saved.");
    ASSERT_TRUE(ui::showActive(second));
    cell(second, 0, ItemLineModel::ColQuantity, QStringLiteral("30"));
    ui::click(second, QStringLiteral("SaveBttn"));
    b.messages.expectInformation(gone, QStringLiteral("Cannot Save"));
    EXPECT_EQ(invoiceCount(), 1);
    EXPECT_EQ(ui::cell(second->Grid, 0, ItemLineModel::ColQuantity), QStringLiteral("30.00"));

    b.messages.answerYes();
    ui::click(second, QStringLiteral("DelBttn"));
    EXPECT_EQ(b.messages.take().title, QStringLiteral("Delete Confirmation"));
    b.messages.expectInformation(gone, QStringLiteral("Cannot Delete"));
}

TEST_F(SaleInvoiceTwoLogins, ACustomerTheOtherDeletedWhileOnANewInvoiceIsNamedAndNothingIsPosted)
{
    constexpr qint64 Temp = 12001009;
    build::customer(db(), {Temp, QStringLiteral("Temp Cust"), Amount::fromUnits(100000)});
    b.ctx.reloadAccList();
    SaleInvoicesSimple* second = openSecond();
    chooseCustomer(second, Temp);
    addLine(second, 0, QStringLiteral("INK02"), QStringLiteral("1"));

    // The customer has no entries yet: the first login may delete it.
    ASSERT_EQ(AccountChartStore::deleteAccount(db(), Temp), AccountCodes::DeleteBlock::None);
    const QString books = balances();
    ASSERT_TRUE(ui::showActive(second));
    ui::click(second, QStringLiteral("SaveBttn"));
    // The customer box was filled from the deleted customer: the refusal
    // names the box and asks for the customer anew.
    b.messages.expectInformation(QStringLiteral("Sale Invoice No. 1: the customer 12001009 (Temp Cust) was deleted by another "
                                                "user after it was chosen. Nothing was saved; choose the customer again."),
                                 QStringLiteral("Cannot Save"));
    EXPECT_EQ(invoiceCount(), 0);
    EXPECT_EQ(balances(), books);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM AgingDr")).toLongLong(), 0);
    EXPECT_EQ(second->PartyCodeTxt->text(), QStringLiteral("12001009"));
}
