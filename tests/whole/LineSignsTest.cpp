// A rate is never negative in any item grid: the cell refuses it with its
// reason, and a rate that no cell took (an item priced below zero) stops the
// save, as does every writer that is not a window (a conversion, an import).
// A negative quantity is taken, as the grids' rules allow, and its line is
// worth a negative amount with it, so that stock and money move together.

#include "app/Registrations.h"
#include "core/documents/DocumentStore.h"
#include "common/documents/ItemLineGrid.h"
#include "common/documents/LineGridEditing.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "purchases/PurchaseKind.h"
#include "purchases/PurchasePosting.h"
#include "sales/POSInvoicePosting.h"
#include "sales/SaleInvoicePosting.h"
#include "sales/SaleInvoicesSimple.h"
#include "sales/SaleReturnPosting.h"
#include "sales/SaleReturns.h"
#include "stock/AdjustmentPosting.h"
#include "stock/InventoryAdjustments.h"
#include "stock/InventoryTransfers.h"
#include "stock/TransferPosting.h"
#include "support/Builders.h"
#include "support/MainSession.h"
#include "support/TestSession.h"
#include "support/Widgets.h"
#include "years/CarryForward.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

namespace {

int menuRight(const QString& window) { return MainSession::menuRight(window); }

class LineSigns : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAllWindows(*s.host);
        build::item(s.db(), QStringLiteral("PEN01"), QStringLiteral("Blue Pen"));
        build::sellingPrice(s.db(), QStringLiteral("PEN01"), Amount::fromUnits(20));
        build::purchasePrice(s.db(), QStringLiteral("PEN01"), Amount::fromUnits(20));
        // An item priced below zero in every price a grid takes.
        build::item(s.db(), QStringLiteral("NEG01"), QStringLiteral("Odd Lot"));
        Sql::run(s.db(), QStringLiteral("UPDATE StockLevel3 SET SellingPrice = -60000, PurchasePrice = -60000, "
                                        "ValuationCost2 = -60000 WHERE ItemCode = 'NEG01'"));
        build::Document stock;
        stock.type = TranPurchaseBill;
        stock.stock = {{QStringLiteral("PEN01"), Amount::fromUnits(100), std::nullopt, Amount()},
                       {QStringLiteral("NEG01"), Amount::fromUnits(100), std::nullopt, Amount()}};
        build::document(s.db(), stock);
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();
    }
    void TearDown() override { s.closeAllWindows(); }

    QSqlDatabase db() const { return s.db(); }

    TestSession s;
};

// Every window with an item grid, and its grids.
struct GridWindow {
    QString window;
    QStringList grids;
};

QList<GridWindow> gridWindows()
{
    namespace W = WindowNames;
    const QStringList one{QStringLiteral("Grid")};
    return {
        {W::SaleInvoicesSimple, one},   {W::SaleInvoicesPOS, one},  {W::SaleReturns, one},
        {W::PurchaseBillsSimple, one},  {W::PurchaseReturns, one},  {W::Quotations, one},
        {W::SaleOrders, one},           {W::DeliveryChallans, one}, {W::GatePassesOut, one},
        {W::PurchaseOrders, one},       {W::GatePassesIn, one},     {W::AddInventory, one},
        {W::ReduceInventory, one},      {W::InventoryTransfers, one},
        {W::Production, {QStringLiteral("GridIn"), QStringLiteral("GridOut")}},
        {W::BillofMaterial, one},       {W::OpeningBalancesInv, one},
    };
}

// Types into a cell and, when the cell keeps a refused value open, says why.
QString typeRefused(ItemLineGrid* grid, int row, int column, const QString& text)
{
    ui::typeInGrid(grid, row, column, text);
    const std::optional<RefusedCell> refused = refusedCellIn(grid->window());
    if (!refused) return {};
    // Esc puts back what the cell held.
    ui::key(refused->editor, Qt::Key_Escape);
    return refused->reason;
}

} // namespace

