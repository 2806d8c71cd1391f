#include "support/LineGridWindows.h"

#include "common/documents/ItemLineGrid.h"
#include "common/documents/PettyLineGrid.h"
#include "common/session/WindowNames.h"

const QList<LineGridWindow>& lineGridWindows()
{
    static const QList<LineGridWindow> windows = {
        {WindowNames::SaleInvoicesSimple, QStringLiteral("Grid"), true, {}},
        {WindowNames::SaleInvoicesPOS, QStringLiteral("Grid"), true, {}},
        {WindowNames::SaleReturns, QStringLiteral("Grid"), true, {}},
        {WindowNames::Quotations, QStringLiteral("Grid"), true, {}},
        {WindowNames::SaleOrders, QStringLiteral("Grid"), true, {}},
        {WindowNames::DeliveryChallans, QStringLiteral("Grid"), true, {}},
        {WindowNames::GatePassesOut, QStringLiteral("Grid"), true, {}},
        {WindowNames::PurchaseBillsSimple, QStringLiteral("Grid"), true, {}},
        {WindowNames::PurchaseReturns, QStringLiteral("Grid"), true, {}},
        {WindowNames::PurchaseOrders, QStringLiteral("Grid"), true, {}},
        {WindowNames::GatePassesIn, QStringLiteral("Grid"), true, {}},
        {WindowNames::AddInventory, QStringLiteral("Grid"), true, {}},
        {WindowNames::ReduceInventory, QStringLiteral("Grid"), true, {}},
        {WindowNames::InventoryTransfers, QStringLiteral("Grid"), true, {}},
        {WindowNames::BillofMaterial, QStringLiteral("Grid"), true, {}},
        {WindowNames::Production, QStringLiteral("GridIn"), true, {}},
        {WindowNames::OpeningBalancesInv, QStringLiteral("Grid"), true, {}},
        {WindowNames::GeneralJournal, QStringLiteral("Grid"), false, {}},
        {WindowNames::CashReceipts, QStringLiteral("Grid"), false, QStringLiteral("RecOpt1")},
        {WindowNames::BankPayments, QStringLiteral("Grid"), false, QStringLiteral("RecOpt1")},
        {WindowNames::OpeningBalancesAcc, QStringLiteral("Grid"), false, {}},
    };
    return windows;
}

FloatingCodeList* codeListOf(QTableView* grid)
{
    if (auto* items = qobject_cast<ItemLineGrid*>(grid)) return items->itemList();
    if (auto* accounts = qobject_cast<PettyLineGrid*>(grid)) return accounts->accountList();
    return nullptr;
}
