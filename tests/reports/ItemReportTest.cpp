#include "TradeReportFixture.h"

#include "reports/ItemModel.h"
#include "reports/ItemReport.h"
#include "reports/RegisterModel.h"
#include "reports/RegisterReport.h"
#include "support/XlsxCells.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>

namespace {

class ItemSummaries : public TradeReports {
protected:
    void SetUp() override
    {
        TradeReports::SetUp();
        build::category(s.db(), QStringLiteral("HW"), QStringLiteral("Hardware"));
        build::category(s.db(), QStringLiteral("EL"), QStringLiteral("Electrical"));
        build::subCategory(s.db(), QStringLiteral("HW01"), QStringLiteral("Bolts"), QStringLiteral("HW"));
        build::subCategory(s.db(), QStringLiteral("HW02"), QStringLiteral("Tools"), QStringLiteral("HW"));
        build::subCategory(s.db(), QStringLiteral("EL01"), QStringLiteral("Cables"), QStringLiteral("EL"));
        build::subCategory(s.db(), QStringLiteral("SV01"), QStringLiteral("Fitting"), QStringLiteral("Service"));
        build::item(s.db(), QStringLiteral("BOLT"), QStringLiteral("Hex bolt"), QStringLiteral("HW"), QStringLiteral("HW01"));
        build::item(s.db(), QStringLiteral("HAMMER"), QStringLiteral("Claw hammer"), QStringLiteral("HW"), QStringLiteral("HW02"));
        build::item(s.db(), QStringLiteral("CABLE"), QStringLiteral("Twin cable"), QStringLiteral("EL"), QStringLiteral("EL01"));
        build::item(s.db(), QStringLiteral("FIT"), QStringLiteral("Fitting"), QStringLiteral("Service"), QStringLiteral("SV01"));
    }

    // One document of the side with one line.
    void sell(bool sale, bool back, const QString& item, double qty, Amount rate, int day = 10)
    {
        const Amount value = Amount::fromRaw(qint64(qty * 10000)) * rate;
        const int type = sale ? (back ? TranSaleReturn : TranSaleInvoice) : (back ? TranPurchaseReturn : TranPurchaseBill);
        document({type, start.addDays(day), sale ? Customer : Vendor, {}, value, {}, {}, {}, false, 1,
                  {line(item, sale != back, qty, rate, value)}});
    }

    static QStringList gridRows(ItemReport* w)
    {
        QStringList out;
        for (int r = 0; r < ui::rowCount(w->DetailGrid); ++r) {
            QStringList cells;
            for (int c = 0; c < ItemModel::ColumnCount; ++c) cells << ui::cell(w->DetailGrid, r, c);
            out << cells.join(u' ');
        }
        return out;
    }

    ItemReport* openItems(bool sale)
    {
        return open<ItemReport>(sale ? WindowNames::SaleReportItem : WindowNames::PurchaseReportItem,
                                sale ? RightSaleSummaries : RightPurchaseSummaries);
    }
};

TEST_F(ItemSummaries, RatesQuantitiesAndAmountsPerItemOnBothSides)
{
    for (const bool sale : {true, false}) {
        SCOPED_TRACE(sale ? "sale" : "purchase");
        // The plain mean of the line rates: 1 at 10.00 and 9 at 20.00 give 15.00.
        sell(sale, false, QStringLiteral("BOLT"), 1, Amount::fromUnits(10));
        sell(sale, false, QStringLiteral("BOLT"), 9, Amount::fromUnits(20));
        // A return at a lower rate gives the minimum; both count in the mean.
        sell(sale, false, QStringLiteral("CABLE"), 2, Amount::fromUnits(20));
        sell(sale, true, QStringLiteral("CABLE"), 1, Amount::fromUnits(12));
        // Bought (sold) and wholly returned: a row of zeros.
        sell(sale, false, QStringLiteral("HAMMER"), 1, Amount::fromCents(3333));
        sell(sale, true, QStringLiteral("HAMMER"), 1, Amount::fromCents(3334));
        // Only returns: in parentheses. A service counts like any item.
        sell(sale, true, QStringLiteral("FIT"), 2, Amount::fromUnits(5));

        ItemReport* w = openItems(sale);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), sale ? QStringLiteral("Item Sale Summary") : QStringLiteral("Item Purchase Summary"));
        EXPECT_EQ(gridRows(w), (QStringList{
                                   QStringLiteral("BOLT Hex bolt 10.00 Pcs 190.00 10.00 20.00 15.00"),
                                   QStringLiteral("CABLE Twin cable 1.00 Pcs 28.00 12.00 20.00 16.00"),
                                   QStringLiteral("FIT Fitting (2.00) Pcs (10.00) 5.00 5.00 5.00"),
                                   QStringLiteral("HAMMER Claw hammer 0.00 Pcs (0.01) 33.33 33.34 33.34"),
                               }));
        EXPECT_EQ(box(w, "Tot"), QStringLiteral("207.99"));

