#include "common/documents/OpenDocumentByTranType.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "support/DocumentWindowStub.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

namespace {

// Every window of the ledger's table stands in as a stub that records the
// requests it gets.
class DrillDown : public ::testing::Test {
protected:
    explicit DrillDown(int user = 1)
        : s(user)
    {
    }

    void SetUp() override
    {
        for (const DrillTarget& t : DrillTargets::ledger()) {
            const QString name = t.window;
            s.host->registerWindow(name, [name](LoginContext& ctx, QWidget* parent) { return new DocumentWindowStub(ctx, name, parent); });
        }
    }
    void TearDown() override { s.closeAllWindows(); }

    DocumentWindowStub* stub(const QString& name) const { return qobject_cast<DocumentWindowStub*>(s.host->find(name)); }

    TestSession s;
};

class DrillDownOperator : public DrillDown {
protected:
    DrillDownOperator()
        : DrillDown(3)
    {
    }
};

struct Case {
    int type;
    int right;
    QString window;
};

const QList<Case> documents = {
    {TranInwardGatePass, RightViewInwardGatePasses, WindowNames::GatePassesIn},
    {TranPurchaseBill, RightViewPurchases, WindowNames::PurchaseBillsSimple},
    {TranPurchaseReturn, RightViewPurchaseReturns, WindowNames::PurchaseReturns},
    {TranBankPayment, RightViewBankPayments, WindowNames::BankPayments},
    {TranCashPayment, RightViewCashPayments, WindowNames::CashPayments},
    {TranOutwardGatePass, RightViewOutwardGatePasses, WindowNames::GatePassesOut},
    {TranSaleInvoice, RightViewSaleInvoices, WindowNames::SaleInvoicesSimple},
    {TranSaleReturn, RightViewSaleReturns, WindowNames::SaleReturns},
    {TranBankReceipt, RightViewBankReceipts, WindowNames::BankReceipts},
    {TranCashReceipt, RightViewCashReceipts, WindowNames::CashReceipts},
    {TranGeneralJournal, RightViewGeneralJournal, WindowNames::GeneralJournal},
    {TranProduction, RightViewProduction, WindowNames::Production},
    {TranInventoryTransfer, RightViewTransfers, WindowNames::InventoryTransfers},
    {TranAddAdjustment, RightViewAdjustments, WindowNames::AddInventory},
    {TranReduceAdjustment, RightViewAdjustments, WindowNames::ReduceInventory},
    {TranDeliveryChallan, RightViewDeliveryChallans, WindowNames::DeliveryChallans},
};

} // namespace

TEST_F(DrillDownOperator, EachTypeTestsItsRightThenOpensItsWindowOnTheRow)
{
    for (const Case& c : documents) {
        SCOPED_TRACE(c.type);
        s.refuse(c.right);
        EXPECT_FALSE(OpenDocumentByTranType(s.ctx, DrillTargets::ledger(), QStringLiteral("77"), QString::number(c.type)));
        s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(c.right),
                                     QStringLiteral("Not Allowed"));
        EXPECT_EQ(stub(c.window), nullptr);

        s.allow(c.right);
        EXPECT_TRUE(OpenDocumentByTranType(s.ctx, DrillTargets::ledger(), QStringLiteral("77"), QString::number(c.type)));
        ASSERT_NE(stub(c.window), nullptr);
        ASSERT_EQ(stub(c.window)->requests.size(), 1);
        EXPECT_EQ(stub(c.window)->requests[0].tranNo, 77);
        EXPECT_TRUE(stub(c.window)->requests[0].opening);

        // An open window is switched to the next row's document.
        OpenDocumentByTranType(s.ctx, DrillTargets::ledger(), QStringLiteral("78"), QString::number(c.type));
        EXPECT_EQ(stub(c.window)->requests.last().tranNo, 78);
    }
    s.messages.expectNone();
}

TEST_F(DrillDown, OpeningBalancesComeUpWithoutARequestAndOtherTypesDoNothing)
{
    EXPECT_TRUE(OpenDocumentByTranType(s.ctx, DrillTargets::ledger(), QStringLiteral("12"), QString::number(TranOpeningBalance)));
    ASSERT_NE(stub(WindowNames::OpeningBalancesAcc), nullptr);
    EXPECT_TRUE(stub(WindowNames::OpeningBalancesAcc)->requests.isEmpty());

    for (const QString& type : {QStringLiteral("21"), QStringLiteral("31"), QStringLiteral("51"), QStringLiteral("95"), QString()})
        EXPECT_FALSE(OpenDocumentByTranType(s.ctx, DrillTargets::ledger(), QStringLiteral("12"), type)) << type.toStdString();
    // No row: nothing, whatever the type.
    EXPECT_FALSE(OpenDocumentByTranType(s.ctx, DrillTargets::ledger(), QString(), QString::number(TranSaleInvoice)));
    EXPECT_EQ(stub(WindowNames::SaleInvoicesSimple), nullptr);
    s.messages.expectNone();
}
