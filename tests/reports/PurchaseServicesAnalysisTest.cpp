#include "common/printing/ReportHandOver.h"
#include "common/reporting/ReportFilterBoxes.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "pageengine/ReportViewer.h"
#include "reports/AnalysisWindow.h"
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

namespace {

constexpr qint64 Delta = 21001005;
constexpr qint64 Harbour = 12001002;

Amount units(qint64 n) { return Amount::fromUnits(n); }

build::StockLine line(const QString& item, qint64 qty, qint64 rate, bool inward, qint64 discount = 0)
{
    build::StockLine l;
    l.item = item;
    (inward ? l.in : l.out) = units(qty);
    l.rate = units(rate);
    l.discount = units(discount);
    l.value = units(qty * rate - discount);
    l.unit = QStringLiteral("Pcs");
    return l;
}

// The purchase and services analyses share a session with item A, service
// S, supplier Delta, customer Harbour and job 7.
class AnalysisKinds : public ::testing::Test {
protected:
    explicit AnalysisKinds(int user = 1)
        : s(user)
    {
    }

    void SetUp() override
    {
        registerReportsWindows(*s.host);
        for (const QString& name : {WindowNames::PurchaseBillsSimple, WindowNames::PurchaseReturns, WindowNames::SaleInvoicesSimple,
                                    WindowNames::SaleReturns})
            s.host->registerWindow(name, [name](LoginContext& ctx, QWidget* parent) { return new DocumentWindowStub(ctx, name, parent); });
        year = s.ctx.FYStart.year();
        build::item(db(), QStringLiteral("A"), QStringLiteral("Anchor Bolt"));
        build::item(db(), QStringLiteral("S"), QStringLiteral("Site Survey"), ServiceCategory, QStringLiteral("Service01"));
        build::supplier(db(), {Delta, QStringLiteral("Delta Supplies")});
        retail = build::sector(db(), QStringLiteral("Retail"));
        build::customer(db(), Harbour, QStringLiteral("Harbour Stores"), {0, retail, 1, 1});
        clerk = build::employee(db(), QStringLiteral("Omar"));
        job7 = build::job(db(), 7, QStringLiteral("Hall fit-out"));
        build::job(db(), 8, QStringLiteral("Roof"));
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();
    }
    void TearDown() override { s.closeAllWindows(); }

    QSqlDatabase db() const { return s.db(); }
    QDate day(int d, int month = 3) const { return QDate(year, month, d); }

    qint64 doc(int type, qint64 no, const QDate& date, qint64 party, const build::StockLine& l, const QString& d1 = {},
               qint64 job = 0, bool cancelled = false, qint64 emp = 0)
    {
        build::Document d;
        d.type = type;
        d.docNo = no;
        d.date = date;
        d.partyCode = party;
        d.partyCode2 = party;
        d.d1 = d1;
        d.job = job;
        d.cancelled = cancelled;
        d.empId = emp;
        d.text1 = party == Delta ? QStringLiteral("Delta Supplies") : QStringLiteral("Harbour Stores");
        d.stock = {l};
        return build::document(db(), d);
    }

    AnalysisWindow* open(const QString& name, int right)
    {
        auto* w = qobject_cast<AnalysisWindow*>(s.host->open(name, OpenMode::Child, right));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }
    AnalysisWindow* openPurchase() { return open(WindowNames::InventoryPurchAnalysis, RightItemsPurchaseAnalysis); }
    AnalysisWindow* openServices() { return open(WindowNames::ServicesAnalysis, RightItemsSaleAnalysis); }
    static QStringList column(AnalysisWindow* w, int c)
    {
        QStringList out;
        for (int r = 0; r < ui::rowCount(w->DetailGrid); ++r) out << ui::cell(w->DetailGrid, r, c);
        return out;
    }
    static QStringList totals(AnalysisWindow* w) { return {w->QTtl->text(), w->GTtl->text(), w->DTtl->text(), w->ExTtl->text()}; }
    ReportViewer* viewer() const { return qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow)); }
    QString printed(const char* name) const { return viewer()->document().pages.first().named(QString::fromLatin1(name))[0]->text; }

    TestSession s;
    int year = 0;
    qint64 retail = 0, clerk = 0, job7 = 0;
};

