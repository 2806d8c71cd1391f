#include "POSFixture.h"

#include "common/controls/FloatingCodeList.h"
#include "common/controls/InputRefusal.h"
#include "common/session/CompanySettings.h"
#include "data/Codes.h"
#include "sales/POSInvoiceChecks.h"

#include <QFrame>

#include <functional>

namespace {

class POSTender : public POSFixture {
protected:
    static constexpr qint64 CityBank = 11001001;
    static constexpr qint64 PettyCash = 10001002;
    static constexpr qint64 Bankside = 12001007; // a customer whose name holds "bank"

    void SetUp() override
    {
        POSFixture::SetUp();
        build::account(db(), CityBank, QStringLiteral("City Bank"));
        build::account(db(), PettyCash, QStringLiteral("Petty Cash"));
        build::account(db(), Bankside, QStringLiteral("Bankside Traders"));
        s.ctx.reloadAccList();
    }

    static void focusCell(SaleInvoicesPOS* w, int row, int column)
    {
        w->Grid->setFocus();
        w->Grid->setCurrentIndex(w->Grid->lines()->index(row, column));
        QApplication::processEvents();
    }

    // Four pens: a net total of 420.00 with either VAT setting.
    SaleInvoicesPOS* tillWithFourPens()
    {
        SaleInvoicesPOS* w = openTill();
        for (int row = 0; row < 4; ++row) {
            focusCell(w, row, ItemLineModel::ColItemCode);
            scan(QStringLiteral("PEN01"));
        }
        EXPECT_EQ(w->NetTotal->text(), QStringLiteral("420.00"));
        return w;
    }

    static void tender(SaleInvoicesPOS* w, const QString& amount)
    {
        w->Received->selectAll();
        ui::keys(w->Received, amount);
    }

    qint64 tillSales() const
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 32 AND Text12 = '0'")).toLongLong();
    }
};

} // namespace

TEST_F(POSTender, TheLinesAndTotalsFollowTheVatSetting)
{
    build::item(db(), QStringLiteral("MUG04"), QStringLiteral("Mug"));
    build::sellingPrice(db(), QStringLiteral("MUG04"), Amount::fromCents(5250));
    build::Document bill;
    bill.type = 22;
    bill.stock = {{QStringLiteral("MUG04"), Amount::fromUnits(10), std::nullopt, Amount()}};
    build::document(db(), bill);
    s.ctx.reloadInvList();
    struct Case {
        bool pricesIncludeVat;
        const char* penNet; // one pen at 105.00
        const char* penGross;
        const char* penVat;
        const char* penTotal;
        const char* mugNet; // two mugs at 52.50 less 10 %
        const char* texc;
        const char* gross;
        const char* vat;
        const char* net;
        const char* words;
        const char* netAfterDiscount; // 9.50 off
    };
    // The customer pays the shelf price either way: the VAT is part of the
    // total, never added to it, and each line leaves out the VAT its price
    // holds. Prices with the VAT in them: the additional discount comes off
    // with the VAT it would have carried; otherwise off the total as it
    // stands.
    const QList<Case> cases = {
        {false, "100.00", "100.00", "5.00", "105.00", "90.00", "190.00", "190.00", "9.50", "199.50",
         " one hundred ninety-nine and 50/100 only.", "190.00"},
        {true, "100.00", "100.00", "5.00", "105.00", "90.00", "190.00", "190.00", "9.50", "199.50",
         " one hundred ninety-nine and 50/100 only.", "189.52"},
    };
    for (const Case& c : cases) {
        UserSettings::setPriceIncludesVat(c.pricesIncludeVat);
        SaleInvoicesPOS* w = openTill();
        focusCell(w, 0, ItemLineModel::ColItemCode);
        scan(QStringLiteral("PEN01"));
        EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColNet), QString::fromLatin1(c.penNet));
        EXPECT_EQ(w->GTotal->text(), QString::fromLatin1(c.penGross));
        EXPECT_EQ(w->Carriage->text(), QString::fromLatin1(c.penVat));
        EXPECT_EQ(w->NetTotal->text(), QString::fromLatin1(c.penTotal));

        focusCell(w, 1, ItemLineModel::ColItemCode);
        scan(QStringLiteral("MUG04"));
        cell(w, 1, ItemLineModel::ColQuantity, QStringLiteral("2"));
        cell(w, 1, ItemLineModel::ColDiscRate, QStringLiteral("10"));
        EXPECT_EQ(ui::cell(w->Grid, 1, ItemLineModel::ColGross), QStringLiteral("105.00"));
        EXPECT_EQ(ui::cell(w->Grid, 1, ItemLineModel::ColDiscount), QStringLiteral("10.50"));
        EXPECT_EQ(ui::cell(w->Grid, 1, ItemLineModel::ColNet), QString::fromLatin1(c.mugNet));
        EXPECT_EQ(w->Qtotal->text(), QStringLiteral("3.00"));
        EXPECT_EQ(w->TExc->text(), QString::fromLatin1(c.texc));
        EXPECT_EQ(w->GTotal->text(), QString::fromLatin1(c.gross));
        EXPECT_EQ(w->Carriage->text(), QString::fromLatin1(c.vat));
        EXPECT_EQ(w->NetTotal->text(), QString::fromLatin1(c.net));
        EXPECT_TRUE(w->AmtWords->text().endsWith(QString::fromLatin1(c.words))) << w->AmtWords->text().toStdString();

        // An additional discount comes off before the VAT is worked out.
        w->Discount->setFocus();
        w->Discount->selectAll();
        ui::keys(w->Discount, QStringLiteral("9.50"));
        EXPECT_EQ(w->NetTotal->text(), QString::fromLatin1(c.netAfterDiscount));
        s.closeAllWindows();
    }
    s.messages.expectNone();
}

