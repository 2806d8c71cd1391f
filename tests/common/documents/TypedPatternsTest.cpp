#include "app/Registrations.h"
#include "common/documents/FindDocumentForm.h"
#include "common/documents/ItemLineGrid.h"
#include "core/rows/ListCache.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "support/Builders.h"
#include "support/TestSession.h"
#include "support/UserSettingsSandbox.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

// What the user types where a code, a name or a reference is looked for is a
// LIKE pattern: "%" and "_" act as wildcards, letter case aside, and the
// text still reaches the database only as a bound value.

namespace {

// Three items in code order; the second has no category rows at all.
class TypedPatterns : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAllWindows(*s.host);
        build::item(db(), QStringLiteral("PEN01"), QStringLiteral("Blue Pen"));
        build::item(db(), QStringLiteral("RA10"), QStringLiteral("Round Bar"));
        build::item(db(), QStringLiteral("RB20"), QStringLiteral("Steel Rod"));
        Sql(db(), QStringLiteral("INSERT INTO StockLevel3 (ItemCode, ItemName, BrandID, Unit, Status) "
                                 "VALUES ('LOOSE1', 'Loose Item', 1, 'Pcs', 0)"))
            .exec();
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();
    }

    void TearDown() override { s.closeAllWindows(); }

    QSqlDatabase db() const { return s.db(); }

    QWidget* open(const QString& name)
    {
        QWidget* w = s.host->open(name, OpenMode::Child, 0);
        EXPECT_NE(w, nullptr) << name.toStdString();
        if (w) {
            EXPECT_TRUE(ui::showActive(w)) << name.toStdString();
        }
        return w;
    }

    UserSettingsSandbox settings;
    TestSession s;
};

// Every window with item lines.
const QStringList ItemGridWindows = {
    WindowNames::PurchaseBillsSimple, WindowNames::PurchaseReturns,   WindowNames::PurchaseOrders,
    WindowNames::GatePassesIn,        WindowNames::SaleInvoicesSimple, WindowNames::SaleInvoicesPOS,
    WindowNames::SaleReturns,         WindowNames::Quotations,         WindowNames::SaleOrders,
    WindowNames::DeliveryChallans,    WindowNames::GatePassesOut,      WindowNames::AddInventory,
    WindowNames::ReduceInventory,     WindowNames::InventoryTransfers, WindowNames::Production,
    WindowNames::BillofMaterial,      WindowNames::OpeningBalancesInv,
};

} // namespace

TEST(ListCacheLike, ATypedCodeIsAPatternTakingTheFirstCodeThatFits)
{
    TestSession s;
    for (const auto& [code, name] : {std::pair{"PEN01", "Blue Pen"}, std::pair{"RA10", "Round Bar"},
                                     std::pair{"RB20", "Steel Rod"}, std::pair{"RZ_9", "Odd Code"}})
        build::item(s.db(), QString::fromLatin1(code), QString::fromLatin1(name));
    ListCache items;
    items.load(s.db(), QStringLiteral("SELECT * FROM StockLevel3 ORDER BY ItemCode"), QStringLiteral("ItemCode"));
    const QList<std::pair<const char*, const char*>> cases = {
        {"RB20", "RB20"},  // no wildcard: the equal code
        {"rb20", "RB20"},  // letter case aside
        {"RB2", nullptr},  // not a prefix match
        {"R%", "RA10"},    // the first in code order that fits
        {"r%0", "RA10"},
        {"%20", "RB20"},
        {"RB_0", "RB20"},  // _ one character
        {"R_0", nullptr},
        {"RZ_9", "RZ_9"},  // _ is a wildcard, and the code fits it too
        {"R*", "RA10"},    // * as %
        {"%", "PEN01"},
        {"%%B%", "RB20"},
        {"Z%", nullptr},
        {"O'Hara%", nullptr}, // an apostrophe is only a character
    };
    for (const auto& [pattern, expected] : cases) {
        const QSqlRecord* row = items.findLike(QString::fromLatin1(pattern));
        if (!expected) {
            EXPECT_EQ(row, nullptr) << pattern;
            continue;
        }
        ASSERT_NE(row, nullptr) << pattern;
        EXPECT_EQ(row->value(QStringLiteral("ItemCode")).toString(), QString::fromLatin1(expected)) << pattern;
    }
}