// Purchases of A: bills with vendor invoices "9" and "10" on 5 March, a
// purchase with sales tax on 4 March, a return of 2 at 50.00 on 6 March, a
// bill whose party is no account; never listed: an inward gate pass, a
// purchase order, a cancelled bill, a sale.
class PurchaseAnalysis : public AnalysisKinds {
protected:
    void SetUp() override
    {
        AnalysisKinds::SetUp();
        doc(TranSalesTaxPurchase, 1, day(4), Delta, line(QStringLiteral("A"), 5, 40, true), QStringLiteral("T-1"));
        bill9 = doc(TranPurchaseBill, 1, day(5), Delta, line(QStringLiteral("A"), 10, 45, true, 25), QStringLiteral("9"), 0, false, clerk);
        doc(TranPurchaseBill, 2, day(5), Delta, line(QStringLiteral("A"), 4, 50, true), QStringLiteral("10"));
        ret = doc(TranPurchaseReturn, 1, day(6), Delta, line(QStringLiteral("A"), 2, 50, false), QStringLiteral("R-1"));
        doc(TranPurchaseBill, 3, day(7), 21009999, line(QStringLiteral("A"), 1, 50, true), QStringLiteral("X-1"));
        doc(TranInwardGatePass, 1, day(5), Delta, line(QStringLiteral("A"), 3, 0, true), QStringLiteral("G"));
        doc(TranPurchaseOrder, 1, day(5), Delta, line(QStringLiteral("A"), 3, 50, false), QStringLiteral("PO"));
        doc(TranPurchaseBill, 4, day(5), Delta, line(QStringLiteral("A"), 3, 50, true), QStringLiteral("C"), 0, /*cancelled*/ true);
        doc(TranSaleInvoice, 1, day(5), Harbour, line(QStringLiteral("A"), 3, 70, false));
    }

    AnalysisWindow* openOnA()
    {
        AnalysisWindow* w = openPurchase();
        if (w) ui::type(w, QStringLiteral("ICode"), QStringLiteral("A"));
        return w;
    }

    qint64 bill9 = 0, ret = 0;
};

