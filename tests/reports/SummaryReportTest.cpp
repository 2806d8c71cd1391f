#include "common/controls/CodeLookupBox.h"
#include "common/printing/ExcelExport.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "pageengine/ReportViewer.h"
#include "reports/ReportsWindows.h"
#include "reports/SummaryModel.h"
#include "reports/SummaryReport.h"
#include "support/Builders.h"
#include "support/DocumentWindowStub.h"
#include "support/TestSession.h"
#include "support/Widgets.h"
#include "support/XlsxCells.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableView>

namespace {

constexpr qint64 Customer = 12001002;
constexpr qint64 Vendor = 21001002;

class SummaryReports : public ::testing::Test {
protected:
    explicit SummaryReports(int user = 1)
        : s(user)
    {
    }

    void SetUp() override
    {
        registerReportsWindows(*s.host);
        for (const QString& name : {WindowNames::SaleInvoicesSimple, WindowNames::SaleReturns, WindowNames::PurchaseBillsSimple,
                                    WindowNames::PurchaseReturns})
            s.host->registerWindow(name, [name](LoginContext& ctx, QWidget* parent) { return new DocumentWindowStub(ctx, name, parent); });
        build::customer(s.db(), Customer, QStringLiteral("Harbour Stores"));
        build::account(s.db(), Vendor, QStringLiteral("Mill Supplies"));
        s.ctx.reloadAccList();
        start = s.ctx.FYStart;
        ExcelExport::setOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }

    void TearDown() override
    {
        s.closeAllWindows();
        for (const QString& p : std::as_const(opened)) QFile::remove(p);
        ExcelExport::setOpener([](const QString&) { return true; });
    }

    // A document with its amounts: net total, VAT (Carriage) and discount.
    qint64 document(int type, const QDate& date, qint64 party, Amount total, Amount vat, Amount discount, const QString& d1 = {},
                    bool cancelled = false, int fyid = 1)
    {
        build::Document d;
        d.type = type;
        d.date = date;
        d.partyCode2 = party;
        d.total = total;
        d.cancelled = cancelled;
        d.fyid = fyid;
        d.text1 = party == Customer ? QStringLiteral("Harbour Stores") : party == Vendor ? QStringLiteral("Mill Supplies") : QStringLiteral("Quay Traders");
        const qint64 t = build::document(s.db(), d);
        Sql q(s.db(), QStringLiteral("UPDATE Transactions SET Carriage = :c, Discount = :d, D1 = :d1 WHERE TranNo = :t"));
        q.bind(QStringLiteral(":c"), vat).bind(QStringLiteral(":d"), discount).bind(QStringLiteral(":d1"), d1).bind(QStringLiteral(":t"), t).exec();
        return t;
    }

    SummaryReport* open(const QString& name)
    {
        const int right = name == WindowNames::SaleReport ? RightSaleSummaries : RightPurchaseSummaries;
        auto* w = qobject_cast<SummaryReport*>(s.host->open(name, OpenMode::Child, right));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    static QStringList gridRows(SummaryReport* w)
    {
        QStringList out;
        for (int r = 0; r < ui::rowCount(w->DetailGrid); ++r) {
            QStringList cells;
            for (int c : {0, 4, 5, 6, 7}) cells << ui::cell(w->DetailGrid, r, c);
            out << cells.join(u' ');
        }
        return out;
    }
    qint64 scalarCount() const
    {
        return Sql(s.db(), QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType IN (32, 35) AND Cancel = 0")).scalar().toLongLong();
    }
    static QString box(SummaryReport* w, const char* name) { return w->DetailTotals->box(QString::fromLatin1(name))->text(); }

    ReportViewer* viewer() const { return qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow)); }

