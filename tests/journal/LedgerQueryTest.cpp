#include "LedgerFixture.h"

namespace {

class LedgerQueryTest : public LedgerFixture {};

} // namespace

TEST_F(LedgerQueryTest, TheYearRunsFromZeroThroughEveryLineWithAnAmount)
{
    const Ledger l = LedgerQuery::read(db(), 1, Cash);
    EXPECT_EQ(balances(l), (QStringList{"1000.00 Debit", "750.00 Debit", "1150.00 Debit"}));
    EXPECT_EQ(l.OBLbl1, QString());
    EXPECT_EQ(l.OBLbl2, QString());
    EXPECT_EQ(l.TotalDr, QStringLiteral("1400.00"));
    EXPECT_EQ(l.TotalCr, QStringLiteral("250.00"));
    EXPECT_EQ(l.Balance, QStringLiteral("1150.00"));
    EXPECT_EQ(l.Status, QStringLiteral("Debit"));
    ASSERT_EQ(l.rows.size(), 3);
    EXPECT_EQ(l.rows[0].tranNo, openingTran);
    EXPECT_EQ(l.rows[0].tranDate, start.addDays(-1));
    EXPECT_EQ(l.rows[1].tranRefShort, QStringLiteral("JV 1"));
    EXPECT_EQ(l.rows[1].tranRefLong, QStringLiteral("General Journal No. 1"));
    EXPECT_EQ(l.rows[1].tranType, TranGeneralJournal);
    EXPECT_FALSE(l.rows[1].debit.has_value());
    EXPECT_EQ(l.rows[2].tranNo, receiptTran);
}

TEST_F(LedgerQueryTest, APeriodStartsFromTheBalanceBroughtForward)
{
    const Ledger l = LedgerQuery::read(db(), 1, Cash, std::make_pair(jan(16), jan(31)));
    EXPECT_EQ(l.OBLbl1, QStringLiteral("Balance Brought Forward  "));
    EXPECT_EQ(l.OBLbl2, QStringLiteral("750.00"));
    EXPECT_EQ(l.OBLbl3, QStringLiteral("Debit"));
    EXPECT_EQ(balances(l), QStringList{"1150.00 Debit"});
    EXPECT_EQ(l.TotalDr, QStringLiteral("400.00"));
    EXPECT_EQ(l.TotalCr, QStringLiteral("0.00"));

    // A period without lines keeps the balance and shows no side.
    const Ledger feb = LedgerQuery::read(db(), 1, Cash, std::make_pair(jan(32), jan(59)));
    EXPECT_TRUE(feb.rows.isEmpty());
    EXPECT_EQ(feb.TotalDr, QStringLiteral("0.00"));
    EXPECT_EQ(feb.TotalCr, QStringLiteral("0.00"));
    EXPECT_EQ(feb.Balance, QStringLiteral("1150.00"));
    EXPECT_EQ(feb.Status, QString());

    // Nothing earlier in the year: no brought-forward line.
    const Ledger discount = LedgerQuery::read(db(), 1, Discount, std::make_pair(jan(1), jan(31)));
    EXPECT_EQ(discount.OBLbl1, QString());
    EXPECT_EQ(balances(discount), (QStringList{"250.00 Debit", "150.00 Credit"}));
    EXPECT_EQ(discount.Balance, QStringLiteral("150.00"));
    EXPECT_EQ(discount.Status, QStringLiteral("Credit"));
}

TEST_F(LedgerQueryTest, LinesOfOneDayFollowTheirSerialAndOtherYearsStayOut)
{
    // A later document with a lower number, the same day: its line comes
    // after the voucher's, whose Serial is lower.
    storeVoucher(7, jan(15), QStringLiteral("Later"), QStringLiteral("750"));
    storeVoucher(2, jan(15), QStringLiteral("Other year"), QStringLiteral("5"), false, 2);
    const Ledger l = LedgerQuery::read(db(), 1, Cash);
    EXPECT_EQ(balances(l), (QStringList{"1000.00 Debit", "750.00 Debit", "0.00 Debit", "400.00 Debit"}));
    EXPECT_EQ(l.rows[2].tranRefShort, QStringLiteral("JV 7"));
}

TEST_F(LedgerQueryTest, LinesStoredOutOfOrderInAPeriodRunFromTheBalanceBroughtForward)
{
    // Stored after the receipt of 20 January but dated the 15th: the lines
    // are put in order and the balances and totals worked out again from the
    // opening 1,000.00.
    storeVoucher(7, jan(15), QStringLiteral("Later"), QStringLiteral("750"));
    const Ledger l = LedgerQuery::read(db(), 1, Cash, std::make_pair(jan(15), jan(31)));
    EXPECT_EQ(l.OBLbl2, QStringLiteral("1000.00"));
    EXPECT_EQ(balances(l), (QStringList{"750.00 Debit", "0.00 Debit", "400.00 Debit"}));
    EXPECT_EQ(l.TotalDr, QStringLiteral("400.00"));
    EXPECT_EQ(l.TotalCr, QStringLiteral("1000.00"));
    EXPECT_EQ(l.Balance, QStringLiteral("400.00"));
}
