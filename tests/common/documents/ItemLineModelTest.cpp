#include "core/documents/ItemLineModel.h"
#include "core/documents/LineAmounts.h"
#include "data/Sql.h"
#include "support/Builders.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

namespace {

class ItemLineModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        build::item(s.db(), QStringLiteral("PEN01"), QStringLiteral("Blue Pen"));
        build::sellingPrice(s.db(), QStringLiteral("PEN01"), Amount::fromUnits(105));
        build::item(s.db(), QStringLiteral("OLD09"), QStringLiteral("Retired Pen"));
        Sql::run(s.db(), QStringLiteral("UPDATE StockLevel3 SET Status = 1 WHERE ItemCode = 'OLD09'"));
        s.ctx.reloadInvList();
        model.apply(0, ItemLineModel::ColItemCode, QStringLiteral("PEN01"), s.ctx.InvListRst, true);
    }

    bool take(int column, const QString& text, int row = 0)
    {
        return model.apply(row, column, text, s.ctx.InvListRst, true);
    }

    TestSession s;
    ItemLineModel model{ItemLineConfig()};
};

} // namespace

TEST_F(ItemLineModelTest, ALineWithoutAnItemRefusesItsCellsWithTheirMessages)
{
    struct Case {
        int column;
        bool allowed;
        QStringList titles;
        const char* what;
    };
    const QString item = QStringLiteral("Select Inventory Item");
    const Case cases[] = {
        {ItemLineModel::ColItemCode, true, {}, nullptr},
        {ItemLineModel::ColItemName, false, {item}, "description"},
        {ItemLineModel::ColQuantity, false, {item}, "quantity"},
        {ItemLineModel::ColRate, false, {item}, "rate"},
        {ItemLineModel::ColDiscRate, false, {item}, "discount rate"},
        {ItemLineModel::ColDiscount, false, {item}, "discount amount"},
        {ItemLineModel::ColPacking, false, {item}, "packing details"},
        {ItemLineModel::ColUnit, false, {}, nullptr},
        {ItemLineModel::ColGross, false, {}, nullptr},
        {ItemLineModel::ColNet, false, {}, nullptr},
    };
    for (const Case& c : cases) {
        const auto d = model.beforeEdit(1, c.column);
        EXPECT_EQ(d.allowed, c.allowed) << c.column;
        QStringList titles;
        for (const Refusal& r : d.messages) titles << r.title;
        EXPECT_EQ(titles, c.titles) << c.column;
        if (c.what) {
            EXPECT_EQ(d.messages[0].text, QStringLiteral("Select inventory item before entering %1. If you want to enter a "
                                                         "service, then give 'Service' in Item Code Column.")
                                              .arg(QString::fromLatin1(c.what)));
        }
    }
    // A line with an item takes its cells, the computed ones excepted.
    EXPECT_TRUE(model.beforeEdit(0, ItemLineModel::ColQuantity).allowed);
    EXPECT_FALSE(model.beforeEdit(0, ItemLineModel::ColGross).allowed);
}

TEST_F(ItemLineModelTest, ADiscountRateLocksTheDiscountAmountUntilItIsCleared)
{
    EXPECT_TRUE(take(ItemLineModel::ColQuantity, QStringLiteral("2")));
    EXPECT_TRUE(take(ItemLineModel::ColRate, QStringLiteral("100")));
    EXPECT_TRUE(take(ItemLineModel::ColDiscRate, QStringLiteral("10")));
    EXPECT_EQ(model.line(0).discount, Amount::fromUnits(20));
    const auto locked = model.beforeEdit(0, ItemLineModel::ColDiscount);
    EXPECT_FALSE(locked.allowed);
    ASSERT_EQ(locked.messages.size(), 1);
    EXPECT_EQ(locked.messages[0].title, QStringLiteral("Discount Error"));
    EXPECT_EQ(locked.messages[0].text,
              QStringLiteral("You cannot enter discount amount, if you have already given discount rate in percent. If you "
                             "want to give discount amount manually then clear discount rate."));
    EXPECT_TRUE(take(ItemLineModel::ColDiscRate, QString()));
    EXPECT_TRUE(model.beforeEdit(0, ItemLineModel::ColDiscount).allowed);
    EXPECT_TRUE(take(ItemLineModel::ColDiscount, QStringLiteral("15")));
    EXPECT_TRUE(take(ItemLineModel::ColQuantity, QStringLiteral("3")));
    EXPECT_EQ(model.line(0).discount, Amount::fromUnits(15)); // a typed discount stays
    EXPECT_FALSE(take(ItemLineModel::ColDiscount, QStringLiteral("300.01")));
    EXPECT_TRUE(take(ItemLineModel::ColDiscount, QStringLiteral("300")));

    // A stored line without an item but with a rate gets both messages.
    ItemLineModel other{ItemLineConfig()};
    other.setStored({RowValues().set(QStringLiteral("DiscRate"), Amount::fromUnits(5))});
    EXPECT_EQ(other.beforeEdit(0, ItemLineModel::ColDiscount).messages.size(), 2);
}

