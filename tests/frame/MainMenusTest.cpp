#include "app/Registrations.h"
#include "common/session/WindowNames.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "frame/LoginService.h"
#include "frame/MainMenus.h"
#include "frame/MainWindow.h"
#include "support/ScriptedMessages.h"
#include "support/TempCompany.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

enum class Kind { Right, AdminOnly, Everyone };

// Every entry that opens a window: what it says, what it tests and how its
// window comes up.
struct Row {
    const char* action;
    const char* caption;
    Kind kind;
    int right;
    const char* refusal;
    QString window;
    OpenMode mode;
};

Row r(const char* action, const char* caption, int right, const QString& window, OpenMode mode = OpenMode::Child)
{
    return {action, caption, Kind::Right, right, "", window, mode};
}

Row admin(const char* action, const char* caption, const char* refusal, const QString& window, OpenMode mode)
{
    return {action, caption, Kind::AdminOnly, 0, refusal, window, mode};
}

constexpr OpenMode Modal = OpenMode::Modal;
constexpr OpenMode Modeless = OpenMode::Modeless;

const QList<Row>& rows()
{
    using namespace WindowNames;
    static const QList<Row> all = {
        admin("Gen20", "&My Company", "You do not have access to edit business details.", CompanyInfo, Modeless),
        admin("Gen25", "My L&ogo", "You do not have access to edit logo.", LogoSetting, Modal),
        admin("Gen50", "&User Logins", "You do not have access to edit user logins.", UserLogins, Modal),
        admin("Gen60", "User Ri&ghts", "You do not have access to edit user rights.", UserRights, Modal),
        admin("Gen69", "Print Template", "You do not have access to edit printer Settings.", frmTemplate, Modeless),
        {"Gen70", "&Passwords", Kind::Everyone, 0, "", Password, Modal},
        admin("Gen90", "&Financial Years", "You do not have access to edit financial years.", FinancialYears, Modal),
        admin("Gen95", "Clear &Transactions", "You do not have access to clear transactions.", ClearTransactions, Modal),
        admin("Gen100", "&Currency", "You do not have access to edit currency settings.", CurrencySettings, Modal),

        r("Maintain10", "&Chart of Accounts", 12, ModifyAccounts, Modal),
        r("Maintain12", "Customers", 12, ModifyCustomers, Modal),
        r("Maintain14", "Vendors / Suppliers", 12, ModifySuppliers, Modal),
        r("Maintain16", "Bank Accounts", 12, ModifyBanks, Modal),
        r("Maintain20", "&Accounts Opening Balances", 14, OpeningBalancesAcc),
        r("Maintain40", "Chart of &Inventory", 22, ModifyInventory, Modal),
        r("Maintain50", "Inventory &Opening Balances", 24, OpeningBalancesInv),
        r("Maintain55", "Inventory Brands", 25, InvBrands, Modal),
        r("Maintain60", "Inventory &Locations", 26, InvLocations, Modal),
        r("Maintain70", "Items &Price Settings", 28, InvPrices, Modal),
        r("Maintain80", "Items &Re-Order Levels", 32, InvReorderSettings, Modal),
        r("Maintain90", "Items Cost &Valuation Method", 34, InvValuation, Modal),
        r("Maintain96", "Chart of Services", 22, ModifyServices, Modal),
        r("Maintain104", "Inventory Movement Settings", 38, InventorySettings, Modal),
        r("Maintain120", "Customer Regions", 41, Regions, Modal),
        r("Maintain130", "Business Sectors", 42, Sectors, Modal),
        r("Maintain140", "&Employees", 43, Employees, Modal),
        r("Maintain150", "&Jobs", 44, Jobs, Modal),

        r("PurchMod10", "Purchase &Orders", 52, PurchaseOrders),
        r("PurchMod25", "Inwards &Gate Passes", 152, GatePassesIn),
        r("PurchMod35", "Purchases", 57, PurchaseBillsSimple),
        r("PurchMod40", "Purchase &Returns / Debit Notes", 60, PurchaseReturns),
        r("PurchMod60", "Ca&sh Payments", 68, CashPayments),
        r("PurchMod70", "&Bank Payments", 64, BankPayments),

        r("SalMod10", "&Quotations", 82, Quotations),
        r("SalMod20", "Sale &Orders", 86, SaleOrders),
        r("SalMod40", "Delivery &Challans", 90, DeliveryChallans),
        r("SalMod45", "Outwards &Gate Passes", 156, GatePassesOut),
        r("SalMod55", "S&ale Invoices", 93, SaleInvoicesSimple),
        r("SalMod57", "&Point of Sale Invoices", 95, SaleInvoicesPOS),
        r("SalMod60", "Sale &Returns / Credit Notes", 98, SaleReturns),
        r("SalMod80", "Ca&sh Receipts", 106, CashReceipts),
        r("SalMod90", "&Bank Receipts", 102, BankReceipts),

        r("AdjMod10", "&General Journal", 122, GeneralJournal),
        r("AdjMod30", "Bill of Materials", 129, BillofMaterial),
        r("AdjMod40", "Production", 132, Production),
        r("AdjMod45", "Inventory &Transfers", 126, InventoryTransfers),
        r("AdjMod60", "&Add Inventory Adjustments", 142, AddInventory),
        r("AdjMod70", "&Reduce Inventory Adjustments", 142, ReduceInventory),

        r("Reports10", "&Journal Report", 180, DailyJournal),
        r("Reports20", "Prin&t Vouchers", 184, PrintVouchers, Modal),
        r("Reports35", "Product Serials Tracking", 186, ProductSerial, Modeless),
        r("Reports40", "I&tems Below Re-Order Level", 188, InvBelowReorder),
        r("Reports50", "Purchase Orders Tracking", 190, PurchaseOrdersTracking),
        r("Reports52", "Sale Orders Tracking", 191, SaleOrdersTracking),
        r("Reports150", "&View Inventory &Ledgers", 232, InventoryLedgers),
        r("Reports160", "Print Inventory &Ledgers", 232, PrintBins, Modal),
        r("Reports165", "Item-&Wise Profit / (Loss)", 224, ItemSaleProfit),
        r("Reports170", "Inventory &Balances", 236, InventoryBalances),
        r("Reports180", "Jobs Ledgers", 230, JobLedgers),
        r("Reports190", "View Accounts Le&dgers", 240, AccLedgers),
        r("Reports200", "Pr&int Accounts Ledger", 240, PrintLedgers, Modal),
        r("Reports210", "Cash && Bank Balances", 242, CashBalances),
        r("Reports220", "Customers' Balances", 244, CustomerBalances),
        r("Reports230", "Vendors' Balances", 246, VendorBalances),
        r("Reports240", "Trial Balan&ce", 248, AccBalances),
        r("Reports260", "Inco&me Statement", 252, IncomeStatement, Modal),
        r("Reports270", "Balance Sh&eet", 254, BalanceSheet, Modal),

        r("PurReports10", "Purchase Summary", 192, PurchaseReport),
        r("PurReports20", "Purchase Register", 192, PurchaseReportRegister),
        r("PurReports30", "Party Purchase Summary", 192, PurchaseReportParty),
        r("PurReports40", "Payments Report", 193, PaymentReport),
        r("PurReports50", "Purchase Activity Report - Invoice Wise", 198, PurchaseActivityReportInvoice),
        r("PurReports60", "Purchase Activity Report - Party Wise", 199, PurchaseActivityReportParty),
        r("PurReports70", "Items Purchase Summary", 192, PurchaseReportItem),
        r("PurReports80", "Items Purc&hase Analysis", 196, InventoryPurchAnalysis),
        r("PurReports90", "Accounts Payable A&ging", 200, AgingCreditors),

        r("SalReports10", "Sale Summary", 212, SaleReport),
        r("SalReports20", "Sale Register", 212, SaleReportRegister),
        r("SalReports30", "Party Sale Summary", 212, SaleReportParty),
        r("SalReports40", "Recovery / Receipts Report", 213, ReceiptReport),
        r("SalReports50", "Sale Activity Report - Invoice Wise", 214, SaleActivityReportInvoice),
        r("SalReports60", "Sale Activity Report - Party Wise", 214, SaleActivityReportParty),
        r("SalReports70", "Items Sale Summary", 212, SaleReportItem),
        r("SalReports80", "Items Sale Anal&ysis", 216, InventorySaleAnalysis),
        r("SalReports90", "Services Analysis", 216, ServicesAnalysis),
        r("SalReports100", "Accounts Recei&vable Aging", 220, AgingDebtors),

        {"Hlp10", "&About Corvella", Kind::Everyone, 0, "", About, Modal},
    };
    return all;
}

