/*
 * Posts the closing stock value for a financial year and checks the amount returned as well as the
 * pair of ledger lines it leaves behind. SetUp() writes stock movements of which only some may
 * count, so a wrong filter shows up as a wrong value. Posting again moves the existing pair to the
 * new date and value instead of adding another, and a failed posting must leave the pair
 * unchanged.
 */
#include "StatementsFixture.h"

#include "statements/ClosingStockPosting.h"
#include "support/DbFaults.h"

#include "data/DbError.h"

namespace {

// Item A at 20.00: 10 in on an opening header, 3 out on 10 January; beside
// them lines that must never count: a cancelled sale of 5, a sale of 2 that
// moves no stock, a service line and a line of another year.
class ClosingStock : public StatementsFixture {
protected:
    // The opening stock is dated the day before the year starts and must still count. If the
    // service item counted, its 4 at 50.00 would add 200.00.
    void SetUp() override
    {
        StatementsFixture::SetUp();
        build::item(db(), QStringLiteral("A"), QStringLiteral("Item A"), QStringLiteral("GEN"), QStringLiteral("GEN01"), false,
                    Amount::fromUnits(20));
        build::item(db(), QStringLiteral("S"), QStringLiteral("Fitting"), QStringLiteral("Service"), QStringLiteral("SRV"), false,
                    Amount::fromUnits(50));
        stock(TranOpeningBalance, start.addDays(-1), QStringLiteral("A"), 10, 0);
        stock(TranOpeningBalance, start.addDays(-1), QStringLiteral("S"), 4, 0);
        stock(TranSaleInvoice, day(1, 10), QStringLiteral("A"), 0, 3);
        stock(TranSaleInvoice, day(1, 3), QStringLiteral("A"), 0, 5, /*cancelled*/ true);
        stock(TranSaleInvoice, day(1, 3), QStringLiteral("A"), 0, 2, false, /*invLedger*/ true);
        stock(TranOpeningBalance, day(1, 3), QStringLiteral("A"), 40, 0, false, false, /*fyid*/ 2);
    }

    // A quantity of zero is left unset on the line instead of being assigned.
    void stock(int type, const QDate& date, const QString& item, int in, int out, bool cancelled = false, bool invLedger = false,
               int fyid = 1)
    {
        build::Document d;
        d.type = type;
        d.date = date;
        d.cancelled = cancelled;
        d.invLedger = invLedger;
        d.fyid = fyid;
        build::StockLine l;
        l.item = item;
        if (in) l.in = Amount::fromUnits(in);
        if (out) l.out = Amount::fromUnits(out);
        d.stock = {l};
        build::document(db(), d);
    }

    Amount post(const QDate& date)
    {
        return ClosingStockPosting::postClosingStock(db(), 1, date, s.ctx.FYEnd, 1);
    }

    QString iso(const QDate& d) const { return d.toString(Qt::ISODate); }
};

TEST_F(ClosingStock, ValuesOnlyStockThatCountsAndPostsBothSides)
{
    // By 31 January 10 - 3 = 7 are left, worth 7 x 20.00 = 140.00. The pair is read as raw
    // ten-thousandths, hence 1400000 on both sides.
    EXPECT_EQ(post(day(1, 31)), Amount::fromUnits(140));
    EXPECT_EQ(closingPair(), iso(day(1, 31)) + QStringLiteral(" 1400000 1400000"));
    // Going back to 5 January leaves out the sale of the 10th: 10 x 20.00 = 200.00.
    EXPECT_EQ(post(day(1, 5)), Amount::fromUnits(200));
    EXPECT_EQ(closingPair(), iso(day(1, 5)) + QStringLiteral(" 2000000 2000000"));
    // Run again unchanged: the same three values.
    post(day(1, 5));
    EXPECT_EQ(closingPair(), iso(day(1, 5)) + QStringLiteral(" 2000000 2000000"));
    // The opening value at the period's start (before it, at the cost then).
    EXPECT_EQ(ClosingStockPosting::stockValue(db(), 1, day(1, 10), ClosingStockPosting::Bound::Before), Amount::fromUnits(200));
    // Another year without stock lines is worth nothing.
    EXPECT_EQ(ClosingStockPosting::stockValue(db(), 3, day(12, 31)), Amount());
}

TEST_F(ClosingStock, CostsAreExactValuesToTheCentAndAnItemWithoutCostCountsNothing)
{
    Sql(db(), QStringLiteral("UPDATE StockLevel3 SET ValuationCost2 = 123457 WHERE ItemCode = 'A'")).exec(); // 12.3457
    // 7 x 12.3457 = 86.4199, valued to the cent as every report values it.
    EXPECT_EQ(post(day(1, 31)), Amount::fromRaw(864200));
    Sql(db(), QStringLiteral("UPDATE StockLevel3 SET ValuationCost2 = NULL WHERE ItemCode = 'A'")).exec();
    // Without a cost the value is zero, and the pair is still written with zeros, replacing the
    // earlier amount.
    EXPECT_EQ(post(day(1, 31)), Amount());
    EXPECT_EQ(closingPair(), iso(day(1, 31)) + QStringLiteral(" 0 0"));
}

TEST_F(ClosingStock, AMissingLineOrHeaderIsAddedSoThePairBalances)
{
    // Takes away one side of the pair; posting has to put it back with the same value as the
    // other.
    Sql(db(), QStringLiteral("DELETE FROM SubTransactions WHERE AccCode = 50001006")).exec();
    post(day(1, 31));
    EXPECT_EQ(closingPair(), iso(day(1, 31)) + QStringLiteral(" 1400000 1400000"));

    Sql(db(), QStringLiteral("DELETE FROM Transactions WHERE TranType = 51")).exec();
    post(day(2, 1));
    EXPECT_EQ(closingPair(), iso(day(2, 1)) + QStringLiteral(" 1400000 1400000"));
    // The header is added once, for year 1 only.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 51 AND FYID = 1")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT \"Desc\" FROM Transactions WHERE TranType = 51")).toString(),
              QStringLiteral("Closing Balance"));
}

TEST_F(ClosingStock, AFailingWriteLeavesThePairAsItWas)
{
    post(day(1, 5));
    // Makes the posting fail while it writes, with a good pair from 5 January already in place.
    faults::refuseUpdates(db(), QStringLiteral("SubTransactions"));
    EXPECT_THROW(post(day(1, 31)), DbError);
    faults::restoreUpdates(db(), QStringLiteral("SubTransactions"));
    // Date and both values are still those of the first posting, so nothing of the failed one was
    // kept.
    EXPECT_EQ(closingPair(), iso(day(1, 5)) + QStringLiteral(" 2000000 2000000"));
}

} // namespace