TEST_F(PurchaseAnalysis, ListsTheYearsPurchaseLinesByDateAndVendorInvoice)
{
    AnalysisWindow* w = openOnA();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Item Purchase Analysis"));
    EXPECT_EQ(w->SelectionOpt0->text(), QStringLiteral("Vendor"));
    for (const char* absent : {"SelectionOpt4", "SelectionOpt5", "SelectionOpt6", "SelectionOpt7", "chkJob"})
        EXPECT_EQ(w->findChild<QCheckBox*>(QString::fromLatin1(absent)), nullptr) << absent;
    EXPECT_EQ(w->DetailGrid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Vendor"));
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectNone();
    // "10" before "9" on 5 March; the party that is no account still lists.
    EXPECT_EQ(column(w, 0), (QStringList{"T-1", "10", "9", "R-1", "X-1"}));
    QStringList back;
    for (int c = 0; c < 9; ++c) back << ui::cell(w->DetailGrid, 3, c);
    EXPECT_EQ(back, (QStringList{"R-1", day(6).toString("dd/MM/yyyy"), "Delta Supplies", "(2.00)", "Pcs", " 50.00", "(100.00)", "0.00",
                                 "(100.00)"}));
    // The rows' sums: 5 + 10 + 4 - 2 + 1; 200 + 450 + 200 - 100 + 50; 25.
    EXPECT_EQ(totals(w), (QStringList{"18.00", "800.00", "25.00", "775.00"}));
}

TEST_F(PurchaseAnalysis, VendorEmployeeAndPeriodNarrowTheLines)
{
    struct Case {
        const char* name;
        std::function<void(AnalysisWindow*)> set;
        QStringList expected;
    };
    const QList<Case> cases{
        {"vendor",
         [](AnalysisWindow* w) {
             ui::tick(w, QStringLiteral("SelectionOpt0"));
             ui::type(w, QStringLiteral("ACodeTxt"), QString::number(Delta));
         },
         {"T-1", "10", "9", "R-1"}},
        {"retail purchase account",
         [](AnalysisWindow* w) {
             ui::tick(w, QStringLiteral("SelectionOpt0"));
             ui::type(w, QStringLiteral("ACodeTxt"), QString::number(AccRetailPurchase));
         },
         {}},
        {"employee",
         [](AnalysisWindow* w) {
             ui::tick(w, QStringLiteral("SelectionOpt1"));
             ui::pick(w, QStringLiteral("EmployeeList"), QStringLiteral("Omar"));
         },
         {"9"}},
        {"period",
         [&](AnalysisWindow* w) {
             ui::tick(w, QStringLiteral("SelectionOpt3"));
             w->DateFrom->setDate(day(6));
             w->DateTo->setDate(day(7));
         },
         {"R-1", "X-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnalysisWindow* w = openOnA();
        ASSERT_TRUE(w);
        c.set(w);
        ui::click(w, QStringLiteral("ViewBttn"));
        s.messages.expectNone();
        EXPECT_EQ(column(w, 0), c.expected);
        s.closeAllWindows();
    }
    // Purchases booked to the retail purchase account are found by choosing it.
    doc(TranPurchaseBill, 5, day(8), AccRetailPurchase, line(QStringLiteral("A"), 1, 50, true), QStringLiteral("W-1"));
    AnalysisWindow* w = openOnA();
    ASSERT_TRUE(w);
    cases[1].set(w);
    ui::click(w, QStringLiteral("ViewBttn"));
    EXPECT_EQ(column(w, 0), (QStringList{"W-1"}));
}

TEST_F(PurchaseAnalysis, ChecksSpeakOfViewingOrPrinting)
{
    AnalysisWindow* w = openPurchase();
    ASSERT_TRUE(w);
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectInformation(QStringLiteral("Select a valid inventory item to print analysis."), QStringLiteral("Invalid Item"));
    EXPECT_TRUE(w->ICode->hasFocus());
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectInformation(QStringLiteral("Select a valid inventory item to view analysis."), QStringLiteral("Invalid Item"));
    ui::type(w, QStringLiteral("ICode"), QStringLiteral("A"));
    ui::tick(w, QStringLiteral("SelectionOpt0"));
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectInformation(QStringLiteral("Select a valid party to print analysis"), QStringLiteral("Invalid Party"));
    EXPECT_TRUE(w->ACodeTxt->hasFocus());
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectInformation(QStringLiteral("Select a valid party to view analysis"), QStringLiteral("Invalid Party"));
    ui::tick(w, QStringLiteral("SelectionOpt0"));
    ui::tick(w, QStringLiteral("SelectionOpt1"));
    // The employee list takes the focus before the message shows.
    ui::click(w, QStringLiteral("ViewBttn"));
    ASSERT_FALSE(s.messages.empty());
    EXPECT_EQ(s.messages.pending().first().focus, QStringLiteral("EmployeeList"));
    s.messages.expectInformation(QStringLiteral("Select a valid employee to view analysis"), QStringLiteral("Invalid Employee"));
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectInformation(QStringLiteral("Select a valid employee to print analysis"), QStringLiteral("Invalid Employee"));
    EXPECT_EQ(ui::rowCount(w->DetailGrid), 0);
    EXPECT_EQ(viewer(), nullptr);
}

TEST_F(PurchaseAnalysis, ADoubleClickOpensTheBillOrReturnButNotAPurchaseWithSalesTax)
{
    AnalysisWindow* w = openOnA();
    ASSERT_TRUE(w);
    ui::click(w, QStringLiteral("ViewBttn"));
    ui::doubleClickCell(w->DetailGrid, 0, 0); // type 21
    EXPECT_EQ(s.host->find(WindowNames::PurchaseBillsSimple), nullptr);
    ui::doubleClickCell(w->DetailGrid, 2, 0); // bill "9"
    auto* bill = qobject_cast<DocumentWindowStub*>(s.host->find(WindowNames::PurchaseBillsSimple));
    ASSERT_TRUE(bill);
    ASSERT_EQ(bill->requests.size(), 1);
    EXPECT_EQ(bill->requests[0].tranNo, bill9);
    ui::doubleClickCell(w->DetailGrid, 3, 0);
    auto* back = qobject_cast<DocumentWindowStub*>(s.host->find(WindowNames::PurchaseReturns));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->requests[0].tranNo, ret);
    s.messages.expectNone();
}

TEST_F(PurchaseAnalysis, PrintsThePurchaseWordingEvenJustAfterTheSaleWindowPrinted)
{
    AnalysisWindow* sale = open(WindowNames::InventorySaleAnalysis, RightItemsSaleAnalysis);
    ASSERT_TRUE(sale);
    ui::type(sale, QStringLiteral("ICode"), QStringLiteral("A"));
    ui::click(sale, QStringLiteral("PrintBttn"));
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(printed("PName"), QStringLiteral("Sold To"));
    viewer()->close();
    ui::settle();

    AnalysisWindow* w = openOnA();
    ASSERT_TRUE(w);
    ui::click(w, QStringLiteral("PrintBttn"));
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(viewer()->windowTitle(), QStringLiteral("Purchase Analysis -- Anchor Bolt"));
    EXPECT_EQ(printed("ReportLabel"), QStringLiteral("Purchase Analysis of Anchor Bolt"));
    EXPECT_EQ(printed("PName"), QStringLiteral("Purchased From"));
    const ReportPage& first = viewer()->document().pages.first();
    QStringList invoices;
    for (const auto* item : first.named(QStringLiteral("Text11"))) invoices << item->text;
    EXPECT_EQ(invoices, (QStringList{"T-1", "10", "9", "R-1", "X-1"}));
    EXPECT_TRUE(first.named(QStringLiteral("Text2")).isEmpty());
    EXPECT_EQ(viewer()->document().pages.last().named(QStringLiteral("Function4"))[0]->text, QStringLiteral("775.00"));
    EXPECT_EQ(ui::rowCount(sale->DetailGrid), 1); // the sale window keeps its own rows
}

// Services of S: SI 2 on 3 March, SI 10 on 9 March charged to job 7, a
// sales-tax invoice on 5 March charged to job 8, a return of 1 on 10 March.
class ServicesAnalysis : public AnalysisKinds {
protected:
    void SetUp() override
    {
        AnalysisKinds::SetUp();
        doc(TranSaleInvoice, 2, day(3), Harbour, line(QStringLiteral("S"), 1, 300, false));
        doc(TranSaleInvoice, 10, day(9), Harbour, line(QStringLiteral("S"), 2, 300, false, 60), {}, job7);
        doc(TranSalesTaxInvoice, 1, day(5), Harbour, line(QStringLiteral("S"), 1, 320, false), {}, job7 + 1);
        doc(TranSaleReturn, 1, day(10), Harbour, line(QStringLiteral("S"), 1, 300, true), {}, job7);
        doc(TranSaleInvoice, 3, day(9), Harbour, line(QStringLiteral("A"), 4, 20, false), {}, job7);
    }

    AnalysisWindow* openOnS()
    {
        AnalysisWindow* w = openServices();
        if (w) ui::type(w, QStringLiteral("ICode"), QStringLiteral("S"));
        return w;
    }
};

TEST_F(ServicesAnalysis, ListsTheServiceByReferenceThenDate)
{
    AnalysisWindow* w = openOnS();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Services Analysis"));
    EXPECT_EQ(w->IName->text(), QStringLiteral("Site Survey"));
    EXPECT_EQ(w->LedgerBttn, nullptr);
    EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("LedgerBttn")), nullptr);
    EXPECT_EQ(w->findChild<QCheckBox*>(QStringLiteral("chkJob"))->text(), QStringLiteral("Select Job"));
    EXPECT_FALSE(w->Filters->list(AnalysisWindow::JobBox)->isEnabled());
    EXPECT_EQ(ui::entries(w->Filters->list(AnalysisWindow::JobBox)), (QStringList{"7 (Hall fit-out)", "8 (Roof)"}));
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectNone();
    // "SI 10" before "SI 2" though dated later; the types by short name.
    EXPECT_EQ(column(w, 0), (QStringList{"SI 10", "SI 2", "SR 1", "STI 1"}));
    EXPECT_EQ(totals(w), (QStringList{"3.00", "920.00", "60.00", "860.00"}));

    // The pick list offers services only; a stock item typed in full is
    // still taken and listed.
    ui::type(w, QStringLiteral("ICode"), QStringLiteral("Si"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("ItemCodeList")), (QStringList{"S  (Site Survey)"}));
    ui::type(w, QStringLiteral("ICode"), QStringLiteral("A"));
    EXPECT_EQ(w->IName->text(), QStringLiteral("Anchor Bolt"));
    ui::click(w, QStringLiteral("ViewBttn"));
    EXPECT_EQ(column(w, 0), (QStringList{"SI 3"}));
}