TEST_F(POSTender, BeforeTheVatYearTheLinesStandAtTheirPricesAndMoveWithTheDate)
{
    // Prices set not to include VAT: from 2018 the shelf price holds it.
    UserSettings::setPriceIncludesVat(false);
    SaleInvoicesPOS* w = openTill();
    focusCell(w, 0, ItemLineModel::ColItemCode);
    scan(QStringLiteral("PEN01"));
    EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColNet), QStringLiteral("100.00"));

    // Dated before 2018 the price holds none: the line stands at it, and a
    // VAT typed comes out of the total.
    w->TrDate->setDate(QDate(2017, 12, 31));
    EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColNet), QStringLiteral("105.00"));
    w->Carriage->setFocus();
    w->Carriage->selectAll();
    ui::keys(w->Carriage, QStringLiteral("0"));
    EXPECT_EQ(w->GTotal->text(), QStringLiteral("105.00"));
    EXPECT_EQ(w->NetTotal->text(), QStringLiteral("105.00"));

    w->TrDate->setDate(QDate(2019, 3, 1));
    EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColNet), QStringLiteral("100.00"));
    EXPECT_EQ(w->GTotal->text(), QStringLiteral("100.00"));
    EXPECT_EQ(w->Carriage->text(), QStringLiteral("5.00"));
    EXPECT_EQ(w->NetTotal->text(), QStringLiteral("105.00"));
    s.messages.expectNone();
}

