#include "ProductionFixture.h"

#include "common/controls/AmountEntryBox.h"
#include "core/valuation/WeightedAverageCostUpdate.h"
#include "production/Production.h"
#include "production/ProductionImport.h"

namespace {

class ProductionImportWindow : public ProductionFixture {
protected:
    Production* openRun() { return open<Production>(WindowNames::Production, RightProduction); }

    // The component lines as "code:quantity:amount" down to the last filled one.
    static QStringList components(Production* w)
    {
        QStringList l;
        const QList<ItemLine>& lines = w->GridIn->lines()->lines();
        int last = -1;
        for (int i = 0; i < lines.size(); ++i)
            if (!lines[i].isBlank()) last = i;
        for (int i = 0; i <= last; ++i)
            l << QStringLiteral("%1:%2:%3").arg(lines[i].itemCode, lines[i].quantity.value_or(Amount()).toPlain(),
                                                lines[i].gross.value_or(Amount()).toString2());
        return l;
    }
    static QString product(Production* w)
    {
        const ItemLine& p = w->GridOut->lines()->line(0);
        return QStringLiteral("%1:%2:%3").arg(p.quantity.value_or(Amount()).toPlain(), p.rate.value_or(Amount()).toPlain(),
                                              p.gross.value_or(Amount()).toString2());
    }
    QList<ItemLine> example() const
    {
        return {itemLine(QStringLiteral("PEN01"), "2", "10"), itemLine(QStringLiteral("INK02"), "1", "20"),
                itemLine(QStringLiteral("GLUE"), "0.5", "40")};
    }
};

} // namespace

TEST_F(ProductionImportWindow, TheBillScaledByTheQuantityPricesTheProductAtTheCostOfProduction)
{
    Production* w = openRun();
    // The bill's own product quantity plays no part.
    for (const char* quantity : {"1", "10"}) {
        SCOPED_TRACE(quantity);
        Sql::run(db(), QStringLiteral("DELETE FROM Transactions WHERE TranType = 95"));
        bill(1, QStringLiteral("CHAIR"), example(), "5", "3", quantity);
        w->NewDocument();
        line(w->GridOut, 0, QStringLiteral("CHAIR"), QStringLiteral("4"));
        ui::click(w, QStringLiteral("ImportBttn"));
        s.messages.expectNone();
        EXPECT_EQ(components(w), (QStringList{"PEN01:8:80.00", "INK02:4:80.00", "GLUE:2:80.00"}));
        EXPECT_EQ(w->GridIn->lines()->line(0).itemName, QStringLiteral("PEN01 name"));
        EXPECT_EQ(w->GridIn->lines()->line(0).rate, Amount::fromUnits(10));
        // Each line keeps the item its code named as the bill was read.
        const qint64 pen = scalar(QStringLiteral("SELECT ItemKey FROM StockLevel3 WHERE ItemCode = 'PEN01'")).toLongLong();
        EXPECT_NE(pen, 0);
        EXPECT_EQ(w->GridIn->lines()->line(0).itemKey, pen);
        EXPECT_EQ(w->TotL->text(), QStringLiteral("20.00"));
        EXPECT_EQ(w->TotFOH->text(), QStringLiteral("12.00"));
        EXPECT_EQ(w->TotM->text(), QStringLiteral("240.00"));
        EXPECT_EQ(w->TotCOP->text(), QStringLiteral("272.00"));
        EXPECT_EQ(product(w), QStringLiteral("4:68:272.00"));
        EXPECT_EQ(w->TotCGM->text(), QStringLiteral("272.00"));
    }
    // The run saves, and the product is valued at the rate.
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    WeightedAverageCostUpdate(s.ctx);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = 'CHAIR'")).toLongLong(), 680000);

    // Outsourcing typed first is part of the product's rate.
    ui::type(w, QStringLiteral("TotOS"), QStringLiteral("100"));
    line(w->GridOut, 0, QStringLiteral("CHAIR"), QStringLiteral("4"));
    ui::click(w, QStringLiteral("ImportBttn"));
    EXPECT_EQ(w->TotCOP->text(), QStringLiteral("372.00"));
    EXPECT_EQ(product(w), QStringLiteral("4:93:372.00"));
}

