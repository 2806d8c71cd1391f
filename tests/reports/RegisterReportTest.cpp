#include "TradeReportFixture.h"

#include "common/controls/CodeLookupBox.h"
#include "data/Dates.h"
#include "reports/RegisterModel.h"
#include "reports/RegisterReport.h"
#include "support/XlsxCells.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>

#include <tuple>
#include <QTableView>

namespace {

using Registers = TradeReports;

QStringList gridRow(RegisterReport* w, int row)
{
    QStringList cells;
    for (int c = 0; c < RegisterModel::ColumnCount; ++c) cells << ui::cell(w->DetailGrid, row, c);
    return cells;
}

TEST_F(Registers, AReturnLineIsNegativeOnScreenAndInTheSheetButPrintsUnsignedInItsGroup)
{
    for (const bool sale : {true, false}) {
        SCOPED_TRACE(sale ? "sale" : "purchase");
        const qint64 party = sale ? Customer : Vendor;
        const int doc = sale ? TranSaleInvoice : TranPurchaseBill;
        const int ret = sale ? TranSaleReturn : TranPurchaseReturn;
        // A bill of 10 units (gross 300.00, discount 30.00) and a return of 5
        // units (gross 100.00, discount 10.00); a service line and a line of
        // a document that moved no stock count like any other.
        document({doc, start.addDays(3), party, {}, Amount::fromUnits(283), Amount::fromUnits(13), {}, QStringLiteral("V-1"), false, 1,
                  {line(QStringLiteral("BOLT"), sale, 10, Amount::fromUnits(30), Amount::fromUnits(300), Amount::fromUnits(30)),
                   line(QStringLiteral("FITTING"), sale, 1, Amount::fromUnits(13), Amount::fromUnits(13))}});
        document({ret, start.addDays(4), party, {}, Amount::fromUnits(90), {}, {}, QStringLiteral("V-2"), false, 1,
                  {line(QStringLiteral("BOLT"), !sale, 5, Amount::fromUnits(20), Amount::fromUnits(100), Amount::fromUnits(10))}});
        // Never listed: cancelled, another year, another type.
        const QList<build::StockLine> one{line(QStringLiteral("BOLT"), sale, 1, Amount::fromUnits(1), Amount::fromUnits(1))};
        document({doc, start.addDays(5), party, {}, {}, {}, {}, {}, true, 1, one});
        document({doc, start.addDays(5), party, {}, {}, {}, {}, {}, false, 2, one});
        document({sale ? TranDeliveryChallan : TranPurchaseOrder, start.addDays(5), party, {}, {}, {}, {}, {}, false, 1, one});

        const QString name = sale ? WindowNames::SaleReportRegister : WindowNames::PurchaseReportRegister;
        auto* w = open<RegisterReport>(name, sale ? RightSaleSummaries : RightPurchaseSummaries);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), sale ? QStringLiteral("Sale Register") : QStringLiteral("Purchase Register"));
        ASSERT_EQ(ui::rowCount(w->DetailGrid), 3);
        EXPECT_EQ(gridRow(w, 0)[0], sale ? QStringLiteral("1") : QStringLiteral("V-1"));
        EXPECT_EQ(gridRow(w, 2).mid(5), (QStringList{QStringLiteral("(5.00)"), QStringLiteral("Pcs"), QStringLiteral("20.00"),
                                                     QStringLiteral("(100.00)"), QStringLiteral("(10.00)"), QStringLiteral("(90.00)")}));
        EXPECT_EQ(box(w, "TEx"), QStringLiteral("213.00"));
        EXPECT_EQ(box(w, "TDisc"), QStringLiteral("20.00"));
        EXPECT_EQ(box(w, "TIn"), QStringLiteral("193.00"));

        ui::click(w, QStringLiteral("ExcelBttn"));
        ASSERT_FALSE(opened.isEmpty());
        const auto cells = xlsx::cells(opened.last());
        EXPECT_EQ(cells.value(QStringLiteral("A1")).value.toString(),
                  sale ? QStringLiteral("REGISTER OF SUPPLIES AND SALES") : QStringLiteral("REGISTER OF PURCHASES"));
        EXPECT_EQ(xlsx::rows(cells), (QList<int>{1, 2, 4, 5, 6, 7, 9}));
        EXPECT_EQ(cells.value(QStringLiteral("B5")).value.toString(), sale ? QStringLiteral("1") : QStringLiteral("V-1"));
        for (const auto& [cell, value] : QList<std::pair<const char*, double>>{{"E7", -5}, {"H7", -100}, {"I7", -10}, {"J7", -90}, {"J9", 193}})
            EXPECT_DOUBLE_EQ(cells.value(QString::fromLatin1(cell)).value.toDouble(), value) << cell;
        EXPECT_TRUE(cells.value(QStringLiteral("J9")).bold);

