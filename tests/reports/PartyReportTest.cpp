#include "TradeReportFixture.h"

#include "reports/PartyModel.h"
#include "reports/PartyReport.h"
#include "support/XlsxCells.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>

namespace {

using PartySummaries = TradeReports;

QStringList gridRows(PartyReport* w)
{
    QStringList out;
    for (int r = 0; r < ui::rowCount(w->DetailGrid); ++r) {
        QStringList cells;
        for (int c = 1; c < PartyModel::ColumnCount; ++c) cells << ui::cell(w->DetailGrid, r, c);
        out << cells.join(u' ');
    }
    return out;
}

TEST_F(PartySummaries, ABillAndAReturnMakeOneRowOnScreenAndTwoBlocksOnPaper)
{
    for (const bool sale : {false, true}) {
        SCOPED_TRACE(sale ? "sale" : "purchase");
        const qint64 party = sale ? Customer : Vendor;
        const int doc = sale ? TranSaleInvoice : TranPurchaseBill;
        const int ret = sale ? TranSaleReturn : TranPurchaseReturn;
        document({doc, start.addDays(3), party, {}, Amount::fromUnits(105), Amount::fromUnits(5)});
        document({ret, start.addDays(4), party, {}, Amount::fromUnits(21), Amount::fromUnits(1)});
        // Never counted: cancelled, another year, another type.
        document({doc, start.addDays(5), party, {}, Amount::fromUnits(7), {}, {}, {}, true});
        document({doc, start.addDays(5), party, {}, Amount::fromUnits(7), {}, {}, {}, false, 2});
        document({TranCashReceipt, start.addDays(5), party, {}, Amount::fromUnits(7)});

        auto* w = open<PartyReport>(sale ? WindowNames::SaleReportParty : WindowNames::PurchaseReportParty,
                                    sale ? RightSaleSummaries : RightPurchaseSummaries);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), sale ? QStringLiteral("Party Sale Summary") : QStringLiteral("Party Purchase Summary"));
        const QString name = sale ? QStringLiteral("Harbour Stores") : QStringLiteral("Mill Supplies");
        EXPECT_EQ(gridRows(w), QStringList{name + QStringLiteral(" 2 80.00 0.00 80.00 4.00 84.00")});
        EXPECT_EQ(ui::cell(w->DetailGrid, 0, 0), QString::number(party));
        EXPECT_EQ(box(w, "TotInv"), QStringLiteral("2"));
        EXPECT_EQ(box(w, "TotInc"), QStringLiteral("84.00"));

        ui::click(w, QStringLiteral("PrintBttn"));
        ASSERT_NE(viewer(), nullptr);
        EXPECT_EQ(printed(QStringLiteral("ReportLabel")),
                  QStringList{sale ? QStringLiteral("Sale Report - Party Summary") : QStringLiteral("Purchase Report - Party Summary")});
        EXPECT_EQ(printed(QStringLiteral("Text5")), sale ? (QStringList{QStringLiteral("SALES INVOICES"), QStringLiteral("SALE RETURNS")})
                                                         : (QStringList{QStringLiteral("PURCHASES"), QStringLiteral("PURCHASE RETURNS")}));
        // Each block: count, gross, discount, VAT, net, all unsigned.
        for (const auto& [item, values] : QList<std::pair<const char*, QStringList>>{
                 {"Text1", {QStringLiteral("1"), QStringLiteral("1")}},
                 {"Text8", {QStringLiteral("100.00"), QStringLiteral("20.00")}},
                 {"Text3", {QStringLiteral("0.00"), QStringLiteral("0.00")}},
                 {"Text2", {QStringLiteral("5.00"), QStringLiteral("1.00")}},
                 {"Text12", {QStringLiteral("105.00"), QStringLiteral("21.00")}},
                 {"Function1", {QStringLiteral("105.00"), QStringLiteral("21.00")}},
                 {"Function11", {QStringLiteral("80.00")}},
                 {"Function4", {QStringLiteral("0.00")}},
                 {"Function8", {QStringLiteral("4.00")}},
                 {"Function6", {QStringLiteral("84.00")}}})
            EXPECT_EQ(printed(QString::fromLatin1(item)), values) << item;
        EXPECT_EQ(printed(QStringLiteral("Label4")).value(0), QStringLiteral("Gross Total  ") + s.ctx.CurrencySymbol);
        EXPECT_EQ(printed(QStringLiteral("TLbl")).value(0), QStringLiteral("Net Total  ") + s.ctx.CurrencySymbol);
        s.closeAllWindows();
    }
    s.messages.expectNone();
}

