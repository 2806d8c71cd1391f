#include "StockFixture.h"

#include "core/valuation/WeightedAverageCostUpdate.h"
#include "stock/AdjustmentPosting.h"
#include "stock/InventoryAdjustments.h"
#include "support/KeyedPostings.h"

namespace {

class AdjustmentStock : public StockFixture {
protected:
    qint64 save(const AdjustmentKind& kind, QList<ItemLine> lines, qint64 location = 1, bool cancelled = false)
    {
        DocumentStore store(db(), InventoryAdjustments::documentKind(kind), 1);
        Adjustment a;
        a.docNo = QString::number(store.nextDocNo());
        a.date = QDate::currentDate();
        a.location = location;
        a.cancelled = cancelled;
        a.lines = std::move(lines);
        PostingContext c;
        c.fyid = 1;
        c.user = 1;
        c.now = QDateTime::currentDateTime();
        const DocumentStore::SaveResult r = store.save(0, build::withItemKeys(db(), AdjustmentPosting::post(kind, a, c)));
        EXPECT_FALSE(r.duplicateNumber);
        return r.tranNo;
    }
    // The year's totals the reports read: an account's debits and credits,
    // an item's stock in and out.
    QString accountTotals(qint64 account) const
    {
        return scalar(QStringLiteral("SELECT COALESCE(SUM(Debit), 0) || '/' || COALESCE(SUM(Credit), 0) FROM AccountYearTotals "
                                     "WHERE FYID = 1 AND AccCode = %1").arg(account)).toString();
    }
    QString itemTotals(const QString& item) const
    {
        return scalar(QStringLiteral("SELECT COALESCE(SUM(StockIn), 0) || '/' || COALESCE(SUM(StockOut), 0) FROM ItemYearStock "
                                     "WHERE FYID = 1 AND ItemCode = '%1'").arg(item)).toString();
    }
};

} // namespace

TEST_F(AdjustmentStock, AnAddRaisesTheItemAtItsLocationOnlyAndAReduceMayGoBelowZero)
{
    save(AdjustmentKind::add(), {itemLine("PEN01", "10", "10")}, yard);
    EXPECT_EQ(stock("PEN01", yard), Amount::fromUnits(10));
    EXPECT_EQ(stock("PEN01", 1), Amount());
    EXPECT_EQ(stock("INK02"), Amount());

    save(AdjustmentKind::add(), {itemLine("INK02", "4", "5.5")}, 1);
    save(AdjustmentKind::reduce(), {itemLine("INK02", "10", "5.5")}, 1);
    EXPECT_EQ(stock("INK02", 1), Amount::fromUnits(-6));
    EXPECT_EQ(itemTotals(QStringLiteral("INK02")), QStringLiteral("40000/100000"));
}

TEST_F(AdjustmentStock, ACancelledAdjustmentKeepsItsRowsButChangesNoTotals)
{
    const QString purchases = accountTotals(AccPurchases);
    const qint64 tran = save(AdjustmentKind::add(), {itemLine("PEN01", "10", "10")}, 1, true);
    EXPECT_EQ(rows(QStringLiteral("StockFlow"), tran), 1);
    EXPECT_EQ(rows(QStringLiteral("SubTransactions"), tran), 2);
    EXPECT_EQ(stock("PEN01"), Amount());
    EXPECT_EQ(itemTotals(QStringLiteral("PEN01")), QStringLiteral("0/0"));
    EXPECT_EQ(accountTotals(AccPurchases), purchases);
    EXPECT_EQ(accountTotals(AccInventoryAdjusted), QStringLiteral("0/0"));

    save(AdjustmentKind::add(), {itemLine("PEN01", "10", "10")});
    EXPECT_EQ(accountTotals(AccPurchases), QStringLiteral("1000000/0"));
    EXPECT_EQ(accountTotals(AccInventoryAdjusted), QStringLiteral("0/1000000"));
}

TEST_F(AdjustmentStock, AddedLinesTakePartInTheWeightedAverageCostAndReducedOnesDoNot)
{
    save(AdjustmentKind::add(), {itemLine("PEN01", "10", "12")});
    save(AdjustmentKind::add(), {itemLine("PEN01", "30", "14")});
    save(AdjustmentKind::reduce(), {itemLine("PEN01", "5", "100")});
    WeightedAverageCost::update(db(), 1, s.ctx.FYEnd);
    EXPECT_EQ(Amount::fromVariant(scalar(QStringLiteral("SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = 'PEN01'"))),
              *Amount::parse(QStringLiteral("13.5")));
}
