// A line takes the item's price as stored when the line is entered: in the
// till (a scanned code, a typed code, a pick from the list) and in every
// document window with item lines, after a price change saved by this
// program or by another login, whatever the item cache still holds.

#include "app/Registrations.h"
#include "common/controls/FloatingCodeList.h"
#include "common/documents/ItemLineGrid.h"
#include "core/documents/ItemLineModel.h"
#include "common/session/CompanySettings.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "inventory/InvPrices.h"
#include "sales/SaleInvoicesPOS.h"
#include "support/Builders.h"
#include "support/TestSession.h"
#include "support/UserSettingsSandbox.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

Amount A(const char* s) { return *Amount::parse(QString::fromLatin1(s)); }

// Two programs on one company with every window; A4 paper at 21.00 with
// 100 in stock, in both programs' item caches.
class ItemPriceAtLineEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAllWindows(*s.host);
        registerAllWindows(*other.host);
        build::item(db(), QStringLiteral("A4"), QStringLiteral("A4 Paper"));
        build::sellingPrice(db(), QStringLiteral("A4"), A("21"));
        build::Document bill;
        bill.type = TranPurchaseBill;
        bill.stock = {{QStringLiteral("A4"), Amount::fromUnits(100), std::nullopt, Amount::fromUnits(1500)}};
        build::document(db(), bill);
        s.ctx.reloadInvList();
        other.ctx.reloadInvList();
    }
    void TearDown() override { s.closeAllWindows(); }

    QSqlDatabase db() const { return s.db(); }

    // The selling price typed into Items Price Settings and saved, in the
    // program given.
    static void changePrice(WindowHost& host, const QString& price)
    {
        auto* w = qobject_cast<InvPrices*>(host.open(WindowNames::InvPrices, OpenMode::Modal, 0));
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(ui::showActive(w));
        int row = 0;
        while (row < ui::rowCount(w->Grid) && ui::cell(w->Grid, row, 0) != u"A4") ++row;
        ASSERT_LT(row, ui::rowCount(w->Grid));
        ui::typeCell(w->Grid, row, 4, price);
        ui::click(w, QStringLiteral("SaveBttn"));
        w->close();
    }

    Amount cachedPrice() const
    {
        const QSqlRecord* r = s.ctx.InvListRst.find(QStringLiteral("A4"));
        return r ? Amount::fromVariant(r->value(QStringLiteral("SellingPrice"))) : Amount();
    }

    UserSettingsSandbox settings;
    TestSession s;
    SecondLogin other{s};
};

TEST_F(ItemPriceAtLineEntry, TheTillChargesThePriceAsStoredWhenTheLineIsEntered)
{
    auto* till = qobject_cast<SaleInvoicesPOS*>(s.host->open(SaleInvoicesPOS::Name, OpenMode::Child, 0));
    ASSERT_NE(till, nullptr);
    ASSERT_TRUE(ui::showActive(till));
    ItemLineGrid* grid = till->Grid;

    struct Entry {
        const char* how;
        bool scanner;
        std::function<void(int row)> enter;
    };
    const QList<Entry> entries = {
        {"a scanned barcode", true,
         [&](int row) {
             // The scanner types the code and Enter into the focused cell.
             grid->setFocus();
             grid->setCurrentIndex(grid->lines()->index(row, ItemLineModel::ColItemCode));
             QApplication::processEvents();
             for (const QChar c : QStringLiteral("a4")) {
                 ASSERT_NE(QApplication::focusWidget(), nullptr);
                 QTest::keyPress(QApplication::focusWidget(), c.toLatin1());
                 QTest::keyRelease(QApplication::focusWidget(), c.toLatin1());
             }
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
             QApplication::processEvents();
         }},
        {"a typed code", false, [&](int row) { ui::typeInGrid(grid, row, ItemLineModel::ColItemCode, QStringLiteral("A4"), true); }},
        {"a pick from the list", false,
         [&](int row) {
             ui::typeInGrid(grid, row, ItemLineModel::ColItemCode, QStringLiteral("a"), false);
             ASSERT_TRUE(grid->itemList()->isVisible());
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
             ui::key(grid->itemList(), Qt::Key_Return);
         }},
    };
    struct Change {
        const char* who;
        WindowHost* host;
    };
    const QList<Change> changes = {{"this program", s.host.get()}, {"another login", other.host.get()}};

    int row = 0;
    int cents = 2100;
    for (const Change& change : changes) {
        for (const Entry& entry : entries) {
            const std::string label = std::string(entry.how) + " after a change by " + change.who;
            UserSettings::setUseBarcodeScanner(entry.scanner);
            const Amount before = cachedPrice();
            cents += 100;
            changePrice(*change.host, Amount::fromCents(cents).toPlain());
            // The cache has not been read again: the line must not come from it.
            EXPECT_EQ(cachedPrice(), before) << label;
            entry.enter(row);
            const ItemLine& l = grid->lines()->line(row);
            EXPECT_EQ(l.itemCode, QStringLiteral("A4")) << label;
            EXPECT_EQ(l.rate, Amount::fromCents(cents)) << label;
            ++row;
        }
    }
    s.messages.expectNone();
    other.messages.expectNone();
}

