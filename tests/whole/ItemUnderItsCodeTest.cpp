// A line names the item the user chose, not whatever item its code names
// at the save: in every window with item lines, a new document whose line's
// item another program gave a new code (and its code to a new item), or
// deleted (its code given to a new item), is refused at its save naming the
// line and the item, nothing is written, and the window keeps its lines.

#include "app/Registrations.h"
#include "common/documents/DocumentEntryForm.h"
#include "common/documents/ItemLineGrid.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "inventory/InventoryStore.h"
#include "support/Builders.h"
#include "support/MainSession.h"
#include "support/TestSession.h"
#include "support/Widgets.h"
#include "whole/TwoProgramsFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include <functional>

namespace {

constexpr qint64 Harbour = 12001005;
constexpr qint64 Delta = 21001005;

// Two programs on one company with every window: this one types the
// documents, the other changes the items meanwhile.
class ItemUnderItsCode : public TwoProgramsOnOneCompany {
protected:
    void SetUp() override
    {
        build::customer(db(), {Harbour, QStringLiteral("Harbour Stores"), Amount::fromUnits(100000), {}, {}, {}, {}, 0});
        build::supplier(db(), {Delta, QStringLiteral("Delta Supplies"), Amount(), {}, {}, {}, {}, 0});
        build::location(db(), QStringLiteral("Yard"));
        // Widget Three, 60 in stock; Widget Five, never moved (so that it
        // may be deleted); Finished Nine, a product.
        stockedItems({{"W3", "Widget Three"}, {"W5", "Widget Five"}, {"FG9", "Finished Nine"}});
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();
    }

    static void party(QWidget* w, qint64 code)
    {
        ui::type(w, QStringLiteral("PartyCodeTxt"), QString::number(code));
        ui::leave(ui::child<QLineEdit>(w, QStringLiteral("PartyCodeTxt")));
    }
    // An invoice of 10 W3 for Harbour Stores and a bill of 10 W3 from Delta
    // Supplies (its invoice V-1), saved in their windows: what the returns
    // take back from. Their numbers.
    std::pair<QString, QString> soldAndBought()
    {
        QWidget* inv = open(WindowNames::SaleInvoicesSimple);
        party(inv, Harbour);
        line(inv, QStringLiteral("Grid"), QStringLiteral("W3"), QStringLiteral("10"));
        const QString invoiceNo = ui::child<QLineEdit>(inv, QStringLiteral("DocNo"))->text();
        save(inv, WindowNames::SaleInvoicesSimple);
        QWidget* bill = open(WindowNames::PurchaseBillsSimple);
        party(bill, Delta);
        ui::type(bill, QStringLiteral("D1"), QStringLiteral("V-1"));
        line(bill, QStringLiteral("Grid"), QStringLiteral("W3"), QStringLiteral("10"));
        const QString billNo = ui::child<QLineEdit>(bill, QStringLiteral("DocNo"))->text();
        save(bill, WindowNames::PurchaseBillsSimple);
        s.messages.expectNone();
        s.closeAllWindows();
        return {invoiceNo, billNo};
    }
};

// Every window with item lines: what a document needs besides its line to
// be saved, the grid of the line, and whether the line's item may be
// deleted (a return names an item its invoice or bill holds).
struct Window {
    QString name;
    QString grid;
    std::function<void(QWidget*)> header;
    bool deletable = true;
    // What the document needs once its line is in (production: the product
    // at the cost of its materials).
    std::function<void(QWidget*)> after = {};
};

} // namespace

