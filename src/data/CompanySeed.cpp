#include "data/CompanySeed.h"

#include "data/Codes.h"
#include "data/Passwords.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "data/YearHeaders.h"

#include <QDate>

namespace {

void addFinancialStructure(const QSqlDatabase& db)
{
    struct Side { int id; const char* name; };
    const Side sides[] = {{FSAssets, "Assets"}, {FSLiabilitiesEquity, "Liabilities & Equity"},
                          {FSIncomeSection3, "Gross Profit"}, {FSIncomeSection4, "Expenses"}};
    for (const auto& s : sides) {
        Sql q(db, QStringLiteral("INSERT INTO FS (FSID, FSType) VALUES (:id, :n)"));
        q.bind(QStringLiteral(":id"), s.id).bind(QStringLiteral(":n"), s.name).exec();
    }
    struct Nature { int id; const char* name; int side; };
    const Nature natures[] = {
        {10, "Current Assets", FSAssets},          {11, "Non-Current Assets", FSAssets},
        {20, "Current Liabilities", FSLiabilitiesEquity}, {21, "Non-Current Liabilities", FSLiabilitiesEquity},
        {30, "Equity", FSLiabilitiesEquity},       {40, "Revenue", FSIncomeSection3},
        {50, "Cost of Sales", FSIncomeSection3},   {60, "Operating Expenses", FSIncomeSection4},
        {61, "Administrative Expenses", FSIncomeSection4}, {62, "Financial Charges", FSIncomeSection4},
        {65, "Taxation", FSIncomeSection4},
    };
    for (const auto& n : natures) {
        Sql q(db, QStringLiteral("INSERT INTO FSNature (NatureID, AccNatureTop, FSID) VALUES (:id, :n, :fs)"));
        q.bind(QStringLiteral(":id"), n.id).bind(QStringLiteral(":n"), n.name).bind(QStringLiteral(":fs"), n.side).exec();
    }
}

void addChartOfAccounts(const QSqlDatabase& db)
{
    struct Type { int id; const char* name; int nature; };
    const Type types[] = {
        {AccTypeCash, "Cash", 10},           {AccTypeBanks, "Banks", 10},
        {AccTypeCustomers, "Customers", 10}, {AccTypeStock, "Stock in Trade", 10},
        {AccTypeAdvanceTax, "Advance Tax", 10}, {AccTypeSuppliers, "Suppliers", 20},
        {AccTypeTaxDeducted, "Taxes Deducted", 20}, {AccTypeVAT, "VAT", 20},
        {AccTypeEquity, "Equity", 30},       {AccTypeIncome, "Income", 40},
        {AccTypeCostOfSales, "Cost of Sales", 50}, {AccTypeExpenses, "Expenses", 60},
    };
    for (const auto& t : types) {
        Sql q(db, QStringLiteral("INSERT INTO AccLevel1 (TypeID, Type, NatureID) VALUES (:id, :n, :nat)"));
        q.bind(QStringLiteral(":id"), t.id).bind(QStringLiteral(":n"), t.name).bind(QStringLiteral(":nat"), t.nature).exec();
    }
    struct Sub { int id; const char* name; };
    const Sub subs[] = {
        {10001, "Cash in Hand"},       {12001, "Trade Debtors"},    {13001, "Closing Inventory"},
        {14001, "Advance Income Tax"}, {21001, "Trade Creditors"},  {22001, "Income Tax Deducted"},
        {24101, "VAT"},                {32001, "Retained Earnings"}, {40001, "Sales"},
        {50001, "Cost of Goods Sold"}, {50002, "Direct Labour"},    {50003, "Factory Overhead"},
        {60001, "Selling Expenses"},
    };
    for (const auto& s : subs) {
        Sql q(db, QStringLiteral("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (:id, :n, :t)"));
        q.bind(QStringLiteral(":id"), s.id).bind(QStringLiteral(":n"), s.name).bind(QStringLiteral(":t"), s.id / 100).exec();
    }
    struct Acc { qint64 code; const char* name; };
    const Acc accounts[] = {
        {AccCashInHand, "Cash in Hand"},
        {AccWalkInCustomer, "Walk-in Customer"},
        {AccClosingStock, "Closing Inventory"},
        {AccAdvanceTax, "Advance Income Tax Deducted"},
        {AccRetailPurchase, "Retail Purchase Vendor"},
        {AccTaxDeducted, "Income Tax Deducted of Other Parties"},
        {AccInputVAT, "Input VAT"},
        {AccOutputVAT, "Output VAT"},
        {AccAccumulatedPL, "Accumulated Profit & Loss"},
        {AccSales, "Sales"},
        {AccSaleReturns, "Sale Returns"},
        {AccDiscountEarned, "Discount Earned"},
        {AccOpeningInventory, "Opening Inventory"},
        {AccPurchases, "Purchases"},
        {AccPurchaseReturns, "Purchase Returns"},
        {AccInventoryAdjusted, "Cost of Inventory Adjusted"},
        {AccClosingInventory, "Closing Inventory"},
        {AccProductionHead, "Production Head"},
        {AccProductionOutput, "Production Output"},
        {AccLabourWages, "Labour Wages"},
        {AccFactoryOverhead, "Factory Overhead"},
        {AccDiscountGiven, "Discount Given to Parties"},
    };
    for (const auto& a : accounts) {
        const qint64 level2 = a.code / 1000;
        Sql q(db, QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, CreditLimit, \"Default\", "
                                 "EmpID, SectorID, Region1ID, Region2ID) VALUES (:c, :n, :l1, :l2, 0, 1, 0, 1, 1, 1)"));
        q.bind(QStringLiteral(":c"), a.code)
            .bind(QStringLiteral(":n"), a.name)
            .bind(QStringLiteral(":l1"), level2 / 100)
            .bind(QStringLiteral(":l2"), level2)
            .exec();
    }
}