TEST_F(TypedPatterns, AnItemCodeTypedWithAWildcardTakesTheFirstItemThatFitsInEveryItemGrid)
{
    for (const QString& name : ItemGridWindows) {
        QWidget* w = open(name);
        if (!w) continue;
        const QList<ItemLineGrid*> grids = w->findChildren<ItemLineGrid*>();
        EXPECT_FALSE(grids.isEmpty()) << name.toStdString();
        for (ItemLineGrid* grid : grids) {
            ui::typeInGrid(grid, 0, ItemLineModel::ColItemCode, QStringLiteral("r%"));
            EXPECT_EQ(grid->lines()->line(0).itemCode, QStringLiteral("RA10")) << name.toStdString() << " " << grid->objectName().toStdString();
            EXPECT_EQ(grid->lines()->line(0).itemName, QStringLiteral("Round Bar")) << name.toStdString();
            ui::typeInGrid(grid, 0, ItemLineModel::ColItemCode, QStringLiteral("R_2%"));
            EXPECT_EQ(grid->lines()->line(0).itemCode, QStringLiteral("RB20")) << name.toStdString();
            if (QApplication::activeModalWidget()) break;
        }
        s.messages.expectNone();
        s.closeAllWindows();
    }
}

TEST_F(TypedPatterns, TheItemListsThatReadItemsAloneOfferAnItemWithoutCategoryRows)
{
    // The returns and orders read the items alone; the windows with a stock
    // panel list the items that sit in a category.
    const QList<std::pair<QString, bool>> cases = {
        {WindowNames::SaleReturns, true},          {WindowNames::PurchaseReturns, true},
        {WindowNames::SaleOrders, true},           {WindowNames::PurchaseOrders, true},
        {WindowNames::SaleInvoicesSimple, false},  {WindowNames::PurchaseBillsSimple, false},
        {WindowNames::Quotations, false},
    };
    for (const auto& [name, offered] : cases) {
        QWidget* w = open(name);
        if (!w) continue;
        auto* grid = w->findChild<ItemLineGrid*>(QStringLiteral("Grid"));
        ASSERT_NE(grid, nullptr) << name.toStdString();
        // The list narrows as the user types; "o_s" is a pattern too.
        ui::typeInGrid(grid, 0, ItemLineModel::ColItemCode, QStringLiteral("o_s"), false);
        const QStringList listed = ui::texts(w, QStringLiteral("ItemCodeList"));
        EXPECT_EQ(listed, offered ? QStringList{QStringLiteral("LOOSE1  (Loose Item)")} : QStringList{}) << name.toStdString();
        ui::key(QApplication::focusWidget(), Qt::Key_Escape);
        s.closeAllWindows();
    }
}