TEST_F(ItemLineModelTest, CellsTakeOnlyValuesTheirRulesAllow)
{
    struct Case {
        int column;
        QString text;
        bool taken;
    };
    const Case cases[] = {
        {ItemLineModel::ColQuantity, QStringLiteral("99999999"), true},
        {ItemLineModel::ColQuantity, QStringLiteral("100000000"), false},
        {ItemLineModel::ColQuantity, QStringLiteral("-3"), true},
        {ItemLineModel::ColQuantity, QStringLiteral("2x"), false},
        {ItemLineModel::ColQuantity, QString(), false},
        {ItemLineModel::ColRate, QStringLiteral("99999999"), true},
        {ItemLineModel::ColRate, QStringLiteral("100000000"), false},
        {ItemLineModel::ColRate, QStringLiteral("0"), true},
        {ItemLineModel::ColRate, QStringLiteral("-6"), false},
        {ItemLineModel::ColRate, QStringLiteral("(6.00)"), false},
        {ItemLineModel::ColDiscRate, QStringLiteral("100"), true},
        {ItemLineModel::ColDiscRate, QStringLiteral("100.01"), false},
        {ItemLineModel::ColDiscRate, QStringLiteral("ten"), false},
        {ItemLineModel::ColItemName, QString(250, u'a'), true},
        {ItemLineModel::ColItemName, QString(251, u'a'), false},
        {ItemLineModel::ColPacking, QString(251, u'a'), false},
        {ItemLineModel::ColItemCode, QStringLiteral("NOPE"), false},
        {ItemLineModel::ColItemCode, QStringLiteral("NO%"), false}, // a pattern no code fits
        {ItemLineModel::ColUnit, QStringLiteral("Box"), false},
        {ItemLineModel::ColNet, QStringLiteral("1"), false},
    };
    for (const Case& c : cases) {
        const ItemLine before = model.line(0);
        EXPECT_EQ(take(c.column, c.text), c.taken) << c.column << " " << c.text.left(12).toStdString();
        if (!c.taken) {
            EXPECT_EQ(model.line(0).itemName, before.itemName);
        }
    }
}

TEST_F(ItemLineModelTest, ATypedCodeFillsTheLineWithTheStoredCodeAndPrice)
{
    EXPECT_TRUE(take(ItemLineModel::ColItemCode, QStringLiteral("pen01"), 2));
    const ItemLine& l = model.line(2);
    EXPECT_EQ(l.itemCode, QStringLiteral("PEN01"));
    EXPECT_EQ(l.itemName, QStringLiteral("Blue Pen"));
    EXPECT_EQ(l.unit, QStringLiteral("Pcs"));
    EXPECT_EQ(l.rate, Amount::fromUnits(105));
    EXPECT_EQ(l.quantity, Amount());
    EXPECT_EQ(l.discount, Amount());
    // An inactive item is never listed, but its code is taken.
    EXPECT_TRUE(take(ItemLineModel::ColItemCode, QStringLiteral("OLD09"), 3));
}

