#include "common/printing/ReportHandOver.h"
#include "common/reporting/ReportFilterBoxes.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "pageengine/ReportViewer.h"
#include "reports/AnalysisWindow.h"
#include "reports/ItemAnalysisQuery.h"
#include "reports/ReportsWindows.h"
#include "support/Builders.h"
#include "support/DocumentWindowStub.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr qint64 Harbour = 12001002; // north, retail
constexpr qint64 Quay = 12001003;    // south

Amount units(qint64 n) { return Amount::fromUnits(n); }

// Item A sold and returned in March: a sales-tax invoice of 5 at 62.00
// (4 March), sale invoices 10 (10 at 60.00 less 5 %) and 2 (4 at 60.00) on
// 5 March, a return of 3 at 60.00 on 6 March; and lines that never show: a
// cancelled invoice, an invoice of another year, a delivery challan and
// another item's invoice.
class SaleAnalysis : public ::testing::Test {
protected:
    explicit SaleAnalysis(int user = 1)
        : s(user)
    {
    }

    void SetUp() override
    {
        registerReportsWindows(*s.host);
        for (const QString& name : {WindowNames::SaleInvoicesSimple, WindowNames::SaleReturns, WindowNames::InventoryLedgers,
                                    WindowNames::InventoryBalances})
            s.host->registerWindow(name, [name](LoginContext& ctx, QWidget* parent) { return new DocumentWindowStub(ctx, name, parent); });
        year = s.ctx.FYStart.year();
        build::item(db(), QStringLiteral("A"), QStringLiteral("Anchor Bolt"));
        build::item(db(), QStringLiteral("B"), QStringLiteral("Brass Hinge"));
        north = build::mainRegion(db(), QStringLiteral("North"));
        south = build::mainRegion(db(), QStringLiteral("South"));
        build::subRegion(db(), north, QStringLiteral("Hills"));
        coast = build::subRegion(db(), south, QStringLiteral("Coast"));
        const qint64 retail = build::sector(db(), QStringLiteral("Retail"));
        field = build::employee(db(), QStringLiteral("Nadia"), QStringLiteral("Field"));
        office = build::employee(db(), QStringLiteral("Omar"));
        build::customer(db(), Harbour, QStringLiteral("Harbour Stores"), {0, retail, north, 1});
        build::customer(db(), Quay, QStringLiteral("Quay Traders"), {0, 1, south, coast});
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();

        sale(TranSalesTaxInvoice, 1, day(4), Harbour, 0, out(5, 62));
        invoice10 = sale(TranSaleInvoice, 10, day(5), Harbour, field, out(10, 60, 30));
        sale(TranSaleInvoice, 2, day(5), Quay, office, out(4, 60));
        sale(TranSaleReturn, 1, day(6), Harbour, 0, in(3, 60));
        sale(TranSaleInvoice, 3, day(5), Harbour, 0, out(1, 60), /*cancelled*/ true);
        sale(TranSaleInvoice, 4, day(5), Harbour, 0, out(1, 60), false, /*fyid*/ 2);
        sale(TranDeliveryChallan, 1, day(5), Harbour, 0, out(1, 60));
        build::StockLine b = out(7, 10);
        b.item = QStringLiteral("B");
        sale(TranSaleInvoice, 5, day(5), Harbour, 0, b);
    }
    void TearDown() override { s.closeAllWindows(); }

    QSqlDatabase db() const { return s.db(); }
    QDate day(int d, int month = 3) const { return QDate(year, month, d); }

    static build::StockLine out(qint64 qty, qint64 rate, qint64 discount = 0)
    {
        build::StockLine l;
        l.item = QStringLiteral("A");
        l.out = units(qty);
        l.rate = units(rate);
        l.discount = units(discount);
        l.value = units(qty * rate - discount);
        l.unit = QStringLiteral("Pcs");
        return l;
    }
    static build::StockLine in(qint64 qty, qint64 rate)
    {
        build::StockLine l = out(qty, rate);
        l.in = l.out;
        l.out.reset();
        return l;
    }
    qint64 sale(int type, qint64 no, const QDate& date, qint64 party, qint64 emp, const build::StockLine& line, bool cancelled = false,
                int fyid = 1)
    {
        build::Document d;
        d.type = type;
        d.docNo = no;
        d.date = date;
        d.partyCode = party;
        d.partyCode2 = party;
        d.empId = emp;
        d.cancelled = cancelled;
        d.fyid = fyid;
        d.text1 = party == Harbour ? QStringLiteral("Harbour Stores") : QStringLiteral("Quay Traders");
        d.stock = {line};
        return build::document(db(), d);
    }