        ui::click(w, QStringLiteral("PrintBttn"));
        ASSERT_NE(viewer(), nullptr);
        EXPECT_EQ(viewer()->windowTitle().contains(sale ? QStringLiteral("Sale Report") : QStringLiteral("Purchase Report")), true);
        EXPECT_EQ(printed(QStringLiteral("ReportLabel")), QStringList{sale ? QStringLiteral("Sale Report Detail") : QStringLiteral("Purchase Report Detail")});
        EXPECT_EQ(printed(QStringLiteral("Text5")), sale ? (QStringList{QStringLiteral("SALES INVOICES"), QStringLiteral("SALE RETURNS")})
                                                         : (QStringList{QStringLiteral("PURCHASES"), QStringLiteral("PURCHASE RETURNS")}));
        // The number column: the document number on a sale, the vendor's
        // invoice number on a purchase.
        EXPECT_EQ(printed(sale ? QStringLiteral("Text1") : QStringLiteral("Text6")).size(), 3);
        EXPECT_TRUE(printed(sale ? QStringLiteral("Text6") : QStringLiteral("Text1")).isEmpty());
        EXPECT_EQ(printed(QStringLiteral("Text29")), (QStringList{QStringLiteral("10.00"), QStringLiteral("1.00"), QStringLiteral("5.00")}));
        EXPECT_EQ(printed(QStringLiteral("Text31")), (QStringList{QStringLiteral("270"), QStringLiteral("13"), QStringLiteral("90")}));
        EXPECT_EQ(printed(QStringLiteral("Function3")), (QStringList{QStringLiteral("283.00"), QStringLiteral("90.00")}));
        EXPECT_EQ(printed(QStringLiteral("Function8")), QStringList{QStringLiteral("193.00")});
        EXPECT_EQ(printed(QStringLiteral("Label11")).value(0), QStringLiteral("-- Gross Total  ") + s.ctx.CurrencySymbol);
        s.closeAllWindows();
    }
    s.messages.expectNone();
}

TEST_F(Registers, RowsComeInDateNumberAndLineOrderAndOnlyWithAStoredCustomer)
{
    const auto one = [](const QString& item) {
        return QList<build::StockLine>{line(item, true, 1, Amount::fromUnits(1), Amount::fromUnits(1)),
                                       line(item + QStringLiteral("-2"), true, 1, Amount::fromUnits(1), Amount::fromUnits(1))};
    };
    document({TranSaleInvoice, start.addDays(2), Customer, {}, {}, {}, {}, {}, false, 1, one(QStringLiteral("C"))});
    document({TranSaleInvoice, start.addDays(1), Customer, {}, {}, {}, {}, {}, false, 1, one(QStringLiteral("B"))});
    // A customer code with no account is not listed on the sale side.
    document({TranSaleInvoice, start.addDays(1), 12009999, {}, {}, {}, {}, {}, false, 1, one(QStringLiteral("X"))});
    // Vendor invoice numbers sort as text: "10" before "9".
    document({TranPurchaseBill, start.addDays(1), Vendor, {}, {}, {}, {}, QStringLiteral("9"), false, 1, one(QStringLiteral("P"))});
    document({TranPurchaseBill, start.addDays(1), Vendor, {}, {}, {}, {}, QStringLiteral("10"), false, 1, one(QStringLiteral("Q"))});

    auto* w = open<RegisterReport>(WindowNames::SaleReportRegister, RightSaleSummaries);
    ASSERT_TRUE(w);
    EXPECT_EQ(ui::texts(w, QStringLiteral("DetailGrid")).size(), 4);
    QStringList items;
    for (int r = 0; r < ui::rowCount(w->DetailGrid); ++r) items << ui::cell(w->DetailGrid, r, 3);
    EXPECT_EQ(items, (QStringList{QStringLiteral("B"), QStringLiteral("B-2"), QStringLiteral("C"), QStringLiteral("C-2")}));

    auto* p = open<RegisterReport>(WindowNames::PurchaseReportRegister, RightPurchaseSummaries);
    ASSERT_TRUE(p);
    EXPECT_EQ(ui::texts(p, QStringLiteral("DetailGrid")),
              (QStringList{QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("9")}));
}

