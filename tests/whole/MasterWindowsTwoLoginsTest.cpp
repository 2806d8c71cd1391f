// Every master window in two programs on one company: when the other
// program saved a change to the row this window shows, this window's save
// (and delete, where the window deletes) is refused, writes nothing and
// keeps what was typed; the row read again takes the edit. A row filed under
// a parent (a type, category, region ...) the other program deleted
// meanwhile is refused the same way; the program's own cost update is
// nobody's edit.

#include "accounts/AccountChartStore.h"
#include "accounts/RegionStore.h"
#include "accounts/SectorStore.h"
#include "app/Registrations.h"
#include "core/valuation/WeightedAverageCostUpdate.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "inventory/InventoryStore.h"
#include "support/Builders.h"
#include "support/MasterWindows.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <functional>

namespace {

struct Case {
    QString window;
    int right = 0;
    std::function<void(const QSqlDatabase&)> make;
    QList<std::pair<QString, QString>> picks; // list, row: the way to the row
    QString box;                              // a box of the row
    QString save;
    QString remove;  // the delete button; empty when the window deletes nothing
    QString shown;   // the row as a refusal names it
    QString stored;  // a statement reading the box's stored value
    bool cancels = true; // the frame has a Cancel button of its own
};

QString changed(const Case& c)
{
    return c.shown + QStringLiteral(" was changed by another user or window after you opened it. Nothing was saved; ")
         + (c.cancels ? QStringLiteral("click Cancel to read it again and see the change.")
                      : QStringLiteral("close the window and open it again to see the change."));
}

template <class Session>
QWidget* openAt(Session& s, const Case& c)
{
    QWidget* w = master::open<QWidget>(s, c.window, c.right);
    if (!w) return nullptr;
    for (const auto& [list, row] : c.picks) ui::pickText(w, list, row);
    return w;
}

QString boxText(QWidget* w, const QString& box)
{
    auto* edit = w->findChild<QLineEdit*>(box);
    return edit ? edit->text() : QString();
}

} // namespace