        ui::click(w, QStringLiteral("ExcelBttn"));
        ASSERT_FALSE(opened.isEmpty());
        const auto cells = xlsx::cells(opened.last());
        EXPECT_EQ(cells.value(QStringLiteral("A1")).value.toString(), sale ? QStringLiteral("ITEM SALE REPORT") : QStringLiteral("ITEM PURCHASE REPORT"));
        EXPECT_EQ(xlsx::rows(cells), (QList<int>{1, 2, 4, 5, 6, 7, 8, 10}));
        EXPECT_DOUBLE_EQ(cells.value(QStringLiteral("C7")).value.toDouble(), -2.0);
        EXPECT_DOUBLE_EQ(cells.value(QStringLiteral("H5")).value.toDouble(), 15.0);
        EXPECT_EQ(cells.value(QStringLiteral("E10")).value.toDouble(), 207.99);
        EXPECT_TRUE(cells.value(QStringLiteral("E10")).bold);
        s.closeAllWindows();
        Sql::run(s.db(), QStringLiteral("DELETE FROM Transactions"));
    }
    s.messages.expectNone();
}

TEST_F(ItemSummaries, CategoryBoxesNarrowTheGridAndChooseWhatPrints)
{
    sell(true, false, QStringLiteral("BOLT"), 2, Amount::fromUnits(10));
    sell(true, false, QStringLiteral("HAMMER"), 1, Amount::fromUnits(30));
    sell(true, false, QStringLiteral("FIT"), 1, Amount::fromUnits(50));
    ItemReport* w = openItems(true);
    ASSERT_TRUE(w);
    QComboBox* cat = w->Filters->list(8);
    QComboBox* sub = w->Filters->list(9);
    // Services are never offered; the second box waits for a category.
    EXPECT_EQ(ui::entries(cat), (QStringList{QStringLiteral("Electrical"), QStringLiteral("Hardware")}));
    EXPECT_FALSE(w->Filters->box(9)->isEnabled());
    EXPECT_TRUE(ui::entries(sub).isEmpty());

    // Unfiltered: the service is in the grid and the total, not in print.
    ui::click(w, QStringLiteral("PrintBttn"));
    EXPECT_EQ(box(w, "Tot"), QStringLiteral("100.00"));
    EXPECT_EQ(printed(QStringLiteral("Text1")), (QStringList{QStringLiteral("EL"), QStringLiteral("HW")}));
    EXPECT_EQ(printed(QStringLiteral("Text3")), (QStringList{QStringLiteral("EL01"), QStringLiteral("HW01"), QStringLiteral("HW02")}));
    EXPECT_EQ(printed(QStringLiteral("Text5")), (QStringList{QStringLiteral("BOLT"), QStringLiteral("HAMMER")}));
    // Sub-category sums, category sums (an empty category keeps its footer), the grand total.
    EXPECT_EQ(printed(QStringLiteral("Function2")), (QStringList{QStringLiteral("0.00"), QStringLiteral("20.00"), QStringLiteral("30.00")}));
    EXPECT_EQ(printed(QStringLiteral("Function4")), (QStringList{QStringLiteral("0.00"), QStringLiteral("50.00")}));
    EXPECT_EQ(printed(QStringLiteral("Function5")), QStringList{QStringLiteral("50.00")});
    EXPECT_EQ(printed(QStringLiteral("ReportLabel")), QStringList{QStringLiteral("Sale Report - Item Details")});
    EXPECT_EQ(printed(QStringLiteral("Label12")).value(0), QStringLiteral("Grand Total  ") + s.ctx.CurrencySymbol);

    // Box 8: that category with all its sub-categories.
    ui::tick(w, QStringLiteral("SelectionOpt8"));
    EXPECT_TRUE(w->Filters->box(9)->isEnabled());
    ui::pick(w, QStringLiteral("Cat"), QStringLiteral("Hardware"));
    EXPECT_EQ(ui::entries(sub), (QStringList{QStringLiteral("Bolts"), QStringLiteral("Tools")}));
    ui::click(w, QStringLiteral("PrintBttn"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("DetailGrid")), (QStringList{QStringLiteral("BOLT"), QStringLiteral("HAMMER")}));
    EXPECT_EQ(printed(QStringLiteral("Text1")), QStringList{QStringLiteral("HW")});
    EXPECT_EQ(printed(QStringLiteral("Text3")), (QStringList{QStringLiteral("HW01"), QStringLiteral("HW02")}));

    // Boxes 8 and 9: only the chosen sub-category.
    ui::tick(w, QStringLiteral("SelectionOpt9"));
    ui::pick(w, QStringLiteral("SubCat"), QStringLiteral("Tools"));
    ui::click(w, QStringLiteral("PrintBttn"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("DetailGrid")), QStringList{QStringLiteral("HAMMER")});
    EXPECT_EQ(printed(QStringLiteral("Text3")), QStringList{QStringLiteral("HW02")});
    EXPECT_EQ(printed(QStringLiteral("Text5")), QStringList{QStringLiteral("HAMMER")});

    // Another category refills the second list and clears its text;
    // clearing box 8 clears and disables box 9.
    ui::pick(w, QStringLiteral("Cat"), QStringLiteral("Electrical"));
    EXPECT_EQ(ui::entries(sub), QStringList{QStringLiteral("Cables")});
    EXPECT_TRUE(sub->currentText().isEmpty());
    ui::tick(w, QStringLiteral("SelectionOpt8"));
    EXPECT_FALSE(w->Filters->box(9)->isChecked());
    EXPECT_FALSE(w->Filters->box(9)->isEnabled());
    EXPECT_FALSE(sub->isEnabled());
    s.messages.expectNone();
}

