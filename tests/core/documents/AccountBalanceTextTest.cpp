#include "core/documents/AccountBalanceText.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <gtest/gtest.h>

namespace {

constexpr qint64 Customer = 12001005;

build::Posting dr(qint64 account, qint64 cents) { return {account, Amount::fromCents(cents), std::nullopt}; }
build::Posting cr(qint64 account, qint64 cents) { return {account, std::nullopt, Amount::fromCents(cents)}; }

qint64 post(const QSqlDatabase& db, QList<build::Posting> lines, bool cancelled = false, int fyid = 1)
{
    build::Document d;
    d.type = 41;
    d.fyid = fyid;
    d.cancelled = cancelled;
    d.postings = std::move(lines);
    return build::document(db, d);
}

} // namespace

TEST(AccountBalanceText, ReadsTheYearsUncancelledLinesAsDrOrCr)
{
    TempCompany c;
    const QSqlDatabase db = c.db();
    build::account(db, Customer, QStringLiteral("Harbour Stores"));

    const AccountBalance none = AccountBalanceText(db, QString::number(Customer), 1);
    EXPECT_EQ(none.text, QStringLiteral("0.00"));
    EXPECT_EQ(none.value, Amount());

    post(db, {dr(Customer, 200000), cr(40001001, 200000)});
    post(db, {cr(Customer, 50000), dr(10001001, 50000)});
    // Neither a cancelled document nor another year counts.
    post(db, {dr(Customer, 990000), cr(40001001, 990000)}, true);
    post(db, {dr(Customer, 770000), cr(40001001, 770000)}, false, 2);
    const AccountBalance owes = AccountBalanceText(db, QString::number(Customer), 1);
    EXPECT_EQ(owes.text, QStringLiteral("1500.00 Dr"));
    EXPECT_EQ(owes.value, Amount::fromUnits(1500));

    post(db, {cr(Customer, 150000), dr(10001001, 150000)});
    EXPECT_EQ(AccountBalanceText(db, QString::number(Customer), 1).text, QStringLiteral("0.00 Cr"));
    post(db, {cr(Customer, 2550), dr(10001001, 2550)});
    const AccountBalance advance = AccountBalanceText(db, QString::number(Customer), 1);
    EXPECT_EQ(advance.text, QStringLiteral("25.50 Cr"));
    EXPECT_EQ(advance.value, Amount::fromCents(-2550));
}

TEST(AccountBalanceText, ShowsZeroWithoutAValueForCodesThatAreNoNumber)
{
    TempCompany c;
    for (const char* code : {"", "abc", "12001001x", "1,000", "-5", "1e5"}) {
        const AccountBalance b = AccountBalanceText(c.db(), QString::fromLatin1(code), 1);
        EXPECT_EQ(b.text, QStringLiteral("0.00")) << code;
        EXPECT_FALSE(b.value.has_value()) << code;
    }
}