// An imported line costs its imported quantity at the bill's rate, to the
// cent, as the same line typed would: half a unit at 4.75 is stored as 2.38
// on the bill, but ten chairs take 5 units, 23.75, not 10 × 2.38.
TEST_F(ProductionImportWindow, AnImportedLineCostsItsQuantityAtItsRateToTheCent)
{
    bill(1, QStringLiteral("CHAIR"), {itemLine(QStringLiteral("PEN01"), "0.5", "4.75")});
    Production* w = openRun();
    struct Case {
        const char* chairs;
        const char* component;
        const char* product;
    };
    for (const Case& c : {Case{"10", "PEN01:5:23.75", "10:2.375:23.75"}, Case{"7", "PEN01:3.5:16.63", "7:2.3757:16.63"}}) {
        SCOPED_TRACE(c.chairs);
        w->NewDocument();
        line(w->GridOut, 0, QStringLiteral("CHAIR"), QString::fromLatin1(c.chairs));
        ui::click(w, QStringLiteral("ImportBttn"));
        s.messages.expectNone();
        EXPECT_EQ(components(w), QStringList{QString::fromLatin1(c.component)});
        EXPECT_EQ(product(w), QString::fromLatin1(c.product));
        // Typed by hand, the line comes to the same amount.
        line(w->GridIn, 1, QStringLiteral("PEN01"), QString::fromLatin1(c.component).section(u':', 1, 1), QStringLiteral("4.75"));
        EXPECT_EQ(w->GridIn->lines()->line(1).gross, w->GridIn->lines()->line(0).gross);
    }
}

// For a fractional quantity made, an imported line, the labour and the
// overhead are each the quantity at the bill's price rounded once to the
// cent: 1.5 units at 6.6633 are 9.99495, so 9.99 (not 9.9950 and then
// 10.00), and 1.5 at 1.2233 are 1.83495, so 1.83.
TEST_F(ProductionImportWindow, TheLinesLabourAndOverheadOfAFractionalRunAreEachRoundedOnce)
{
    bill(1, QStringLiteral("CHAIR"), {itemLine(QStringLiteral("PEN01"), "1", "6.6633")}, "6.6633", "1.2233");
    Production* w = openRun();
    line(w->GridOut, 0, QStringLiteral("CHAIR"), QStringLiteral("1.5"));
    ui::click(w, QStringLiteral("ImportBttn"));
    s.messages.expectNone();
    EXPECT_EQ(components(w), QStringList{QStringLiteral("PEN01:1.5:9.99")});
    EXPECT_EQ(w->TotL->text(), QStringLiteral("9.99"));
    EXPECT_EQ(w->TotFOH->text(), QStringLiteral("1.83"));
    EXPECT_EQ(w->TotCOP->text(), QStringLiteral("21.81"));
    EXPECT_EQ(product(w), QStringLiteral("1.5:14.54:21.81"));
}

// A bill of materials may carry a labour cost below zero: the imported run
// counts it in its cost, posts it on the debit side and saves balanced.
TEST_F(ProductionImportWindow, ANegativeChargeOfTheBillIsDebitedAndTheRunBalances)
{
    bill(1, QStringLiteral("CHAIR"), {itemLine(QStringLiteral("PEN01"), "1", "5")}, "-2", "0", "1");
    Production* w = openRun();
    line(w->GridOut, 0, QStringLiteral("CHAIR"), QStringLiteral("1"));
    ui::click(w, QStringLiteral("ImportBttn"));
    s.messages.expectNone();
    EXPECT_EQ(w->TotL->text(), QStringLiteral(" (2.00)"));
    EXPECT_EQ(w->TotCOP->text(), QStringLiteral("3.00"));
    EXPECT_EQ(product(w), QStringLiteral("1:3:3.00"));

    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    const qint64 tran = count(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = 42"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT GROUP_CONCAT(AccCode || ':' || COALESCE(Debit, '-') || ':' || COALESCE(Credit, '-'), ',') "
                                    "FROM (SELECT * FROM SubTransactions WHERE TranNo = %1 ORDER BY Serial)")
                         .arg(tran))
                  .toString(),
              QStringLiteral("50001008:30000:-,50001002:-:50000,50002001:20000:-"));
}

