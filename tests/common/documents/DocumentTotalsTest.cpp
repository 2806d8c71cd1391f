#include "common/documents/DocumentTotals.h"

#include <gtest/gtest.h>

namespace {

using Rule = DocumentTotals::Rule;

ItemLineModel::Sums sums(qint64 qty, qint64 netCents, qint64 grossCents = 0)
{
    ItemLineModel::Sums s;
    s.quantity = Amount::fromUnits(qty);
    s.net = Amount::fromCents(netCents);
    s.gross = Amount::fromCents(grossCents ? grossCents : netCents);
    return s;
}

DocumentTotals::Boxes typed(const char* discount, const char* carriage, const char* received)
{
    DocumentTotals::Boxes b;
    b.Discount = QString::fromLatin1(discount);
    b.Carriage = QString::fromLatin1(carriage);
    b.Received = QString::fromLatin1(received);
    return b;
}

Rule invoiceRule()
{
    Rule r;
    r.walkInCode = 12001001;
    return r;
}

const QDate from2018(2018, 1, 1);
const QDate before2018(2017, 12, 31);

} // namespace

TEST(DocumentTotals, SumsTheLinesTakesTheDiscountAddsVatAndLeavesTheBalance)
{
    const auto b = DocumentTotals::compute(invoiceRule(), sums(3, 13000), typed("10", "0.00", "100"), from2018,
                                           QStringLiteral("12001005"), QStringLiteral("US Dollar"));
    EXPECT_EQ(b.Qtotal, QStringLiteral("3.00"));
    EXPECT_EQ(b.TExc, QStringLiteral("130.00"));
    EXPECT_EQ(b.GTotal, QStringLiteral("120.00"));
    EXPECT_EQ(b.Carriage, QStringLiteral("6.00"));
    EXPECT_EQ(b.NetTotal, QStringLiteral("126.00"));
    EXPECT_EQ(b.Received, QStringLiteral("100"));
    EXPECT_EQ(b.Balance, QStringLiteral("26.00"));
    EXPECT_EQ(b.AmtWords, QStringLiteral("US Dollar one hundred twenty-six and 00/100 only."));

    // Running it again on its own output changes nothing.
    const auto again = DocumentTotals::compute(invoiceRule(), sums(3, 13000), b, from2018, QStringLiteral("12001005"),
                                               QStringLiteral("US Dollar"));
    EXPECT_EQ(again.Carriage, b.Carriage);
    EXPECT_EQ(again.Balance, b.Balance);
}

TEST(DocumentTotals, BeforeTheVatYearTheTypedVatStands)
{
    const auto b = DocumentTotals::compute(invoiceRule(), sums(3, 13000), typed("10", "-4.5", ""), before2018,
                                           QStringLiteral("12001005"), QString());
    EXPECT_EQ(b.Carriage, QStringLiteral("-4.5"));
    EXPECT_EQ(b.NetTotal, QStringLiteral("115.50"));
    EXPECT_EQ(b.Received, QStringLiteral("0.00"));
    EXPECT_EQ(DocumentTotals::compute(invoiceRule(), sums(1, 100), typed("", "x", ""), before2018, QString(), QString())
                  .Carriage,
              QStringLiteral("0.00"));
}

TEST(DocumentTotals, TheWalkInCustomerAlwaysPaysTheWholeNetTotal)
{
    const auto b = DocumentTotals::compute(invoiceRule(), sums(1, 10000), typed("0.00", "0.00", "40"), from2018,
                                           QStringLiteral("12001001"), QString());
    EXPECT_EQ(b.Received, QStringLiteral("105.00"));
    EXPECT_EQ(b.Balance, QStringLiteral("0.00"));
}

TEST(DocumentTotals, ADiscountAboveTheLinesShowsNegativesInParenthesesAndWordsOfZero)
{
    const auto b = DocumentTotals::compute(invoiceRule(), sums(1, 10000), typed("150", "", "abc"), from2018,
                                           QStringLiteral("12001005"), QStringLiteral("US Dollar"));
    EXPECT_EQ(b.GTotal, QStringLiteral(" (50.00)"));
    EXPECT_EQ(b.Carriage, QStringLiteral(" (2.50)"));
    EXPECT_EQ(b.NetTotal, QStringLiteral(" (52.50)"));
    EXPECT_EQ(b.Received, QStringLiteral("0.00"));
    EXPECT_EQ(b.Balance, QStringLiteral(" (52.50)"));
    EXPECT_EQ(b.AmtWords, QStringLiteral("US Dollar zero and 00/100 only."));
    EXPECT_EQ(DocumentTotals::compute(invoiceRule(), sums(0, 0), typed("", "", ""), from2018, QString(), QString()).Discount,
              QStringLiteral("0.00"));
}