TEST_F(TypedPatterns, AWildcardInAFindWindowsNameBoxActs)
{
    // Every find window with a name criterion: one document whose party is
    // "Steel ROD Works" and one "Plain Co".
    const QList<std::pair<QString, QString>> windows = {
        {QStringLiteral("FindSalesSimple"), QStringLiteral("Customer Name")},
        {QStringLiteral("FindSReturns"), QStringLiteral("Customer Name")},
        {QStringLiteral("FindQuotations"), QStringLiteral("Customer Name")},
        {QStringLiteral("FindSO"), QStringLiteral("Customer Name")},
        {QStringLiteral("FindDC"), QStringLiteral("Customer Name")},
        {QStringLiteral("FindOGP"), QStringLiteral("Customer Name")},
        {QStringLiteral("FindPurchasesSimple"), QStringLiteral("Vendor Name")},
        {QStringLiteral("FindPReturns"), QStringLiteral("Vendor Name")},
        {QStringLiteral("FindPO"), QStringLiteral("Vendor Name")},
        {QStringLiteral("FindIGP"), QStringLiteral("Vendor Name")},
        {QStringLiteral("FindBankReceipts"), QStringLiteral("Customer Name")},
        {QStringLiteral("FindCashReceipts"), QStringLiteral("Customer Name")},
        {QStringLiteral("FindBankPayments"), QStringLiteral("Vendor Name")},
        {QStringLiteral("FindCashPayments"), QStringLiteral("Vendor Name")},
    };
    for (const auto& [name, entry] : windows) {
        ASSERT_TRUE(s.host->isRegistered(name)) << name.toStdString();
        auto* f = qobject_cast<FindDocumentForm*>(s.host->open(name, OpenMode::Modal, 0));
        ASSERT_NE(f, nullptr) << name.toStdString();
        ASSERT_TRUE(ui::showActive(f));
        const int type = f->config().tranType;
        QStringList numbers;
        for (const char* party : {"Plain Co", "Steel ROD Works", "Rod_less 50%"}) {
            build::Document d;
            d.type = type;
            d.date = s.ctx.FYStart;
            d.text1 = QString::fromLatin1(party);
            const qint64 tran = build::document(db(), d);
            numbers << Sql(db(), QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = %1").arg(tran)).scalar().toString();
        }
        const QList<std::pair<const char*, QStringList>> cases = {
            {"%ROD%", {numbers[1], numbers[2]}}, // the Part's own %...% around a typed pattern
            {"steel%works", {numbers[1]}},
            {"r_d ", {numbers[1]}},
            {"d_l", {numbers[2]}},
            {"Plain", {numbers[0]}},
        };
        for (const auto& [typed, found] : cases) {
            ui::pick(f, QStringLiteral("ColList"), entry);
            f->ValueBox->setText(QString::fromLatin1(typed));
            ui::click(f, QStringLiteral("FindBttn"));
            EXPECT_EQ(ui::texts(f, QStringLiteral("TranGrid")), found) << name.toStdString() << " " << typed;
        }
        s.messages.expectNone();
        f->close();
        s.closeAllWindows();
    }
}

TEST_F(TypedPatterns, AnOrderReferenceTypedWithAWildcardFillsItsOrdersDate)
{
    const QDate start = s.ctx.FYStart;
    for (const auto& [reference, day, cancelled] :
         {std::tuple{"SO-17", 10, false}, std::tuple{"SO-25", 11, true}, std::tuple{"XY-31", 12, false}}) {
        build::Document d;
        d.type = TranSaleOrder;
        d.date = start.addDays(day);
        d.cancelled = cancelled;
        d.d1 = QString::fromLatin1(reference);
        build::document(db(), d);
    }
    const auto dated = [&start](int day) { return start.addDays(day).toString(QStringLiteral("dd/MM/yyyy")); };
    const QList<std::pair<const char*, QString>> cases = {
        {"so-1%", dated(10)}, {"%-31", dated(12)}, {"S_-17", dated(10)}, {"so-2%", QStringLiteral("typed")},
        {"SO-1", QStringLiteral("typed")}, {"%'%", QStringLiteral("typed")}, {"%", dated(10)},
    };
    for (const QString& name : {WindowNames::SaleInvoicesSimple, WindowNames::DeliveryChallans, WindowNames::GatePassesOut}) {
        QWidget* w = open(name);
        if (!w) continue;
        auto* d1 = ui::child<QLineEdit>(w, QStringLiteral("D1"));
        auto* date = ui::child<QLineEdit>(w, QStringLiteral("D1Dt"));
        for (const auto& [typed, expected] : cases) {
            ui::type(w, QStringLiteral("D1Dt"), QStringLiteral("typed"));
            ui::type(w, QStringLiteral("D1"), QString::fromLatin1(typed));
            ui::leave(d1);
            EXPECT_EQ(date->text(), expected) << name.toStdString() << " " << typed;
        }
        s.messages.expectNone();
        s.closeAllWindows();
    }
}
