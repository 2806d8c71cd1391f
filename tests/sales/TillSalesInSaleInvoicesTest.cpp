// Till sales open in the Sale Invoices window too ("<<", ">>", Find, the
// ledger's drill-down), and an invoice the Sale Invoices window typed as a
// point-of-sale invoice opens in the till. Whatever window shows a stored
// document: a Print or a Voucher of it unchanged writes nothing, nor does a
// Save of a till sale in Sale Invoices; a change saved keeps what that
// window does not show; and the next new
// document starts as a fresh window's does, never with a hidden account the
// stored one brought in.

#include "POSFixture.h"

#include "common/documents/OpenDocumentByTranType.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/CompanySettings.h"
#include "sales/FindSalesSimple.h"
#include "support/MasterWindows.h"

namespace {

class TillSalesInSaleInvoices : public POSFixture {
protected:
    static constexpr qint64 CityBank = 11001001;

    void SetUp() override
    {
        POSFixture::SetUp();
        build::account(db(), CityBank, QStringLiteral("City Bank"));
        build::account(db(), 40001009, QStringLiteral("Service Income"));
        s.ctx.reloadAccList();
        UserSettings::setCardPaymentAccount(QString::number(CityBank));
    }

    // Every row of every table a document writes.
    QString books() const
    {
        return master::tableRows(db(), {QStringLiteral("Transactions ORDER BY TranNo"), QStringLiteral("StockFlow ORDER BY FlowId"),
                                        QStringLiteral("SubTransactions ORDER BY Serial"), QStringLiteral("AgingDr ORDER BY Serial"),
                                        QStringLiteral("AgingCr ORDER BY Serial")});
    }