TEST_F(ItemLineModelTest, LineAmountsTakeTheVatOutOfPricesThatIncludeIt)
{
    const auto line = [](qint64 qty, qint64 rate, std::optional<Amount> discRate, bool include) {
        return LineAmounts::compute(Amount::fromUnits(qty), Amount::fromUnits(rate), discRate, Amount(), include);
    };
    const LineAmounts included = line(1, 105, std::nullopt, true);
    EXPECT_EQ(included.gross, Amount::fromUnits(105));
    EXPECT_EQ(included.net, Amount::fromUnits(100));
    EXPECT_EQ(line(1, 105, std::nullopt, false).net, Amount::fromUnits(105));
    const LineAmounts discounted = line(2, 100, Amount::fromUnits(10), false);
    EXPECT_EQ(discounted.discount, Amount::fromUnits(20));
    EXPECT_EQ(discounted.net, Amount::fromUnits(180));
    // The net is to the cent, so that it and its VAT add up to the price:
    // 10 × 100 / 105 is 9.52 and 500 × 11.00 leaves 5,238.10.
    EXPECT_EQ(line(1, 10, std::nullopt, true).net, Amount::fromCents(952));
    EXPECT_EQ(line(500, 11, std::nullopt, true).net, Amount::fromCents(523810));
}

// Every net to the cent has a charge that nets it, the least such: a line
// held to a net shows the discount that leaves its gross that charge.
TEST_F(ItemLineModelTest, EveryNetHasTheLeastChargeThatNetsIt)
{
    const Amount cent = Amount::fromCents(1);
    for (const bool include : {true, false}) {
        for (qint64 cents = -300; cents <= 20000; ++cents) {
            const Amount net = Amount::fromCents(cents);
            const Amount charge = LineAmounts::chargeNetting(net, include);
            const auto netOf = [&](Amount x) { return LineAmounts::compute(Amount::fromUnits(1), x, std::nullopt, Amount(), include).net; };
            ASSERT_EQ(netOf(charge), net) << cents << (include ? " with VAT in the price" : "");
            ASSERT_LT(netOf(charge - cent), net) << cents;
        }
    }
}

// A return holds a line's net to what its invoice charged with the
// discount that nets it (its rate cleared, so that the line reads the same
// when opened again), or where the hold gives the charge too, the discount
// that leaves its gross that charge; the hold let go, or the line edited, it
// stands on its own figures again.
TEST_F(ItemLineModelTest, AHeldLineShowsTheDiscountThatNetsItAndEditsStartFromItsOwnFigures)
{
    EXPECT_TRUE(take(ItemLineModel::ColQuantity, QStringLiteral("1")));
    EXPECT_TRUE(take(ItemLineModel::ColRate, QStringLiteral("40")));
    EXPECT_TRUE(take(ItemLineModel::ColDiscRate, QStringLiteral("0.5")));
    EXPECT_EQ(model.line(0).net, Amount::fromCents(3790)); // 39.80 less its VAT
    const auto holdTo = [&](std::optional<Amount> net, std::optional<Amount> charge = std::nullopt) {
        return model.holdNets(
            [&] {
                return QList<std::optional<ItemLineModel::Held>>{
                    net ? std::optional(ItemLineModel::Held{*net, charge}) : std::nullopt};
            },
            true);
    };
    EXPECT_TRUE(holdTo(Amount::fromCents(3770)));
    EXPECT_EQ(model.line(0).net, Amount::fromCents(3770));
    EXPECT_EQ(model.line(0).discount, Amount::fromCents(42));
    EXPECT_EQ(model.line(0).discountRate, std::nullopt);
    EXPECT_EQ(model.index(0, ItemLineModel::ColDiscount).data().toString(), QStringLiteral("0.42"));
    EXPECT_FALSE(holdTo(Amount::fromCents(3770))); // held again alike: nothing to redraw
    // 39.58 and 39.59 both net 37.70: a charge given is the one shown; one
    // below the net is none a line can have.
    EXPECT_TRUE(holdTo(Amount::fromCents(3770), Amount::fromCents(3959)));
    EXPECT_EQ(model.line(0).discount, Amount::fromCents(41));
    EXPECT_TRUE(holdTo(Amount::fromCents(3770), Amount::fromCents(3700)));
    EXPECT_EQ(model.line(0).discount, Amount::fromCents(42));
    EXPECT_TRUE(holdTo(std::nullopt));
    EXPECT_EQ(model.line(0).net, Amount::fromCents(3790));
    EXPECT_EQ(model.line(0).discountRate, Amount::fromCents(50));

    // Two units from the line held to one unit's figures: the line's own
    // half percent, not the discount the hold showed.
    holdTo(Amount::fromCents(3770));
    EXPECT_TRUE(take(ItemLineModel::ColQuantity, QStringLiteral("2")));
    EXPECT_EQ(model.line(0).discountRate, Amount::fromCents(50));
    EXPECT_EQ(model.line(0).discount, Amount::fromCents(40));
    // A discount typed over the held one is the line's own.
    holdTo(Amount::fromCents(7500));
    EXPECT_TRUE(take(ItemLineModel::ColDiscount, QStringLiteral("1")));
    EXPECT_EQ(model.line(0).discount, Amount::fromUnits(1));
    EXPECT_FALSE(model.line(0).own.has_value());
}