TEST_F(ItemSummaries, TheSaleSideChecksTheCategoryBoxesFirstThePurchaseSideNot)
{
    sell(true, false, QStringLiteral("BOLT"), 2, Amount::fromUnits(10));
    sell(false, false, QStringLiteral("BOLT"), 2, Amount::fromUnits(10));
    ItemReport* w = openItems(true);
    ASSERT_TRUE(w);
    const QString viewCat = QStringLiteral("Select a valid item category to view report");
    // Box 8 failing hides the customer type's failure; Excel makes no sheet.
    ui::tick(w, QStringLiteral("SelectionOpt8"));
    ui::tick(w, QStringLiteral("SelectionOpt2"));
    ui::click(w, QStringLiteral("ExcelBttn"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Invalid Category"), viewCat);
    EXPECT_TRUE(opened.isEmpty());
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Invalid Category"),
                          QStringLiteral("Select a valid item category to print report"));
    EXPECT_EQ(viewer(), nullptr);
    ui::pick(w, QStringLiteral("Cat"), QStringLiteral("Hardware"));
    ui::tick(w, QStringLiteral("SelectionOpt9"));
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Invalid Category"),
                          QStringLiteral("Select a valid sub item category to view report"));
    ui::tick(w, QStringLiteral("SelectionOpt9"));
    // Then the customer type, worded for Print on this window.
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Invalid Customer Type"),
                          QStringLiteral("Select a valid customer type to print report"));
    EXPECT_EQ(ui::focusedName(), QStringLiteral("SubList"));

    // Purchase: box 8 ticked with nothing chosen filters on nothing.
    ItemReport* p = openItems(false);
    ASSERT_TRUE(p);
    EXPECT_EQ(ui::rowCount(p->DetailGrid), 1);
    ui::tick(p, QStringLiteral("SelectionOpt8"));
    ui::click(p, QStringLiteral("PrintBttn"));
    EXPECT_EQ(ui::rowCount(p->DetailGrid), 0);
    EXPECT_EQ(box(p, "Tot"), QStringLiteral("0.00"));
    EXPECT_TRUE(printed(QStringLiteral("Text1")).isEmpty());
    EXPECT_EQ(printed(QStringLiteral("ReportLabel")), QStringList{QStringLiteral("Purchase Report - Item Details")});
    s.messages.expectNone();
}

TEST_F(ItemSummaries, TheItemTotalEqualsTheRegisterForEqualFilters)
{
    for (const bool sale : {true, false}) {
        SCOPED_TRACE(sale ? "sale" : "purchase");
        int day = 1;
        for (const QString& item : {QStringLiteral("BOLT"), QStringLiteral("HAMMER"), QStringLiteral("CABLE"), QStringLiteral("FIT")}) {
            sell(sale, false, item, 3, Amount::fromCents(1234), day++);
            sell(sale, true, item, 1, Amount::fromCents(999), day++);
        }
        ItemReport* w = openItems(sale);
        auto* r = open<RegisterReport>(sale ? WindowNames::SaleReportRegister : WindowNames::PurchaseReportRegister,
                                       sale ? RightSaleSummaries : RightPurchaseSummaries);
        ASSERT_TRUE(w && r);
        EXPECT_EQ(box(w, "Tot"), box(r, "TIn"));
        for (ReportWindowFrame* f : std::initializer_list<ReportWindowFrame*>{w, r}) {
            ui::tick(f, QStringLiteral("SelectionOpt3"));
            f->Filters->dateFrom(3)->setDate(start.addDays(3));
            f->Filters->dateTo(3)->setDate(start.addDays(6));
            ui::click(f, QStringLiteral("ViewBttn"));
        }
        EXPECT_EQ(box(w, "Tot"), box(r, "TIn"));
        EXPECT_NE(box(w, "Tot"), QStringLiteral("0.00"));
        s.closeAllWindows();
    }
    s.messages.expectNone();
}

} // namespace