TEST_F(POSTender, SaveOpensTheTenderWhichShowsTheChangeAndEnterSavesOnceTheTenderCoversTheTotal)
{
    SaleInvoicesPOS* w = tillWithFourPens();
    ui::pick(w, QStringLiteral("PayMode"), QStringLiteral("Cheque"));
    EXPECT_FALSE(w->BalPic->isVisible());
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_TRUE(w->BalPic->isVisible());
    EXPECT_FALSE(w->FormPic->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->Received);
    EXPECT_EQ(w->AfterSaveAction, int(DocumentEntryForm::AfterSaveNew));

    tender(w, QStringLiteral("500"));
    EXPECT_EQ(w->Balance->text(), QStringLiteral("80.00"));
    tender(w, QStringLiteral("400"));
    EXPECT_EQ(w->Balance->text(), QStringLiteral(" (20.00)"));
    EXPECT_EQ(tillSales(), 0);

    // Escape goes back to the lines with nothing saved; the box takes it
    // before the main window's own Escape.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
    override.ignore();
    QApplication::sendEvent(w->Received, &override);
    EXPECT_TRUE(override.isAccepted());
    ui::key(w->Received, Qt::Key_Escape);
    EXPECT_FALSE(w->BalPic->isVisible());
    EXPECT_TRUE(w->FormPic->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->Grid);
    EXPECT_EQ(tillSales(), 0);

    // A short tender is refused: the sale would be stored as paid in full.
    // The sale and the panel stay for the rest of the money.
    ui::click(w, QStringLiteral("SaveBttn"));
    tender(w, QStringLiteral("400"));
    ui::key(w->Received, Qt::Key_Return);
    s.messages.expectInformation(POSInvoiceChecks::ShortTender, QStringLiteral("Cannot Save"));
    EXPECT_EQ(tillSales(), 0);
    EXPECT_TRUE(w->BalPic->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->Received);
    EXPECT_EQ(ui::cell(w->Grid, 3, ItemLineModel::ColItemCode), QStringLiteral("PEN01"));
    tender(w, QStringLiteral("420"));
    ui::key(w->Received, Qt::Key_Return);
    EXPECT_EQ(tillSales(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT TrAmount || '/' || Received || '/' || Balance || '/' || Text11 FROM Transactions "
                                    "WHERE TranType = 32"))
                  .toString(),
              QStringLiteral("4200000/4200000/0/1"));
    // A new sale follows with the panel closed and nothing tendered.
    EXPECT_EQ(w->RecordMode, -1);
    EXPECT_FALSE(w->BalPic->isVisible());
    EXPECT_TRUE(w->FormPic->isEnabled());
    EXPECT_EQ(w->Received->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->PayMode->currentText(), QStringLiteral("Cash"));

    // Reopened, the sale shows its net total as received and no change.
    ui::click(w, QStringLiteral("PrevBttn"));
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->PayMode->currentText(), QStringLiteral("Cheque"));
    EXPECT_EQ(w->Received->text(), QStringLiteral("420.00"));
    EXPECT_EQ(w->Balance->text(), QStringLiteral("0.00"));
    s.messages.expectNone();
}