TEST_F(Registers, TheGridReadsAsItScrollsWhileTheTotalsCoverEveryLineAndSavesGoOn)
{
    // 300 documents of three lines: more than one batch of the grid.
    QList<build::StockLine> lines;
    for (int l = 0; l < 3; ++l) lines << line(QStringLiteral("ITEM%1").arg(l), true, 1, Amount::fromCents(1001), Amount::fromCents(1001 + l));
    for (int n = 0; n < 300; ++n)
        document({n % 10 == 0 ? TranSaleReturn : TranSaleInvoice, start.addDays(n % 200), Customer, {}, {}, {}, {}, {}, false, 1, lines});
    auto* w = open<RegisterReport>(WindowNames::SaleReportRegister, RightSaleSummaries);
    ASSERT_TRUE(w);
    RegisterModel* m = w->model();
    EXPECT_LT(m->rowCount(), 900);
    EXPECT_TRUE(m->canFetchMore({}));
    const QString totalBefore = box(w, "TIn");

    // While the register is open part read, this program still saves, and
    // what it saves does not reach the open register.
    document({TranSaleInvoice, start.addDays(1), Customer, {}, {}, {}, {}, {}, false, 1, lines});

    // Scrolling to the end reads the rest.
    w->DetailGrid->scrollToBottom();
    for (int i = 0; i < 10 && m->canFetchMore({}); ++i) {
        w->DetailGrid->verticalScrollBar()->setValue(w->DetailGrid->verticalScrollBar()->maximum());
        ui::settle();
    }
    m->fetchAll();
    ASSERT_EQ(m->rowCount(), 900);
    // The first page and the rest join without a gap or a repeat, in order.
    QSet<std::pair<qint64, int>> seen;
    for (int r = 0; r < m->rowCount(); ++r) {
        const auto& row = m->rows()[r];
        seen.insert({row.TranNo, row.Serial});
        if (r == 0) continue;
        const auto& prev = m->rows()[r - 1];
        EXPECT_LE(std::tie(prev.TranDate, prev.DocNo, prev.Serial), std::tie(row.TranDate, row.DocNo, row.Serial)) << r;
    }
    EXPECT_EQ(seen.size(), 900);
    Amount ex, disc, in;
    for (const auto& r : m->rows()) {
        ex += r.TotExAmt;
        disc += r.TotDiscount;
        in += r.TotInAmt;
    }
    EXPECT_EQ(box(w, "TEx"), ex.format(u"#,##0.00; (#,##0.00)"));
    EXPECT_EQ(box(w, "TDisc"), disc.format(u"#,##0.00; (#,##0.00)"));
    EXPECT_EQ(box(w, "TIn"), in.format(u"#,##0.00; (#,##0.00)"));
    EXPECT_EQ(box(w, "TIn"), totalBefore);

    // Display again: the saved invoice's lines are there.
    ui::click(w, QStringLiteral("ViewBttn"));
    m->fetchAll();
    EXPECT_EQ(m->rowCount(), 903);
    s.messages.expectNone();
}

TEST_F(Registers, FiltersNarrowAndADoubleClickOpensTheLinesDocument)
{
    build::customer(s.db(), 12001003, QStringLiteral("Quay Traders"));
    s.ctx.reloadAccList();
    const QList<build::StockLine> sold{line(QStringLiteral("BOLT"), true, 2, Amount::fromUnits(5), Amount::fromUnits(10))};
    const QList<build::StockLine> back{line(QStringLiteral("BOLT"), false, 1, Amount::fromUnits(5), Amount::fromUnits(5))};
    document({TranSaleInvoice, start.addDays(40), Customer, {}, {}, {}, {}, {}, false, 1, sold});
    document({TranSaleInvoice, start.addDays(40), 12001003, {}, {}, {}, {}, {}, false, 1, sold});
    const qint64 ret = document({TranSaleReturn, start.addDays(45), 12001003, {}, {}, {}, {}, {}, false, 1, back});
    document({TranSaleInvoice, start.addDays(90), 12001003, {}, {}, {}, {}, {}, false, 1, sold});

    auto* w = open<RegisterReport>(WindowNames::SaleReportRegister, RightSaleSummaries);
    ASSERT_TRUE(w);
    EXPECT_EQ(ui::rowCount(w->DetailGrid), 4);
    ui::tick(w, QStringLiteral("SelectionOpt0"));
    ui::type(w, QStringLiteral("ACodeTxt"), QStringLiteral("12001003"));
    ui::leave(w->Filters->lookup(0)->codeBox());
    ui::tick(w, QStringLiteral("SelectionOpt3"));
    w->Filters->dateFrom(3)->setDate(start.addDays(40));
    w->Filters->dateTo(3)->setDate(start.addDays(45));
    ui::click(w, QStringLiteral("ViewBttn"));
    ASSERT_EQ(ui::rowCount(w->DetailGrid), 2);
    EXPECT_EQ(box(w, "TIn"), QStringLiteral("5.00"));

    ui::pickRow(w, QStringLiteral("DetailGrid"), 1);
    EXPECT_EQ(w->LTranNo->text(), QString::number(ret));
    ui::doubleClickCell(w->DetailGrid, 1, 2);
    auto* stub = qobject_cast<DocumentWindowStub*>(s.host->find(WindowNames::SaleReturns));
    ASSERT_TRUE(stub);
    ASSERT_EQ(stub->requests.size(), 1);
    EXPECT_EQ(stub->requests[0].tranNo, ret);

    // An empty period: no rows, zero totals, both groups still printed.
    w->Filters->dateFrom(3)->setDate(start.addDays(100));
    w->Filters->dateTo(3)->setDate(start.addDays(101));
    ui::click(w, QStringLiteral("PrintBttn"));
    EXPECT_EQ(ui::rowCount(w->DetailGrid), 0);
    EXPECT_EQ(box(w, "TIn"), QStringLiteral("0.00"));
    EXPECT_EQ(printed(QStringLiteral("Text5")).size(), 2);
    EXPECT_EQ(printed(QStringLiteral("ReportDate")).value(0),
              QStringLiteral("For The Period From  ") + Dates::headingFormat(start.addDays(100)) + QStringLiteral("  To  ")
                  + Dates::headingFormat(start.addDays(101)));
    s.messages.expectNone();
}

} // namespace