// A window of a later issue: one box to type into.
class Probe : public QWidget {
public:
    Probe()
    {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Box"));
        (new QVBoxLayout(this))->addWidget(box);
    }
};

class MainMenusTest : public ::testing::Test {
protected:
    TempCompany company;
    ScriptedMessages messages;
    std::unique_ptr<MainWindow> main;
    QStringList modal;
    QStringList started; // program and folder handed to the starter

    void TearDown() override
    {
        main.reset();
        ui::settle();
    }

    // The main window of a user after the login, every menu window
    // registered (probes for the windows built later).
    MainWindow& login(int user)
    {
        main = std::make_unique<MainWindow>(messages, company.folder());
        main->endProgram = [] {};
        main->screenWidthTwips = [] { return 15360; };
        main->host().setModalRunner([this](QWidget* w) {
            modal.append(w->objectName());
            w->show();
        });
        registerAllWindows(main->host());
        QStringList names{WindowNames::Navigation};
        for (const Row& row : rows()) names.append(row.window);
        for (const QString& name : names)
            if (!main->host().isRegistered(name))
                main->host().registerWindow(name, [](LoginContext&, QWidget*) { return new Probe; });
        LoginService::fillContext(main->context(), company.db(), user, QStringLiteral("User"), 1);
        main->load();
        main->show();
        ui::settle();
        return *main;
    }