    TestSession s;
    QDate start;
    QStringList opened;
};

TEST_F(SummaryReports, ABillAndItsReturnNetToZeroOnScreenAndOnPaper)
{
    for (const bool sale : {false, true}) {
        SCOPED_TRACE(sale ? "sale" : "purchase");
        const qint64 party = sale ? Customer : Vendor;
        const int doc = sale ? TranSaleInvoice : TranPurchaseBill;
        const int ret = sale ? TranSaleReturn : TranPurchaseReturn;
        const Amount total = Amount::fromUnits(1050), vat = Amount::fromUnits(50), discount = Amount::fromUnits(20);
        document(doc, start.addDays(9), party, total, vat, discount, QStringLiteral("V-77"));
        document(ret, start.addDays(10), party, total, vat, discount, QStringLiteral("V-78"));
        // Never listed: cancelled, another year, another type.
        document(doc, start.addDays(11), party, total, vat, discount, {}, true);
        document(doc, start.addDays(11), party, total, vat, discount, {}, false, 2);
        document(TranCashReceipt, start.addDays(11), party, total, vat, discount);

        SummaryReport* w = open(sale ? WindowNames::SaleReport : WindowNames::PurchaseReport);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), sale ? QStringLiteral("Sale Report") : QStringLiteral("Purchase Report"));
        const QString first = sale ? QStringLiteral("SI 1") : QStringLiteral("V-77");
        const QString second = sale ? QStringLiteral("SR 1") : QStringLiteral("V-78");
        const QStringList rows = gridRows(w);
        ASSERT_EQ(rows.size(), 2) << rows.join(u'|').toStdString();
        EXPECT_TRUE(rows[0].endsWith(QStringLiteral("1,020.00 20.00 50.00 1,050.00"))) << rows[0].toStdString();
        EXPECT_TRUE(rows[1].endsWith(QStringLiteral("(1,020.00) (20.00) (50.00) (1,050.00)"))) << rows[1].toStdString();
        EXPECT_EQ(ui::cell(w->DetailGrid, 0, 0), first);
        EXPECT_EQ(ui::cell(w->DetailGrid, 1, 0), second);
        for (const char* b : {"TGr", "TD", "TFr", "TIn", "TEx"}) EXPECT_EQ(box(w, b), QStringLiteral("0.00")) << b;

        ui::click(w, QStringLiteral("PrintBttn"));
        ASSERT_NE(viewer(), nullptr);
        const ReportDocument& paper = viewer()->document();
        ASSERT_EQ(paper.pageCount(), 1);
        const ReportPage& page = paper.pages[0];
        QStringList groups;
        for (const auto* i : page.named(QStringLiteral("Text5"))) groups << i->text;
        EXPECT_EQ(groups, sale ? (QStringList{QStringLiteral("SALES INVOICES"), QStringLiteral("SALE RETURNS")})
                               : (QStringList{QStringLiteral("PURCHASES"), QStringLiteral("PURCHASE RETURNS")}));
        QStringList lines;
        for (const auto* i : page.named(QStringLiteral("Text9"))) lines << i->text;
        EXPECT_EQ(lines, (QStringList{QStringLiteral("1,000.00"), QStringLiteral("1,000.00")}));
        EXPECT_EQ(page.named(QString::fromLatin1(sale ? "Text1" : "Text10")).size(), 2);
        EXPECT_EQ(page.named(QString::fromLatin1(sale ? "Text10" : "Text1")).size(), 0);
        EXPECT_EQ(page.named(QStringLiteral("Function6"))[0]->text, QStringLiteral("0.00"));
        EXPECT_EQ(page.named(QStringLiteral("ReportLabel"))[0]->text, sale ? QStringLiteral("Sale Report") : QStringLiteral("Purchase Report"));
        EXPECT_EQ(page.named(QStringLiteral("TLbl"))[0]->text, QStringLiteral("Net Total  ") + s.ctx.CurrencySymbol);
        s.closeAllWindows();
    }
}