TEST_F(ItemLineModelTest, TheStockWarningSparesTheServiceCodeAndTheLinesOwnQuantity)
{
    take(ItemLineModel::ColQuantity, QStringLiteral("4"));
    EXPECT_TRUE(model.exceedsStock(0, QStringLiteral("5"), Amount::fromUnits(4)));
    EXPECT_FALSE(model.exceedsStock(0, QStringLiteral("4"), Amount::fromUnits(4)));
    build::item(s.db(), QStringLiteral("service"), QStringLiteral("Fitting"), QStringLiteral("Service"), QStringLiteral("Service01"));
    s.ctx.reloadInvList();
    take(ItemLineModel::ColItemCode, QStringLiteral("SERVICE"), 1);
    EXPECT_FALSE(model.exceedsStock(1, QStringLiteral("50"), Amount()));

    RowValues stored;
    stored.set(QStringLiteral("FlowId"), 9).set(QStringLiteral("ItemCode"), QStringLiteral("PEN01"));
    stored.set(QStringLiteral("StockOut"), Amount::fromUnits(3));
    model.setStored({stored});
    EXPECT_EQ(model.line(0).storedQuantity, Amount::fromUnits(3));
    EXPECT_EQ(model.rowCount(), 200);
}

TEST_F(ItemLineModelTest, ARateIsNeverNegativeSoALineIsValuedOnItsQuantitysSide)
{
    ASSERT_TRUE(take(ItemLineModel::ColRate, QStringLiteral("20")));
    EXPECT_EQ(model.refusal(0, ItemLineModel::ColRate, QStringLiteral("-6"), s.ctx.InvListRst),
              QStringLiteral("Rate: -6 is below 0, the smallest this cell takes."));
    EXPECT_FALSE(take(ItemLineModel::ColRate, QStringLiteral("-6")));
    EXPECT_EQ(model.line(0).rate, Amount::fromUnits(20));

    // Goods taken back on the line: its amounts are negative with it.
    ASSERT_TRUE(take(ItemLineModel::ColQuantity, QStringLiteral("-5")));
    EXPECT_EQ(model.line(0).gross, Amount::fromUnits(-100));
    EXPECT_TRUE(model.line(0).net->isNegative());

    // Its discount may not carry it past zero: on a negative line the
    // limit is the gross amount from below.
    EXPECT_EQ(model.refusal(0, ItemLineModel::ColDiscount, QStringLiteral("-150"), s.ctx.InvListRst),
              QStringLiteral("Discount: -150 is below (100.00), the smallest this cell takes."));
    for (const char* taken : {"-100", "-20", "0", "15"}) EXPECT_TRUE(take(ItemLineModel::ColDiscount, QString::fromLatin1(taken))) << taken;
    EXPECT_TRUE(model.line(0).net->isNegative());
    // On a positive line the limit stays the gross amount from above.
    ASSERT_TRUE(take(ItemLineModel::ColQuantity, QStringLiteral("5")));
    EXPECT_FALSE(take(ItemLineModel::ColDiscount, QStringLiteral("100.01")));
    EXPECT_TRUE(take(ItemLineModel::ColDiscount, QStringLiteral("-150")));
}
