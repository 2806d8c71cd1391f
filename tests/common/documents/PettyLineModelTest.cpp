#include "core/documents/PettyLineModel.h"
#include "support/Builders.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

namespace {

class PettyLineModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        build::account(s.db(), 60001010, QStringLiteral("Office Rent"));
        s.ctx.reloadAccList();
    }

    QString shown(int row, int column) const { return model.index(row, column).data().toString(); }

    TestSession s;
    PettyLineModel model{PettyLineConfig(), s.ctx.AccListRst};
};

} // namespace

TEST_F(PettyLineModelTest, CellsTakeWhatTheirRulesAllow)
{
    struct Case {
        int column;
        QString typed;
        bool taken;
        QString shown; // what the cell shows afterwards (when taken)
    };
    const Case cases[] = {
        {PettyLineModel::ColAccCode, QStringLiteral("010001001"), true, QStringLiteral("10001001")},
        {PettyLineModel::ColAccCode, QStringLiteral(" 60001010 "), true, QStringLiteral("60001010")},
        {PettyLineModel::ColAccCode, QStringLiteral("99999999"), false, {}},
        {PettyLineModel::ColAccCode, QStringLiteral("rent"), false, {}},
        {PettyLineModel::ColAccCode, QString(), false, {}},
        {PettyLineModel::ColAccCode, QStringLiteral("-60001010"), false, {}},
        {PettyLineModel::ColAccName, QStringLiteral("Anything"), false, {}},
        {PettyLineModel::ColDesc, QString(250, u'd'), true, QString(250, u'd')},
        {PettyLineModel::ColDesc, QString(251, u'd'), false, {}},
        {PettyLineModel::ColAmount, QStringLiteral("-5"), true, QStringLiteral("(5.00)")},
        {PettyLineModel::ColAmount, QStringLiteral("0"), true, QStringLiteral("0.00")},
        {PettyLineModel::ColAmount, QStringLiteral("12.345"), true, QStringLiteral("12.35")},
        {PettyLineModel::ColAmount, QStringLiteral("+3."), true, QStringLiteral("3.00")},
        {PettyLineModel::ColAmount, QStringLiteral("12345678901.25"), true, QStringLiteral("12345678901.25")},
        {PettyLineModel::ColAmount, QStringLiteral("123456789012.25"), false, {}},
        {PettyLineModel::ColAmount, QString(), false, {}},
        {PettyLineModel::ColAmount, QStringLiteral("1,234"), false, {}},
        {PettyLineModel::ColAmount, QStringLiteral("(5)"), false, {}},
        {PettyLineModel::ColAmount, QStringLiteral("1e3"), false, {}},
        {PettyLineModel::ColAmount, QStringLiteral("12abc"), false, {}},
    };
    ASSERT_TRUE(model.apply(0, PettyLineModel::ColAccCode, QStringLiteral("60001010")));
    for (const Case& c : cases) {
        const QString before = shown(0, c.column);
        EXPECT_EQ(model.apply(0, c.column, c.typed), c.taken) << c.column << " " << c.typed.left(20).toStdString();
        EXPECT_EQ(shown(0, c.column), c.taken ? c.shown : before) << c.column << " " << c.typed.left(20).toStdString();
    }
    EXPECT_EQ(shown(0, PettyLineModel::ColAccName), QStringLiteral("Office Rent"));
}

TEST_F(PettyLineModelTest, ALineWithoutAnAccountTakesNeitherDescriptionNorAmount)
{
    EXPECT_TRUE(model.beforeEdit(0, PettyLineModel::ColAccCode).allowed);
    EXPECT_FALSE(model.beforeEdit(0, PettyLineModel::ColAccName).allowed);
    EXPECT_FALSE(model.beforeEdit(0, PettyLineModel::ColAccName).message.has_value());
    const auto desc = model.beforeEdit(0, PettyLineModel::ColDesc);
    EXPECT_FALSE(desc.allowed);
    EXPECT_EQ(desc.message, (Refusal{QStringLiteral("Select Account"), QStringLiteral("Select account before entering description.")}));
    const auto amount = model.beforeEdit(0, PettyLineModel::ColAmount);
    EXPECT_FALSE(amount.allowed);
    EXPECT_EQ(amount.message, (Refusal{QStringLiteral("Select Account"), QStringLiteral("Select account before entering amount.")}));

    model.apply(0, PettyLineModel::ColAccCode, QStringLiteral("60001010"));
    EXPECT_TRUE(model.beforeEdit(0, PettyLineModel::ColDesc).allowed);
    EXPECT_TRUE(model.beforeEdit(0, PettyLineModel::ColAmount).allowed);
    // The account of a line cannot be emptied again.
    EXPECT_FALSE(model.apply(0, PettyLineModel::ColAccCode, QString()));
}

TEST_F(PettyLineModelTest, StoredLinesOfTheSideAreShownInOrderAndPadded)
{
    const auto line = [](qint64 code, const char* desc, std::optional<Amount> dr, std::optional<Amount> cr) {
        RowValues r;
        r.set(QStringLiteral("AccCode"), code).set(QStringLiteral("AccName"), QStringLiteral("Name %1").arg(code));
        r.set(QStringLiteral("Desc"), desc);
        r.set(QStringLiteral("Debit"), dr ? dr->toVariant() : QVariant());
        r.set(QStringLiteral("Credit"), cr ? cr->toVariant() : QVariant());
        return r;
    };
    model.setStored({line(11001001, "bank", Amount::fromUnits(30), std::nullopt),
                     line(60001010, "rent", std::nullopt, Amount::fromUnits(20)),
                     line(40001001, "none", std::nullopt, std::nullopt),
                     line(10001001, "cash", std::nullopt, Amount::fromUnits(10))});
    EXPECT_EQ(model.rowCount(), 100);
    EXPECT_EQ(shown(0, PettyLineModel::ColAccCode), QStringLiteral("60001010"));
    EXPECT_EQ(shown(1, PettyLineModel::ColAmount), QString());
    EXPECT_EQ(shown(2, PettyLineModel::ColDesc), QStringLiteral("cash"));
    EXPECT_TRUE(model.lines()[3].isBlank());
    EXPECT_EQ(model.total(), Amount::fromUnits(30));

    // The payment side reads the debit lines.
    PettyLineModel paid({QStringLiteral("Debit"), 100}, s.ctx.AccListRst);
    paid.setStored({line(11001001, "bank", std::nullopt, Amount::fromUnits(30)),
                    line(60001010, "rent", Amount::fromUnits(30), std::nullopt)});
    EXPECT_EQ(paid.index(0, PettyLineModel::ColAmount).data().toString(), QStringLiteral("30.00"));
    EXPECT_TRUE(paid.lines()[1].isBlank());
}