    QAction* action(const QString& name)
    {
        auto* a = main->menuBar()->findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name.toStdString();
        return a;
    }

    void click(const QString& name)
    {
        if (QAction* a = action(name)) a->trigger();
        ui::settle();
    }

    void setRight(int rightId, int user, bool refused)
    {
        Sql q(company.db(), QStringLiteral("UPDATE userrights SET operator%1 = :v WHERE rightid = :id").arg(user - 1));
        q.bind(QStringLiteral(":v"), refused ? 1 : 0).bind(QStringLiteral(":id"), rightId).exec();
    }

    // Checks that the entry's window came up the way the row says, then
    // closes it.
    void expectOpened(const Row& row)
    {
        QWidget* w = main->host().find(row.window);
        ASSERT_NE(w, nullptr) << row.action;
        switch (row.mode) {
        case OpenMode::Modal:
            ASSERT_FALSE(modal.isEmpty()) << row.action;
            EXPECT_EQ(modal.last(), row.window) << row.action;
            break;
        case OpenMode::Child:
            EXPECT_NE(qobject_cast<QMdiSubWindow*>(w->parentWidget()), nullptr) << row.action;
            break;
        case OpenMode::Modeless:
            EXPECT_TRUE(w->isWindow()) << row.action;
            EXPECT_EQ(w->parentWidget(), main.get()) << row.action;
            break;
        }
        modal.clear();
        main->host().close(row.window);
        ui::settle();
    }

    void expectNothingOpened(const Row& row, qsizetype openedBefore)
    {
        EXPECT_EQ(main->host().openedNames().size(), openedBefore) << row.action;
        EXPECT_EQ(main->host().find(row.window), nullptr) << row.action;
    }
};

} // namespace

TEST_F(MainMenusTest, TheMenuBarHasSevenMenusWithTheirSubmenus)
{
    login(1);
    QStringList titles;
    QStringList names;
    for (QAction* a : main->menuBar()->actions()) {
        titles.append(a->menu()->title());
        names.append(a->menu()->objectName());
    }
    EXPECT_EQ(titles, (QStringList{"&Administration", "&Maintain", "&Purchases", "&Sales", "Ad&justments", "&Reports",
                                   "A&bout"}));
    EXPECT_EQ(names, (QStringList{"General", "Main", "PurchaseMod", "SaleMod", "AdjustmentMod", "Report", "Help"}));

    EXPECT_EQ(action(QStringLiteral("Reports60"))->menu()->objectName(), QStringLiteral("PurReports"));
    EXPECT_EQ(action(QStringLiteral("Reports60"))->text(), QStringLiteral("&Purchase Reports"));
    EXPECT_EQ(action(QStringLiteral("Reports100"))->menu()->objectName(), QStringLiteral("SalReports"));
    EXPECT_EQ(action(QStringLiteral("Reports100"))->text(), QStringLiteral("Sale Rep&ort"));
    EXPECT_TRUE(action(QStringLiteral("Gen40"))->isSeparator());
    EXPECT_EQ(action(QStringLiteral("Gen10"))->text(), QStringLiteral("&Welcome Screen"));
    EXPECT_EQ(action(QStringLiteral("Gen120"))->text(), QStringLiteral("&Back-Up Utility"));
    EXPECT_EQ(action(QStringLiteral("Gen140"))->text(), QStringLiteral("E&xit"));

    // Submenu heads and separators do nothing.
    const qsizetype opened = main->host().openedNames().size();
    for (const char* name : {"Reports60", "Reports100", "Gen40", "Maintain30", "Reports250", "SalMod70"}) click(name);
    EXPECT_EQ(main->host().openedNames().size(), opened);
    EXPECT_TRUE(modal.isEmpty());
    messages.expectNone();
}