TEST_F(ServicesAnalysis, TheJobFilterKeepsTheDocumentsOfTheChosenJob)
{
    AnalysisWindow* w = openOnS();
    ASSERT_TRUE(w);
    ui::tick(w, QStringLiteral("chkJob"));
    ui::pick(w, QStringLiteral("JobList"), QStringLiteral("7 (Hall fit-out)"));
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectNone();
    EXPECT_EQ(column(w, 0), (QStringList{"SI 10", "SR 1"}));
    // Unticked, the job still shown is ignored.
    ui::tick(w, QStringLiteral("chkJob"));
    EXPECT_FALSE(w->Filters->list(AnalysisWindow::JobBox)->isEnabled());
    ui::click(w, QStringLiteral("ViewBttn"));
    EXPECT_EQ(ui::rowCount(w->DetailGrid), 4);
}

TEST_F(ServicesAnalysis, TheJobCheckComesLastOnDisplayAndAfterTheRegionsOnPrint)
{
    AnalysisWindow* w = openServices();
    ASSERT_TRUE(w);
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectInformation(QStringLiteral("Select a correct service to view analysis."), QStringLiteral("Invalid Service"));
    EXPECT_TRUE(w->ICode->hasFocus());
    ui::type(w, QStringLiteral("ICode"), QStringLiteral("S"));
    ui::tick(w, QStringLiteral("chkJob"));
    // The message shows before the job list takes the focus.
    ui::click(w, QStringLiteral("ViewBttn"));
    ASSERT_FALSE(s.messages.empty());
    EXPECT_NE(s.messages.pending().first().focus, QStringLiteral("JobList"));
    s.messages.expectInformation(QStringLiteral("Select Job name to view analysis."), QStringLiteral("Select Job"));
    EXPECT_TRUE(w->Filters->list(AnalysisWindow::JobBox)->hasFocus());

    ui::tick(w, QStringLiteral("SelectionOpt4"));
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectInformation(QStringLiteral("Select a valid sector to view analysis"), QStringLiteral("Invalid Sector"));
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectInformation(QStringLiteral("Select Job name to view analysis."), QStringLiteral("Select Job"));
    // The employee check speaks of printing on Display too.
    ui::tick(w, QStringLiteral("SelectionOpt4"));
    ui::tick(w, QStringLiteral("chkJob"));
    ui::tick(w, QStringLiteral("SelectionOpt1"));
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectInformation(QStringLiteral("Select a valid employee to print analysis"), QStringLiteral("Invalid Employee"));
    EXPECT_EQ(ui::rowCount(w->DetailGrid), 0);
    EXPECT_EQ(viewer(), nullptr);
}

TEST_F(ServicesAnalysis, PrintsTheServicesWordingWithTheJobsRows)
{
    AnalysisWindow* w = openOnS();
    ASSERT_TRUE(w);
    ui::tick(w, QStringLiteral("chkJob"));
    ui::pick(w, QStringLiteral("JobList"), QStringLiteral("7 (Hall fit-out)"));
    ui::click(w, QStringLiteral("PrintBttn"));
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(viewer()->windowTitle(), QStringLiteral("Service Analysis"));
    EXPECT_EQ(printed("ReportLabel"), QStringLiteral("Service Analysis of Site Survey"));
    EXPECT_EQ(printed("PName"), QStringLiteral("Customer"));
    QStringList refs;
    for (const auto* item : viewer()->document().pages.first().named(QStringLiteral("Text2"))) refs << item->text;
    EXPECT_EQ(refs, (QStringList{"SI 10", "SR 1"}));
    EXPECT_EQ(column(w, 0), refs); // the grid shows what was printed
}

} // namespace
