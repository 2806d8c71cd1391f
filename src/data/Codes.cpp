/*
 * Looks up the program's numeric codes: whether an account type belongs to the fixed set, which
 * flags a stock code sets, and the long and short names of a document type. The lookups are
 * independent and keep no state. An unknown code is not an error but gives false, no value or an
 * empty string, which the caller has to handle.
 */
#include "data/Codes.h"

bool isFixedAccountType(int typeId)
{
    switch (typeId) {
    case AccTypeCash:
    case AccTypeBanks:
    case AccTypeCustomers:
    case AccTypeStock:
    case AccTypeAdvanceTax:
    case AccTypeSuppliers:
    case AccTypeTaxDeducted:
    case AccTypeEquity:
    case AccTypeIncome:
    case AccTypeCostOfSales:
    case AccTypeExpenses:
        return true;
    default:
        return false;
    }
}

std::optional<StockFlags> StockFlags::fromCode(int code)
{
    // The braces fill the fields of StockFlags in their declared order, so reordering those fields
    // would change what these rows mean. In each row exactly one of the first two flags is set,
    // and exactly one of the last three is 0.
    switch (code) {
    case StockByIGPAndOGP: return StockFlags{0, 1, 0, 1, 1};
    case StockByIGPAndDC: return StockFlags{0, 1, 1, 0, 1};
    case StockByIGPAndInvoice: return StockFlags{0, 1, 1, 1, 0};
    case StockByBillAndOGP: return StockFlags{1, 0, 0, 1, 1};
    case StockByBillAndDC: return StockFlags{1, 0, 1, 0, 1};
    case StockByBillAndInvoice: return StockFlags{1, 0, 1, 1, 0};
    default: return std::nullopt;
    }
}

namespace {
struct TypeName {
    int code;
    const char* name;
    const char* shortName;
};
// A document type without a row here has an empty name, and a refusal from requireTaken would then
// start with " No. ". Should a code stand twice, the first row wins.
constexpr TypeName typeNames[] = {
    {TranOpeningBalance, "Opening Balance", "OB"},
    {TranInwardGatePass, "Inward Gate Pass", "IGP"},
    {TranSalesTaxPurchase, "Sales Tax Purchase", "STP"},
    {TranPurchaseBill, "Purchase Bill", "PB"},
    {TranPurchaseReturn, "Purchase Return", "PR"},
    {TranBankPayment, "Bank Payment", "BPV"},
    {TranCashPayment, "Cash Payment", "CPV"},
    {TranOutwardGatePass, "Outward Gate Pass", "OGP"},
    {TranSalesTaxInvoice, "Sales Tax Invoice", "STI"},
    {TranSaleInvoice, "Sale Invoice", "SI"},
    {TranSaleReturn, "Sale Return", "SR"},
    {TranBankReceipt, "Bank Receipt", "BRV"},
    {TranCashReceipt, "Cash Receipt", "CRV"},
    {TranGeneralJournal, "General Journal", "JV"},
    {TranProduction, "Production", "PRD"},
    {TranInventoryTransfer, "Inventory Transfer", "TRF"},
    {TranAddAdjustment, "Add Inventory Adjustment", "AIA"},
    {TranReduceAdjustment, "Reduce Inventory Adjustment", "RIA"},
    {TranClosingBalance, "Closing Balance", "CB"},
    {TranQuotation, "Quotation", "QT"},
    {TranPurchaseOrder, "Purchase Order", "PO"},
    {TranSaleOrder, "Sale Order", "SO"},
    {TranDeliveryChallan, "Delivery Challan", "DC"},
    {TranBillOfMaterial, "Bill of Material", "BM"},
};
} // namespace

QString tranTypeName(int tranType)
{
    for (const auto& t : typeNames)
        if (t.code == tranType) return QString::fromLatin1(t.name);
    return {};
}

QString tranTypeShort(int tranType)
{
    for (const auto& t : typeNames)
        if (t.code == tranType) return QString::fromLatin1(t.shortName);
    return {};
}

