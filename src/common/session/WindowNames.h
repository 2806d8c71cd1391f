#pragma once

#include <QString>

// The registry name of every window the main window's menus open. A window
// registers itself under its name here (registry.registerWindow(
// WindowNames::SaleInvoicesSimple, ...)); the menus, shortcuts and drill-downs
// open it by the same name, so a window written later needs no other change.
namespace WindowNames {

// Administration menu
inline const QString Navigation = QStringLiteral("Navigation");
inline const QString CompanyInfo = QStringLiteral("CompanyInfo");
inline const QString LogoSetting = QStringLiteral("LogoSetting");
inline const QString UserLogins = QStringLiteral("UserLogins");
inline const QString UserRights = QStringLiteral("UserRights");
inline const QString frmTemplate = QStringLiteral("frmTemplate");
inline const QString Password = QStringLiteral("Password");
inline const QString FinancialYears = QStringLiteral("FinancialYears");
inline const QString ClearTransactions = QStringLiteral("ClearTransactions");
inline const QString CurrencySettings = QStringLiteral("CurrencySettings");

// Maintain menu
inline const QString ModifyAccounts = QStringLiteral("ModifyAccounts");
inline const QString ModifyCustomers = QStringLiteral("ModifyCustomers");
inline const QString ModifySuppliers = QStringLiteral("ModifySuppliers");
inline const QString ModifyBanks = QStringLiteral("ModifyBanks");
inline const QString OpeningBalancesAcc = QStringLiteral("OpeningBalancesAcc");
inline const QString ModifyInventory = QStringLiteral("ModifyInventory");
inline const QString OpeningBalancesInv = QStringLiteral("OpeningBalancesInv");
// Opened by the opening-balance windows
inline const QString OBInvoices = QStringLiteral("OBInvoices");
inline const QString OBBills = QStringLiteral("OBBills");
inline const QString OpeningFYAcc = QStringLiteral("OpeningFYAcc");
inline const QString OpeningFYInv = QStringLiteral("OpeningFYInv");
inline const QString InvBrands = QStringLiteral("InvBrands");
inline const QString InvLocations = QStringLiteral("InvLocations");
inline const QString InvPrices = QStringLiteral("InvPrices");
inline const QString InvReorderSettings = QStringLiteral("InvReorderSettings");
inline const QString InvValuation = QStringLiteral("InvValuation");
inline const QString ModifyServices = QStringLiteral("ModifyServices");
inline const QString InventorySettings = QStringLiteral("InventorySettings");
inline const QString Regions = QStringLiteral("Regions");
inline const QString Sectors = QStringLiteral("Sectors");
inline const QString Employees = QStringLiteral("Employees");
inline const QString Jobs = QStringLiteral("Jobs");

// Purchases menu
inline const QString PurchaseOrders = QStringLiteral("PurchaseOrders");
inline const QString GatePassesIn = QStringLiteral("GatePassesIn");
inline const QString PurchaseBillsSimple = QStringLiteral("PurchaseBillsSimple");
inline const QString PurchaseReturns = QStringLiteral("PurchaseReturns");
inline const QString CashPayments = QStringLiteral("CashPayments");
inline const QString BankPayments = QStringLiteral("BankPayments");

// Sales menu
inline const QString Quotations = QStringLiteral("Quotations");
inline const QString SaleOrders = QStringLiteral("SaleOrders");
inline const QString DeliveryChallans = QStringLiteral("DeliveryChallans");
inline const QString GatePassesOut = QStringLiteral("GatePassesOut");
inline const QString SaleInvoicesSimple = QStringLiteral("SaleInvoicesSimple");
inline const QString SaleInvoicesPOS = QStringLiteral("SaleInvoicesPOS");
inline const QString SaleReturns = QStringLiteral("SaleReturns");
inline const QString CashReceipts = QStringLiteral("CashReceipts");
inline const QString BankReceipts = QStringLiteral("BankReceipts");

// Adjustments menu
inline const QString GeneralJournal = QStringLiteral("GeneralJournal");
inline const QString BillofMaterial = QStringLiteral("BillofMaterial");
inline const QString Production = QStringLiteral("Production");
inline const QString InventoryTransfers = QStringLiteral("InventoryTransfers");
inline const QString AddInventory = QStringLiteral("AddInventory");
inline const QString ReduceInventory = QStringLiteral("ReduceInventory");

// Reports menu
inline const QString DailyJournal = QStringLiteral("DailyJournal");
inline const QString PrintVouchers = QStringLiteral("PrintVouchers");
inline const QString ProductSerial = QStringLiteral("ProductSerial");
inline const QString InvBelowReorder = QStringLiteral("InvBelowReorder");
inline const QString PurchaseOrdersTracking = QStringLiteral("PurchaseOrdersTracking");
inline const QString SaleOrdersTracking = QStringLiteral("SaleOrdersTracking");
inline const QString InventoryLedgers = QStringLiteral("InventoryLedgers");
inline const QString PrintBins = QStringLiteral("PrintBins");
inline const QString ItemSaleProfit = QStringLiteral("ItemSaleProfit");
inline const QString InventoryBalances = QStringLiteral("InventoryBalances");
inline const QString JobLedgers = QStringLiteral("JobLedgers");
inline const QString AccLedgers = QStringLiteral("AccLedgers");
inline const QString PrintLedgers = QStringLiteral("PrintLedgers");
inline const QString frmAccLedgers = QStringLiteral("frmAccLedgers");
inline const QString CashBalances = QStringLiteral("CashBalances");
inline const QString CustomerBalances = QStringLiteral("CustomerBalances");
inline const QString VendorBalances = QStringLiteral("VendorBalances");
inline const QString AccBalances = QStringLiteral("AccBalances");
inline const QString IncomeStatement = QStringLiteral("IncomeStatement");
inline const QString BalanceSheet = QStringLiteral("BalanceSheet");

// Purchase Reports submenu
inline const QString PurchaseReport = QStringLiteral("PurchaseReport");
inline const QString PurchaseReportRegister = QStringLiteral("PurchaseReportRegister");
inline const QString PurchaseReportParty = QStringLiteral("PurchaseReportParty");
inline const QString PaymentReport = QStringLiteral("PaymentReport");
inline const QString PurchaseActivityReportInvoice = QStringLiteral("PurchaseActivityReportInvoice");
inline const QString PurchaseActivityReportParty = QStringLiteral("PurchaseActivityReportParty");
inline const QString PurchaseReportItem = QStringLiteral("PurchaseReportItem");
inline const QString InventoryPurchAnalysis = QStringLiteral("InventoryPurchAnalysis");
inline const QString AgingCreditors = QStringLiteral("AgingCreditors");

// Sale Report submenu
inline const QString SaleReport = QStringLiteral("SaleReport");
inline const QString SaleReportRegister = QStringLiteral("SaleReportRegister");
inline const QString SaleReportParty = QStringLiteral("SaleReportParty");
inline const QString ReceiptReport = QStringLiteral("ReceiptReport");
inline const QString SaleActivityReportInvoice = QStringLiteral("SaleActivityReportInvoice");
inline const QString SaleActivityReportParty = QStringLiteral("SaleActivityReportParty");
inline const QString SaleReportItem = QStringLiteral("SaleReportItem");
inline const QString InventorySaleAnalysis = QStringLiteral("InventorySaleAnalysis");
inline const QString ServicesAnalysis = QStringLiteral("ServicesAnalysis");
inline const QString AgingDebtors = QStringLiteral("AgingDebtors");

// About menu and the template preview
inline const QString About = QStringLiteral("About");
inline const QString frmReport = QStringLiteral("frmReport");

} // namespace WindowNames