void addDocumentTypes(const QSqlDatabase& db)
{
    for (const int t : AllTranTypes) {
        Sql q(db, QStringLiteral("INSERT INTO TranType (TranType, Name, short) VALUES (:t, :n, :s)"));
        q.bind(QStringLiteral(":t"), t).bind(QStringLiteral(":n"), tranTypeName(t)).bind(QStringLiteral(":s"), tranTypeShort(t)).exec();
    }
}

void addPlacesAndPeople(const QSqlDatabase& db)
{
    Sql::run(db, QStringLiteral("INSERT INTO Brands (BrandID, BrandName) VALUES (1, 'None')"));
    Sql::run(db, QStringLiteral("INSERT INTO Regions1 (Region1ID, Region1Name) VALUES (1, 'None')"));
    Sql::run(db, QStringLiteral("INSERT INTO Regions2 (Region2ID, Region2Name, Region1ID) VALUES (1, 'None', 1)"));
    Sql::run(db, QStringLiteral("INSERT INTO bizsectors (SectorID, SectorName) VALUES (1, 'None')"));
    Sql::run(db, QStringLiteral("INSERT INTO StockLocation (LocationID, LocationName, Description) VALUES (1, 'Main Store', '')"));
    Sql::run(db, QStringLiteral("INSERT INTO StockLevel1 (CatID, CatName) VALUES ('Service', 'Services')"));
    Sql e(db, QStringLiteral("INSERT INTO Employees (EmpID, EmpName, DateJoin, Status) VALUES (1, 'General', :d, 0)"));
    e.bind(QStringLiteral(":d"), QDate::currentDate()).exec();
}