    AnalysisWindow* open()
    {
        auto* w = qobject_cast<AnalysisWindow*>(s.host->open(WindowNames::InventorySaleAnalysis, OpenMode::Child, RightItemsSaleAnalysis));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }
    // Opens the window on item A.
    AnalysisWindow* openOnA()
    {
        AnalysisWindow* w = open();
        if (w) ui::type(w, QStringLiteral("ICode"), QStringLiteral("a"));
        return w;
    }
    static QStringList refs(AnalysisWindow* w)
    {
        QStringList out;
        for (int r = 0; r < ui::rowCount(w->DetailGrid); ++r) out << ui::cell(w->DetailGrid, r, 0);
        return out;
    }
    static QStringList totals(AnalysisWindow* w) { return {w->QTtl->text(), w->GTtl->text(), w->DTtl->text(), w->ExTtl->text()}; }
    ReportViewer* viewer() const { return qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow)); }

    TestSession s;
    int year = 0;
    qint64 north = 0, south = 0, coast = 0, field = 0, office = 0, invoice10 = 0;
};

TEST_F(SaleAnalysis, ListsTheYearsSaleLinesOfTheItemWithReturnsNegated)
{
    AnalysisWindow* w = openOnA();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->IName->text(), QStringLiteral("Anchor Bolt"));
    EXPECT_EQ(w->TotLbl->text(), QStringLiteral("Totals ") + s.ctx.CurrencySymbol);
    EXPECT_EQ(ui::rowCount(w->DetailGrid), 0); // no query on opening
    ui::click(w, QStringLiteral("ViewBttn"));
    EXPECT_EQ(refs(w), (QStringList{"STI 1", "SI 10", "SI 2", "SR 1"}));
    QStringList ret;
    for (int c = 0; c < 9; ++c) ret << ui::cell(w->DetailGrid, 3, c);
    EXPECT_EQ(ret, (QStringList{"SR 1", day(6).toString("dd/MM/yyyy"), "Harbour Stores", "(3.00)", "Pcs", "60.00", "(180.00)", "0.00",
                                "(180.00)"}));
    EXPECT_EQ(ui::cell(w->DetailGrid, 1, 7), QStringLiteral("30.00"));
    EXPECT_EQ(totals(w), (QStringList{"16.00", "970.00", "30.00", "940.00"}));
    EXPECT_EQ(w->AnalysisRst().size(), 4);
    s.messages.expectNone();
}

