#include "common/documents/OpenDocumentByTranType.h"

#include "common/documents/OpenDocumentWindow.h"
#include "common/session/LoginContext.h"
#include "common/session/RightsCheck.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/Codes.h"
#include "data/RightIds.h"

bool OpenDocumentByTranType(LoginContext& ctx, const QList<DrillTarget>& table, const QString& tranNo, const QString& tranType)
{
    if (tranNo.trimmed().isEmpty()) return false;
    for (const DrillTarget& t : table) {
        if (tranType.trimmed() != QString::number(t.tranType)) continue;
        if (t.opensDocument) return OpenDocumentWindow(ctx, t.window, t.right, tranNo.trimmed().toLongLong()) != nullptr;
        if (!RightsCheck(ctx, t.right)) return false;
        return ctx.hasWindows() && ctx.windows().open(t.window, OpenMode::Child) != nullptr;
    }
    return false;
}

namespace DrillTargets {

const QList<DrillTarget>& ledger()
{
    namespace W = WindowNames;
    static const QList<DrillTarget> table = {
        {TranOpeningBalance, RightAccountsOpening, W::OpeningBalancesAcc, false},
        {TranInwardGatePass, RightViewInwardGatePasses, W::GatePassesIn},
        {TranPurchaseBill, RightViewPurchases, W::PurchaseBillsSimple},
        {TranPurchaseReturn, RightViewPurchaseReturns, W::PurchaseReturns},
        {TranBankPayment, RightViewBankPayments, W::BankPayments},
        {TranCashPayment, RightViewCashPayments, W::CashPayments},
        {TranOutwardGatePass, RightViewOutwardGatePasses, W::GatePassesOut},
        {TranSaleInvoice, RightViewSaleInvoices, W::SaleInvoicesSimple},
        {TranSaleReturn, RightViewSaleReturns, W::SaleReturns},
        {TranBankReceipt, RightViewBankReceipts, W::BankReceipts},
        {TranCashReceipt, RightViewCashReceipts, W::CashReceipts},
        {TranGeneralJournal, RightViewGeneralJournal, W::GeneralJournal},
        {TranProduction, RightViewProduction, W::Production},
        {TranInventoryTransfer, RightViewTransfers, W::InventoryTransfers},
        {TranAddAdjustment, RightViewAdjustments, W::AddInventory},
        {TranReduceAdjustment, RightViewAdjustments, W::ReduceInventory},
        {TranDeliveryChallan, RightViewDeliveryChallans, W::DeliveryChallans},
    };
    return table;
}

const QList<DrillTarget>& jobLedger()
{
    static const QList<DrillTarget> table = [] {
        QList<DrillTarget> t;
        for (const DrillTarget& d : ledger()) {
            if (d.tranType != TranInwardGatePass && d.tranType != TranOutwardGatePass && d.tranType != TranInventoryTransfer)
                t.append(d);
        }
        return t;
    }();
    return table;
}

const QList<DrillTarget>& stockLedger()
{
    namespace W = WindowNames;
    static const QList<DrillTarget> table = {
        {TranOpeningBalance, RightInventoryOpening, W::OpeningBalancesInv, false},
        {TranInwardGatePass, RightViewInwardGatePasses, W::GatePassesIn},
        {TranPurchaseBill, RightViewPurchases, W::PurchaseBillsSimple},
        {TranPurchaseReturn, RightViewPurchaseReturns, W::PurchaseReturns},
        {TranOutwardGatePass, RightViewOutwardGatePasses, W::GatePassesOut},
        {TranSaleInvoice, RightViewSaleInvoices, W::SaleInvoicesSimple},
        {TranSaleReturn, RightViewSaleReturns, W::SaleReturns},
        {TranProduction, RightViewProduction, W::Production},
        {TranInventoryTransfer, RightViewTransfers, W::InventoryTransfers},
        {TranAddAdjustment, RightViewAdjustments, W::AddInventory},
        {TranReduceAdjustment, RightViewAdjustments, W::ReduceInventory},
        {TranDeliveryChallan, RightViewDeliveryChallans, W::DeliveryChallans},
    };
    return table;
}

} // namespace DrillTargets