TEST_F(LineSigns, EveryItemGridRefusesANegativeRateAndValuesANegativeQuantityNegative)
{
    for (const GridWindow& g : gridWindows()) {
        SCOPED_TRACE(g.window.toStdString());
        QWidget* w = s.host->open(g.window, OpenMode::Child, menuRight(g.window));
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(ui::showActive(w));
        for (const QString& name : g.grids) {
            SCOPED_TRACE(name.toStdString());
            auto* grid = ui::child<ItemLineGrid>(w, name);
            ASSERT_NE(grid, nullptr);
            ui::typeInGrid(grid, 0, ItemLineModel::ColItemCode, QStringLiteral("PEN01"));
            ASSERT_EQ(grid->lines()->line(0).itemCode, QStringLiteral("PEN01"));
            ui::typeInGrid(grid, 0, ItemLineModel::ColQuantity, QStringLiteral("2"));
            ui::typeInGrid(grid, 0, ItemLineModel::ColRate, QStringLiteral("20"));
            ASSERT_EQ(grid->lines()->line(0).rate, Amount::fromUnits(20));

            for (const char* rate : {"-6", "-0.01"}) {
                EXPECT_EQ(typeRefused(grid, 0, ItemLineModel::ColRate, QString::fromLatin1(rate)),
                          QStringLiteral("Rate: %1 is below 0, the smallest this cell takes.").arg(QString::fromLatin1(rate)));
                EXPECT_EQ(grid->lines()->line(0).rate, Amount::fromUnits(20));
            }

            // A return only takes goods back: its quantity cell refuses a
            // quantity below zero.
            if (g.window == WindowNames::SaleReturns || g.window == WindowNames::PurchaseReturns) {
                EXPECT_EQ(typeRefused(grid, 0, ItemLineModel::ColQuantity, QStringLiteral("-3")),
                          QStringLiteral("Quantity: -3 is below 0, the smallest this cell takes."));
                EXPECT_EQ(grid->lines()->line(0).quantity, Amount::fromUnits(2));
                continue;
            }
            // Elsewhere a negative quantity is taken, and the line is worth
            // as much below zero as the goods it takes back.
            EXPECT_EQ(typeRefused(grid, 0, ItemLineModel::ColQuantity, QStringLiteral("-3")), QString());
            const ItemLine& l = grid->lines()->line(0);
            EXPECT_EQ(l.quantity, Amount::fromUnits(-3));
            EXPECT_EQ(l.gross, Amount::fromUnits(-60));
            EXPECT_TRUE(l.net && l.net->isNegative());
        }
        s.messages.expectNone();
        s.closeAllWindows();
    }
}

TEST_F(LineSigns, ARateNoCellTookStopsTheSaveOfEveryWindowAndNothingIsWritten)
{
    const auto rows = [this] {
        return Sql(db(), QStringLiteral("SELECT COUNT(*) FROM Transactions")).scalar().toLongLong() * 1000
               + Sql(db(), QStringLiteral("SELECT COUNT(*) FROM StockFlow")).scalar().toLongLong();
    };
    for (const GridWindow& g : gridWindows()) {
        SCOPED_TRACE(g.window.toStdString());
        QWidget* w = s.host->open(g.window, OpenMode::Child, menuRight(g.window));
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(ui::showActive(w));
        // The item's price below zero comes into the line as it is chosen.
        auto* grid = ui::child<ItemLineGrid>(w, g.grids.first());
        ui::typeInGrid(grid, 0, ItemLineModel::ColItemCode, QStringLiteral("NEG01"));
        ASSERT_EQ(grid->lines()->line(0).itemCode, QStringLiteral("NEG01"));
        ui::typeInGrid(grid, 0, ItemLineModel::ColQuantity, QStringLiteral("2"));
        ASSERT_EQ(grid->lines()->line(0).rate, Amount::fromUnits(-6));
        const qint64 before = rows();

        ui::click(w, QStringLiteral("SaveBttn"));
        if (g.window == WindowNames::SaleInvoicesPOS) {
            // The till takes the tender first.
            auto* tender = ui::child<QLineEdit>(w, QStringLiteral("Received"));
            ASSERT_TRUE(ui::waitFor([tender] { return tender->hasFocus(); }));
            ui::keys(tender, QStringLiteral("100"));
            ui::key(tender, Qt::Key_Return);
        }
        const ScriptedMessages::Box box = s.messages.take();
        const QString line = QStringLiteral("line 1 (item NEG01)");
        EXPECT_EQ(box.text,
                  QStringLiteral("The rate of %1, (6.00), is below zero. A rate is never negative; a line that takes goods "
                                 "back has a negative quantity at its rate.")
                          .arg(line)
                      + (g.window == WindowNames::OpeningBalancesInv ? QStringLiteral(" Nothing was saved.") : QString()));
        s.messages.expectNone();
        EXPECT_EQ(rows(), before);
        s.closeAllWindows();
    }
}
