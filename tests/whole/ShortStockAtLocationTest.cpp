// The short-stock warning weighs a quantity against the item's stock at the
// location the document takes it from, in every window that warns: W100
// has 147 in all, 20 of them on the Shop Floor.

#include "common/documents/DocumentEntryForm.h"
#include "common/documents/OpenDocumentWindow.h"
#include "data/RightIds.h"
#include "whole/TwoProgramsFixture.h"

#include <QComboBox>

namespace {

constexpr qint64 Harbour = 12001005;

class ShortStockAtLocation : public TwoProgramsOnOneCompany {
protected:
    void SetUp() override
    {
        build::customer(db(), {Harbour, QStringLiteral("Harbour Stores"), Amount::fromUnits(100000), {}, {}, {}, {}, 0});
        stockedItems({{"W3", "Widget Three"}, {"W100", "Widget Hundred"}});
        shopFloor = build::location(db(), QStringLiteral("Shop Floor"));
        yard = build::location(db(), QStringLiteral("Yard"));
        build::Document bill;
        bill.type = TranPurchaseBill;
        bill.stock = {{QStringLiteral("W100"), Amount::fromUnits(127), std::nullopt, Amount::fromUnits(1524)},
                      {QStringLiteral("W100"), Amount::fromUnits(20), std::nullopt, Amount::fromUnits(240), int(shopFloor)}};
        build::document(db(), bill);
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();
    }

    // W100 and the quantity typed on the first line; whether it was warned.
    bool warned(QWidget* w, const QString& quantity)
    {
        line(w, QStringLiteral("Grid"), QStringLiteral("W100"), quantity);
        bool short_ = false;
        while (!s.messages.empty()) {
            const ScriptedMessages::Box box = s.messages.take();
            EXPECT_EQ(box.title, QStringLiteral("Short Item Balance"));
            EXPECT_EQ(box.text, QStringLiteral("You do not have required balance of this item in hand."));
            short_ = true;
        }
        return short_;
    }

    qint64 shopFloor = 0;
    qint64 yard = 0;
};

} // namespace

TEST_F(ShortStockAtLocation, EveryWindowThatWarnsWeighsTheQuantityAgainstItsLocationsStock)
{
    namespace W = WindowNames;
    const auto customer = [](QWidget* w) {
        ui::type(w, QStringLiteral("PartyCodeTxt"), QString::number(Harbour));
        ui::leave(ui::child<QLineEdit>(w, QStringLiteral("PartyCodeTxt")));
    };
    const struct {
        QString window;
        std::function<void(QWidget*)> header;
    } windows[] = {
        {W::SaleInvoicesSimple, customer},
        {W::SaleInvoicesPOS, [](QWidget*) {}},
        {W::DeliveryChallans, customer},
        {W::GatePassesOut, customer},
    };
    const struct {
        const char* location;
        const char* quantity;
        bool warned;
    } cases[] = {
        {"Shop Floor", "25", true},  // 20 there, 147 in all
        {"Shop Floor", "20", false}, // all there is there
        {"Main Store", "25", false}, // 127 there
        {"Main Store", "128", true},
        {"Yard", "1", true},         // none there
    };
    for (const auto& window : windows) {
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 at %2, %3").arg(window.window, QString::fromLatin1(c.location),
                                                          QString::fromLatin1(c.quantity)).toStdString());
            QWidget* w = open(window.window);
            ASSERT_NE(w, nullptr);
            window.header(w);
            ui::pick(w, QStringLiteral("LocationList"), QString::fromLatin1(c.location));
            s.messages.expectNone();
            EXPECT_EQ(warned(w, QString::fromLatin1(c.quantity)), c.warned);
            s.closeAllWindows();
            s.messages.clear();
        }
    }
}

// The location chosen after the line's item weighs the quantity typed
// then; a stored sale's own quantity is given back only at the location it
// was taken from; and what another login sold there meanwhile counts.
TEST_F(ShortStockAtLocation, TheTillWeighsTheLocationAsItStandsWhenTheQuantityIsTyped)
{
    QWidget* till = open(WindowNames::SaleInvoicesPOS);
    ASSERT_NE(till, nullptr);
    ui::pick(till, QStringLiteral("LocationList"), QStringLiteral("Main Store"));
    EXPECT_FALSE(warned(till, QStringLiteral("25")));
    ui::pick(till, QStringLiteral("LocationList"), QStringLiteral("Shop Floor"));
    ui::typeInGrid(ui::child<ItemLineGrid>(till, QStringLiteral("Grid")), 0, ItemLineModel::ColQuantity, QStringLiteral("25"));
    EXPECT_EQ(s.messages.take().title, QStringLiteral("Short Item Balance"));
    s.messages.expectNone();

    // A till sale of 15 from the Shop Floor, stored: 5 are left there.
    ui::typeInGrid(ui::child<ItemLineGrid>(till, QStringLiteral("Grid")), 0, ItemLineModel::ColQuantity, QStringLiteral("15"));
    s.messages.expectNone();
    save(till, WindowNames::SaleInvoicesPOS);
    s.messages.expectNone();
    const qint64 sale = count(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = 32"));
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE TranNo = %1 AND LocationID = %2").arg(sale).arg(shopFloor)), 1);
    s.closeAllWindows();

    // Opened again, the sale may keep its own 15 and take 5 more there...
    OpenDocumentWindow(s.ctx, WindowNames::SaleInvoicesPOS, RightViewPOSInvoices, sale);
    auto* reopened = qobject_cast<DocumentEntryForm*>(s.host->find(WindowNames::SaleInvoicesPOS));
    ASSERT_NE(reopened, nullptr);
    auto* grid = ui::child<ItemLineGrid>(reopened, QStringLiteral("Grid"));
    ASSERT_EQ(grid->lines()->line(0).itemCode, QStringLiteral("W100"));
    grid->setCurrentIndex(grid->lines()->index(0, ItemLineModel::ColQuantity));
    ui::typeInGrid(grid, 0, ItemLineModel::ColQuantity, QStringLiteral("20"));
    s.messages.expectNone();
    ui::typeInGrid(grid, 0, ItemLineModel::ColQuantity, QStringLiteral("21"));
    EXPECT_EQ(s.messages.take().title, QStringLiteral("Short Item Balance"));
    // ... but in the yard its 15 were never there.
    ui::pick(reopened, QStringLiteral("LocationList"), QStringLiteral("Yard"));
    ui::typeInGrid(grid, 0, ItemLineModel::ColQuantity, QStringLiteral("15"));
    EXPECT_EQ(s.messages.take().title, QStringLiteral("Short Item Balance"));
    ui::pick(reopened, QStringLiteral("LocationList"), QStringLiteral("Shop Floor"));
    ui::typeInGrid(grid, 0, ItemLineModel::ColQuantity, QStringLiteral("15"));
    s.messages.expectNone();

    // The other login sells 5 from the Shop Floor: nothing more is left
    // there beyond the sale's own 15.
    build::Document other_sale;
    other_sale.type = TranSaleInvoice;
    other_sale.docNo = 90;
    other_sale.stock = {{QStringLiteral("W100"), std::nullopt, Amount::fromUnits(5), Amount::fromUnits(100), int(shopFloor)}};
    build::document(other.db(), other_sale);
    ui::typeInGrid(grid, 0, ItemLineModel::ColQuantity, QStringLiteral("16"));
    EXPECT_EQ(s.messages.take().title, QStringLiteral("Short Item Balance"));
    s.messages.expectNone();
}
