#include "common/session/RightsCheck.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

namespace {

const QString NotAllowed = QStringLiteral("Not Allowed");

void setCell(const QSqlDatabase& db, int rightId, int column, const QVariant& value)
{
    Sql q(db, QStringLiteral("UPDATE userrights SET operator%1 = :v WHERE rightid = :id").arg(column));
    q.bind(QStringLiteral(":v"), value).bind(QStringLiteral(":id"), rightId).exec();
}

} // namespace

TEST(RightsCheckTest, UserNIsGovernedByColumnOperatorNMinusOneOnly)
{
    for (const int user : {2, 5, 10}) {
        SCOPED_TRACE(user);
        TestSession s(user);
        Sql::run(s.db(), QStringLiteral("UPDATE userrights SET RightType = 'the sale invoices' WHERE rightid = 93"));

        setCell(s.db(), RightSaleInvoices, user - 1, 1);
        EXPECT_FALSE(RightsCheckSilent(s.ctx, RightSaleInvoices));
        s.messages.expectNone();
        EXPECT_FALSE(RightsCheck(s.ctx, RightSaleInvoices));
        s.messages.expectInformation(QStringLiteral("You do not have access to the sale invoices"), NotAllowed);

        // Every other operator's column ticked: this user is not affected.
        for (int column = 1; column <= 9; ++column) setCell(s.db(), RightSaleInvoices, column, column == user - 1 ? 0 : 1);
        EXPECT_TRUE(RightsCheckSilent(s.ctx, RightSaleInvoices));
        EXPECT_TRUE(RightsCheck(s.ctx, RightSaleInvoices));
        s.messages.expectNone();
    }
}

TEST(RightsCheckTest, TheAdministratorIsNeverRefusedAndNothingIsRead)
{
    TestSession s;
    for (int column = 1; column <= 9; ++column) setCell(s.db(), RightChartOfAccounts, column, 1);
    EXPECT_TRUE(RightsCheck(s.ctx, RightChartOfAccounts));
    // Not even a right without a row, or a matrix that cannot be read.
    EXPECT_TRUE(RightsCheck(s.ctx, 999));
    Sql::run(s.db(), QStringLiteral("DROP TABLE userrights"));
    EXPECT_TRUE(RightsCheck(s.ctx, RightChartOfAccounts));
    s.messages.expectNone();
}

TEST(RightsCheckTest, AnEmptyCellAllows)
{
    TestSession s(3);
    setCell(s.db(), RightJobs, 2, QVariant());
    EXPECT_TRUE(RightsCheck(s.ctx, RightJobs));
    s.messages.expectNone();
}

TEST(RightsCheckTest, AMissingRowAFailedLookupOrAnUnknownUserRefusesNamingTheId)
{
    {
        TestSession s(2);
        EXPECT_FALSE(RightsCheck(s.ctx, 999));
        s.messages.expectInformation(QStringLiteral("You do not have access to right 999"), NotAllowed);
        EXPECT_FALSE(RightsCheckSilent(s.ctx, 999));

        Sql::run(s.db(), QStringLiteral("DROP TABLE userrights"));
        EXPECT_FALSE(RightsCheck(s.ctx, RightSaleInvoices));
        const auto box = s.messages.take();
        EXPECT_EQ(box.title, NotAllowed);
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("You do not have access to right 93\n\n"))) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QStringLiteral("userrights"))) << box.text.toStdString();
        EXPECT_FALSE(RightsCheckSilent(s.ctx, RightSaleInvoices));
        s.messages.expectNone();
    }
    {
        TestSession s(2);
        s.ctx.ZELKUser = 11;
        EXPECT_FALSE(RightsCheck(s.ctx, RightSaleInvoices));
        s.messages.expectInformation(QStringLiteral("You do not have access to right 93"), NotAllowed);
    }
}
