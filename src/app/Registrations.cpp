#include "app/Registrations.h"

#include "accounts/AccountsWindows.h"
#include "cashbank/CashBankWindows.h"
#include "frame/FrameWindows.h"
#include "inventory/InventoryWindows.h"
#include "journal/JournalWindows.h"
#include "purchases/PurchasesWindows.h"
#include "sales/SalesWindows.h"
#include "production/ProductionWindows.h"
#include "reports/ReportsWindows.h"
#include "statements/StatementsWindows.h"
#include "stock/StockWindows.h"
#include "years/YearsWindows.h"

void registerAllWindows(WindowRegistry& registry)
{
    registerFrameWindows(registry);
    registerAccountsWindows(registry);
    registerInventoryWindows(registry);
    registerSalesWindows(registry);
    registerPurchasesWindows(registry);
    registerStockWindows(registry);
    registerProductionWindows(registry);
    registerCashBankWindows(registry);
    registerJournalWindows(registry);
    registerStatementsWindows(registry);
    registerYearsWindows(registry);
    registerReportsWindows(registry);
}