TEST(MasterWindowsTwoLogins, ASaveOrDeleteOfARowTheOtherProgramChangedIsRefusedAndKeepsTheInput)
{
    const Case cases[] = {
        {WindowNames::ModifyAccounts, RightChartOfAccounts,
         [](const QSqlDatabase& db) { build::account(db, 10001002, QStringLiteral("Petty Cash")); },
         {{QStringLiteral("L3List"), QStringLiteral("Petty Cash")}}, QStringLiteral("AccCodeTxt"), QStringLiteral("SaveBttn3"),
         QStringLiteral("DelBttn3"), QStringLiteral("Petty Cash"),
         QStringLiteral("SELECT AccName FROM AccLevel3 WHERE AccCode = 10001002")},
        {WindowNames::ModifySuppliers, RightChartOfAccounts,
         [](const QSqlDatabase& db) { build::customer(db, 21001005, QStringLiteral("Temp Supp")); },
         {{QStringLiteral("L3List"), QStringLiteral("Temp Supp")}}, QStringLiteral("AccCodeTxt"), QStringLiteral("SaveBttn3"),
         QStringLiteral("DelBttn3"), QStringLiteral("Temp Supp"),
         QStringLiteral("SELECT AccName FROM AccLevel3 WHERE AccCode = 21001005")},
        {WindowNames::ModifyInventory, 0,
         [](const QSqlDatabase& db) { build::item(db, QStringLiteral("K-1"), QStringLiteral("Kept Item")); },
         {{QStringLiteral("L1List"), QStringLiteral("GEN")}, {QStringLiteral("L3List"), QStringLiteral("Kept Item")}},
         QStringLiteral("InvTxt1"), QStringLiteral("SaveBttn3"), QStringLiteral("DelBttn3"), QStringLiteral("Kept Item"),
         QStringLiteral("SELECT ItemName FROM StockLevel3 WHERE ItemCode = 'K-1'")},
        {WindowNames::Employees, 0, [](const QSqlDatabase& db) { build::employee(db, QStringLiteral("Ali")); },
         {{QStringLiteral("EmpList"), QStringLiteral("Ali")}}, QStringLiteral("EmpTxt1"), QStringLiteral("SaveBttn"),
         QStringLiteral("DelBttn"), QStringLiteral("Ali"), QString(), false},
        {WindowNames::InvLocations, 0, [](const QSqlDatabase& db) { build::location(db, QStringLiteral("Yard")); },
         {{QStringLiteral("LocList"), QStringLiteral("Yard")}}, QStringLiteral("LocName"), QStringLiteral("SaveBttn"), QString(),
         QStringLiteral("Yard"), QStringLiteral("SELECT LocationName FROM StockLocation WHERE LocationID = (SELECT MAX(LocationID) FROM StockLocation)"), false},
        {WindowNames::Jobs, RightJobs, [](const QSqlDatabase& db) {
             build::customer(db, 12001009, QStringLiteral("Temp Cust"));
             const qint64 job = build::job(db, 77, QStringLiteral("Fit-out"));
             Sql(db, QStringLiteral("UPDATE Jobs SET CustomerCode = 12001009, CustomerName = 'Temp Cust' WHERE JobID = %1").arg(job)).exec();
         },
         {{QStringLiteral("Grid"), QStringLiteral("77")}}, QStringLiteral("OrderNo"), QStringLiteral("SaveBttn"), QString(),
         QStringLiteral("77"), QStringLiteral("SELECT OrderRefDate FROM Jobs WHERE JobNo = 77"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        TestSession a;
        SecondLogin b{a, 2};
        registerAllWindows(*a.host);
        registerAllWindows(*b.host);
        c.make(a.db());

        QWidget* mine = openAt(a, c);
        QWidget* theirs = openAt(b, c);
        ASSERT_TRUE(mine && theirs);
        ASSERT_EQ(boxText(mine, c.box), boxText(theirs, c.box));

        // The other program changes the row and saves.
        ASSERT_TRUE(ui::showActive(theirs));
        ui::type(theirs, c.box, QStringLiteral("Theirs"));
        ui::click(theirs, c.save);
        b.messages.expectNone();

        // This one, still showing the row as it was, deletes it, then
        // saves its own edit.
        ASSERT_TRUE(ui::showActive(mine));
        if (!c.remove.isEmpty()) {
            a.messages.answerYes();
            ui::click(mine, c.remove);
            EXPECT_EQ(a.messages.take().title, QStringLiteral("Delete Confirmation"));
            a.messages.expectInformation(changed(c), QStringLiteral("Cannot Delete"));
            if (!c.stored.isEmpty()) EXPECT_EQ(master::scalar(a.db(), c.stored).toString(), QStringLiteral("Theirs"));
        }
        ui::type(mine, c.box, QStringLiteral("Mine"));
        ui::click(mine, c.save);
        a.messages.expectInformation(changed(c), QStringLiteral("Cannot Save"));
        EXPECT_EQ(boxText(mine, c.box), QStringLiteral("Mine"));
        if (!c.stored.isEmpty()) EXPECT_EQ(master::scalar(a.db(), c.stored).toString(), QStringLiteral("Theirs"));
        a.closeAllWindows();
        a.messages.clear();
        b.messages.clear();
    }
}

TEST(MasterWindowsTwoLogins, ARowSavedUnderAParentTheOtherProgramDeletedMeanwhileIsRefused)
{
    using Db = std::function<void(const QSqlDatabase&)>;
    struct Case {
        QString window;
        int right = 0;
        Db make;                                   // the parent, empty
        QList<std::pair<QString, QString>> picks;  // list, row: the way to the parent
        QString add;
        QList<std::pair<QString, QString>> typed;  // box, text of the new row
        QList<std::pair<QString, QString>> chosen; // choice list, entry
        Db drop;                                   // the other program's delete
        QString save;
        QString named;  // the parent as the refusal names it
        QString stored; // counts rows with the new row's name
    };
    const auto sql = [](const char* text) {
        return [text](const QSqlDatabase& db) {
            for (const QString& statement : QString::fromLatin1(text).split(u';', Qt::SkipEmptyParts)) Sql(db, statement).exec();
        };
    };
    // The lists a new customer picks from: region North (5) with its
    // sub-region Harbour (6), the sector Retail (7), the manager Bilal.
    const Db lists = [](const QSqlDatabase& db) {
        Sql(db, QStringLiteral("INSERT INTO Regions1 (Region1ID, Region1Name) VALUES (5, 'North')")).exec();
        Sql(db, QStringLiteral("INSERT INTO Regions2 (Region2ID, Region2Name, Region1ID) VALUES (6, 'Harbour', 5)")).exec();
        Sql(db, QStringLiteral("INSERT INTO bizsectors (SectorID, SectorName) VALUES (7, 'Retail')")).exec();
        build::employee(db, QStringLiteral("Bilal"));
        build::subType(db, 12002, QStringLiteral("Wholesale"));
    };
    const QList<std::pair<QString, QString>> customerLists = {{QStringLiteral("RegionList1"), QStringLiteral("North")},
                                                              {QStringLiteral("RegionList2"), QStringLiteral("Harbour")},
                                                              {QStringLiteral("SectorList"), QStringLiteral("Retail")},
                                                              {QStringLiteral("EmpList"), QStringLiteral("Bilal")}};
    const auto customer = [&](Db drop, const char* named) {
        return Case{WindowNames::ModifyCustomers, RightChartOfAccounts, lists,
                    {{QStringLiteral("L2List"), QStringLiteral("Wholesale")}}, QStringLiteral("AddBttn3"),
                    {{QStringLiteral("AccCodeTxt"), QStringLiteral("Orphan Cust")}}, customerLists, drop, QStringLiteral("SaveBttn3"),
                    QString::fromLatin1(named), QStringLiteral("SELECT COUNT(*) FROM AccLevel3 WHERE AccName = 'Orphan Cust'")};
    };
    const Case cases[] = {
        customer([](const QSqlDatabase& db) { EXPECT_EQ(AccountChartStore::deleteSubType(db, 12002), AccountCodes::DeleteBlock::None); },
                 "customer type 12002"),
        customer([](const QSqlDatabase& db) { EXPECT_EQ(RegionStore::deleteSubRegion(db, 6), RegionStore::DeleteBlock::None); },
                 "sub-region 6"),
        customer(
            [](const QSqlDatabase& db) {
                EXPECT_EQ(RegionStore::deleteSubRegion(db, 6), RegionStore::DeleteBlock::None);
                EXPECT_EQ(RegionStore::deleteMainRegion(db, 5), RegionStore::DeleteBlock::None);
            },
            "region 5"),
        customer([](const QSqlDatabase& db) { EXPECT_EQ(SectorStore::deleteSector(db, 7), SectorStore::DeleteBlock::None); },
                 "business sector 7"),
        {WindowNames::ModifySuppliers, RightChartOfAccounts, [](const QSqlDatabase& db) { build::subType(db, 21002, QStringLiteral("Importers")); },
         {{QStringLiteral("L2List"), QStringLiteral("Importers")}}, QStringLiteral("AddBttn3"),
         {{QStringLiteral("AccCodeTxt"), QStringLiteral("Orphan Supp")}}, {},
         [](const QSqlDatabase& db) { AccountChartStore::deleteSubType(db, 21002); }, QStringLiteral("SaveBttn3"),
         QStringLiteral("supplier type 21002"), QStringLiteral("SELECT COUNT(*) FROM AccLevel3 WHERE AccName = 'Orphan Supp'")},
        {WindowNames::ModifyAccounts, RightChartOfAccounts, [](const QSqlDatabase& db) { build::subType(db, 60002, QStringLiteral("Overheads")); },
         {{QStringLiteral("L1List"), QStringLiteral("Expenses")}, {QStringLiteral("L2List"), QStringLiteral("Overheads")}},
         QStringLiteral("AddBttn3"), {{QStringLiteral("AccCodeTxt"), QStringLiteral("Orphan Acc")}}, {},
         [](const QSqlDatabase& db) { AccountChartStore::deleteSubType(db, 60002); }, QStringLiteral("SaveBttn3"),
         QStringLiteral("sub account type 60002"), QStringLiteral("SELECT COUNT(*) FROM AccLevel3 WHERE AccName = 'Orphan Acc'")},
        {WindowNames::ModifyAccounts, RightChartOfAccounts, [](const QSqlDatabase& db) { build::mainType(db, 610, QStringLiteral("Overheads"), 61); },
         {{QStringLiteral("L1List"), QStringLiteral("Overheads")}}, QStringLiteral("AddBttn2"),
         {{QStringLiteral("SubCatCodeTxt"), QStringLiteral("Orphan Sub")}}, {},
         [](const QSqlDatabase& db) { AccountChartStore::deleteMainType(db, 610); }, QStringLiteral("SaveBttn2"),
         QStringLiteral("main account type 610"), QStringLiteral("SELECT COUNT(*) FROM AccLevel2 WHERE L2AccName = 'Orphan Sub'")},
        {WindowNames::Regions, RightRegions, sql("INSERT INTO Regions1 (Region1ID, Region1Name) VALUES (5, 'East')"),
         {{QStringLiteral("L1List"), QStringLiteral("East")}}, QStringLiteral("AddBttn2"),
         {{QStringLiteral("SubCatCodeTxt"), QStringLiteral("Coast")}}, {},
         [](const QSqlDatabase& db) { RegionStore::deleteMainRegion(db, 5); }, QStringLiteral("SaveBttn2"), QStringLiteral("region 5"),
         QStringLiteral("SELECT COUNT(*) FROM Regions2 WHERE Region2Name = 'Coast'")},
        {WindowNames::ModifyInventory, 0, [](const QSqlDatabase& db) { build::category(db, QStringLiteral("EM"), QStringLiteral("Empty Shelf")); },
         {{QStringLiteral("L1List"), QStringLiteral("Empty Shelf")}}, QStringLiteral("AddBttn2"),
         {{QStringLiteral("SubCatCodeTxt"), QStringLiteral("Racks")}}, {},
         [](const QSqlDatabase& db) { InventoryStore::deleteCategory(db, QStringLiteral("EM")); }, QStringLiteral("SaveBttn2"),
         QStringLiteral("category EM"), QStringLiteral("SELECT COUNT(*) FROM StockLevel2 WHERE SubCatName = 'Racks'")},
        {WindowNames::ModifyInventory, 0,
         [](const QSqlDatabase& db) {
             build::category(db, QStringLiteral("TL"), QStringLiteral("Tools"));
             build::subCategory(db, QStringLiteral("TL01"), QStringLiteral("Spanners"), QStringLiteral("TL"));
         },
         {{QStringLiteral("L1List"), QStringLiteral("Tools")}, {QStringLiteral("L2List"), QStringLiteral("Spanners")}},
         QStringLiteral("AddBttn3"), {{QStringLiteral("InvTxt0"), QStringLiteral("SP-1")}, {QStringLiteral("InvTxt1"), QStringLiteral("Orphan Spanner")}},
         {}, [](const QSqlDatabase& db) { InventoryStore::deleteSubCategory(db, QStringLiteral("TL01")); }, QStringLiteral("SaveBttn3"),
         QStringLiteral("sub category TL01"), QStringLiteral("SELECT COUNT(*) FROM StockLevel3 WHERE ItemName = 'Orphan Spanner'")},
        {WindowNames::ModifyServices, 0,
         [](const QSqlDatabase& db) { build::subCategory(db, QStringLiteral("SV01"), QStringLiteral("Callouts"), QStringLiteral("Service")); },
         {{QStringLiteral("L2List"), QStringLiteral("Callouts")}}, QStringLiteral("AddBttn3"),
         {{QStringLiteral("InvTxt0"), QStringLiteral("CO-1")}, {QStringLiteral("InvTxt1"), QStringLiteral("Orphan Callout")}}, {},
         [](const QSqlDatabase& db) { InventoryStore::deleteSubCategory(db, QStringLiteral("SV01")); }, QStringLiteral("SaveBttn3"),
         QStringLiteral("service category SV01"), QStringLiteral("SELECT COUNT(*) FROM StockLevel3 WHERE ItemName = 'Orphan Callout'")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.window + u' ' + c.named).toStdString());
        TestSession a;
        SecondLogin b{a, 2};
        registerAllWindows(*a.host);
        c.make(a.db());

        QWidget* w = master::open<QWidget>(a, c.window, c.right);
        ASSERT_TRUE(w);
        for (const auto& [list, row] : c.picks) ui::pickText(w, list, row);
        ui::click(w, c.add);
        for (const auto& [box, text] : c.typed) ui::type(w, box, text);
        for (const auto& [list, entry] : c.chosen) ui::pick(w, list, entry);
        a.messages.expectNone();

        // The other program deletes the parent, which nothing names yet.
        {
            WriteTransaction tx(b.db());
            c.drop(b.db());
            tx.commit();
        }
        ui::click(w, c.save);
        const auto& [box, name] = c.typed.last();
        a.messages.expectInformation(name + QStringLiteral(" names ") + c.named
                                         + QStringLiteral(", which is no longer on record; another user may have deleted it. Nothing "
                                                          "was saved."),
                                     QStringLiteral("Cannot Save"));
        EXPECT_EQ(boxText(w, box), name);
        EXPECT_EQ(master::scalar(a.db(), c.stored).toLongLong(), 0);
        a.closeAllWindows();
        a.messages.clear();
    }
}

// The weighted-average cost update rewrites the cost of an item another
// program has open: the program's own work, not another user's edit, so
// that program's save of the item goes through and keeps the cost the
// update worked out. A cost a user types (manual costing) stays an edit.
TEST(MasterWindowsTwoLogins, TheCostUpdateBetweenReadAndSaveOfAnItemIsNobodysEdit)
{
    const struct {
        bool weighted;
        bool refused;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weighted);
        TestSession a;
        SecondLogin b{a, 2};
        registerAllWindows(*a.host);
        build::category(a.db(), QStringLiteral("TL"), QStringLiteral("Tools"));
        build::subCategory(a.db(), QStringLiteral("TL01"), QStringLiteral("Spanners"), QStringLiteral("TL"));
        build::item(a.db(), QStringLiteral("W1"), QStringLiteral("Widget One"), QStringLiteral("TL"), QStringLiteral("TL01"), c.weighted,
                    Amount::fromUnits(4));

        QWidget* w = master::open<QWidget>(a, WindowNames::ModifyInventory);
        ASSERT_TRUE(w);
        ui::pickText(w, QStringLiteral("L1List"), QStringLiteral("Tools"));
        ui::pickText(w, QStringLiteral("L2List"), QStringLiteral("Spanners"));
        ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Widget One"));
        ASSERT_EQ(boxText(w, QStringLiteral("InvTxt1")), QStringLiteral("Widget One"));

        // The other program: a purchase of 6 for 60.00, then the update (a
        // report run), which costs a weighted-average item at 10.00; a user
        // there types 7.00 as the cost of a manual one.
        build::Document bought;
        bought.type = TranPurchaseBill;
        bought.date = b.ctx.FYStart;
        bought.fyid = int(b.ctx.FYID);
        bought.stock = {{QStringLiteral("W1"), Amount::fromUnits(6), std::nullopt, Amount::fromUnits(60)}};
        build::document(b.db(), bought);
        WeightedAverageCost::update(b.db(), int(b.ctx.FYID), b.ctx.FYEnd);
        if (!c.weighted) Sql(b.db(), QStringLiteral("UPDATE StockLevel3 SET ValuationCost2 = 70000 WHERE ItemCode = 'W1'")).exec();
        const QString cost = QStringLiteral("SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = 'W1'");
        ASSERT_EQ(master::scalar(a.db(), cost).toLongLong(), c.weighted ? 100000 : 70000);

        ui::type(w, QStringLiteral("InvTxt1"), QStringLiteral("Widget Prime"));
        ui::click(w, QStringLiteral("SaveBttn3"));
        const QString name = master::scalar(a.db(), QStringLiteral("SELECT ItemName FROM StockLevel3 WHERE ItemCode = 'W1'")).toString();
        if (c.refused) {
            a.messages.expectInformation(QStringLiteral("Widget One was changed by another user or window after you opened it. Nothing "
                                                        "was saved; click Cancel to read it again and see the change."),
                                         QStringLiteral("Cannot Save"));
            EXPECT_EQ(name, QStringLiteral("Widget One"));
        } else {
            a.messages.expectNone();
            EXPECT_EQ(name, QStringLiteral("Widget Prime"));
        }
        // Either way the cost stored is not the one the window showed.
        EXPECT_EQ(master::scalar(a.db(), cost).toLongLong(), c.weighted ? 100000 : 70000);
        a.closeAllWindows();
        a.messages.clear();
    }
}