TEST_F(SaleAnalysis, EachFilterNarrowsTheLines)
{
    struct Case {
        const char* name;
        std::function<void(AnalysisWindow*)> set;
        QStringList expected;
    };
    const auto pickIn = [](const char* box, const char* list, const char* text) {
        return [=](AnalysisWindow* w) {
            ui::tick(w, QString::fromLatin1(box));
            ui::pick(w, QString::fromLatin1(list), QString::fromLatin1(text));
        };
    };
    const QList<Case> cases{
        {"customer",
         [](AnalysisWindow* w) {
             ui::tick(w, QStringLiteral("SelectionOpt0"));
             ui::type(w, QStringLiteral("ACodeTxt"), QString::number(Harbour));
         },
         {"STI 1", "SI 10", "SR 1"}},
        {"main region", pickIn("SelectionOpt6", "RegionList1", "South"), {"SI 2"}},
        {"sub region",
         [&](AnalysisWindow* w) {
             pickIn("SelectionOpt6", "RegionList1", "South")(w);
             pickIn("SelectionOpt7", "RegionList2", "Coast")(w);
         },
         {"SI 2"}},
        {"sector", pickIn("SelectionOpt4", "SectorList", "Retail"), {"STI 1", "SI 10", "SR 1"}},
        {"department", pickIn("SelectionOpt5", "EmpDeptt", "Field"), {"SI 10"}},
        {"employee", pickIn("SelectionOpt1", "EmployeeList", "Omar"), {"SI 2"}},
        {"period",
         [&](AnalysisWindow* w) {
             ui::tick(w, QStringLiteral("SelectionOpt3"));
             w->DateFrom->setDate(day(5));
             w->DateTo->setDate(day(5));
         },
         {"SI 10", "SI 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnalysisWindow* w = openOnA();
        ASSERT_TRUE(w);
        c.set(w);
        ui::click(w, QStringLiteral("ViewBttn"));
        s.messages.expectNone();
        EXPECT_EQ(refs(w), c.expected);
        s.closeAllWindows();
    }
}

TEST_F(SaleAnalysis, ChecksStopInOrderAndKeepThePreviousRows)
{
    for (const char* button : {"ViewBttn", "PrintBttn"}) {
        SCOPED_TRACE(button);
        AnalysisWindow* w = open();
        ASSERT_TRUE(w);
        const QString bttn = QString::fromLatin1(button);
        ui::click(w, bttn);
        s.messages.expectInformation(QStringLiteral("Select a valid inventory item to view analysis."), QStringLiteral("Invalid Item"));
        EXPECT_TRUE(w->ICode->hasFocus());
        ui::type(w, QStringLiteral("ICode"), QStringLiteral("A"));
        ui::click(w, QStringLiteral("ViewBttn"));
        ASSERT_EQ(ui::rowCount(w->DetailGrid), 4);
        for (const char* box : {"SelectionOpt0", "SelectionOpt6", "SelectionOpt7", "SelectionOpt4", "SelectionOpt5", "SelectionOpt1"})
            ui::tick(w, QString::fromLatin1(box));
        // Each failing check in turn, then the fix that lets the next one speak.
        struct Step {
            QString message, title;
            QWidget* focus;
            std::function<void()> fix;
        };
        const QString region = QStringLiteral("Select a valid region to view analysis");
        const QList<Step> steps{
            {QStringLiteral("Select a valid party to view analysis"), QStringLiteral("Invalid Party"), w->ACodeTxt,
             [&] { ui::type(w, QStringLiteral("ACodeTxt"), QString::number(Quay)); }},
            {region, QStringLiteral("Invalid Region"), w->Filters->list(6), [&] { ui::pick(w, QStringLiteral("RegionList1"), QStringLiteral("South")); }},
            {region, QStringLiteral("Invalid Region"), w->Filters->list(7), [&] { ui::pick(w, QStringLiteral("RegionList2"), QStringLiteral("Coast")); }},
            {QStringLiteral("Select a valid sector to view analysis"), QStringLiteral("Invalid Sector"), w->Filters->list(4),
             [&] { ui::pick(w, QStringLiteral("SectorList"), QStringLiteral("Retail")); }},
            {QStringLiteral("Select a valid department to view analysis"), QStringLiteral("Invalid Department"), w->Filters->list(5),
             [&] { ui::pick(w, QStringLiteral("EmpDeptt"), QStringLiteral("Field")); }},
            {QStringLiteral("Select a valid employee to print analysis"), QStringLiteral("Invalid Employee"), w->Filters->list(1),
             [&] { ui::pick(w, QStringLiteral("EmployeeList"), QStringLiteral("Omar")); }},
        };
        for (const Step& step : steps) {
            ui::click(w, bttn);
            s.messages.expectInformation(step.message, step.title);
            EXPECT_TRUE(step.focus->hasFocus()) << step.title.toStdString();
            EXPECT_EQ(ui::rowCount(w->DetailGrid), 4);
            EXPECT_EQ(w->ExTtl->text(), QStringLiteral("940.00"));
            EXPECT_EQ(viewer(), nullptr);
            step.fix();
        }
        // Every check passes; the filters leave no line (Quay is not retail).
        ui::click(w, QStringLiteral("ViewBttn"));
        s.messages.expectNone();
        EXPECT_EQ(ui::rowCount(w->DetailGrid), 0);
        EXPECT_EQ(totals(w), (QStringList{"0.00", "0.00", "0.00", "0.00"}));
        s.closeAllWindows();
    }
}

TEST_F(SaleAnalysis, UntickingTheMainRegionUnticksTheSubRegion)
{
    AnalysisWindow* w = open();
    ASSERT_TRUE(w);
    QCheckBox* sub = w->Filters->box(7);
    EXPECT_FALSE(sub->isEnabled());
    ui::tick(w, QStringLiteral("SelectionOpt6"));
    ui::tick(w, QStringLiteral("SelectionOpt7"));
    EXPECT_TRUE(sub->isChecked());
    ui::tick(w, QStringLiteral("SelectionOpt6"));
    EXPECT_FALSE(sub->isChecked());
    EXPECT_FALSE(sub->isEnabled());
    EXPECT_FALSE(w->Filters->list(6)->isEnabled());
    EXPECT_FALSE(w->Filters->list(7)->isEnabled());
    ui::tick(w, QStringLiteral("SelectionOpt6"));
    EXPECT_FALSE(sub->isChecked());
    // The period and customer inputs follow their boxes.
    EXPECT_FALSE(w->DateFrom->isEnabled());
    EXPECT_FALSE(w->ACodeTxt->isEnabled());
    ui::tick(w, QStringLiteral("SelectionOpt3"));
    ui::tick(w, QStringLiteral("SelectionOpt0"));
    EXPECT_TRUE(w->DateTo->isEnabled());
    EXPECT_TRUE(w->ACodeTxt->isEnabled());
}

TEST_F(SaleAnalysis, ADoubleClickOpensTheInvoiceOrReturnButNotASalesTaxInvoice)
{
    AnalysisWindow* w = openOnA();
    ASSERT_TRUE(w);
    ui::doubleClickCell(w->DetailGrid, 0, 0); // before any Display: nothing
    EXPECT_EQ(s.host->find(WindowNames::SaleInvoicesSimple), nullptr);
    ui::click(w, QStringLiteral("ViewBttn"));
    ui::doubleClickCell(w->DetailGrid, 0, 0); // STI 1
    EXPECT_EQ(s.host->find(WindowNames::SaleInvoicesSimple), nullptr);
    ui::doubleClickCell(w->DetailGrid, 1, 0); // SI 10
    auto* invoice = qobject_cast<DocumentWindowStub*>(s.host->find(WindowNames::SaleInvoicesSimple));
    ASSERT_TRUE(invoice);
    ASSERT_EQ(invoice->requests.size(), 1);
    EXPECT_EQ(invoice->requests[0].tranNo, invoice10);
    ui::doubleClickCell(w->DetailGrid, 3, 0); // SR 1
    EXPECT_NE(s.host->find(WindowNames::SaleReturns), nullptr);
    ui::click(w, QStringLiteral("LedgerBttn"));
    ui::click(w, QStringLiteral("TrialBttn"));
    EXPECT_NE(s.host->find(WindowNames::InventoryLedgers), nullptr);
    EXPECT_NE(s.host->find(WindowNames::InventoryBalances), nullptr);
    s.messages.expectNone();
}

class SaleAnalysisOperator : public SaleAnalysis {
protected:
    SaleAnalysisOperator()
        : SaleAnalysis(3)
    {
    }
};

TEST_F(SaleAnalysisOperator, RefusedRightsOpenNothing)
{
    s.refuse(RightViewSaleInvoices);
    s.refuse(RightInventoryLedgers);
    AnalysisWindow* w = openOnA();
    ASSERT_TRUE(w);
    ui::click(w, QStringLiteral("ViewBttn"));
    ui::doubleClickCell(w->DetailGrid, 1, 0);
    s.messages.expectInformation(QStringLiteral("You do not have access to View Sale Invoices"), QStringLiteral("Not Allowed"));
    EXPECT_EQ(s.host->find(WindowNames::SaleInvoicesSimple), nullptr);
    ui::click(w, QStringLiteral("LedgerBttn"));
    ASSERT_EQ(s.messages.pending().size(), 1);
    EXPECT_TRUE(s.messages.take().text.startsWith(QStringLiteral("You do not have access to ")));
    EXPECT_EQ(s.host->find(WindowNames::InventoryLedgers), nullptr);
}

TEST_F(SaleAnalysis, PrintsTheSaleWordingThePeriodAndTheSums)
{
    AnalysisWindow* w = openOnA();
    ASSERT_TRUE(w);
    ui::tick(w, QStringLiteral("SelectionOpt3"));
    w->DateFrom->setDate(day(1));
    w->DateTo->setDate(day(31));
    ui::click(w, QStringLiteral("PrintBttn"));
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(viewer()->windowTitle(), QStringLiteral("Sale Analysis -- Anchor Bolt"));
    const ReportDocument& doc = viewer()->document();
    ASSERT_GE(doc.pageCount(), 1);
    const ReportPage& first = doc.pages.first();
    EXPECT_EQ(first.named(QStringLiteral("ReportLabel"))[0]->text, QStringLiteral("Sale Analysis of Anchor Bolt"));
    EXPECT_EQ(first.named(QStringLiteral("PName"))[0]->text, QStringLiteral("Sold To"));
    EXPECT_EQ(first.named(QStringLiteral("ReportDate"))[0]->text,
              QStringLiteral("For The Period From  March 01, %1  To  March 31, %1").arg(year));
    QStringList printed;
    for (const auto* item : first.named(QStringLiteral("Text2"))) printed << item->text;
    EXPECT_EQ(printed, (QStringList{"STI 1", "SI 10", "SI 2", "SR 1"}));
    EXPECT_TRUE(first.named(QStringLiteral("Text11")).isEmpty());
    const ReportPage& last = doc.pages.last();
    QStringList sums;
    for (const char* f : {"Function1", "Function2", "Function3", "Function4"}) sums << last.named(QString::fromLatin1(f))[0]->text;
    EXPECT_EQ(sums, (QStringList{"16.00", "970.00", "30.00", "940.00"}));
    EXPECT_EQ(ui::rowCount(w->DetailGrid), 4); // the grid keeps its rows
    s.closeAllWindows();

    // Without the period box: today's date; a negative total in parentheses.
    build::item(db(), QStringLiteral("C"), QStringLiteral("Copper Pipe"));
    s.ctx.reloadInvList();
    build::StockLine back = in(1, 0);
    back.item = QStringLiteral("C");
    back.value = Amount::fromCents(1250);
    sale(TranSaleReturn, 2, day(7), Quay, 0, back);
    w = open();
    ASSERT_TRUE(w);
    ui::type(w, QStringLiteral("ICode"), QStringLiteral("C"));
    ui::click(w, QStringLiteral("PrintBttn"));
    ASSERT_NE(viewer(), nullptr);
    const ReportPage& page = viewer()->document().pages.first();
    EXPECT_EQ(page.named(QStringLiteral("ReportDate"))[0]->text,
              QStringLiteral("For The Period Ended On  ") + QDate::currentDate().toString(QStringLiteral("MMMM dd, yyyy")));
    EXPECT_EQ(viewer()->document().pages.last().named(QStringLiteral("Function4"))[0]->text, QStringLiteral("(12.50)"));
    EXPECT_EQ(w->ExTtl->text(), QStringLiteral(" (12.50)"));
}

TEST(ItemAnalysisQueryTest, TheItemIsMatchedWholeAndBound)
{
    // A "%" in the code is a character of the code, not a pattern.
    TestSession s;
    build::item(s.db(), QStringLiteral("A%"), QStringLiteral("Odd"));
    build::customer(s.db(), Harbour, QStringLiteral("Harbour Stores"));
    build::Document d;
    d.type = TranSaleInvoice;
    d.partyCode2 = Harbour;
    d.stock = {build::StockLine{QStringLiteral("AB"), std::nullopt, Amount::fromUnits(1), Amount::fromUnits(5)}};
    build::document(s.db(), d);
    ItemAnalysisQuery::Selection sel;
    sel.fyid = 1;
    sel.itemCode = QStringLiteral("A%");
    EXPECT_TRUE(ItemAnalysisQuery::read(s.db(), ItemAnalysisQuery::sales(), sel).isEmpty());
    sel.itemCode = QStringLiteral("ab");
    EXPECT_EQ(ItemAnalysisQuery::read(s.db(), ItemAnalysisQuery::sales(), sel).size(), 1);
    sel.department = QStringLiteral("O'Neil's");
    EXPECT_TRUE(ItemAnalysisQuery::read(s.db(), ItemAnalysisQuery::sales(), sel).isEmpty());
}

} // namespace
