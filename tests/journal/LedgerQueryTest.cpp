#include "LedgerFixture.h"

#include "data/DbError.h"
#include "journal/LedgerModel.h"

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

namespace {

// Every value of a ledger, a line of text each, so two ledgers compare in
// full and a difference shows where it is.
QStringList everything(const Ledger& l)
{
    const auto amount = [](const std::optional<Amount>& a) { return a ? a->format(u"0.00") : QStringLiteral("-"); };
    QStringList out{QStringLiteral("%1 %2 %3 %4 | %5 | %6 | %7")
                        .arg(l.accCode)
                        .arg(l.period)
                        .arg(l.from.toString(Qt::ISODate), l.to.toString(Qt::ISODate), l.OBLbl1 + l.OBLbl2 + l.OBLbl3)
                        .arg(l.debits.format(u"0.00") + u' ' + l.credits.format(u"0.00") + u' ' + l.closing.format(u"0.00"))
                        .arg(l.TotalDr + u' ' + l.TotalCr + u' ' + l.Balance + u' ' + l.Status)};
    for (const LedgerRow& r : l.rows) {
        out << QStringLiteral("%1 %2 %3 %4 | %5 | %6 | %7 %8 | %9")
                   .arg(r.tranNo)
                   .arg(r.tranDate.toString(Qt::ISODate))
                   .arg(r.tranType)
                   .arg(r.d1, QString(r.tranRefLong), QString(r.tranRefShort), r.desc, amount(r.debit), amount(r.credit))
                   .arg(QString::number(r.accCode) + u' ' + QString::number(r.serial) + u' ' + r.balance.format(u"0.00") + u' ' + r.status);
    }
    return out;
}

} // namespace

TEST_F(LedgerQueryTest, AModelReadingOverItsLinesShowsWhatAFreshReadShows)
{
    // Each read is written over the one before: more lines, fewer, none, a
    // line with a debit where one had a credit, a brought-forward line that
    // comes and goes.
    storeVoucher(7, jan(15), QStringLiteral("Later"), QStringLiteral("750"));
    using Period = std::optional<std::pair<QDate, QDate>>;
    const struct {
        qint64 account;
        Period period;
    } reads[] = {
        {Cash, std::nullopt},
        {Cash, std::make_pair(jan(15), jan(31))},
        {Discount, std::nullopt},
        {Cash, std::make_pair(jan(32), jan(59))},
        {Cash, std::nullopt},
        {Discount, std::make_pair(jan(16), jan(31))},
    };
    LedgerModel model;
    for (const auto& read : reads) {
        SCOPED_TRACE(QStringLiteral("account %1 from %2").arg(read.account).arg(read.period ? read.period->first.toString() : QString()).toStdString());
        model.read(db(), 1, read.account, read.period);
        const Ledger fresh = LedgerQuery::read(db(), 1, read.account, read.period);
        EXPECT_EQ(everything(model.ledger()), everything(fresh));
        EXPECT_EQ(model.rowCount(), fresh.rows.size());
    }

    // A read that fails shows nothing rather than part of the lines.
    EXPECT_THROW(model.read(QSqlDatabase(), 1, Cash), DbError);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(everything(model.ledger()), everything(Ledger()));
}
