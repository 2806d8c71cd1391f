#include "InventoryBalancesFixture.h"

#include "core/valuation/WeightedAverageCostUpdate.h"
#include "data/Shares.h"
#include "stock/ItemLedgerQuery.h"

#include <QRandomGenerator>

namespace {

using Kind = InventoryBalanceQuery::Selection::Kind;

class InventoryBalanceQueryTest : public InventoryBalancesFixture {};

QString figures(const InventoryBalanceQuery::Row& r)
{
    QStringList out;
    for (const Amount& a : {r.OpBal, r.QtyIn, r.QtyOut, r.ClBal, r.ValuationCost2, r.ItemValues}) out << a.format(u"0.00;(0.00)");
    return r.ItemCode + u' ' + out.join(u' ');
}

} // namespace

TEST_F(InventoryBalanceQueryTest, ThePeriodSplitsEachItemsLinesAroundItsFirstDay)
{
    const auto rows = read(january());
    // Services, items that end at exactly 0 and items without lines are
    // not listed; a negative balance is, with a negative value.
    QStringList all;
    for (const auto& r : rows) all << figures(r);
    EXPECT_EQ(all, (QStringList{"A1 1.00 0.00 0.00 1.00 1.00 1.00", "A10 1.00 0.00 0.00 1.00 1.00 1.00", "A2 1.00 0.00 0.00 1.00 1.00 1.00",
                                "A3 1.00 0.00 0.00 1.00 1.00 1.00", "INK02 0.00 4.00 0.00 4.00 5.50 22.00",
                                "PEN01 15.00 0.00 20.00 (5.00) 10.00 (50.00)"}));
    EXPECT_EQ(InventoryBalanceQuery::totalValue(rows).format(u"0.00;(0.00)"), QStringLiteral("(24.00)"));
    EXPECT_EQ(rows.last().CatID, QStringLiteral("GEN"));
    EXPECT_EQ(rows.last().SubCatID, QStringLiteral("GEN01"));
}

TEST_F(InventoryBalanceQueryTest, SelectionsBrandsAndLocationsNarrowTheList)
{
    const struct {
        const char* name;
        std::function<void(InventoryBalanceQuery::Selection&)> set;
        QStringList codes;
    } cases[] = {
        {"category", [](auto& s) { s.kind = Kind::Category; s.catId = QStringLiteral("RNG"); }, {"A1", "A10", "A2", "A3"}},
        {"sub-category", [](auto& s) { s.kind = Kind::SubCategory; s.subCatId = QStringLiteral("GEN01"); }, {"INK02", "PEN01"}},
        {"range as text", [](auto& s) { s.kind = Kind::Range; s.codeFrom = QStringLiteral("A1"); s.codeTo = QStringLiteral("A2"); },
         {"A1", "A10", "A15", "A2"}},
        {"first after last", [](auto& s) { s.kind = Kind::Range; s.codeFrom = QStringLiteral("A3"); s.codeTo = QStringLiteral("A1"); }, {}},
        {"a quote is a character", [](auto& s) { s.kind = Kind::Range; s.codeFrom = QStringLiteral("'"); s.codeTo = QStringLiteral("A1"); },
         {"A1"}},
        {"location", [this](auto& s) { s.location = yard; }, {"A1", "PEN01"}},
        {"brand", [](auto& s) { s.brand = 2; }, {}},
        {"brand 1", [](auto& s) { s.brand = 1; }, {"A1", "A10", "A2", "A3", "INK02", "PEN01"}},
    };
    for (const auto& c : cases) {
        InventoryBalanceQuery::Selection s = january();
        c.set(s);
        EXPECT_EQ(codes(read(s)), c.codes) << c.name;
    }
    // At the yard both sides count only its lines: PEN01's 2 moved there.
    InventoryBalanceQuery::Selection atYard = january();
    atYard.location = yard;
    const auto rows = read(atYard);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(figures(rows[1]), QStringLiteral("PEN01 2.00 0.00 0.00 2.00 10.00 20.00"));
    atYard.location = 1;
    EXPECT_EQ(figures(read(atYard).last()), QStringLiteral("PEN01 13.00 0.00 20.00 (7.00) 10.00 (70.00)"));
}

TEST_F(InventoryBalanceQueryTest, AGeneratedCompanyAgreesWithTheLedgersAndTheYearsTotals)
{
    // Random documents over the items, both locations, every kind of line,
    // some cancelled or not moving stock.
    QRandomGenerator random(67);
    const QStringList items{"PEN01", "INK02", "ZERO1", "A1", "A2"};
    const int types[] = {TranPurchaseBill, TranSaleInvoice, TranAddAdjustment, TranReduceAdjustment, TranInventoryTransfer, TranPurchaseReturn};
    for (int i = 0; i < 60; ++i) {
        build::Document d;
        d.type = types[random.bounded(6)];
        d.date = jan(1 + random.bounded(60));
        d.cancelled = random.bounded(10) == 0;
        d.invLedger = random.bounded(10) == 0;
        for (int l = 0; l < 1 + random.bounded(3); ++l) {
            const QByteArray quantity = QByteArray::number(1 + random.bounded(9));
            build::StockLine sl = line(items[random.bounded(items.size())].toLatin1().constData(), quantity.constData(),
                                      random.bounded(2) == 0, random.bounded(2) == 0 ? 1 : int(yard));
            // Goods come in at changing prices, so the average moves.
            sl.rate = Amount::fromCents(100 + random.bounded(900));
            sl.value = *(sl.in ? sl.in : sl.out) * sl.rate;
            d.stock.append(sl);
        }
        build::document(db(), d);
    }
    for (const QDate& end : {jan(15), jan(40), s.ctx.FYEnd}) {
        for (const std::optional<qint64>& location : {std::optional<qint64>(), std::optional<qint64>(1), std::optional<qint64>(yard)}) {
            InventoryBalanceQuery::Selection sel;
            sel.from = jan(10);
            sel.to = end;
            sel.location = location;
            const auto rows = read(sel);
            // Each item at its weighted-average cost as of the last day over
            // every location, as every other report of that day values it.
            const WeightedAverageCost::Costs costs = WeightedAverageCost::Costs::asOf(db(), 1, end);
            Amount total;
            for (const auto& r : rows) {
                EXPECT_EQ(r.ValuationCost2, costs.of(r.ItemCode)) << r.ItemCode.toStdString();
                EXPECT_EQ(r.ItemValues, Shares::atPrice(r.ClBal, r.ValuationCost2)) << r.ItemCode.toStdString();
                EXPECT_EQ(r.OpBal + r.QtyIn - r.QtyOut, r.ClBal) << r.ItemCode.toStdString();
                const ItemLedger l = ItemLedgerQuery::read(db(), 1, r.ItemCode, std::make_pair(sel.from, end), location);
                EXPECT_EQ(l.closing, r.ClBal) << r.ItemCode.toStdString();
                EXPECT_EQ(l.opening, r.OpBal) << r.ItemCode.toStdString();
                total += r.ItemValues;
            }
            EXPECT_EQ(InventoryBalanceQuery::totalValue(rows), total);
            if (end == s.ctx.FYEnd && !location) {
                for (const auto& r : rows) {
                    const Amount year = Amount::fromVariant(scalar(
                        QStringLiteral("SELECT StockIn - StockOut FROM ItemYearStock WHERE FYID = 1 AND ItemCode = '%1'").arg(r.ItemCode)));
                    EXPECT_EQ(year, r.ClBal) << r.ItemCode.toStdString();
                }
            }
        }
    }
}