TEST(DocumentTotals, KindsThatRoundTakeTheNearestWholeAmountHalfToEven)
{
    Rule sum;
    sum.summed = Rule::Summed::Gross;
    sum.rounding = Rule::Rounding::Sum;
    sum.vat = false;
    EXPECT_EQ(DocumentTotals::compute(sum, sums(1, 0, 250), typed("", "", ""), from2018, QString(), QString()).TExc,
              QStringLiteral("2.00"));
    EXPECT_EQ(DocumentTotals::compute(sum, sums(1, 0, 350), typed("", "", ""), from2018, QString(), QString()).TExc,
              QStringLiteral("4.00"));
    Rule gross = invoiceRule();
    gross.rounding = Rule::Rounding::GrossAfterDiscount;
    EXPECT_EQ(DocumentTotals::compute(gross, sums(1, 1051), typed("0.01", "", ""), from2018, QString(), QString()).GTotal,
              QStringLiteral("10.00"));
}

TEST(DocumentTotals, InsideTheTotalTheVatIsTheShareOfTheTotalAfterDiscount)
{
    Rule till;
    till.vatInside = true;
    till.balanceIsChange = true;
    struct Case {
        qint64 netCents;
        const char* discount;
        const char* carriage;
        QDate date;
        const char* gross;
        const char* vat;
        const char* net;
    };
    const QList<Case> cases = {
        {10500, "0.00", "0.00", QDate(2019, 3, 1), "100.00", "5.00", "105.00"},
        {2110, "0.00", "0.00", QDate(2019, 3, 1), "20.10", "1.00", "21.10"},
        {11500, "10", "0.00", QDate(2019, 3, 1), "100.00", "5.00", "105.00"}, // after the additional discount
        {11, "", "", QDate(2019, 3, 1), "0.10", "0.01", "0.11"},              // to the nearest cent
        {10, "", "", QDate(2019, 3, 1), "0.10", "0.00", "0.10"},
        {10500, "0.00", "0.00", before2018, "105.00", "0.00", "105.00"},
        {10500, "0.00", "3.00", before2018, "102.00", "3.00", "105.00"},     // typed before 2018
        {10500, "0.00", "7.50", from2018, "100.00", "5.00", "105.00"},       // computed from 2018
        {10000, "150", "", from2018, " (47.62)", " (2.38)", " (50.00)"},
    };
    for (const Case& c : cases) {
        const auto b = DocumentTotals::compute(till, sums(1, c.netCents), typed(c.discount, c.carriage, ""), c.date,
                                               QStringLiteral("12001001"), QStringLiteral("Dirham"));
        EXPECT_EQ(b.GTotal, QString::fromLatin1(c.gross)) << c.netCents;
        EXPECT_EQ(b.Carriage, QString::fromLatin1(c.vat)) << c.netCents;
        EXPECT_EQ(b.NetTotal, QString::fromLatin1(c.net)) << c.netCents;
        // The walk-in customer does not pay the total by itself at the till.
        EXPECT_EQ(b.Received, QStringLiteral("0.00"));
    }
    // A negative total reads as zero in words.
    EXPECT_EQ(DocumentTotals::compute(till, sums(1, 10000), typed("150", "", ""), from2018, QString(), QStringLiteral("Dirham"))
                  .AmtWords,
              QStringLiteral("Dirham zero and 00/100 only."));
}

TEST(DocumentTotals, AtTheTillTheBalanceIsTheChangeOfWhatWasHandedOver)
{
    Rule till;
    till.vatInside = true;
    till.balanceIsChange = true;
    const QList<std::pair<const char*, const char*>> cases = {
        {"500", "80.00"}, {"400", " (20.00)"}, {"420", "0.00"}, {"", " (420.00)"}, {"cash", " (420.00)"}};
    for (const auto& [received, change] : cases) {
        const auto b = DocumentTotals::compute(till, sums(4, 42000), typed("", "", received), from2018, QString(), QString());
        EXPECT_EQ(b.Balance, QString::fromLatin1(change)) << received;
    }
}