TEST_F(ItemUnderItsCode, EveryWindowRefusesALineWhoseItemTheOtherProgramMovedOffItsCode)
{
    const auto [invoiceNo, billNo] = soldAndBought();
    namespace W = WindowNames;
    const auto customer = [](QWidget* w) { party(w, Harbour); };
    const auto supplier = [](QWidget* w) { party(w, Delta); };
    const QList<Window> windows = {
        {W::SaleInvoicesSimple, QStringLiteral("Grid"), customer},
        {W::SaleInvoicesPOS, QStringLiteral("Grid"), [](QWidget*) {}},
        {W::SaleReturns, QStringLiteral("Grid"),
         [n = invoiceNo](QWidget* w) {
             party(w, Harbour);
             ui::type(w, QStringLiteral("D1"), n);
         },
         false},
        {W::Quotations, QStringLiteral("Grid"), customer},
        {W::SaleOrders, QStringLiteral("Grid"),
         [](QWidget* w) {
             party(w, Harbour);
             ui::type(w, QStringLiteral("D1"), QStringLiteral("PO-1"));
         }},
        {W::DeliveryChallans, QStringLiteral("Grid"), customer},
        {W::GatePassesOut, QStringLiteral("Grid"), customer},
        {W::PurchaseBillsSimple, QStringLiteral("Grid"),
         [](QWidget* w) {
             party(w, Delta);
             ui::type(w, QStringLiteral("D1"), QStringLiteral("V-2"));
         }},
        {W::PurchaseReturns, QStringLiteral("Grid"),
         [n = billNo](QWidget* w) {
             party(w, Delta);
             ui::type(w, QStringLiteral("D2"), n);
             ui::type(w, QStringLiteral("D1"), QStringLiteral("V-1"));
         },
         false},
        {W::PurchaseOrders, QStringLiteral("Grid"), supplier},
        {W::GatePassesIn, QStringLiteral("Grid"), supplier},
        {W::AddInventory, QStringLiteral("Grid"), [](QWidget*) {}},
        {W::ReduceInventory, QStringLiteral("Grid"), [](QWidget*) {}},
        {W::InventoryTransfers, QStringLiteral("Grid"), [](QWidget* w) { ui::pick(w, QStringLiteral("LocationList2"), QStringLiteral("Yard")); }},
        {W::BillofMaterial, QStringLiteral("Grid"),
         [](QWidget* w) {
             ui::type(w, QStringLiteral("ICode"), QStringLiteral("FG9"));
             ui::leave(ui::child<QLineEdit>(w, QStringLiteral("ICode")));
         }},
        {W::Production, QStringLiteral("GridIn"), [](QWidget*) {}, true,
         [](QWidget* w) {
             line(w, QStringLiteral("GridOut"), QStringLiteral("FG9"), QStringLiteral("1"));
             const Amount cost = ui::child<ItemLineGrid>(w, QStringLiteral("GridIn"))->lines()->line(0).gross.value_or(Amount());
             ui::typeInGrid(ui::child<ItemLineGrid>(w, QStringLiteral("GridOut")), 0, ItemLineModel::ColRate, cost.toPlain());
         }},
        {W::OpeningBalancesInv, QStringLiteral("Grid"), [](QWidget*) {}},
    };
    enum class Route { RenamedAndReused, DeletedAndReused };
    int n = 0;
    for (const Window& window : windows) {
        for (const Route route : {Route::RenamedAndReused, Route::DeletedAndReused}) {
            if (route == Route::DeletedAndReused && !window.deletable) continue;
            SCOPED_TRACE(QStringLiteral("%1, route %2").arg(window.name).arg(int(route)).toStdString());
            ++n;
            // Each case its own item: W3 for the first route (60 in stock,
            // 10 sold and 10 bought back), a never moved one for the second.
            const QString code = route == Route::RenamedAndReused ? QStringLiteral("W3") : QStringLiteral("W5");
            const QString name = route == Route::RenamedAndReused ? QStringLiteral("Widget Three") : QStringLiteral("Widget Five");
            const QString moved = QStringLiteral("%1-%2").arg(code).arg(n);
            QWidget* w = open(window.name);
            ASSERT_NE(w, nullptr);
            window.header(w);
            line(w, window.grid, code, QStringLiteral("5"));
            // A never moved item is short in the sale windows.
            while (!s.messages.empty()) EXPECT_EQ(s.messages.take().title, QStringLiteral("Short Item Balance"));
            if (window.after) window.after(w);
            s.messages.expectNone();
            auto* grid = ui::child<ItemLineGrid>(w, window.grid);
            ASSERT_EQ(grid->lines()->line(0).itemCode, code);
            ASSERT_EQ(grid->lines()->line(0).itemName, name);

            // The other program, meanwhile: the item goes off its code, and
            // a new item takes the code.
            {
                WriteTransaction tx(other.db());
                InventoryStore::ItemEntry gadget;
                gadget.code = code;
                gadget.name = QStringLiteral("Gadget New");
                gadget.unit = QStringLiteral("Pcs");
                gadget.catId = QStringLiteral("GEN");
                gadget.subCatId = QStringLiteral("GEN01");
                if (route == Route::RenamedAndReused) {
                    InventoryStore::ItemEntry renamed = gadget;
                    renamed.code = moved;
                    renamed.name = name;
                    InventoryStore::saveItem(other.db(), code, renamed);
                } else {
                    InventoryStore::deleteItem(other.db(), code);
                }
                InventoryStore::saveItem(other.db(), QString(), gadget);
                tx.commit();
            }
            const QString rows = allRows();
            const qint64 stockOfMoved = count(QStringLiteral("SELECT COALESCE(SUM(COALESCE(StockIn, 0) - COALESCE(StockOut, 0)), 0) "
                                                             "FROM StockFlow WHERE ItemCode = '%1'").arg(moved));

            save(w, window.name);
            const ScriptedMessages::Box box = s.messages.take();
            const QString what = route == Route::RenamedAndReused
                                     ? QStringLiteral("was given the new code %1").arg(moved)
                                     : QStringLiteral("was deleted");
            EXPECT_TRUE(box.text.endsWith(QStringLiteral(": the item of line 1, %1 (%2), %3 by another user after the line was "
                                                         "filled, and %1 now names another item, Gadget New. Nothing was saved; "
                                                         "choose the item of that line again.")
                                              .arg(code, name, what)))
                << box.text.toStdString();
            s.messages.expectNone();
            EXPECT_EQ(allRows(), rows);
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE ItemCode = '%1'").arg(code)), 0);
            EXPECT_EQ(count(QStringLiteral("SELECT COALESCE(SUM(COALESCE(StockIn, 0) - COALESCE(StockOut, 0)), 0) FROM StockFlow "
                                           "WHERE ItemCode = '%1'").arg(moved)),
                      stockOfMoved);
            // The window keeps the line as typed.
            EXPECT_EQ(grid->lines()->line(0).itemCode, code);
            EXPECT_EQ(grid->lines()->line(0).itemName, name);

            // The code taken back for the next case.
            {
                WriteTransaction tx(other.db());
                InventoryStore::deleteItem(other.db(), code);
                if (route == Route::RenamedAndReused) {
                    InventoryStore::ItemEntry back;
                    back.code = code;
                    back.name = name;
                    back.unit = QStringLiteral("Pcs");
                    back.catId = QStringLiteral("GEN");
                    back.subCatId = QStringLiteral("GEN01");
                    InventoryStore::saveItem(other.db(), moved, back);
                } else {
                    InventoryStore::ItemEntry again;
                    again.code = code;
                    again.name = name;
                    again.unit = QStringLiteral("Pcs");
                    again.catId = QStringLiteral("GEN");
                    again.subCatId = QStringLiteral("GEN01");
                    InventoryStore::saveItem(other.db(), QString(), again);
                }
                tx.commit();
            }
            s.ctx.reloadInvList();
            s.closeAllWindows();
            s.messages.clear();
        }
    }
}