    // A sale of one pen as the till saves it, paid in the mode given;
    // returns its TranNo.
    qint64 tillSaleBy(const QString& payMode, const QString& debitAccount = QString())
    {
        SaleInvoicesPOS* t = openTill();
        scan(QStringLiteral("PEN01"));
        ui::pick(t, QStringLiteral("PayMode"), payMode);
        if (!debitAccount.isEmpty()) {
            ui::type(t, QStringLiteral("ACodeTxt"), debitAccount);
            ui::leave(t->ACodeTxt);
        }
        ui::click(t, QStringLiteral("SaveBttn"));
        if (t->BalPic->isVisible()) {
            tenderInFull(t);
            ui::key(t->Received, Qt::Key_Return);
        }
        s.messages.expectNone();
        s.host->close(SaleInvoicesPOS::Name);
        return scalar(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = 32")).toLongLong();
    }

    // The accounts a document posts to, in order, each with its side.
    QStringList accounts(qint64 tranNo) const
    {
        QStringList out;
        Sql q(db(), QStringLiteral("SELECT AccCode, Debit FROM SubTransactions WHERE TranNo = :t ORDER BY Serial"));
        q.bind(QStringLiteral(":t"), tranNo).exec();
        while (q.next()) out << q.value(0).toString() + (q.value(1).isNull() ? QStringLiteral(" Cr") : QStringLiteral(" Dr"));
        return out;
    }
    qint64 lastInvoice() const
    {
        return scalar(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = 32")).toLongLong();
    }

    // A walk-in sale of one pen paid in cash, entered and saved in the Sale
    // Invoices window; returns its TranNo.
    qint64 cashInvoice(SaleInvoicesSimple* w)
    {
        addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("1"));
        ui::type(w, QStringLiteral("Received"), w->NetTotal->text());
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        EXPECT_EQ(w->RecordMode, -1);
        return lastInvoice();
    }
};

} // namespace

TEST_F(TillSalesInSaleInvoices, ANewInvoiceAfterAStoredSaleOfAnyPayModeDebitsWhatAFreshWindowDebits)
{
    // A fresh window's cash sale: cash in hand, sales and VAT.
    SaleInvoicesSimple* w = open();
    const QStringList fresh = accounts(cashInvoice(w));
    EXPECT_EQ(fresh, (QStringList{QStringLiteral("10001001 Dr"), QStringLiteral("40001001 Cr"), QStringLiteral("24101002 Cr")}));
    s.closeAllWindows();

    const struct {
        const char* payMode;
        const char* debit; // typed over the mode's account; empty: the mode's own
    } stored[] = {{"Credit Card", ""}, {"Cheque", "11001001"}, {"Online Transfer", "11001001"}, {"Cash", ""}};
    for (const auto& c : stored) {
        SCOPED_TRACE(c.payMode);
        const qint64 sale = tillSaleBy(QString::fromLatin1(c.payMode), QString::fromLatin1(c.debit));
        w = open();
        // "<<" from the new invoice opens the last sale: the till's.
        ui::click(w, QStringLiteral("PrevBttn"));
        ASSERT_EQ(w->TranNo->text(), QString::number(sale));
        EXPECT_EQ(w->ACodeTxt->text(), scalar(QStringLiteral("SELECT Text4 FROM Transactions WHERE TranNo = %1").arg(sale)).toString());
        ui::click(w, QStringLiteral("AddBttn"));
        EXPECT_EQ(w->ACodeTxt->text(), QString());
        EXPECT_EQ(w->PayMode->currentIndex(), int(SaleInvoice::PayModeCash));
        const qint64 invoice = cashInvoice(w);
        EXPECT_EQ(accounts(invoice), fresh);
        EXPECT_EQ(scalar(QStringLiteral("SELECT Text4 || '/' || Text11 FROM Transactions WHERE TranNo = %1").arg(invoice)).toString(),
                  QStringLiteral("10001001/0"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT AccName FROM SubTransactions WHERE TranNo = %1 AND AccCode = 10001001").arg(invoice))
                      .toString(),
                  QStringLiteral("Cash in Hand"));
        s.closeAllWindows();
    }

    // The till the same way: a stored card sale to another income account,
    // then Add and a cash sale.
    SaleInvoicesPOS* t = openTill();
    scan(QStringLiteral("PEN01"));
    ui::click(t, QStringLiteral("SaveBttn"));
    tenderInFull(t);
    ui::key(t->Received, Qt::Key_Return);
    const QStringList freshTill = accounts(lastInvoice());
    const qint64 card = tillSaleBy(QStringLiteral("Credit Card"));
    Sql::run(db(), QStringLiteral("UPDATE Transactions SET PartyCode = 40001009 WHERE TranNo = %1").arg(card));
    t = openTill();
    ui::click(t, QStringLiteral("PrevBttn"));
    ASSERT_EQ(t->TranNo->text(), QString::number(card));
    EXPECT_EQ(t->IncomeCode->text(), QStringLiteral("40001009"));
    ui::click(t, QStringLiteral("AddBttn"));
    scan(QStringLiteral("PEN01"));
    ui::click(t, QStringLiteral("SaveBttn"));
    tenderInFull(t);
    ui::key(t->Received, Qt::Key_Return);
    EXPECT_EQ(accounts(lastInvoice()), freshTill);
    s.messages.expectNone();
}

TEST_F(TillSalesInSaleInvoices, PrintVoucherOrAnUnchangedSaveOfATillSaleInSaleInvoicesWritesNothing)
{
    const qint64 card = tillSaleBy(QStringLiteral("Credit Card"));
    const qint64 cash = tillSaleBy(QStringLiteral("Cash"));
    const QString before = books();

    // Each road that opens a till sale in the window.
    const struct {
        const char* road;
        std::function<void(SaleInvoicesSimple*, qint64)> open;
    } roads[] = {
        {"<<", [](SaleInvoicesSimple* w, qint64 tran) {
             ui::click(w, QStringLiteral("PrevBttn"));
             if (w->TranNo->text() != QString::number(tran)) ui::click(w, QStringLiteral("PrevBttn"));
         }},
        {">>", [](SaleInvoicesSimple* w, qint64 tran) {
             ui::click(w, QStringLiteral("PrevBttn"));
             ui::click(w, QStringLiteral("PrevBttn"));
             if (w->TranNo->text() != QString::number(tran)) ui::click(w, QStringLiteral("NextBttn"));
         }},
        {"Find", [this](SaleInvoicesSimple* w, qint64 tran) {
             ui::click(w, QStringLiteral("EditBttn"));
             auto* f = qobject_cast<FindSalesSimple*>(s.host->find(FindSalesSimple::Name));
             ASSERT_NE(f, nullptr);
             ui::pickText(f, QStringLiteral("TranGrid"),
                          scalar(QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = %1").arg(tran)).toString());
             ui::key(f->TranGrid, Qt::Key_Return);
             ui::settle();
         }},
        {"ledger", [this](SaleInvoicesSimple*, qint64 tran) {
             OpenDocumentByTranType(s.ctx, DrillTargets::ledger(), QString::number(tran), QStringLiteral("32"));
         }},
    };
    const struct {
        const char* button;
        const char* shows; // the window a print shows
    } commands[] = {{"PrintBill0", "Invoice"}, {"PrintBill1", "Voucher2"}, {"SaveBttn", ""}};
    for (const qint64 sale : {card, cash}) {
        for (const auto& road : roads) {
            for (const auto& command : commands) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(sale).arg(QString::fromLatin1(road.road), QString::fromLatin1(command.button))
                                 .toStdString());
                SaleInvoicesSimple* w = open();
                road.open(w, sale);
                ASSERT_EQ(w->TranNo->text(), QString::number(sale));
                s.modalOpened.clear();
                ui::click(w, QString::fromLatin1(command.button));
                if (command.shows[0]) {
                    ASSERT_TRUE(ui::waitFor([this] { return !s.modalOpened.isEmpty(); }));
                    EXPECT_EQ(s.modalOpened, QStringList{QString::fromLatin1(command.shows)});
                }
                ASSERT_TRUE(ui::waitFor([w] { return w->RecordMode == -1; }));
                s.messages.expectNone();
                EXPECT_EQ(books(), before);
                s.closeAllWindows();
            }
        }
    }

    // A change saved there keeps what the window does not show: the pay
    // mode, the card's account and the totals the till worked out.
    SaleInvoicesSimple* w = open();
    OpenDocumentByTranType(s.ctx, DrillTargets::ledger(), QString::number(card), QStringLiteral("32"));
    ASSERT_EQ(w->TranNo->text(), QString::number(card));
    const QString totals = QStringLiteral("SELECT Text4 || '/' || Text11 || '/' || Text12 || '/' || TrAmount || '/' || Carriage || "
                                          "'/' || Received || '/' || Balance FROM Transactions WHERE TranNo = %1")
                               .arg(card);
    const QString kept = scalar(totals).toString();
    EXPECT_TRUE(kept.startsWith(QStringLiteral("11001001/2/0/"))) << kept.toStdString();
    ui::type(w, QStringLiteral("Terms"), QStringLiteral("Paid by card"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(scalar(totals).toString(), kept);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Nature FROM Transactions WHERE TranNo = %1").arg(card)).toString(),
              QStringLiteral("Paid by card"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Debit FROM SubTransactions WHERE TranNo = %1 AND AccCode = 11001001").arg(card)).toLongLong(),
              scalar(QStringLiteral("SELECT TrAmount FROM Transactions WHERE TranNo = %1").arg(card)).toLongLong());
}

TEST_F(TillSalesInSaleInvoices, AnInvoiceTypedForThePointOfSaleKeepsItsRowsWhenTheTillPrintsItUnchanged)
{
    // Typed in Sale Invoices as a point-of-sale invoice to a customer, paid
    // in full: the till lists it with its own sales, though its entries are
    // the Sale Invoices window's.
    SaleInvoicesSimple* w = open();
    ui::pick(w, QStringLiteral("InvTypeList"), QStringLiteral("P.O.S. Invoice"));
    chooseCustomer(w, Harbour);
    addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("2"));
    ui::type(w, QStringLiteral("Received"), w->NetTotal->text());
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    const qint64 invoice = lastInvoice();
    ASSERT_EQ(scalar(QStringLiteral("SELECT Text12 || '/' || Nature FROM Transactions WHERE TranNo = %1").arg(invoice)).toString(),
              QStringLiteral("0/30 days"));
    s.closeAllWindows();
    const QString before = books();

    SaleInvoicesPOS* t = openTill();
    ui::click(t, QStringLiteral("PrevBttn"));
    ASSERT_EQ(t->TranNo->text(), QString::number(invoice));
    ui::click(t, QStringLiteral("PrintBill0"));
    // The tender the cashier types is never stored.
    ASSERT_TRUE(t->BalPic->isVisible());
    tenderInFull(t);
    ui::key(t->Received, Qt::Key_Return);
    EXPECT_EQ(t->RecordMode, -1);
    s.messages.expectNone();
    EXPECT_EQ(receipts, 1);
    EXPECT_EQ(books(), before);
}