TEST_F(POSTender, PrintOpensTheTenderToo)
{
    SaleInvoicesPOS* w = tillWithFourPens();
    w->Desc->setFocus();
    QTest::keyClick(w->Desc, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(w->BalPic->isVisible());
    EXPECT_EQ(w->AfterSaveAction, int(DocumentEntryForm::AfterSavePrint));
    tender(w, QStringLiteral("1000"));
    EXPECT_EQ(w->Balance->text(), QStringLiteral("580.00"));
    ui::key(w->Received, Qt::Key_Enter);
    EXPECT_EQ(tillSales(), 1);
    EXPECT_EQ(w->AfterSaveAction, int(DocumentEntryForm::AfterSavePrint));
    EXPECT_EQ(receipts, 1);
}

TEST_F(POSTender, ARefusedSaveKeepsTheTenderOpen)
{
    SaleInvoicesPOS* w = tillWithFourPens();
    ui::click(w, QStringLiteral("SaveBttn"));
    // Without a customer name the checks refuse; the panel stays for another try.
    w->PartyNameTxt->clear();
    tender(w, QStringLiteral("500"));
    ui::key(w->Received, Qt::Key_Return);
    EXPECT_EQ(tillSales(), 0);
    s.messages.expectInformation(
        QStringLiteral("Select a correct customer. You may select Account Code '12001001' for a Walk-in (Cash) Customer."));
    EXPECT_TRUE(w->BalPic->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->Received);
    ui::key(w->Received, Qt::Key_Escape);
    EXPECT_TRUE(w->FormPic->isEnabled());
}

TEST_F(POSTender, ACardSaleSkipsTheTenderAndTakesTheCardAccount)
{
    UserSettings::setCardPaymentAccount(QString::number(CityBank));
    SaleInvoicesPOS* w = tillWithFourPens();
    w->Desc->setPlainText(QStringLiteral("Counter 2"));
    ui::pick(w, QStringLiteral("PayMode"), QStringLiteral("Credit Card"));
    EXPECT_EQ(w->ACodeTxt->text(), QString::number(CityBank));
    EXPECT_EQ(w->Acc->text(), QStringLiteral("City Bank"));
    EXPECT_EQ(w->Desc->toPlainText(), SaleInvoicesPOS::CardSales);

    // Back to cash: cash in hand, the remarks stay.
    ui::pick(w, QStringLiteral("PayMode"), QStringLiteral("Cash"));
    EXPECT_EQ(w->ACodeTxt->text(), QStringLiteral("10001001"));
    EXPECT_EQ(w->Acc->text(), QStringLiteral("Cash in Hand"));
    EXPECT_EQ(w->Desc->toPlainText(), SaleInvoicesPOS::CardSales);

    ui::pick(w, QStringLiteral("PayMode"), QStringLiteral("Credit Card"));
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_FALSE(w->BalPic->isVisible());
    EXPECT_EQ(tillSales(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Text4 || '/' || Text11 || '/' || \"Desc\" FROM Transactions WHERE TranType = 32"))
                  .toString(),
              QStringLiteral("11001001/2/Credit Card Sales"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                                    "WHERE t.TranType = 32 AND s.AccCode = 11001001 AND s.Debit = 4200000"))
                  .toInt(),
              1);
    s.messages.expectNone();
}

TEST_F(POSTender, ACardSaleWithoutACardAccountIsRefusedUntilAnAccountIsTyped)
{
    SaleInvoicesPOS* w = tillWithFourPens();
    ui::pick(w, QStringLiteral("PayMode"), QStringLiteral("Credit Card"));
    EXPECT_EQ(w->ACodeTxt->text(), QString());
    EXPECT_EQ(w->Acc->text(), QString());
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectInformation(QStringLiteral("Select a correct account to debit."));
    EXPECT_EQ(tillSales(), 0);
    EXPECT_FALSE(w->BalPic->isVisible());

    ui::type(w, QStringLiteral("ACodeTxt"), QString::number(PettyCash));
    EXPECT_EQ(w->Acc->text(), QStringLiteral("Petty Cash"));
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(tillSales(), 1);
    s.messages.expectNone();
}