void addSecurity(const QSqlDatabase& db)
{
    Sql u(db, QStringLiteral("INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (1, :n, :p, '')"));
    u.bind(QStringLiteral(":n"), CompanySeed::AdministratorName).bind(QStringLiteral(":p"), Passwords::hash(QString())).exec();
    for (const int id : AllRightIds) {
        Sql q(db, QStringLiteral("INSERT INTO userrights (rightid, RightType) VALUES (:id, :n)"));
        q.bind(QStringLiteral(":id"), id).bind(QStringLiteral(":n"), defaultRightName(id)).exec();
    }
}

struct Currency { const char* country; const char* name; const char* code; };
const Currency currencies[] = {
    {"Australia", "Australian Dollar", "AUD"},   {"Bahrain", "Bahraini Dinar", "BHD"},
    {"Bangladesh", "Taka", "BDT"},               {"Canada", "Canadian Dollar", "CAD"},
    {"China", "Yuan Renminbi", "CNY"},           {"Egypt", "Egyptian Pound", "EGP"},
    {"Euro Area", "Euro", "EUR"},                {"Hong Kong", "Hong Kong Dollar", "HKD"},
    {"India", "Indian Rupee", "INR"},            {"Indonesia", "Rupiah", "IDR"},
    {"Japan", "Yen", "JPY"},                     {"Jordan", "Jordanian Dinar", "JOD"},
    {"Kenya", "Kenyan Shilling", "KES"},         {"Kuwait", "Kuwaiti Dinar", "KWD"},
    {"Malaysia", "Ringgit", "MYR"},              {"New Zealand", "New Zealand Dollar", "NZD"},
    {"Nigeria", "Naira", "NGN"},                 {"Oman", "Rial Omani", "OMR"},
    {"Pakistan", "Pakistan Rupee", "PKR"},       {"Philippines", "Philippine Peso", "PHP"},
    {"Qatar", "Qatari Rial", "QAR"},             {"Saudi Arabia", "Saudi Riyal", "SAR"},
    {"Singapore", "Singapore Dollar", "SGD"},    {"South Africa", "Rand", "ZAR"},
    {"Sri Lanka", "Sri Lanka Rupee", "LKR"},     {"Switzerland", "Swiss Franc", "CHF"},
    {"Thailand", "Baht", "THB"},                 {"Turkey", "Turkish Lira", "TRY"},
    {"United Arab Emirates", "UAE Dirham", "AED"}, {"United Kingdom", "Pound Sterling", "GBP"},
    {"United States", "US Dollar", "USD"},
};
constexpr int DefaultCurrencyIndex = 30; // United States

void addCurrencies(const QSqlDatabase& db)
{
    int serial = 1;
    for (const auto& c : currencies) {
        Sql q(db, QString::fromUtf8("INSERT INTO Currencies (Serial, Country, \"Curency\u00A0\u00A0\", \"CCode\u00A0\u00A0\") "
                                    "VALUES (:s, :c, :n, :k)"));
        q.bind(QStringLiteral(":s"), serial++).bind(QStringLiteral(":c"), c.country).bind(QStringLiteral(":n"), c.name)
            .bind(QStringLiteral(":k"), c.code).exec();
    }
}

