// Every button inside a window that opens another window ("New Customer",
// "New Item", the ".." buttons, "Print Multiple Ledgers", the analysis
// windows' ledger and balance buttons) tests the right of the window it
// opens, as that window's menu entry does: an operator refused it gets the
// rights message and no window.

#include "app/Registrations.h"
#include "data/RightIds.h"
#include "frame/MainMenus.h"
#include "support/Builders.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSet>

namespace {

int menuRight(const QString& window)
{
    for (const MainMenus::Group& g : MainMenus::groups()) {
        for (const MainMenus::Entry& e : g.entries) {
            if (e.window == window && e.test == MainMenus::Test::Right) return e.rightId;
        }
    }
    return 0;
}

// A button that opens another window, by what it shows the user.
bool opensAWindow(const QPushButton* b)
{
    static const QStringList named{QStringLiteral("MultiBttn"), QStringLiteral("LedgerBttn"), QStringLiteral("TrialBttn")};
    return b->text().startsWith(QStringLiteral("New ")) || b->text() == QStringLiteral("..") || named.contains(b->objectName());
}

} // namespace

TEST(InWindowOpeners, EachTestsTheRightOfTheWindowItOpens)
{
    TestSession s(3);
    registerAllWindows(*s.host);
    // An item, so that the items window shows its item frame.
    build::item(s.db(), QStringLiteral("B-10"), QStringLiteral("Bolt 10mm"));
    QSet<QString> tried;

    for (const QString& host : s.host->names()) {
        QWidget* w = s.host->open(host, OpenMode::Child);
        s.messages.clear();
        if (!w) continue;
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            if (!opensAWindow(b) || !b->isVisibleTo(w) || !b->isEnabled()) continue;
            const QString trace = host + u'/' + b->objectName();
            SCOPED_TRACE(trace.toStdString());

            // Allowed, the button brings up its window.
            const qsizetype before = s.host->openedNames().size();
            b->click();
            s.messages.clear();
            const QStringList opened = s.host->openedNames().mid(before);
            for (const QString& name : opened) {
                if (name != host) s.host->close(name);
            }
            if (opened.isEmpty()) continue;
            const int right = menuRight(opened.first());
            if (right == 0) continue;

            // Refused, it shows the rights message and nothing comes up.
            s.refuse(right);
            b->click();
            s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(right),
                                         QStringLiteral("Not Allowed"));
            EXPECT_EQ(s.host->openedNames().size(), before + opened.size());
            s.allow(right);
            tried.insert(trace);
        }
        s.closeAllWindows();
        s.messages.clear();
    }

    // The search above found the openers a user meets most.
    for (const QString& opener :
         {QStringLiteral("ModifyInventory/BrandBttn"), QStringLiteral("ModifyCustomers/RegionBttn"),
          QStringLiteral("ModifyCustomers/SectorBttn"), QStringLiteral("ModifyCustomers/EmpBttn"),
          QStringLiteral("SaleInvoicesSimple/CA"), QStringLiteral("SaleInvoicesSimple/CI"), QStringLiteral("Quotations/CA"),
          QStringLiteral("PurchaseBillsSimple/CI"), QStringLiteral("GeneralJournal/CA"), QStringLiteral("CashReceipts/CA"),
          QStringLiteral("BillofMaterial/CI"), QStringLiteral("InventoryTransfers/CI"), QStringLiteral("OpeningBalancesAcc/CA"),
          QStringLiteral("OpeningBalancesInv/CI"), QStringLiteral("AccLedgers/MultiBttn"),
          QStringLiteral("InventoryLedgers/MultiBttn"), QStringLiteral("InventorySaleAnalysis/LedgerBttn"),
          QStringLiteral("InventorySaleAnalysis/TrialBttn")})
        EXPECT_TRUE(tried.contains(opener)) << opener.toStdString();
}