// The card account is the account the setting chose, held by its own key:
// one that is no longer under its code, or is no cash or bank account (a
// setting stored by an older program), stops the card sale with the way
// out, and nothing is written.
TEST_F(POSTender, ACardSaleIsRefusedWhenTheSettingNoLongerNamesItsAccount)
{
    const auto keyOf = [&](qint64 code) {
        return scalar(QStringLiteral("SELECT AccKey FROM AccLevel3 WHERE AccCode = %1").arg(code)).toLongLong();
    };
    constexpr qint64 CardBank = 11001009;
    build::account(db(), CardBank, QStringLiteral("Card Bank"));
    UserSettings::setCardPaymentAccount(QString::number(CardBank), keyOf(CardBank), QStringLiteral("Card Bank"));
    // The card bank, never used, is deleted and a new account takes its code.
    Sql(db(), QStringLiteral("DELETE FROM AccLevel3 WHERE AccCode = %1").arg(CardBank)).exec();
    build::account(db(), CardBank, QStringLiteral("New Float"));
    s.ctx.reloadAccList();

    const QString wayOut = QStringLiteral(" Nothing was saved; choose the card account again under Other Settings.");
    struct Case {
        std::function<void()> setting;
        QString refusal;
    };
    const Case cases[] = {
        {[] {}, QStringLiteral("The card account chosen under Other Settings, 11001009 (Card Bank), was deleted, and 11001009 "
                               "now names another account, New Float.")},
        {[&] { Sql(db(), QStringLiteral("DELETE FROM AccLevel3 WHERE AccCode = %1").arg(CardBank)).exec(); },
         QStringLiteral("The card account chosen under Other Settings, 11001009 (Card Bank), was deleted.")},
        {[&] { UserSettings::setCardPaymentAccount(QString::number(Bankside)); },
         QStringLiteral("The card account chosen under Other Settings, 12001007 (Bankside Traders), is a customer, not a "
                        "cash or bank account.")},
    };
    const int ledgerRows = scalar(QStringLiteral("SELECT COUNT(*) FROM SubTransactions")).toInt();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        c.setting();
        s.ctx.reloadAccList();
        SaleInvoicesPOS* w = tillWithFourPens();
        ui::pick(w, QStringLiteral("PayMode"), QStringLiteral("Credit Card"));
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectInformation(c.refusal + wayOut, QStringLiteral("Cannot Save"));
        EXPECT_EQ(tillSales(), 0);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SubTransactions")).toInt(), ledgerRows);
        s.closeAllWindows();
    }

    // Chosen again, the card sale goes into the account chosen.
    UserSettings::setCardPaymentAccount(QString::number(CityBank), keyOf(CityBank), QStringLiteral("City Bank"));
    SaleInvoicesPOS* w = tillWithFourPens();
    ui::pick(w, QStringLiteral("PayMode"), QStringLiteral("Credit Card"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(tillSales(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Text4 FROM Transactions WHERE TranType = 32")).toString(), QString::number(CityBank));
}

TEST_F(POSTender, TheDebitAccountListOffersCashAndBanksAndTheBoxTakesNothingElse)
{
    SaleInvoicesPOS* w = openTill();
    FloatingCodeList* list = w->AccBox->list();
    w->ACodeTxt->setFocus();
    w->ACodeTxt->selectAll();
    ui::keys(w->ACodeTxt, QStringLiteral("bank"));
    EXPECT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 1); // City Bank, never the customer Bankside Traders
    EXPECT_EQ(list->codeAt(0), QString::number(CityBank));
    ui::key(w->ACodeTxt, Qt::Key_Down);
    ui::key(list, Qt::Key_Return);
    EXPECT_EQ(w->ACodeTxt->text(), QString::number(CityBank));
    EXPECT_EQ(w->Acc->text(), QStringLiteral("City Bank"));
    EXPECT_EQ(QApplication::focusWidget(), w->Acc);

    // Typed by hand, another cash or bank account is taken, but no other
    // kind (an income account, a customer): it is refused as an unknown
    // code is, and the note beside the box says why.
    ui::type(w, QStringLiteral("ACodeTxt"), QString::number(AccCashInHand));
    ui::leave(w->ACodeTxt);
    EXPECT_EQ(w->Acc->text(), QStringLiteral("Cash in Hand"));
    for (const auto& [code, note] : {std::pair<qint64, const char*>{AccSales, "40001001 (Sales) is not a cash or bank account"},
                                     std::pair<qint64, const char*>{Bankside, "12001007 (Bankside Traders) is not a cash or bank account"}}) {
        ui::type(w, QStringLiteral("ACodeTxt"), QString::number(code));
        EXPECT_EQ(shownInputRefusal(w),
                  QString::fromLatin1(note) + QStringLiteral(": the debit account box takes cash and bank accounts only."));
        ui::leave(w->ACodeTxt);
        EXPECT_EQ(w->ACodeTxt->text(), QString());
        EXPECT_EQ(w->Acc->text(), QString());
    }
    ui::type(w, QStringLiteral("ACodeTxt"), QStringLiteral("99999999"));
    ui::leave(w->ACodeTxt);
    EXPECT_EQ(w->ACodeTxt->text(), QString());
    s.messages.expectNone();
}
