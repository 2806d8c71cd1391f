#include "PurchaseFixture.h"

#include "common/controls/AmountEntryBox.h"
#include "support/DbFaults.h"

namespace {

class PurchaseSave : public PurchaseKindFixture {
protected:
    qint64 count(const char* table) { return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(table))).toLongLong(); }
    // Purchase documents stored (the company's own rows aside).
    qint64 documents() { return scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType IN (22, 25)")).toLongLong(); }
    // A document typed as a user types it: the vendor and its papers, one
    // line of 10 ROD at 25 (250.00 + 12.50 VAT), dated inside the year.
    void enter(PurchaseDocumentForm* w, const QString& paid)
    {
        if (!kind().isBill()) billToReturn();
        w->TrDate->setDate(inYear(5));
        fillHeader(w);
        addLine(w, 0, QStringLiteral("ROD"), QStringLiteral("10"), QStringLiteral("25"));
        ui::type(w, QStringLiteral("Received"), paid);
        ui::leave(w->Received);
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, PurchaseSave, ::testing::Values(PurchaseKind::Which::Bill, PurchaseKind::Which::Return),
                         purchaseKindName);

TEST_P(PurchaseSave, ASavedDocumentIsPostedAndANewOneFollows)
{
    PurchaseDocumentForm* w = open(kind());
    enter(w, QStringLiteral("100"));
    EXPECT_EQ(w->NetTotal->text(), QStringLiteral("262.50"));
    EXPECT_EQ(w->Balance->text(), QStringLiteral("162.50"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    const qint64 tran = w->LastSavedTranNo;
    ASSERT_GT(tran, 0);
    EXPECT_EQ(w->RecordMode, -1);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    EXPECT_EQ(w->PartyCodeTxt->text(), QString());

    EXPECT_EQ(scalar(QStringLiteral("SELECT TranType FROM Transactions WHERE TranNo = %1").arg(tran)).toInt(), type());
    EXPECT_EQ(scalar(QStringLiteral("SELECT TrAmount FROM Transactions WHERE TranNo = %1").arg(tran)).toLongLong(), 2625000);
    const QString quantity = kind().isBill() ? QStringLiteral("StockIn") : QStringLiteral("StockOut");
    EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM StockFlow WHERE TranNo = %2").arg(quantity).arg(tran)).toLongLong(), 100000);
    EXPECT_EQ(rows(QStringLiteral("SubTransactions"), tran), 5);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(COALESCE(Debit,0)) - SUM(COALESCE(Credit,0)) FROM SubTransactions "
                                    "WHERE TranNo = %1").arg(tran)).toLongLong(), 0);
    EXPECT_EQ(rows(QStringLiteral("AgingCr"), tran), 1);

    // Retrieve Last Saved shows it as stored, and saving it again changes no count.
    ui::click(w, QStringLiteral("RetBttn"));
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->Received->text(), QStringLiteral("100.00"));
    EXPECT_EQ(w->Grid->lines()->line(0).itemCode, QStringLiteral("ROD"));
    const qint64 stock = count("StockFlow");
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(count("StockFlow"), stock);
    EXPECT_EQ(rows(QStringLiteral("SubTransactions"), tran), 5);
    EXPECT_EQ(rows(QStringLiteral("AgingCr"), tran), 1);
}

TEST_P(PurchaseSave, AnAmountPaidUpToTheNetTotalPassesAndTheRetailVendorOnlyWhenPaidInFull)
{
    PurchaseDocumentForm* w = open(kind());
    enter(w, QStringLiteral("262.50"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(documents(), 1);

    enter(w, QStringLiteral("262.50"));
    chooseVendor(w, QStringLiteral("21001001"));
    // Alpha's bill 17 is no bill of the retail vendor: the note names the
    // retail vendor's own bill 18.
    if (!kind().isBill()) {
        // The retail vendor's purchase 18, on account.
        billToReturn(18, AccRetailPurchase, QStringLiteral("Retail Purchase Vendor"));
        ui::type(w, QStringLiteral("D2"), QStringLiteral("18"));
    }
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(documents(), 2);
    EXPECT_EQ(rows(QStringLiteral("SubTransactions"), w->LastSavedTranNo), 3); // expense, VAT, cash
}

TEST_P(PurchaseSave, AFailingSaveStoresNothingAndKeepsTheDocument)
{
    PurchaseDocumentForm* w = open(kind());
    enter(w, QStringLiteral("100"));
    QList<qint64> before;
    for (const char* table : {"Transactions", "StockFlow", "SubTransactions", "AgingCr"}) before << count(table);
    faults::refuseInserts(db(), QStringLiteral("AgingCr"));
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(s.messages.take().kind, ScriptedMessages::Kind::Failure);
    faults::restoreInserts(db(), QStringLiteral("AgingCr"));
    QList<qint64> after;
    for (const char* table : {"Transactions", "StockFlow", "SubTransactions", "AgingCr"}) after << count(table);
    EXPECT_EQ(after, before);
    EXPECT_EQ(w->RecordMode, -1);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("1"));
    EXPECT_EQ(w->PartyNameTxt->text(), QStringLiteral("Alpha Traders"));
    EXPECT_EQ(w->Grid->lines()->line(0).itemCode, QStringLiteral("ROD"));
    EXPECT_TRUE(w->SaveBttn->isEnabled());

    // The same save goes through once the fault is gone.
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(documents(), 1);
}

TEST_P(PurchaseSave, ACancelledDocumentKeepsItsRowsButNoOpenItem)
{
    PurchaseDocumentForm* w = open(kind());
    enter(w, QStringLiteral("0"));
    ui::tick(w, QStringLiteral("CancelOption"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    const qint64 tran = w->LastSavedTranNo;
    EXPECT_EQ(scalar(QStringLiteral("SELECT Cancel FROM Transactions WHERE TranNo = %1").arg(tran)).toInt(), 1);
    EXPECT_EQ(rows(QStringLiteral("StockFlow"), tran), 1);
    EXPECT_EQ(rows(QStringLiteral("SubTransactions"), tran), 3);
    EXPECT_EQ(rows(QStringLiteral("AgingCr"), tran), 0);

    ui::click(w, QStringLiteral("RetBttn"));
    ui::tick(w, QStringLiteral("CancelOption"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(rows(QStringLiteral("AgingCr"), tran), 1);
}