TEST_F(SummaryReports, SaleRefusalsComeInTheirOrder)
{
    struct Case {
        const char* what;
        QList<int> ticked;
        QString title, view, print, focus;
    };
    const QString region = QStringLiteral("Select a valid region to view report");
    const QList<Case> cases = {
        {"customer type", {2}, QStringLiteral("Invalid Customer Type"), QStringLiteral("Select a valid customer type to view report"),
         QStringLiteral("Select a valid customer type to view report"), QStringLiteral("SubList")},
        {"party", {0}, QStringLiteral("Invalid Party"), QStringLiteral("Select a valid party to view report"),
         QStringLiteral("Select a valid party to print report"), QStringLiteral("ACodeTxt")},
        {"main region", {6}, QStringLiteral("Invalid Region"), region, region, QStringLiteral("RegionList1")},
        {"sector", {4}, QStringLiteral("Invalid Sector"), QStringLiteral("Select a valid sector to view report"),
         QStringLiteral("Select a valid sector to view report"), QStringLiteral("SectorList")},
        {"department", {5}, QStringLiteral("Invalid Department"), QStringLiteral("Select a valid department to view report"),
         QStringLiteral("Select a valid department to view report"), QStringLiteral("EmpDeptt")},
        {"employee", {1}, QStringLiteral("Invalid Employee"), QStringLiteral("Select a valid employee to view report"),
         QStringLiteral("Select a valid employee to print report"), QStringLiteral("EmployeeList")},
        {"type before employee", {1, 2}, QStringLiteral("Invalid Customer Type"), QStringLiteral("Select a valid customer type to view report"),
         QStringLiteral("Select a valid customer type to view report"), QStringLiteral("SubList")},
    };
    document(TranSaleInvoice, start.addDays(3), Customer, Amount::fromUnits(10), Amount(), Amount());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SummaryReport* w = open(WindowNames::SaleReport);
        ASSERT_TRUE(w);
        for (const int b : c.ticked) ui::tick(w, QStringLiteral("SelectionOpt%1").arg(b));
        document(TranSaleInvoice, start.addDays(4), Customer, Amount::fromUnits(10), Amount(), Amount());
        for (const auto& [button, text] : {std::pair{QStringLiteral("ViewBttn"), c.view}, std::pair{QStringLiteral("ExcelBttn"), c.view},
                                           std::pair{QStringLiteral("PrintBttn"), c.print}}) {
            ui::click(w, button);
            s.messages.expectInformation(text, c.title);
            EXPECT_EQ(ui::focusedName(), c.focus);
        }
        // Nothing was queried: the grid still shows the opening's rows.
        EXPECT_EQ(ui::rowCount(w->DetailGrid), int(scalarCount()) - 1);
        EXPECT_TRUE(opened.isEmpty());
        s.closeAllWindows();
    }
    // Sub Region waits for its main region.
    SummaryReport* w = open(WindowNames::SaleReport);
    EXPECT_FALSE(w->Filters->box(7)->isEnabled());
    ui::tick(w, QStringLiteral("SelectionOpt6"));
    EXPECT_TRUE(w->Filters->box(7)->isEnabled());
    ui::tick(w, QStringLiteral("SelectionOpt7"));
    ui::tick(w, QStringLiteral("SelectionOpt6"));
    EXPECT_FALSE(w->Filters->box(7)->isChecked());
    EXPECT_FALSE(w->Filters->box(7)->isEnabled());
}

TEST_F(SummaryReports, PurchaseRefusalsComeInTheirOrder)
{
    SummaryReport* w = open(WindowNames::PurchaseReport);
    ASSERT_TRUE(w);
    for (const int b : {0, 1, 2}) ui::tick(w, QStringLiteral("SelectionOpt%1").arg(b));
    for (const QString& button : {QStringLiteral("ViewBttn"), QStringLiteral("PrintBttn"), QStringLiteral("ExcelBttn")}) {
        ui::click(w, button);
        s.messages.expectInformation(QStringLiteral("Select a valid vendor type to view report"), QStringLiteral("Invalid Vendor Type"));
        EXPECT_EQ(ui::focusedName(), QStringLiteral("SubList"));
    }
    ui::tick(w, QStringLiteral("SelectionOpt2"));
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectInformation(QStringLiteral("Select a valid party to print report"), QStringLiteral("Invalid Party"));
    ui::type(w, QStringLiteral("ACodeTxt"), QString::number(Vendor));
    ui::leave(w->Filters->lookup(0)->codeBox());
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectInformation(QStringLiteral("Select a valid employee to view report"), QStringLiteral("Invalid Employee"));
}

