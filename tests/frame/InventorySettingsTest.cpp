#include "data/Codes.h"
#include "data/Sql.h"
#include "frame/FrameWindows.h"
#include "frame/InventorySettings.h"
#include "frame/StockMovementChoice.h"
#include "support/DbFaults.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QRadioButton>

namespace {

class InventorySettingsTest : public ::testing::Test {
protected:
    TestSession s;

    InventorySettingsTest() { registerFrameWindows(*s.host); }

    // Stores the code (Null for nullopt) and gives the context its flags,
    // as a login would.
    void stored(std::optional<int> code, StockFlags flags)
    {
        Sql q(s.db(), QStringLiteral("UPDATE businessinfo SET StockMovement = :c"));
        if (code) q.bind(QStringLiteral(":c"), *code);
        else q.bindNull(QStringLiteral(":c"));
        q.exec();
        setFlags(flags);
    }
    void setFlags(StockFlags f)
    {
        s.ctx.InvIGP = f.InvIGP;
        s.ctx.InvPB = f.InvPB;
        s.ctx.InvOGP = f.InvOGP;
        s.ctx.InvDC = f.InvDC;
        s.ctx.InvSI = f.InvSI;
    }
    StockFlags flags() const { return {s.ctx.InvIGP, s.ctx.InvPB, s.ctx.InvOGP, s.ctx.InvDC, s.ctx.InvSI}; }
    QVariant storedCode()
    {
        Sql q(s.db(), QStringLiteral("SELECT StockMovement FROM businessinfo"));
        return q.scalar();
    }

    InventorySettings* open()
    {
        auto* w = qobject_cast<InventorySettings*>(s.ctx.windows().open(QStringLiteral("InventorySettings"), OpenMode::Modal));
        EXPECT_NE(w, nullptr);
        return w;
    }
    bool isOpen() { return s.host->find(QStringLiteral("InventorySettings")) != nullptr; }

    // "InvIn1" ... as chosen in the window, "" for a group without a choice.
    static QString chosenIn(InventorySettings* w)
    {
        for (int i = 1; i <= 2; ++i)
            if (w->InvIn[i]->isChecked()) return w->InvIn[i]->objectName();
        return {};
    }
    static QString chosenOut(InventorySettings* w)
    {
        for (int i = 1; i <= 3; ++i)
            if (w->InvOut[i]->isChecked()) return w->InvOut[i]->objectName();
        return {};
    }
};

} // namespace

TEST(StockMovementChoice, CodesAndPairsMapBothWays)
{
    for (const int code : {11, 12, 13, 21, 22, 23}) {
        const auto choice = StockMovementChoice::fromCode(code);
        EXPECT_EQ(choice.inward, code / 10);
        EXPECT_EQ(choice.outward, code % 10);
        EXPECT_EQ(choice.code(), code);
    }
    for (const int code : {0, 10, 14, 24, 31, 2}) EXPECT_EQ(StockMovementChoice::fromCode(code), StockMovementChoice{}) << code;
    EXPECT_EQ((StockMovementChoice{1, 0}).code(), 0);
    EXPECT_EQ((StockMovementChoice{0, 3}).code(), 0);
}

TEST_F(InventorySettingsTest, SavingAnotherPairStoresItsCodeAndSetsTheFiveFlags)
{
    stored(StockByBillAndDC, *StockFlags::fromCode(StockByBillAndDC));
    InventorySettings* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Inventory Movement Settings"));
    EXPECT_EQ(chosenIn(w), QStringLiteral("InvIn2"));
    EXPECT_EQ(chosenOut(w), QStringLiteral("InvOut2"));
    EXPECT_EQ(w->InvIn[2]->text(), QStringLiteral("Purchases"));
    EXPECT_EQ(w->InvOut[2]->text(), QStringLiteral("Delivery Challans"));

    ui::click(w, QStringLiteral("InvIn1"));
    ui::click(w, QStringLiteral("InvOut3"));
    ui::click(w, QStringLiteral("SaveBttn"));
    ui::settle();

    EXPECT_FALSE(isOpen());
    EXPECT_EQ(storedCode().toInt(), 13);
    EXPECT_EQ(flags(), (StockFlags{0, 1, 1, 1, 0}));
}

TEST_F(InventorySettingsTest, AnInvalidStoredCodeChoosesNothingAndIsKeptUntilBothGroupsAreChosen)
{
    const StockFlags before{1, 1, 1, 1, 1};
    struct Case {
        std::optional<int> stored;
        QStringList clicks;
        int expectedCode; // 0: the stored value stays as it was
        StockFlags expectedFlags;
    };
    const Case cases[] = {
        {0, {QStringLiteral("InvIn1")}, 0, before},
        {std::nullopt, {QStringLiteral("InvOut2")}, 0, before},
        {14, {}, 0, before},
        {14, {QStringLiteral("InvIn2"), QStringLiteral("InvOut1")}, 21, *StockFlags::fromCode(21)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or(-1));
        stored(c.stored, before);
        const QVariant old = storedCode();
        InventorySettings* w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(chosenIn(w), QString());
        EXPECT_EQ(chosenOut(w), QString());
        for (const QString& b : c.clicks) ui::click(w, b);
        ui::click(w, QStringLiteral("SaveBttn"));
        ui::settle();

        EXPECT_FALSE(isOpen());
        if (c.expectedCode == 0) {
            EXPECT_EQ(storedCode(), old);
        } else {
            EXPECT_EQ(storedCode().toInt(), c.expectedCode);
        }
        EXPECT_EQ(flags(), c.expectedFlags);
    }
}

TEST_F(InventorySettingsTest, CancelAndTheCloseBoxStoreNothing)
{
    for (const QString& how : {QStringLiteral("CancelBttn"), QStringLiteral("close box")}) {
        SCOPED_TRACE(how.toStdString());
        stored(StockByBillAndDC, *StockFlags::fromCode(StockByBillAndDC));
        InventorySettings* w = open();
        ASSERT_NE(w, nullptr);
        ui::click(w, QStringLiteral("InvIn1"));
        ui::click(w, QStringLiteral("InvOut1"));
        if (how == QStringLiteral("CancelBttn")) ui::click(w, how);
        else w->close();
        ui::settle();

        EXPECT_FALSE(isOpen());
        EXPECT_EQ(storedCode().toInt(), int(StockByBillAndDC));
        EXPECT_EQ(flags(), *StockFlags::fromCode(StockByBillAndDC));
    }
}

TEST_F(InventorySettingsTest, AFailedSaveIsShownAndLeavesTheFlagsAndTheWindow)
{
    stored(StockByBillAndDC, *StockFlags::fromCode(StockByBillAndDC));
    InventorySettings* w = open();
    ASSERT_NE(w, nullptr);
    ui::click(w, QStringLiteral("InvOut3"));
    faults::refuseUpdates(s.db(), QStringLiteral("businessinfo"));

    ui::click(w, QStringLiteral("SaveBttn"));
    ui::settle();

    EXPECT_TRUE(s.messages.take().text.contains(QStringLiteral("disk I/O error")));
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(chosenOut(w), QStringLiteral("InvOut3"));
    EXPECT_EQ(flags(), *StockFlags::fromCode(StockByBillAndDC));
    EXPECT_EQ(storedCode().toInt(), int(StockByBillAndDC));
}
