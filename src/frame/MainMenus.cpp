#include "frame/MainMenus.h"

#include "common/session/WindowNames.h"
#include "data/RightIds.h"

namespace MainMenus {

namespace {

using namespace WindowNames;

// An entry that opens `window` in `mode` (Action::Open) with no test.
Entry everyone(int index, const char* caption, const QString& window, OpenMode mode)
{
    Entry e;
    e.index = index;
    e.caption = QString::fromUtf8(caption);
    e.window = window;
    e.mode = mode;
    return e;
}

Entry right(int index, const char* caption, int rightId, const QString& window, OpenMode mode = OpenMode::Child)
{
    Entry e = everyone(index, caption, window, mode);
    e.test = Test::Right;
    e.rightId = rightId;
    return e;
}

Entry adminOnly(int index, const char* caption, const char* refusal, const QString& window, OpenMode mode)
{
    Entry e = everyone(index, caption, window, mode);
    e.test = Test::AdministratorOnly;
    e.refusal = QString::fromUtf8(refusal);
    return e;
}

Entry special(int index, const char* caption, Action action)
{
    Entry e;
    e.index = index;
    e.caption = QString::fromUtf8(caption);
    e.action = action;
    return e;
}

Entry separator(int index) { return special(index, "-", Action::Separator); }

Entry submenu(int index, const char* caption, const QString& groupName)
{
    Entry e = special(index, caption, Action::Submenu);
    e.submenu = groupName;
    return e;
}

constexpr OpenMode Modal = OpenMode::Modal;
constexpr OpenMode Modeless = OpenMode::Modeless;
constexpr OpenMode Child = OpenMode::Child;

QList<Group> makeGroups()
{
    QList<Group> g;

    g.append({QStringLiteral("General"), QStringLiteral("&Administration"), QStringLiteral("Gen"), {
        special(10, "&Welcome Screen", Action::Welcome),
        adminOnly(20, "&My Company", "You do not have access to edit business details.", CompanyInfo, Modeless),
        adminOnly(25, "My L&ogo", "You do not have access to edit logo.", LogoSetting, Modal),
        separator(40),
        adminOnly(50, "&User Logins", "You do not have access to edit user logins.", UserLogins, Modal),
        adminOnly(60, "User Ri&ghts", "You do not have access to edit user rights.", UserRights, Modal),
        adminOnly(69, "Print Template", "You do not have access to edit printer Settings.", frmTemplate, Modeless),
        everyone(70, "&Passwords", Password, Modal),
        separator(80),
        adminOnly(90, "&Financial Years", "You do not have access to edit financial years.", FinancialYears, Modal),
        adminOnly(95, "Clear &Transactions", "You do not have access to clear transactions.", ClearTransactions, Modal),
        adminOnly(100, "&Currency", "You do not have access to edit currency settings.", CurrencySettings, Modal),
        separator(110),
        special(120, "&Back-Up Utility", Action::BackUp),
        separator(130),
        special(140, "E&xit", Action::Exit),
    }});

    g.append({QStringLiteral("Main"), QStringLiteral("&Maintain"), QStringLiteral("Maintain"), {
        right(10, "&Chart of Accounts", RightChartOfAccounts, ModifyAccounts, Modal),
        right(12, "Customers", RightChartOfAccounts, ModifyCustomers, Modal),
        right(14, "Vendors / Suppliers", RightChartOfAccounts, ModifySuppliers, Modal),
        right(16, "Bank Accounts", RightChartOfAccounts, ModifyBanks, Modal),
        right(20, "&Accounts Opening Balances", RightAccountsOpening, OpeningBalancesAcc, Child),
        separator(30),
        right(40, "Chart of &Inventory", RightChartOfInventory, ModifyInventory, Modal),
        right(50, "Inventory &Opening Balances", RightInventoryOpening, OpeningBalancesInv, Child),
        right(55, "Inventory Brands", RightBrands, InvBrands, Modal),
        right(60, "Inventory &Locations", RightLocations, InvLocations, Modal),
        right(70, "Items &Price Settings", RightPriceSettings, InvPrices, Modal),
        right(80, "Items &Re-Order Levels", RightReorderLevels, InvReorderSettings, Modal),
        right(90, "Items Cost &Valuation Method", RightCostValuation, InvValuation, Modal),
        separator(94),
        right(96, "Chart of Services", RightChartOfInventory, ModifyServices, Modal),
        separator(100),
        right(104, "Inventory Movement Settings", RightStockMovementSettings, InventorySettings, Modal),
        separator(110),
        right(120, "Customer Regions", RightRegions, Regions, Modal),
        right(130, "Business Sectors", RightBusinessSectors, Sectors, Modal),
        right(140, "&Employees", RightEmployees, Employees, Modal),
        right(150, "&Jobs", RightJobs, Jobs, Modal),
    }});

    g.append({QStringLiteral("PurchaseMod"), QStringLiteral("&Purchases"), QStringLiteral("PurchMod"), {
        right(10, "Purchase &Orders", RightPurchaseOrders, PurchaseOrders),
        separator(20),
        right(25, "Inwards &Gate Passes", RightInwardGatePasses, GatePassesIn),
        separator(28),
        right(35, "Purchases", RightPurchases, PurchaseBillsSimple),
        right(40, "Purchase &Returns / Debit Notes", RightPurchaseReturns, PurchaseReturns),
        separator(50),
        right(60, "Ca&sh Payments", RightCashPayments, CashPayments),
        right(70, "&Bank Payments", RightBankPayments, BankPayments),
    }});

    g.append({QStringLiteral("SaleMod"), QStringLiteral("&Sales"), QStringLiteral("SalMod"), {
        right(10, "&Quotations", RightQuotations, Quotations),
        right(20, "Sale &Orders", RightSaleOrders, SaleOrders),
        separator(30),
        right(40, "Delivery &Challans", RightDeliveryChallans, DeliveryChallans),
        right(45, "Outwards &Gate Passes", RightOutwardGatePasses, GatePassesOut),
        right(55, "S&ale Invoices", RightSaleInvoices, SaleInvoicesSimple),
        right(57, "&Point of Sale Invoices", RightPOSInvoices, SaleInvoicesPOS),
        right(60, "Sale &Returns / Credit Notes", RightSaleReturns, SaleReturns),
        separator(70),
        right(80, "Ca&sh Receipts", RightCashReceipts, CashReceipts),
        right(90, "&Bank Receipts", RightBankReceipts, BankReceipts),
    }});

    g.append({QStringLiteral("AdjustmentMod"), QStringLiteral("Ad&justments"), QStringLiteral("AdjMod"), {
        right(10, "&General Journal", RightGeneralJournal, GeneralJournal),
        separator(20),
        right(30, "Bill of Materials", RightBillOfMaterials, BillofMaterial),
        right(40, "Production", RightProduction, Production),
        right(45, "Inventory &Transfers", RightTransfers, InventoryTransfers),
        separator(50),
        right(60, "&Add Inventory Adjustments", RightAdjustments, AddInventory),
        right(70, "&Reduce Inventory Adjustments", RightAdjustments, ReduceInventory),
    }});

    g.append({QStringLiteral("Report"), QStringLiteral("&Reports"), QStringLiteral("Reports"), {
        right(10, "&Journal Report", RightJournalReport, DailyJournal, Child),
        right(20, "Prin&t Vouchers", RightPrintVouchers, PrintVouchers, Modal),
        separator(30),
        right(35, "Product Serials Tracking", RightProductSerials, ProductSerial, Modeless),
        right(40, "I&tems Below Re-Order Level", RightBelowReorder, InvBelowReorder, Child),
        separator(45),
        right(50, "Purchase Orders Tracking", RightPOTracking, PurchaseOrdersTracking, Child),
        right(52, "Sale Orders Tracking", RightSOTracking, SaleOrdersTracking, Child),
        separator(55),
        submenu(60, "&Purchase Reports", QStringLiteral("PurReports")),
        separator(90),
        submenu(100, "Sale Rep&ort", QStringLiteral("SalReports")),
        separator(140),
        right(150, "&View Inventory &Ledgers", RightInventoryLedgers, InventoryLedgers, Child),
        right(160, "Print Inventory &Ledgers", RightInventoryLedgers, PrintBins, Modal),
        right(165, "Item-&Wise Profit / (Loss)", RightItemProfit, ItemSaleProfit, Child),
        right(170, "Inventory &Balances", RightInventoryBalances, InventoryBalances, Child),
        separator(178),
        right(180, "Jobs Ledgers", RightJobLedgers, JobLedgers, Child),
        separator(182),
        right(190, "View Accounts Le&dgers", RightAccountLedgers, AccLedgers, Child),
        right(200, "Pr&int Accounts Ledger", RightAccountLedgers, PrintLedgers, Modal),
        right(210, "Cash && Bank Balances", RightCashBankBalances, CashBalances, Child),
        right(220, "Customers' Balances", RightCustomerBalances, CustomerBalances, Child),
        right(230, "Vendors' Balances", RightVendorBalances, VendorBalances, Child),
        right(240, "Trial Balan&ce", RightTrialBalance, AccBalances, Child),
        separator(250),
        right(260, "Inco&me Statement", RightIncomeStatement, IncomeStatement, Modal),
        right(270, "Balance Sh&eet", RightBalanceSheet, BalanceSheet, Modal),
    }});

    g.append({QStringLiteral("Help"), QStringLiteral("A&bout"), QStringLiteral("Hlp"), {
        everyone(10, "&About Corvella", About, Modal),
    }});

    g.append({QStringLiteral("PurReports"), QString(), QStringLiteral("PurReports"), {
        right(10, "Purchase Summary", RightPurchaseSummaries, PurchaseReport),
        right(20, "Purchase Register", RightPurchaseSummaries, PurchaseReportRegister),
        right(30, "Party Purchase Summary", RightPurchaseSummaries, PurchaseReportParty),
        right(40, "Payments Report", RightPaymentsReport, PaymentReport),
        right(50, "Purchase Activity Report - Invoice Wise", RightPurchaseActivityInvoice, PurchaseActivityReportInvoice),
        right(60, "Purchase Activity Report - Party Wise", RightPurchaseActivityParty, PurchaseActivityReportParty),
        right(70, "Items Purchase Summary", RightPurchaseSummaries, PurchaseReportItem),
        right(80, "Items Purc&hase Analysis", RightItemsPurchaseAnalysis, InventoryPurchAnalysis),
        right(90, "Accounts Payable A&ging", RightPayablesAging, AgingCreditors),
    }});

    g.append({QStringLiteral("SalReports"), QString(), QStringLiteral("SalReports"), {
        right(10, "Sale Summary", RightSaleSummaries, SaleReport),
        right(20, "Sale Register", RightSaleSummaries, SaleReportRegister),
        right(30, "Party Sale Summary", RightSaleSummaries, SaleReportParty),
        right(40, "Recovery / Receipts Report", RightReceiptsReport, ReceiptReport),
        right(50, "Sale Activity Report - Invoice Wise", RightSaleActivity, SaleActivityReportInvoice),
        right(60, "Sale Activity Report - Party Wise", RightSaleActivity, SaleActivityReportParty),
        right(70, "Items Sale Summary", RightSaleSummaries, SaleReportItem),
        right(80, "Items Sale Anal&ysis", RightItemsSaleAnalysis, InventorySaleAnalysis),
        right(90, "Services Analysis", RightItemsSaleAnalysis, ServicesAnalysis),
        right(100, "Accounts Recei&vable Aging", RightReceivablesAging, AgingDebtors),
    }});

    return g;
}

} // namespace

const QList<Group>& groups()
{
    static const QList<Group> all = makeGroups();
    return all;
}

const Group* group(const QString& name)
{
    for (const Group& g : groups())
        if (g.group == name) return &g;
    return nullptr;
}

const Entry* entry(const QString& groupName, int index)
{
    if (const Group* g = group(groupName))
        for (const Entry& e : g->entries)
            if (e.index == index) return &e;
    return nullptr;
}

namespace {

// The position of the caption's Alt letter ("&&" is a plain ampersand), or -1.
qsizetype altPosition(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return i + 1;
    }
    return -1;
}

// The caption with no Alt letter (its "&&" kept).
QString withoutAltLetters(QString caption)
{
    for (qsizetype at = altPosition(caption); at > 0; at = altPosition(caption)) caption.remove(at - 1, 1);
    return caption;
}

} // namespace