// Every window with item lines takes the price column it fills from as the
// item holds it when the code is typed, after another login changed it.
TEST_F(ItemPriceAtLineEntry, EveryDocumentWindowTakesThePriceAsStoredWhenTheCodeIsTyped)
{
    const QStringList windows = {
        WindowNames::SaleInvoicesSimple, WindowNames::Quotations,   WindowNames::SaleOrders,
        WindowNames::DeliveryChallans,   WindowNames::GatePassesOut, WindowNames::PurchaseBillsSimple,
        WindowNames::PurchaseOrders,     WindowNames::GatePassesIn,  WindowNames::PurchaseReturns,
        WindowNames::AddInventory,       WindowNames::ReduceInventory, WindowNames::InventoryTransfers,
        WindowNames::Production,         WindowNames::BillofMaterial, WindowNames::OpeningBalancesInv,
    };
    qint64 cents = 3000;
    for (const QString& name : windows) {
        SCOPED_TRACE(name.toStdString());
        QWidget* w = s.host->open(name, OpenMode::Child, 0);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(ui::showActive(w));
        // Production has an output grid beside its materials: each takes its
        // own column.
        for (ItemLineGrid* grid : w->findChildren<ItemLineGrid*>()) {
            if (!grid->isVisible()) continue;
            const QString column = grid->lines()->config().priceColumn;
            cents += 100;
            Sql q(other.db(), QStringLiteral("UPDATE StockLevel3 SET %1 = :p WHERE ItemCode = 'A4'").arg(column));
            q.bind(QStringLiteral(":p"), Amount::fromCents(cents)).exec();
            ui::typeInGrid(grid, 0, ItemLineModel::ColItemCode, QStringLiteral("A4"), true);
            EXPECT_EQ(grid->lines()->line(0).itemCode, QStringLiteral("A4")) << column.toStdString();
            EXPECT_EQ(grid->lines()->line(0).rate, Amount::fromCents(cents)) << column.toStdString();
        }
        s.closeAllWindows();
        s.messages.expectNone();
    }
}

// An item another login added after this program read its item cache is
// taken when its code is typed.
TEST_F(ItemPriceAtLineEntry, AnItemAddedByAnotherLoginIsTakenWhenItsCodeIsTyped)
{
    auto* till = qobject_cast<SaleInvoicesPOS*>(s.host->open(SaleInvoicesPOS::Name, OpenMode::Child, 0));
    ASSERT_NE(till, nullptr);
    ASSERT_TRUE(ui::showActive(till));
    build::item(other.db(), QStringLiteral("B5"), QStringLiteral("B5 Paper"));
    build::sellingPrice(other.db(), QStringLiteral("B5"), A("17.5"));
    ASSERT_EQ(s.ctx.InvListRst.find(QStringLiteral("B5")), nullptr);
    ui::typeInGrid(till->Grid, 0, ItemLineModel::ColItemCode, QStringLiteral("b5"), true);
    EXPECT_EQ(till->Grid->lines()->line(0).itemCode, QStringLiteral("B5"));
    EXPECT_EQ(till->Grid->lines()->line(0).rate, A("17.5"));
    // A code no program knows is still refused, without a message.
    ui::typeInGrid(till->Grid, 1, ItemLineModel::ColItemCode, QStringLiteral("NOPE"), true);
    EXPECT_TRUE(till->Grid->lines()->line(1).isBlank());
    s.messages.expectNone();
}

} // namespace