TEST_F(MainMenusTest, TheAdministratorOpensEveryEntrysWindowTheWayItOpens)
{
    login(1);
    // Nothing the matrix says applies to the administrator.
    Sql::run(company.db(), QStringLiteral("UPDATE userrights SET operator1 = 1, operator2 = 1, operator9 = 1"));
    for (const Row& row : rows()) {
        QAction* a = action(row.action);
        ASSERT_NE(a, nullptr);
        // The caption as the table gives it, with the Alt letter the menu
        // leaves it (EveryMenuAndEntryHasAnAltLetterOfItsOwnInItsMenu).
        const auto plain = [](QString t) { return t.remove(u'&'); };
        EXPECT_EQ(plain(a->text()), plain(QString::fromUtf8(row.caption))) << row.action;
        a->trigger();
        ui::settle();
        messages.expectNone();
        expectOpened(row);
    }
}

TEST_F(MainMenusTest, AnOperatorIsRefusedEachRightByItsNameAndEachAdministratorEntryByItsText)
{
    login(3);
    for (const Row& row : rows()) {
        const qsizetype before = main->host().openedNames().size();
        switch (row.kind) {
        case Kind::AdminOnly:
            click(row.action);
            messages.expectInformation(QString::fromUtf8(row.refusal), QStringLiteral("Not Allowed"));
            expectNothingOpened(row, before);
            break;
        case Kind::Right:
            setRight(row.right, 3, true);
            click(row.action);
            messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(row.right),
                                       QStringLiteral("Not Allowed"));
            expectNothingOpened(row, before);
            // The next click reads the matrix again.
            setRight(row.right, 3, false);
            click(row.action);
            messages.expectNone();
            expectOpened(row);
            break;
        case Kind::Everyone:
            click(row.action);
            messages.expectNone();
            expectOpened(row);
            break;
        }
    }
}

TEST_F(MainMenusTest, RefusingRightTwelveClosesExactlyTheFourAccountEntries)
{
    login(5);
    Sql::run(company.db(), QStringLiteral("UPDATE userrights SET RightType = 'the accounts' WHERE rightid = 12"));
    setRight(RightChartOfAccounts, 5, true);
    int refused = 0;
    for (const Row& row : rows()) {
        if (row.kind != Kind::Right) continue;
        click(row.action);
        if (row.right == RightChartOfAccounts) {
            ++refused;
            messages.expectInformation(QStringLiteral("You do not have access to the accounts"), QStringLiteral("Not Allowed"));
            EXPECT_EQ(main->host().find(row.window), nullptr) << row.action;
        } else {
            messages.expectNone();
            expectOpened(row);
        }
    }
    EXPECT_EQ(refused, 4);
}

TEST_F(MainMenusTest, TheWelcomeEntryFollowsTheRightReadAtTheLogin)
{
    // An operator refused the welcome window: loaded but hidden, and refused
    // for the whole run even after the right is given back.
    setRight(RightWelcomeScreen, 4, true);
    login(4);
    QWidget* welcome = main->host().find(WindowNames::Navigation);
    ASSERT_NE(welcome, nullptr);
    EXPECT_FALSE(welcome->isVisible());
    click(QStringLiteral("Gen10"));
    messages.expectInformation(QStringLiteral("You do not have access to welcome screen."), QStringLiteral("Not Allowed"));
    setRight(RightWelcomeScreen, 4, false);
    click(QStringLiteral("Gen10"));
    messages.expectInformation(QStringLiteral("You do not have access to welcome screen."), QStringLiteral("Not Allowed"));
    EXPECT_FALSE(welcome->isVisible());

    // The administrator gets it back after closing it.
    main.reset();
    login(1);
    welcome = main->host().find(WindowNames::Navigation);
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->isVisible());
    main->host().close(WindowNames::Navigation);
    ui::settle();
    EXPECT_EQ(main->host().find(WindowNames::Navigation), nullptr);
    click(QStringLiteral("Gen10"));
    messages.expectNone();
    welcome = main->host().find(WindowNames::Navigation);
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), welcome->parentWidget());
}