// The refusal tells who moved the item as far as this program can know: a
// move made in this program's own items window may have been that, or
// another user's after it; one this program never made is another user's.
TEST_F(ItemUnderItsCode, TheRefusalBlamesAnotherUserOnlyWhenAnotherProgramMovedTheItem)
{
    const struct {
        const char* code;
        bool here;    // moved in this program's items window, else by the other program
        bool deleted; // deleted, else given a new code
        const char* who;
    } cases[] = {
        {"R1", true, false, "in another window or by another user"},
        {"D1", true, true, "in another window or by another user"},
        {"R2", false, false, "by another user"},
        {"D2", false, true, "by another user"},
    };
    for (const auto& c : cases) build::item(db(), QString::fromLatin1(c.code), QStringLiteral("Gadget %1").arg(QString::fromLatin1(c.code)));
    s.ctx.reloadInvList();
    for (const auto& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        const QString name = QStringLiteral("Gadget %1").arg(code);
        const QString moved = code + QStringLiteral("X");
        SCOPED_TRACE(code.toStdString());
        QWidget* invoice = open(WindowNames::SaleInvoicesSimple);
        ASSERT_NE(invoice, nullptr);
        ui::type(invoice, QStringLiteral("PartyCodeTxt"), QString::number(Harbour));
        ui::leave(ui::child<QLineEdit>(invoice, QStringLiteral("PartyCodeTxt")));
        line(invoice, QStringLiteral("Grid"), code, QStringLiteral("1"));
        s.messages.clear(); // short: never bought

        if (c.here) {
            QWidget* items = open(WindowNames::ModifyInventory);
            ASSERT_NE(items, nullptr);
            ui::pickText(items, QStringLiteral("L1List"), QStringLiteral("GEN"));
            ui::pickText(items, QStringLiteral("L2List"), QStringLiteral("GEN01"));
            ui::pickText(items, QStringLiteral("L3List"), name);
            if (c.deleted) {
                s.messages.answerYes();
                ui::click(items, QStringLiteral("DelBttn3"));
                s.messages.expectQuestion(QStringLiteral("Are you sure, you want to delete this selected inventory item, %1?").arg(name));
            } else {
                ui::type(items, QStringLiteral("InvTxt0"), moved);
                ui::click(items, QStringLiteral("SaveBttn3"));
            }
            s.messages.expectNone();
            items->close();
        } else {
            WriteTransaction tx(other.db());
            if (c.deleted) {
                InventoryStore::deleteItem(other.db(), code);
            } else {
                InventoryStore::ItemEntry renamed;
                renamed.code = moved;
                renamed.name = name;
                renamed.unit = QStringLiteral("Pcs");
                renamed.catId = QStringLiteral("GEN");
                renamed.subCatId = QStringLiteral("GEN01");
                InventoryStore::saveItem(other.db(), code, renamed);
            }
            tx.commit();
        }
        ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM StockLevel3 WHERE ItemCode = '%1'").arg(code)), 0);

        const QString rows = allRows();
        ASSERT_TRUE(ui::showActive(invoice));
        save(invoice, WindowNames::SaleInvoicesSimple);
        const QString what = c.deleted ? QStringLiteral("was deleted") : QStringLiteral("was given the new code %1").arg(moved);
        const ScriptedMessages::Box box = s.messages.take();
        EXPECT_TRUE(box.text.endsWith(QStringLiteral(": the item of line 1, %1 (%2), %3 %4 after the line was filled. Nothing was "
                                                     "saved; choose the item of that line again.")
                                          .arg(code, name, what, QString::fromLatin1(c.who))))
            << box.text.toStdString();
        s.messages.expectNone();
        EXPECT_EQ(allRows(), rows);
        s.closeAllWindows();
    }
}