TEST_F(PartySummaries, EveryDocumentCountsAndEachTypedNameIsItsOwnRow)
{
    const qint64 walkIn = 12001009;
    build::customer(s.db(), walkIn, QStringLiteral("Walk-in Customer"));
    for (int i = 0; i < 3; ++i) document({TranSaleInvoice, start.addDays(i + 1), Customer, {}, Amount::fromUnits(10)});
    document({TranSaleReturn, start.addDays(5), Customer, {}, Amount::fromUnits(4)});
    document({TranSaleInvoice, start.addDays(2), walkIn, QStringLiteral("Zara Ames"), Amount::fromUnits(50)});
    document({TranSaleInvoice, start.addDays(2), walkIn, QStringLiteral("Abel Cole"), Amount::fromUnits(60)});

    auto* w = open<PartyReport>(WindowNames::SaleReportParty, RightSaleSummaries);
    ASSERT_TRUE(w);
    EXPECT_EQ(gridRows(w), (QStringList{QStringLiteral("Abel Cole 1 60.00 0.00 60.00 0.00 60.00"),
                                        QStringLiteral("Harbour Stores 4 26.00 0.00 26.00 0.00 26.00"),
                                        QStringLiteral("Zara Ames 1 50.00 0.00 50.00 0.00 50.00")}));
    EXPECT_EQ(box(w, "TotInv"), QStringLiteral("6"));
    EXPECT_EQ(box(w, "TotInc"), QStringLiteral("136.00"));

    ui::click(w, QStringLiteral("PrintBttn"));
    // Invoices and the return print in their own blocks: 3 and 1.
    EXPECT_EQ(printed(QStringLiteral("Text4")), (QStringList{QStringLiteral("Abel Cole"), QStringLiteral("Harbour Stores"),
                                                             QStringLiteral("Zara Ames"), QStringLiteral("Harbour Stores")}));
    EXPECT_EQ(printed(QStringLiteral("Text1")), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_EQ(printed(QStringLiteral("Function7")), (QStringList{QStringLiteral("5"), QStringLiteral("1")}));

    // Returns alone: the amounts in parentheses, the boxes with a blank
    // before them.
    ui::tick(w, QStringLiteral("SelectionOpt3"));
    w->Filters->dateFrom(3)->setDate(start.addDays(5));
    w->Filters->dateTo(3)->setDate(start.addDays(5));
    ui::click(w, QStringLiteral("ExcelBttn"));
    EXPECT_EQ(gridRows(w), QStringList{QStringLiteral("Harbour Stores 1 (4.00) 0.00 (4.00) 0.00 (4.00)")});
    EXPECT_EQ(box(w, "TotInc"), QStringLiteral(" (4.00)"));
    ASSERT_EQ(opened.size(), 1);
    const auto cells = xlsx::cells(opened[0]);
    EXPECT_EQ(cells.value(QStringLiteral("A1")).value.toString(), QStringLiteral("PARTY SALE SUMMARY"));
    EXPECT_EQ(xlsx::rows(cells), (QList<int>{1, 2, 4, 5, 7}));
    EXPECT_EQ(cells.value(QStringLiteral("D4")).value.toString(), QStringLiteral("No. of Invoices"));
    EXPECT_DOUBLE_EQ(cells.value(QStringLiteral("I5")).value.toDouble(), -4.0);
    EXPECT_DOUBLE_EQ(cells.value(QStringLiteral("I7")).value.toDouble(), -4.0);
    EXPECT_TRUE(cells.value(QStringLiteral("I7")).bold);

    // A period without documents: zero boxes; the print keeps both blocks.
    w->Filters->dateFrom(3)->setDate(start.addDays(100));
    w->Filters->dateTo(3)->setDate(start.addDays(100));
    ui::click(w, QStringLiteral("PrintBttn"));
    EXPECT_EQ(box(w, "TotInv"), QStringLiteral("0"));
    EXPECT_EQ(box(w, "TotGr"), QStringLiteral("0.00"));
    EXPECT_EQ(printed(QStringLiteral("Text5")).size(), 2);
    EXPECT_TRUE(printed(QStringLiteral("Text4")).isEmpty());
    s.messages.expectNone();
}

} // namespace