TEST_F(MainMenusTest, AnOpenChildWindowIsBroughtToTheFrontWithItsEntries)
{
    login(1);
    click(QStringLiteral("SalMod55"));
    QWidget* invoice = main->host().find(WindowNames::SaleInvoicesSimple);
    ASSERT_NE(invoice, nullptr);
    ui::child<QLineEdit>(invoice, QStringLiteral("D1"))->setText(QStringLiteral("unsaved line"));
    click(QStringLiteral("PurchMod10"));
    EXPECT_NE(main->mdiArea()->activeSubWindow(), invoice->parentWidget());

    click(QStringLiteral("SalMod55"));
    EXPECT_EQ(main->host().find(WindowNames::SaleInvoicesSimple), invoice);
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), invoice->parentWidget());
    EXPECT_EQ(ui::child<QLineEdit>(invoice, QStringLiteral("D1"))->text(), QStringLiteral("unsaved line"));
    EXPECT_EQ(main->host().openedNames().count(WindowNames::SaleInvoicesSimple), 1);
}

TEST_F(MainMenusTest, ExitAsksTheQuestionAndTheBackUpEntryDoesNot)
{
    login(2);
    messages.answerNo();
    click(QStringLiteral("Gen140"));
    messages.expectQuestion(QStringLiteral("Do you want to exit the System?."));
    EXPECT_TRUE(main->isVisible());

    main->startProgram = [this](const QString& program, const QString& folder, QString&) {
        started << program << folder;
        return true;
    };
    click(QStringLiteral("Gen120"));
    messages.expectNone();
    EXPECT_EQ(started, (QStringList{QStringLiteral("Back-Up Utility.exe"), company.folder()}));
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(main->context().ZELKconn.isValid());
}

TEST_F(MainMenusTest, ABackUpProgramThatCannotStartIsReportedAndTheExitQuestionStays)
{
    login(1);
    main->startProgram = [](const QString&, const QString&, QString& error) {
        error = QStringLiteral("no such program");
        return false;
    };
    click(QStringLiteral("Gen120"));
    messages.expectFailure(QStringLiteral("no such program"));
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(main->context().ExitOpt);

    messages.answerNo();
    main->close();
    ui::settle();
    messages.expectQuestion(QStringLiteral("Do you want to exit the System?."));
    EXPECT_TRUE(main->isVisible());
}

TEST_F(MainMenusTest, TheBackUpProgramStartsFromTheWorkingFolder)
{
    // Missing from the working folder: the reason names the program.
    login(1);
    click(QStringLiteral("Gen120"));
    const auto box = messages.take();
    EXPECT_TRUE(box.text.contains(QStringLiteral("Back-Up Utility.exe"))) << box.text.toStdString();
    EXPECT_TRUE(main->isVisible());

    // Present: it runs in the working folder and the main window closes.
    QFile program(company.folder() + QStringLiteral("/Back-Up Utility.exe"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\ntouch started-here\n");
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    click(QStringLiteral("Gen120"));
    messages.expectNone();
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(ui::waitFor([this] { return QFile::exists(company.folder() + QStringLiteral("/started-here")); }));
}

TEST_F(MainMenusTest, EveryMenuAndEntryHasAnAltLetterOfItsOwnInItsMenu)
{
    login(1);
    // The menu bar, then every menu and submenu under it.
    QList<QList<QAction*>> menus{main->menuBar()->actions()};
    for (qsizetype m = 0; m < menus.size(); ++m) {
        for (QAction* a : menus[m])
            if (a->menu()) menus << a->menu()->actions();
    }
    for (const QList<QAction*>& actions : menus) {
        QStringList letters;
        for (QAction* a : actions) {
            if (a->isSeparator()) continue;
            const QString text = a->menu() && a->text().isEmpty() ? a->menu()->title() : a->text();
            const QChar letter = MainMenus::altLetter(text);
            EXPECT_FALSE(letter.isNull()) << text.toStdString();
            EXPECT_FALSE(letters.contains(letter)) << text.toStdString() << " repeats " << QString(letter).toStdString();
            letters << letter;
        }
    }
    // Letters the menus give are kept; a repeated one goes to the first.
    EXPECT_EQ(action(QStringLiteral("Maintain12"))->text(), QStringLiteral("C&ustomers"));
    EXPECT_EQ(action(QStringLiteral("PurchMod35"))->text(), QStringLiteral("&Purchases"));
    EXPECT_EQ(action(QStringLiteral("Reports20"))->text(), QStringLiteral("Prin&t Vouchers"));
    EXPECT_EQ(action(QStringLiteral("Reports150"))->text(), QStringLiteral("&View Inventory Ledgers"));
    EXPECT_EQ(MainMenus::withAltLetters({QStringLiteral("Cash && Bank"), QStringLiteral("-"), QStringLiteral("&Cost")}),
              (QStringList{"Cash && &Bank", "-", "&Cost"}));
}
