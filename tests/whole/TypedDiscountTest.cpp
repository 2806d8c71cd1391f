// A discount typed into an item line with more decimals than the grid shows
// counts to the cent the grid shows of it, in every item grid that has a
// discount column: the line's net, the totals under the grid and what the
// save writes all read that one figure.

#include "app/Registrations.h"
#include "common/documents/ItemLineGrid.h"
#include "common/documents/LineGridEditing.h"
#include "common/session/CompanySettings.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "sales/SaleInvoicesSimple.h"
#include "support/Builders.h"
#include "support/MainSession.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace {

class TypedDiscount : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAllWindows(*s.host);
        build::item(s.db(), QStringLiteral("PEN01"), QStringLiteral("Blue Pen"));
        build::Document stock;
        stock.type = TranPurchaseBill;
        stock.stock = {{QStringLiteral("PEN01"), Amount::fromUnits(100), std::nullopt, Amount()}};
        build::document(s.db(), stock);
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();
    }
    void TearDown() override
    {
        UserSettings::setPriceIncludesVat(true);
        s.closeAllWindows();
    }

    TestSession s;
};

QString shown(Amount a) { return a.format(u"0.00;(0.00)"); }

} // namespace

TEST_F(TypedDiscount, ADiscountOfThreeOrFourDecimalsCountsToTheCentInEveryItemGrid)
{
    namespace W = WindowNames;
    const QStringList windows = {W::SaleInvoicesSimple, W::SaleInvoicesPOS, W::SaleReturns,     W::PurchaseBillsSimple,
                                 W::PurchaseReturns,    W::Quotations,      W::SaleOrders,      W::DeliveryChallans,
                                 W::GatePassesOut,      W::PurchaseOrders,  W::GatePassesIn,    W::AddInventory,
                                 W::ReduceInventory,    W::InventoryTransfers, W::Production,   W::BillofMaterial,
                                 W::OpeningBalancesInv};
    // Typed, and the discount the line counts (95.30 gross).
    const QList<std::pair<const char*, const char*>> typed = {
        {"1.255", "1.26"}, {"1.2549", "1.25"}, {"1.2550", "1.26"}, {"95.304", "95.30"}};
    QStringList withDiscount;
    for (const bool included : {true, false}) {
        UserSettings::setPriceIncludesVat(included);
        for (const QString& name : windows) {
            SCOPED_TRACE(name.toStdString() + (included ? ", VAT in prices" : ", VAT not in prices"));
            QWidget* w = s.host->open(name, OpenMode::Child, MainSession::menuRight(name));
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(ui::showActive(w));
            for (ItemLineGrid* grid : w->findChildren<ItemLineGrid*>()) {
                if (grid->isColumnHidden(ItemLineModel::ColDiscount)) continue;
                if (!withDiscount.contains(name)) withDiscount << name;
                ui::typeInGrid(grid, 0, ItemLineModel::ColItemCode, QStringLiteral("PEN01"));
                ui::typeInGrid(grid, 0, ItemLineModel::ColQuantity, QStringLiteral("1"));
                ui::typeInGrid(grid, 0, ItemLineModel::ColRate, QStringLiteral("95.30"));
                for (const auto& [text, counted] : typed) {
                    SCOPED_TRACE(text);
                    ui::typeInGrid(grid, 0, ItemLineModel::ColDiscount, QString::fromLatin1(text));
                    ASSERT_FALSE(refusedCellIn(w).has_value());
                    const ItemLine& l = grid->lines()->line(0);
                    EXPECT_EQ(shown(l.discount.value_or(Amount())), QString::fromLatin1(counted));
                    EXPECT_EQ(grid->model()->index(0, ItemLineModel::ColDiscount).data().toString(), QString::fromLatin1(counted));
                    ASSERT_TRUE(l.net.has_value());
                    // The net to the cent, as its cell shows it; and where
                    // no VAT comes out of the price, the gross less the
                    // discount counted.
                    EXPECT_EQ(l.net->toPlain(), l.net->roundedToCents().toPlain());
                    EXPECT_EQ(grid->model()->index(0, ItemLineModel::ColNet).data().toString(), shown(*l.net));
                    if (*l.net == *l.gross - *l.discount)
                        EXPECT_EQ(shown(*l.net), shown(Amount::fromCents(9530) - *Amount::parse(QString::fromLatin1(counted))));
                    if (auto* sum = w->findChild<QLineEdit*>(QStringLiteral("TExc")))
                        EXPECT_EQ(sum->text(), l.net->format(u"0.00; (0.00)"));
                }
                // One that counts above the gross is refused with its reason.
                ui::typeInGrid(grid, 0, ItemLineModel::ColDiscount, QStringLiteral("95.305"));
                const std::optional<RefusedCell> refused = refusedCellIn(w);
                ASSERT_TRUE(refused.has_value());
                EXPECT_EQ(refused->reason, QStringLiteral("Discount: 95.305 is above 95.30, the largest this cell takes."));
                ui::key(refused->editor, Qt::Key_Escape);
                EXPECT_EQ(shown(grid->lines()->line(0).discount.value_or(Amount())), QStringLiteral("95.30"));
            }
            s.messages.expectNone();
            s.closeAllWindows();
        }
    }
    // The grids with a discount: the invoices, the till, the returns and
    // the bills.
    EXPECT_EQ(withDiscount, QStringList({W::SaleInvoicesSimple, W::SaleInvoicesPOS, W::SaleReturns, W::PurchaseBillsSimple,
                                         W::PurchaseReturns}));

    // Saved, the invoice's line keeps the discount it showed, and its net is
    // the figure the ledger credits to sales.
    UserSettings::setPriceIncludesVat(false);
    auto* w = qobject_cast<SaleInvoicesSimple*>(
        s.host->open(SaleInvoicesSimple::Name, OpenMode::Child, SaleInvoicesSimple::MenuRight));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(ui::showActive(w));
    for (int row = 0; row < 4; ++row) {
        ui::typeInGrid(w->Grid, row, ItemLineModel::ColItemCode, QStringLiteral("PEN01"));
        ui::typeInGrid(w->Grid, row, ItemLineModel::ColQuantity, QStringLiteral("1"));
        ui::typeInGrid(w->Grid, row, ItemLineModel::ColRate, QStringLiteral("97.65"));
        ui::typeInGrid(w->Grid, row, ItemLineModel::ColDiscount, QStringLiteral("1.255"));
    }
    EXPECT_EQ(w->TExc->text(), QStringLiteral("385.56"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    const qint64 tran = Sql(s.db(), QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = %1").arg(TranSaleInvoice))
                            .scalar()
                            .toLongLong();
    const auto sum = [&](const char* sql) {
        return Amount::fromVariant(Sql(s.db(), QString::fromLatin1(sql).arg(tran)).scalar());
    };
    EXPECT_EQ(sum("SELECT SUM(DiscAmt) FROM StockFlow WHERE TranNo = %1"), Amount::fromCents(504));
    EXPECT_EQ(sum("SELECT SUM(ItemValue) FROM StockFlow WHERE TranNo = %1"), Amount::fromCents(38556));
    EXPECT_EQ(sum("SELECT SUM(Credit) FROM SubTransactions WHERE TranNo = %1 AND AccCode = 40001001"), Amount::fromCents(38556));
}
