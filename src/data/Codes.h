#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The codes the program relies on: document types, fixed account types and
// accounts, stock-movement choices, statement sides, note kinds and layout
// codes. The numbers are stored in the company database.

// Document types (Transactions.TranType, table TranType).
enum TranTypeCode : int {
    TranOpeningBalance = 11,
    TranInwardGatePass = 20,
    TranSalesTaxPurchase = 21,
    TranPurchaseBill = 22,
    TranPurchaseReturn = 25,
    TranBankPayment = 28,
    TranCashPayment = 29,
    TranOutwardGatePass = 30,
    TranSalesTaxInvoice = 31,
    TranSaleInvoice = 32,
    TranSaleReturn = 35,
    TranBankReceipt = 38,
    TranCashReceipt = 39,
    TranGeneralJournal = 41,
    TranProduction = 42,
    TranInventoryTransfer = 43,
    TranAddAdjustment = 45,
    TranReduceAdjustment = 47,
    TranClosingBalance = 51,
    TranQuotation = 91,
    TranPurchaseOrder = 92,
    TranSaleOrder = 93,
    TranDeliveryChallan = 94,
    TranBillOfMaterial = 95,
};

// Bills of materials are numbered over all years; every other type per year.
constexpr bool numberedOverAllYears(int tranType) { return tranType == TranBillOfMaterial; }

// Main account types (AccLevel1.TypeID) the program relies on.
enum AccountTypeCode : int {
    AccTypeCash = 100,
    AccTypeBanks = 110,
    AccTypeCustomers = 120,
    AccTypeStock = 130,
    AccTypeAdvanceTax = 140,
    AccTypeSuppliers = 210,
    AccTypeTaxDeducted = 220,
    AccTypeVAT = 241,
    AccTypeEquity = 320,
    AccTypeIncome = 400,
    AccTypeCostOfSales = 500,
    AccTypeExpenses = 600,
};

// The eleven main types that can never be deleted.
bool isFixedAccountType(int typeId);

// Fixed ledger accounts (AccLevel3.AccCode), all with Default = Yes.
enum AccountCode : qint64 {
    AccCashInHand = 10001001,
    AccWalkInCustomer = 12001001,
    AccClosingStock = 13001001,
    AccAdvanceTax = 14001001,
    AccRetailPurchase = 21001001,
    AccTaxDeducted = 22001001,
    AccInputVAT = 24101001,
    AccOutputVAT = 24101002,
    AccAccumulatedPL = 32001001,
    AccSales = 40001001,
    AccSaleReturns = 40001002,
    AccDiscountEarned = 40001003,
    AccOpeningInventory = 50001001,
    AccPurchases = 50001002,
    AccPurchaseReturns = 50001003,
    AccInventoryAdjusted = 50001005,
    AccClosingInventory = 50001006,
    AccProductionHead = 50001007,
    AccProductionOutput = 50001008,
    AccLabourWages = 50002001,
    AccFactoryOverhead = 50003001,
    AccDiscountGiven = 60001002,
};

// Statement sides (FS.FSID).
enum FSSide : int {
    FSAssets = 1,
    FSLiabilitiesEquity = 2,
    FSIncomeSection3 = 3,
    FSIncomeSection4 = 4,
};

// Kinds of sale and purchase return notes (Transactions.Text7).
enum NoteKind : int {
    NoteKindReturn = 0,
    NoteKindRateAdjustment = 1,
};

// businessinfo.StockMovement: inward choice × 10 + outward choice.
enum StockMovementCode : int {
    StockByIGPAndOGP = 11,
    StockByIGPAndDC = 12,
    StockByIGPAndInvoice = 13,
    StockByBillAndOGP = 21,
    StockByBillAndDC = 22,
    StockByBillAndInvoice = 23,
};

// The five stock-movement flags: 0 = that document kind moves stock (its
// Transactions.InvLedger is written 0), 1 = it does not.
struct StockFlags {
    int InvIGP = 0;
    int InvPB = 0;
    int InvOGP = 0;
    int InvDC = 0;
    int InvSI = 0;

    // The flags of a valid code; nothing for any other value.
    static std::optional<StockFlags> fromCode(int stockMovement);
    bool operator==(const StockFlags&) const = default;
};

// Sale-invoice layout codes (businessinfo.SIF); own letterhead adds 10.
enum InvoiceLayoutCode : int {
    InvoiceLayoutA4Discount = 1,
    InvoiceLayoutA4 = 2,
    InvoiceLayoutA5Landscape = 3,
    InvoiceLayoutA5Portrait = 4,
    InvoiceLayoutPOSDiscount = 6,
    InvoiceLayoutPOS = 7,
};

// Quotation (QF), purchase-order (POF) and delivery-challan (DCF) codes.
enum DocumentLayoutCode : int {
    LayoutWithHeader = 1,
    LayoutLetterheadPODC = 2,
    LayoutLetterheadQuote = 11,
};

// The category that holds the services, which never count in stock.
inline const QString ServiceCategory = QStringLiteral("Service");

// The long and short names of a document type as shipped with a new company.
QString tranTypeName(int tranType);
QString tranTypeShort(int tranType);

// Every document type code, in ascending order.
inline constexpr int AllTranTypes[] = {
    TranOpeningBalance, TranInwardGatePass, TranSalesTaxPurchase, TranPurchaseBill, TranPurchaseReturn,
    TranBankPayment, TranCashPayment, TranOutwardGatePass, TranSalesTaxInvoice, TranSaleInvoice,
    TranSaleReturn, TranBankReceipt, TranCashReceipt, TranGeneralJournal, TranProduction,
    TranInventoryTransfer, TranAddAdjustment, TranReduceAdjustment, TranClosingBalance, TranQuotation,
    TranPurchaseOrder, TranSaleOrder, TranDeliveryChallan, TranBillOfMaterial,
};