QChar altLetter(const QString& caption)
{
    const qsizetype at = altPosition(caption);
    return at < 0 ? QChar() : caption[at].toLower();
}

QStringList withAltLetters(const QStringList& captions)
{
    QStringList out;
    QList<QChar> taken;
    QList<qsizetype> unlettered;
    for (const QString& caption : captions) {
        if (caption == QLatin1String("-")) {
            out << caption;
            continue;
        }
        const QChar letter = altLetter(caption);
        QString plain = withoutAltLetters(caption);
        if (!letter.isNull() && !taken.contains(letter)) {
            taken << letter;
            // Only the first letter marked counts.
            const qsizetype at = altPosition(caption);
            plain.insert(withoutAltLetters(caption.left(at - 1)).size(), u'&');
            out << plain;
        } else {
            unlettered << out.size();
            out << plain;
        }
    }
    // The caption with the fewest free letters chooses first, so that a
    // short caption is not left without one; each takes a free initial of
    // its words where it can, else its first free letter or digit.
    const auto freeLetters = [&taken](const QString& plain) {
        QList<qsizetype> at;
        QList<QChar> seen;
        for (qsizetype i = 0; i < plain.size(); ++i) {
            const QChar c = plain[i].toLower();
            if (!plain[i].isLetterOrNumber() || taken.contains(c) || seen.contains(c)) continue;
            // Not right after a plain ampersand ("&&").
            if (i > 0 && plain[i - 1] == u'&') continue;
            seen << c;
            at << i;
        }
        return at;
    };
    while (!unlettered.isEmpty()) {
        qsizetype pick = 0;
        QList<qsizetype> choices = freeLetters(out[unlettered[0]]);
        for (qsizetype k = 1; k < unlettered.size(); ++k) {
            const QList<qsizetype> c = freeLetters(out[unlettered[k]]);
            if (c.size() < choices.size()) {
                pick = k;
                choices = c;
            }
        }
        const qsizetype index = unlettered.takeAt(pick);
        if (choices.isEmpty()) continue;
        const QString plain = out[index];
        qsizetype chosen = choices.first();
        for (qsizetype i : choices) {
            if (i == 0 || !plain[i - 1].isLetterOrNumber()) {
                chosen = i;
                break;
            }
        }
        taken << plain[chosen].toLower();
        out[index] = plain.left(chosen) + u'&' + plain.mid(chosen);
    }
    return out;
}

} // namespace MainMenus
