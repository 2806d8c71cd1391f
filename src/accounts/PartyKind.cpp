#include "accounts/PartyKind.h"

#include "common/session/WindowNames.h"
#include "data/Codes.h"

const PartyKind& PartyKind::customers()
{
    static const PartyKind kind = [] {
        PartyKind k;
        k.type = Type::Customers;
        k.typeId = AccTypeCustomers;
        k.windowName = WindowNames::ModifyCustomers;
        k.caption = QStringLiteral("Customers");
        k.heading = QStringLiteral("CUSTOMERS");
        k.subTypeFrame = QStringLiteral("Customer Type");
        k.subTypeLabel = QStringLiteral("Customer Type");
        k.accountFrame = QStringLiteral("List of Customers");
        k.shortcutHint = QStringLiteral("Press:  Ctrl+N to add new customer, Ctrl+S to save changes and ESC to cancel changes");
        k.one = QStringLiteral("customer");
        k.many = QStringLiteral("customers");
        k.notFoundTitle = QStringLiteral("No Customer Found");
        k.taxLabel = QStringLiteral("TRN Number");
        k.choiceLists = true;
        k.creditLimitShown = true;
        return k;
    }();
    return kind;
}

const PartyKind& PartyKind::suppliers()
{
    static const PartyKind kind = [] {
        PartyKind k;
        k.type = Type::Suppliers;
        k.typeId = AccTypeSuppliers;
        k.windowName = WindowNames::ModifySuppliers;
        k.caption = QStringLiteral("Vendors / Suppliers");
        k.heading = QStringLiteral("VENDORS / SUPPLIERS");
        k.subTypeFrame = QStringLiteral("Vendor / Supplier Type");
        k.subTypeLabel = QStringLiteral("Supplier Type");
        k.accountFrame = QStringLiteral("List of Vendors / Suppliers");
        k.shortcutHint = QStringLiteral("Press:  Ctrl+N to add new supplier, Ctrl+S to save changes and ESC to cancel changes");
        k.one = QStringLiteral("supplier");
        k.many = QStringLiteral("suppliers");
        k.notFoundTitle = QStringLiteral("No Supplier Found");
        k.taxLabel = QStringLiteral("TRN");
        return k;
    }();
    return kind;
}

const PartyKind& PartyKind::banks()
{
    static const PartyKind kind = [] {
        PartyKind k;
        k.type = Type::Banks;
        k.typeId = AccTypeBanks;
        k.windowName = WindowNames::ModifyBanks;
        k.caption = QStringLiteral("Bank Accounts");
        k.heading = QStringLiteral("BANK ACCOUNTS");
        k.subTypeFrame = QStringLiteral("Bank Account Type");
        k.subTypeLabel = QStringLiteral("Account Type");
        k.accountFrame = QStringLiteral("List of Bank Accounts");
        k.shortcutHint = QStringLiteral("Press:  Ctrl+N to add new bank account, Ctrl+S to save changes and ESC to cancel changes");
        k.one = QStringLiteral("bank");
        k.many = QStringLiteral("banks");
        k.notFoundTitle = QStringLiteral("No Bank Found");
        k.taxLabel = QStringLiteral("TRN");
        k.bankDetails = true;
        return k;
    }();
    return kind;
}