void addHelpTexts(const QSqlDatabase& db)
{
    struct Help { const char* heading; const char* matter; };
    const Help help[] = {
        {"How can I change the date format being displayed in the software?",
         "<p>Documents print their dates as day-month-year and reports head their periods with the month "
         "written out. The date boxes of the windows follow the short date format of your desktop's "
         "regional settings: change the short date format there and start the program again.</p>"},
        {"What are the steps to be followed to start working in this software?",
         "<ol><li>Set the company details, currency and stock-movement choice from the Administration menu.</li>"
         "<li>Create user logins and set their rights.</li>"
         "<li>Build the chart of accounts: customers, suppliers and bank accounts.</li>"
         "<li>Build the chart of inventory: categories, sub-categories, items and services.</li>"
         "<li>Enter the opening balances of accounts, stock, unpaid invoices and bills.</li>"
         "<li>Start entering documents: purchases, sales, receipts and payments.</li></ol>"},
        {"How to move focus within controls of a form?",
         "<p>Press Tab to move to the next box and Shift+Tab to move back. In the line grids of documents "
         "the Enter key moves to the next column; the shortcut keys shown on the buttons work as well.</p>"},
        {"When I try to print some report, it displays the message \"Report width is larger than the paper width.\" "
         "What should I do to correct this issue?",
         "<p>The chosen printer's paper is narrower than the report. Choose A4 paper for the printer in its "
         "settings, or a printer that can print on A4, and set the margins to their smallest values.</p>"},
        {"When I try to save a transaction, it displays the message \"Transaction date cannot be before starting date "
         "of financial year.\" or \"Transaction date cannot be after ending date of financial year.\"",
         "<p>A document must be dated inside the financial year you logged into. Change the document's date, "
         "or log in again choosing the financial year that holds the date.</p>"},
        {"How and when should I take back-up of my data?",
         "<p>Take a back-up at the end of every working day, and before clearing a year's transactions or "
         "carrying balances forward. Use the back-up entry of the Administration menu, or copy the folder "
         "Uninstall, with the program closed on every computer, to another disk.</p>"},
    };
    int id = 1;
    for (const auto& h : help) {
        Sql q(db, QStringLiteral("INSERT INTO helpindex (ID, Heading, Matter) VALUES (:id, :h, :m)"));
        q.bind(QStringLiteral(":id"), id++).bind(QStringLiteral(":h"), h.heading).bind(QStringLiteral(":m"), h.matter).exec();
    }
}

void addSettingsRow(const QSqlDatabase& db)
{
    const Currency& c = currencies[DefaultCurrencyIndex];
    Sql q(db, QStringLiteral(
                  "INSERT INTO businessinfo (name, address, telephones, fax, website, email, ntn, salestaxreg, description, "
                  "custPrint, ODBC, StockMovement, stocklocationid, country, currencyname, ccode, CSerial, SIF, SITM, QF, QTM, "
                  "POF, POTM, DCF, DCTM, termspo, termsquote, userid, FYID) VALUES (:name, '', '', '', '', '', '', '', '', "
                  "0, '', :sm, 1, :country, :cname, :ccode, :cserial, 1, 1440, 1, 1440, 1, 1440, 1, 1440, '', '', 1, 1)"));
    q.bind(QStringLiteral(":name"), CompanySeed::DefaultCompanyName)
        .bind(QStringLiteral(":sm"), int(StockByBillAndInvoice))
        .bind(QStringLiteral(":country"), c.country)
        .bind(QStringLiteral(":cname"), c.name)
        .bind(QStringLiteral(":ccode"), c.code)
        .bind(QStringLiteral(":cserial"), DefaultCurrencyIndex + 1)
        .exec();
}

void addFirstYear(const QSqlDatabase& db)
{
    const int year = QDate::currentDate().year();
    const QDate first(year, 1, 1);
    const QDate last(year, 12, 31);
    Sql q(db, QStringLiteral("INSERT INTO FinancialYear (FYID, FinancialYearStart, FinancialYearEnd, Abbreviation) "
                             "VALUES (1, :s, :e, :a)"));
    q.bind(QStringLiteral(":s"), first)
        .bind(QStringLiteral(":e"), last)
        .bind(QStringLiteral(":a"), first.toString(u"yyyy") + u'-' + last.toString(u"yy"))
        .exec();
    YearHeaders::add(db, 1, first, last, 1);
}

} // namespace

namespace CompanySeed {

void addFixedRows(const QSqlDatabase& db)
{
    addDocumentTypes(db);
    addFinancialStructure(db);
    addChartOfAccounts(db);
    addPlacesAndPeople(db);
    addSecurity(db);
    addCurrencies(db);
    addHelpTexts(db);
    addSettingsRow(db);
    addFirstYear(db);
}

} // namespace CompanySeed