TEST_F(ProductionImportWindow, WhatIsImportedFollowsTheProductTheBillsAndTheGridsRow)
{
    build::item(db(), QStringLiteral("O'BRIEN"), QStringLiteral("Quoted"));
    build::item(db(), QStringLiteral("50%"), QStringLiteral("Percent"));
    build::item(db(), QStringLiteral("50X"), QStringLiteral("Fifty X"));
    build::item(db(), QStringLiteral("TABLE"), QStringLiteral("Table"));
    s.ctx.reloadInvList();
    bill(1, QStringLiteral("TABLE"), {itemLine(QStringLiteral("A1"), "1", "1"), itemLine(QStringLiteral("A2"), "1", "2")}, "1", "0");
    bill(2, QStringLiteral("table"), {itemLine(QStringLiteral("B1"), "1", "3"), itemLine(QStringLiteral("B2"), "1", "4")}, "7", "0");
    bill(3, QStringLiteral("O'BRIEN"), {itemLine(QStringLiteral("Q1"), "1", "5")});
    bill(4, QStringLiteral("50%"), {itemLine(QStringLiteral("P1"), "1", "6")});
    bill(5, QStringLiteral("50X"), {itemLine(QStringLiteral("X1"), "1", "7")});

    struct Case {
        const char* name;
        const char* product;
        const char* quantity; // "": as the chosen item leaves it (0.00)
        int gridRow;          // the component grid's current row
        bool refused;
        QStringList components;
        const char* labour;
        const char* productLine;
    };
    const Case cases[] = {
        {"no product", "", "", 0, true, {}, "0.00", "0:0:0.00"},
        {"quantity 0", "TABLE", "", 0, true, {}, "0.00", "0:0:0.00"},
        {"no bill", "PEN01", "2", 0, false, {}, "0.00", "2:10:20.00"},
        {"two bills interleave", "TABLE", "2", 0, false, {"A1:2:2.00", "B1:2:6.00", "A2:2:4.00", "B2:2:8.00"}, "2.00",
         "2:11:22.00"},
        {"from the third row", "O'BRIEN", "1", 2, false, {"PEN01:1:10.00", "INK02:1:5.50", "Q1:1:5.00"}, "0.00", "1:20.5:20.50"},
        {"a % is no wildcard", "50%", "1", 0, false, {"P1:1:6.00"}, "0.00", "1:6:6.00"},
    };
    Production* w = open<Production>(WindowNames::Production, RightProduction);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->NewDocument();
        if (c.gridRow > 0) {
            line(w->GridIn, 0, QStringLiteral("PEN01"), QStringLiteral("1"));
            line(w->GridIn, 1, QStringLiteral("INK02"), QStringLiteral("1"));
        }
        if (*c.product) ui::typeCell(w->GridOut, 0, ItemLineModel::ColItemCode, QString::fromLatin1(c.product));
        if (*c.quantity) ui::typeCell(w->GridOut, 0, ItemLineModel::ColQuantity, QString::fromLatin1(c.quantity));
        w->GridIn->setCurrentIndex(w->GridIn->lines()->index(c.gridRow, ItemLineModel::ColItemCode));
        ui::click(w, QStringLiteral("ImportBttn"));
        if (c.refused) {
            s.messages.expectOnly(ScriptedMessages::Kind::Information, ProductionImport::RefusalTitle, ProductionImport::RefusalText);
        } else {
            s.messages.expectNone();
        }
        EXPECT_EQ(components(w), c.components);
        EXPECT_EQ(w->TotL->text(), QString::fromLatin1(c.labour));
        EXPECT_EQ(product(w), QString::fromLatin1(c.productLine));
    }
}

TEST_F(ProductionImportWindow, ABillLongerThanTheRowsLeftAddsRowsAndChangesNothingBeforeItHasReadIt)
{
    bill(1, QStringLiteral("CHAIR"),
         {itemLine(QStringLiteral("A1"), "1", "1"), itemLine(QStringLiteral("A2"), "1", "2"), itemLine(QStringLiteral("A3"), "1", "3")},
         "4", "0");
    Production* w = open<Production>(WindowNames::Production, RightProduction);
    line(w->GridOut, 0, QStringLiteral("CHAIR"), QStringLiteral("1"));
    w->GridIn->setCurrentIndex(w->GridIn->lines()->index(499, ItemLineModel::ColItemCode));
    ui::click(w, QStringLiteral("ImportBttn"));
    ASSERT_EQ(w->GridIn->lines()->rowCount(), 502);
    EXPECT_EQ(w->GridIn->lines()->line(501).itemCode, QStringLiteral("A3"));
    EXPECT_EQ(w->TotCOP->text(), QStringLiteral("10.00"));
    EXPECT_EQ(w->TotCGM->text(), QStringLiteral("10.00"));

    // A failing read changes nothing at all.
    Sql::run(db(), QStringLiteral("ALTER TABLE StockFlow RENAME COLUMN GrossAmt TO GrossAmount"));
    w->NewDocument();
    line(w->GridOut, 0, QStringLiteral("CHAIR"), QStringLiteral("1"));
    ui::click(w, QStringLiteral("ImportBttn"));
    EXPECT_EQ(s.messages.take().kind, ScriptedMessages::Kind::Failure);
    EXPECT_EQ(w->TotL->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(w->GridIn->lines()->line(0).isBlank());
}