TEST_F(SummaryReports, TotalsAgreeWithTheirColumnsAndFiltersNarrow)
{
    QRandomGenerator rng(64);
    build::customer(s.db(), 12001003, QStringLiteral("Quay Traders"));
    s.ctx.reloadAccList();
    for (int i = 0; i < 60; ++i) {
        const Amount vat = Amount::fromCents(rng.bounded(0, 5000));
        const Amount net = vat + Amount::fromCents(rng.bounded(100, 90000));
        document(rng.bounded(4) == 0 ? TranSaleReturn : TranSaleInvoice, start.addDays(rng.bounded(200)),
                 rng.bounded(2) ? Customer : 12001003, net, vat, Amount::fromCents(rng.bounded(0, 3000)), {}, rng.bounded(10) == 0);
    }
    SummaryReport* w = open(WindowNames::SaleReport);
    ASSERT_TRUE(w);
    const auto check = [&] {
        const SummaryModel* m = w->model();
        Amount sums[5];
        for (const auto& r : m->rows()) {
            sums[0] += r.TotGross;
            sums[1] += r.TotDiscount;
            sums[2] += r.TotCarriage;
            sums[3] += r.TotAmount;
            sums[4] += r.TotExTax;
        }
        const char* boxes[] = {"TGr", "TD", "TFr", "TIn", "TEx"};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(box(w, boxes[i]), sums[i].format(u"#,##0.00; (#,##0.00)")) << boxes[i];
        EXPECT_EQ(sums[4] + sums[2], sums[3]);
        EXPECT_EQ(sums[0] - sums[1], sums[4]);
    };
    // The load lists the whole year, not cancelled.
    EXPECT_EQ(ui::rowCount(w->DetailGrid),
              Sql(s.db(), QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType IN (32, 35) AND Cancel = 0")).scalar().toInt());
    check();
    // Ordered by date.
    for (int r = 1; r < w->model()->rows().size(); ++r) EXPECT_LE(w->model()->rows()[r - 1].TranDate, w->model()->rows()[r].TranDate);

    ui::tick(w, QStringLiteral("SelectionOpt0"));
    ui::type(w, QStringLiteral("ACodeTxt"), QStringLiteral("12001003"));
    ui::leave(w->Filters->lookup(0)->codeBox());
    ui::tick(w, QStringLiteral("SelectionOpt3"));
    w->Filters->dateFrom(3)->setDate(start.addDays(30));
    w->Filters->dateTo(3)->setDate(start.addDays(90));
    ui::click(w, QStringLiteral("ViewBttn"));
    for (const auto& r : w->model()->rows()) {
        EXPECT_EQ(r.Text1, QStringLiteral("Quay Traders"));
        EXPECT_GE(r.TranDate, start.addDays(30));
        EXPECT_LE(r.TranDate, start.addDays(90));
    }
    check();
    s.messages.expectNone();
}

TEST_F(SummaryReports, ExcelWritesRowsAndTheTotalsBoxes)
{
    document(TranSaleInvoice, start.addDays(1), Customer, Amount::fromUnits(105), Amount::fromUnits(5), Amount());
    document(TranSaleInvoice, start.addDays(2), Customer, Amount::fromUnits(210), Amount::fromUnits(10), Amount());
    document(TranSaleReturn, start.addDays(3), Customer, Amount::fromUnits(21), Amount::fromUnits(1), Amount());
    SummaryReport* w = open(WindowNames::SaleReport);
    ASSERT_TRUE(w);
    ui::click(w, QStringLiteral("ExcelBttn"));
    ASSERT_EQ(opened.size(), 1);
    const auto cells = xlsx::cells(opened[0]);
    EXPECT_EQ(cells.value(QStringLiteral("A1")).value.toString(), QStringLiteral("SALE REPORT"));
    EXPECT_TRUE(cells.value(QStringLiteral("A2")).value.toString().startsWith(QStringLiteral("For The Period Ended On  ")));
    EXPECT_EQ(cells.value(QStringLiteral("H4")).value.toString(), QStringLiteral("Net Total"));
    EXPECT_EQ(xlsx::rows(cells), (QList<int>{1, 2, 4, 5, 6, 7, 9}));
    EXPECT_DOUBLE_EQ(cells.value(QStringLiteral("H7")).value.toDouble(), -21.0);
    EXPECT_DOUBLE_EQ(cells.value(QStringLiteral("H9")).value.toDouble(), 294.0);
    EXPECT_TRUE(cells.value(QStringLiteral("H9")).bold);

    // The purchase copy: the vendor's invoice number and its own wording.
    document(TranPurchaseBill, start.addDays(1), Vendor, Amount::fromUnits(105), Amount::fromUnits(5), Amount(), QStringLiteral("MS-9"));
    SummaryReport* p = open(WindowNames::PurchaseReport);
    ASSERT_TRUE(p);
    ui::click(p, QStringLiteral("ExcelBttn"));
    ASSERT_EQ(opened.size(), 2);
    const auto bill = xlsx::cells(opened[1]);
    EXPECT_EQ(bill.value(QStringLiteral("A1")).value.toString(), QStringLiteral("PURCHASE REPORT"));
    EXPECT_EQ(bill.value(QStringLiteral("G4")).value.toString(), QStringLiteral("Carriage"));
    EXPECT_EQ(bill.value(QStringLiteral("A5")).value.toString(), QStringLiteral("MS-9"));
    EXPECT_DOUBLE_EQ(bill.value(QStringLiteral("F5")).value.toDouble(), 100.0);
}

TEST_F(SummaryReports, ADoubleClickOpensTheRowsDocument)
{
    document(TranSaleInvoice, start.addDays(1), Customer, Amount::fromUnits(105), Amount::fromUnits(5), Amount());
    const qint64 ret = document(TranSaleReturn, start.addDays(2), Customer, Amount::fromUnits(21), Amount::fromUnits(1), Amount());
    SummaryReport* w = open(WindowNames::SaleReport);
    ASSERT_TRUE(w);
    ui::pickRow(w, QStringLiteral("DetailGrid"), 1);
    EXPECT_EQ(w->LTranNo->text(), QString::number(ret));
    ui::doubleClickCell(w->DetailGrid, 1, 2);
    auto* stub = qobject_cast<DocumentWindowStub*>(s.host->find(WindowNames::SaleReturns));
    ASSERT_TRUE(stub);
    ASSERT_EQ(stub->requests.size(), 1);
    EXPECT_EQ(stub->requests[0].tranNo, ret);
}

TEST_F(SummaryReports, ThePurchasePrintTakesItsOwnPeriod)
{
    SummaryReport* sale = open(WindowNames::SaleReport);
    ui::tick(sale, QStringLiteral("SelectionOpt3"));
    SummaryReport* purchase = open(WindowNames::PurchaseReport);
    ASSERT_TRUE(purchase);
    ui::tick(purchase, QStringLiteral("SelectionOpt3"));
    purchase->Filters->dateFrom(3)->setDate(start.addDays(31));
    purchase->Filters->dateTo(3)->setDate(start.addDays(58));
    ui::click(purchase, QStringLiteral("PrintBttn"));
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(viewer()->document().pages[0].named(QStringLiteral("ReportDate"))[0]->text,
              QStringLiteral("For The Period From  February 01, %1  To  February 28, %1").arg(start.year()));
    // Both groups print on an empty period.
    EXPECT_EQ(viewer()->document().pages[0].named(QStringLiteral("Text5")).size(), 2);
}

class SummaryOperator : public SummaryReports {
protected:
    SummaryOperator()
        : SummaryReports(3)
    {
    }
};

TEST_F(SummaryOperator, ARefusedDocumentRightOpensNothing)
{
    s.refuse(RightViewSaleReturns);
    document(TranSaleReturn, start.addDays(2), Customer, Amount::fromUnits(21), Amount::fromUnits(1), Amount());
    SummaryReport* w = open(WindowNames::SaleReport);
    ASSERT_TRUE(w);
    ui::doubleClickCell(w->DetailGrid, 0, 2);
    const auto box = s.messages.take();
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("You do not have access to ")));
    EXPECT_EQ(box.title, QStringLiteral("Not Allowed"));
    EXPECT_EQ(s.host->find(WindowNames::SaleReturns), nullptr);
}

} // namespace
