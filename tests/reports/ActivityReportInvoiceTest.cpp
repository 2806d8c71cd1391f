#include "common/printing/ReportHandOver.h"
#include "common/reporting/ReportRowsModel.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Dates.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "pageengine/ReportViewer.h"
#include "reports/ActivityReportInvoice.h"
#include "reports/OpenItemActivityQuery.h"
#include "reports/ReportsWindows.h"
#include "support/Builders.h"
#include "support/DocumentWindowStub.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {

constexpr qint64 Customer = 12001002;
constexpr qint64 Vendor = 21001002;

// The document types of one side: the invoice, a cash and a bank
// settlement, and the return.
struct Types {
    int invoice, cash, bank, back;
};
Types typesOf(const ReportSide& side)
{
    return side.isSale() ? Types{TranSaleInvoice, TranCashReceipt, TranBankReceipt, TranSaleReturn}
                         : Types{TranPurchaseBill, TranCashPayment, TranBankPayment, TranPurchaseReturn};
}

class ActivityInvoices : public ::testing::Test {
protected:
    explicit ActivityInvoices(int user = 1)
        : s(user)
    {
    }

    void SetUp() override
    {
        registerReportsWindows(*s.host);
        for (const QString& name :
             {WindowNames::SaleInvoicesSimple, WindowNames::SaleReturns, WindowNames::PurchaseBillsSimple, WindowNames::PurchaseReturns,
              WindowNames::BankReceipts, WindowNames::CashReceipts, WindowNames::BankPayments, WindowNames::CashPayments,
              WindowNames::GeneralJournal, WindowNames::OpeningBalancesAcc, WindowNames::Production})
            s.host->registerWindow(name, [name](LoginContext& ctx, QWidget* parent) { return new DocumentWindowStub(ctx, name, parent); });
        build::customer(s.db(), Customer, QStringLiteral("Harbour Stores"));
        build::account(s.db(), Vendor, QStringLiteral("Mill Supplies"));
        s.ctx.reloadAccList();
        start = s.ctx.FYStart;
    }

    void TearDown() override { s.closeAllWindows(); }

    // An invoice (bill) of the side with its own open-item row: its amount
    // and what was received (paid) with it.
    qint64 invoice(const ReportSide& side, qint64 docNo, const QDate& date, Amount amount, Amount received = {}, qint64 emp = 0,
                   int type = 0, const QString& vendorInvNo = QStringLiteral("V-1"))
    {
        const qint64 party = side.isSale() ? Customer : Vendor;
        build::Document d;
        d.type = type ? type : typesOf(side).invoice;
        d.docNo = docNo;
        d.date = date;
        d.partyCode2 = party;
        d.empId = emp;
        const qint64 t = build::document(s.db(), d);
        build::OpenItemRow r;
        r.tranNo = t;
        r.docNo = docNo;
        r.vendorInvNo = vendorInvNo;
        r.date = date;
        r.party = party;
        r.type = d.type;
        r.trAmount = amount;
        r.payment = received;
        r.totPayment = received;
        r.docNo2 = docNo;
        r.date2 = date;
        build::openItemRow(s.db(), r, !side.isSale());
        return t;
    }

    // A document of the type that settles (or returns against) an invoice.
    struct Settlement {
        int type = 0;
        qint64 docNo = 1;
        QDate date;
        Amount payment, whTax, advAdj, discount, returned;
        bool cancelled = false;
    };
    qint64 settle(const ReportSide& side, qint64 invoiceNo, const QDate& invoiceDate, const Settlement& x,
                  const QString& vendorInvNo = QStringLiteral("V-1"))
    {
        const qint64 party = side.isSale() ? Customer : Vendor;
        build::Document d;
        d.type = x.type;
        d.docNo = x.docNo;
        d.date = x.date;
        d.partyCode = party;
        d.cancelled = x.cancelled;
        const qint64 t = build::document(s.db(), d);
        build::OpenItemRow r;
        r.tranNo = t;
        r.docNo = invoiceNo;
        r.vendorInvNo = vendorInvNo;
        r.date = invoiceDate;
        r.party = party;
        r.type = x.type;
        r.returned = x.returned;
        r.payment = x.payment;
        r.whTax = x.whTax;
        r.advAdj = x.advAdj;
        r.discount = x.discount;
        r.totPayment = x.returned + x.payment + x.whTax + x.advAdj + x.discount;
        r.docNo2 = x.docNo;
        r.date2 = x.date;
        build::openItemRow(s.db(), r, !side.isSale());
        return t;
    }

    ActivityReportInvoice* open(const ReportSide& side)
    {
        const QString name = ActivityReportInvoice::description(side).name;
        auto* w = qobject_cast<ActivityReportInvoice*>(
            s.host->open(name, OpenMode::Child, side.isSale() ? RightSaleActivity : RightPurchaseActivityInvoice));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    static QStringList amounts(QTableView* grid, int row, int from, int to)
    {
        QStringList out;
        for (int c = from; c <= to; ++c) out << ui::cell(grid, row, c);
        return out;
    }
    static QString box(QWidget* w, const char* name) { return ui::child<QLineEdit>(w, QString::fromLatin1(name))->text(); }

    ReportViewer* viewer() const { return qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow)); }

    TestSession s;
    QDate start;
};

TEST_F(ActivityInvoices, AnInvoiceWithWhatSettledItOnBothGrids)
{
    for (const ReportSide& side : {ReportSide::sale(), ReportSide::purchase()}) {
        SCOPED_TRACE(side.isSale() ? "sale" : "purchase");
        const Types t = typesOf(side);
        const QDate day = start.addDays(5);
        invoice(side, 7, day, Amount::fromUnits(1000), Amount::fromUnits(200));
        settle(side, 7, day, {t.cash, 3, start.addDays(20), Amount::fromUnits(300), Amount::fromUnits(10), {}, Amount::fromUnits(5)});
        settle(side, 7, day, {t.back, 2, start.addDays(25), {}, {}, {}, {}, Amount::fromUnits(100)});
        settle(side, 7, day, {t.bank, 4, start.addDays(26), Amount::fromUnits(50), {}, {}, {}, {}, true});

        ActivityReportInvoice* w = open(side);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), side.isSale() ? QStringLiteral("Sale Activity Report - Invoice Wise")
                                                  : QStringLiteral("Purchase Activity Report - Invoice Wise"));
        EXPECT_EQ(w->ExcelBttn, nullptr);
        ASSERT_EQ(ui::rowCount(w->DetailGrid), 1);
        EXPECT_EQ(ui::cell(w->DetailGrid, 0, 0), side.isSale() ? QStringLiteral("7") : QStringLiteral("V-1"));
        EXPECT_EQ(ui::cell(w->DetailGrid, 0, 1), day.toString(QStringLiteral("dd-MM-yyyy")));
        EXPECT_EQ(ui::cell(w->DetailGrid, 0, 2), side.isSale() ? QStringLiteral("Harbour Stores") : QStringLiteral("Mill Supplies"));
        const QStringList line = {"1000.00", "500.00", "100.00", "10.00", "0.00", "5.00", "385.00"};
        EXPECT_EQ(amounts(w->DetailGrid, 0, 3, 9), line);

        // The detail: the invoice, the settlement and the return, by date;
        // the cancelled settlement is not there.
        ASSERT_EQ(ui::rowCount(w->DetailGrid2), 3);
        EXPECT_EQ(ui::cell(w->DetailGrid2, 0, 0), tranTypeName(t.invoice));
        EXPECT_EQ(ui::cell(w->DetailGrid2, 1, 0), tranTypeName(t.cash));
        EXPECT_EQ(ui::cell(w->DetailGrid2, 1, 1), QStringLiteral("3"));
        EXPECT_EQ(ui::cell(w->DetailGrid2, 2, 0), tranTypeName(t.back));
        EXPECT_EQ(amounts(w->DetailGrid2, 1, 3, 8), (QStringList{"0.00", "300.00", "0.00", "10.00", "0.00", "5.00"}));
        EXPECT_EQ(ui::child<QLineEdit>(w, QStringLiteral("DocNoTxt"))->text(), side.isSale() ? QStringLiteral("7") : QStringLiteral("V-1"));

        // The totals of both frames equal the one invoice's line.
        const char* master[] = {"InvTxt", "RecTxt", "RetTxt", "WHTxt", "AdvTxt", "DisTxt", "BalTxt"};
        const char* detail[] = {"InvTxt2", "RecTxt2", "RetTxt2", "WHTxt2", "AdvTxt2", "DisTxt2"};
        for (int i = 0; i < 7; ++i) EXPECT_EQ(box(w->DetailTotals, master[i]), line[i]) << master[i];
        for (int i = 0; i < 6; ++i) EXPECT_EQ(box(w->Frame1, detail[i]), line[i]) << detail[i];
        EXPECT_EQ(ui::child<QLabel>(w, QStringLiteral("MLbl"))->text(), QStringLiteral("Totals ") + s.ctx.CurrencySymbol);
        EXPECT_EQ(ui::child<QLabel>(w, QStringLiteral("MLbl2"))->text(), QStringLiteral("Totals ") + s.ctx.CurrencySymbol);
        s.closeAllWindows();
    }
}

TEST_F(ActivityInvoices, FiltersTestTheInvoiceAndKeepEverySettlementOfTheYear)
{
    const ReportSide side = ReportSide::sale();
    const qint64 salesman = build::employee(s.db(), QStringLiteral("Nadia"));
    // A: in the period, with the salesman, settled after the period's end.
    invoice(side, 1, start.addDays(10), Amount::fromUnits(400), {}, salesman);
    settle(side, 1, start.addDays(10), {TranCashReceipt, 1, start.addDays(60), Amount::fromUnits(150)});
    // B: brought forward from before the year.
    invoice(side, 90, start.addDays(-30), Amount::fromUnits(70), {}, 0, TranOpeningBalance);
    // C: in the period, settled in full.
    invoice(side, 2, start.addDays(12), Amount::fromUnits(80));
    settle(side, 2, start.addDays(12), {TranBankReceipt, 1, start.addDays(13), Amount::fromUnits(80)});

    const auto run = [&](const FilterValues& f) {
        QStringList out;
        for (const ReportRow& r : OpenItemActivityQuery::invoices(s.db(), 1, side, f))
            out << r.value(QStringLiteral("DocNo")).toString() + u' ' + r.value(QStringLiteral("Payments")).value<Amount>().format(u"0.00") + u' '
                       + r.value(QStringLiteral("BalAmt")).value<Amount>().format(u"0.00");
        return out;
    };
    EXPECT_EQ(run({}), (QStringList{"90 0.00 70.00", "1 150.00 250.00", "2 80.00 0.00"}));
    FilterValues period;
    period.period = std::make_pair(start.addDays(1), start.addDays(30));
    EXPECT_EQ(run(period), (QStringList{"1 150.00 250.00", "2 80.00 0.00"}));
    FilterValues employee;
    employee.employee = salesman;
    EXPECT_EQ(run(employee), (QStringList{"1 150.00 250.00"}));
    FilterValues type;
    type.partyType = 12001;
    EXPECT_EQ(run(type).size(), 3);
    type.partyType = 12002;
    EXPECT_TRUE(run(type).isEmpty());
    FilterValues party;
    party.party = Customer + 1;
    EXPECT_TRUE(run(party).isEmpty());
}

TEST_F(ActivityInvoices, TwoBillsSharingASupplierNumberAreTwoItems)
{
    const ReportSide side = ReportSide::purchase();
    const QDate day = start.addDays(3);
    invoice(side, 1, day, Amount::fromUnits(100), {}, 0, 0, QStringLiteral("MS-9"));
    invoice(side, 2, day, Amount::fromUnits(40), {}, 0, 0, QStringLiteral("ms-9"));
    ActivityReportInvoice* w = open(side);
    ASSERT_TRUE(w);
    ASSERT_EQ(ui::rowCount(w->DetailGrid), 2);
    QStringList amountsSeen;
    for (int r = 0; r < 2; ++r) amountsSeen << ui::cell(w->DetailGrid, r, 3);
    amountsSeen.sort();
    EXPECT_EQ(amountsSeen, (QStringList{"100.00", "40.00"}));
    EXPECT_EQ(ui::rowCount(w->DetailGrid2), 1);
}

TEST_F(ActivityInvoices, RefusalsComeInTheOrderTypePartyEmployee)
{
    struct Case {
        const char* what;
        bool sale;
        QList<int> ticked;
        QString title, view, print, focus;
    };
    const QString party = QStringLiteral("Select a valid party to view report");
    const QList<Case> cases = {
        {"customer type", true, {2}, QStringLiteral("Invalid Customer Type"), QStringLiteral("Select a valid customer type to view report"),
         QStringLiteral("Select a valid customer type to view report"), QStringLiteral("SubList")},
        {"vendor type", false, {2, 0, 1}, QStringLiteral("Invalid Vendor Type"), QStringLiteral("Select a valid vendor type to view report"),
         QStringLiteral("Select a valid vendor type to view report"), QStringLiteral("SubList")},
        {"party before employee", true, {0, 1}, QStringLiteral("Invalid Party"), party, QStringLiteral("Select a valid party to print report"),
         QStringLiteral("ACodeTxt")},
        {"employee", false, {1}, QStringLiteral("Invalid Employee"), QStringLiteral("Select a valid employee to view report"),
         QStringLiteral("Select a valid employee to print report"), QStringLiteral("EmployeeList")},
    };
    qint64 number = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReportSide side = c.sale ? ReportSide::sale() : ReportSide::purchase();
        ActivityReportInvoice* w = open(side);
        ASSERT_TRUE(w);
        for (const int b : c.ticked) ui::tick(w, QStringLiteral("SelectionOpt%1").arg(b));
        const int before = ui::rowCount(w->DetailGrid);
        invoice(side, number++, start.addDays(2), Amount::fromUnits(10));
        for (const auto& [button, text] : {std::pair{QStringLiteral("ViewBttn"), c.view}, std::pair{QStringLiteral("PrintBttn"), c.print}}) {
            ui::click(w, button);
            s.messages.expectInformation(text, c.title);
            EXPECT_EQ(ui::focusedName(), c.focus);
            // Nothing ran: the invoice added after the opening is not shown.
            EXPECT_EQ(ui::rowCount(w->DetailGrid), before);
        }
        EXPECT_EQ(viewer(), nullptr);
        s.closeAllWindows();
    }
}

TEST_F(ActivityInvoices, ADoubleClickOnADetailRowOpensItsDocument)
{
    const ReportSide side = ReportSide::sale();
    const QDate day = start.addDays(1);
    invoice(side, 4, day, Amount::fromUnits(500));
    struct Case {
        int type;
        QString window; // empty: nothing opens
        bool opensDocument = true;
    };
    namespace W = WindowNames;
    const QList<Case> cases = {
        {TranOpeningBalance, W::OpeningBalancesAcc, false},
        {TranPurchaseBill, W::PurchaseBillsSimple},
        {TranPurchaseReturn, W::PurchaseReturns},
        {TranBankPayment, W::BankPayments},
        {TranCashPayment, W::CashPayments},
        {TranSaleReturn, W::SaleReturns},
        {TranBankReceipt, W::BankReceipts},
        {TranCashReceipt, W::CashReceipts},
        {TranGeneralJournal, W::GeneralJournal},
        {TranProduction, W::Production},
        {TranSalesTaxPurchase, {}},
        {TranSalesTaxInvoice, {}},
    };
    QHash<int, qint64> tranNo;
    for (int i = 0; i < cases.size(); ++i)
        tranNo[cases[i].type] = settle(side, 4, day, {cases[i].type, 10 + i, day.addDays(1 + i), Amount::fromUnits(1)});
    ActivityReportInvoice* w = open(side);
    ASSERT_TRUE(w);
    // Master rows: the invoice, and the type-11 and type-31 rows of its
    // number, each an item of its own; the invoice's detail: its own row
    // and the rows settling it.
    ASSERT_EQ(ui::rowCount(w->DetailGrid), 3);
    ASSERT_EQ(ui::rowCount(w->DetailGrid2), cases.size() - 1);
    int settling = 0;
    for (int i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.type);
        s.closeAllWindows();
        w = open(side);
        // An item's own row comes first under its master row.
        int row = 0;
        if (c.type == TranOpeningBalance) ui::pickRow(w, QStringLiteral("DetailGrid"), 1);
        else if (c.type == TranSalesTaxInvoice) ui::pickRow(w, QStringLiteral("DetailGrid"), 2);
        else row = ++settling;
        ui::pickRow(w, QStringLiteral("DetailGrid2"), row);
        ASSERT_EQ(w->LTranType->text(), QString::number(c.type));
        ui::doubleClickCell(w->DetailGrid2, row, 0);
        if (c.window.isEmpty()) {
            for (const QString& name : {W::OpeningBalancesAcc, W::SaleInvoicesSimple, W::PurchaseBillsSimple}) EXPECT_EQ(s.host->find(name), nullptr);
            continue;
        }
        auto* stub = qobject_cast<DocumentWindowStub*>(s.host->find(c.window));
        ASSERT_TRUE(stub);
        if (c.opensDocument) {
            ASSERT_EQ(stub->requests.size(), 1);
            EXPECT_EQ(stub->requests[0].tranNo, tranNo[c.type]);
        } else {
            EXPECT_TRUE(stub->requests.isEmpty());
        }
    }
    // The invoice's own row opens the invoice; the master grid opens nothing.
    s.closeAllWindows();
    w = open(side);
    ui::doubleClickCell(w->DetailGrid, 0, 0);
    EXPECT_EQ(s.host->find(W::SaleInvoicesSimple), nullptr);
    ui::doubleClickCell(w->DetailGrid2, 0, 0);
    EXPECT_NE(s.host->find(W::SaleInvoicesSimple), nullptr);
}

TEST_F(ActivityInvoices, AnEmptyDisplayEmptiesTheDetail)
{
    const ReportSide side = ReportSide::sale();
    invoice(side, 4, start.addDays(1), Amount::fromUnits(500));
    ActivityReportInvoice* w = open(side);
    ASSERT_TRUE(w);
    ASSERT_EQ(ui::rowCount(w->DetailGrid2), 1);
    ui::tick(w, QStringLiteral("SelectionOpt3"));
    // A period without invoices.
    w->Filters->dateFrom(3)->setDate(start.addDays(20));
    w->Filters->dateTo(3)->setDate(start.addDays(40));
    ui::click(w, QStringLiteral("ViewBttn"));
    EXPECT_EQ(ui::rowCount(w->DetailGrid), 0);
    EXPECT_EQ(ui::rowCount(w->DetailGrid2), 0);
    EXPECT_EQ(box(w->DetailTotals, "BalTxt"), QStringLiteral("0.00"));
    EXPECT_EQ(box(w->Frame1, "InvTxt2"), QStringLiteral("0.00"));
    EXPECT_TRUE(w->LTranNo->text().isEmpty());
    ui::doubleClickCell(w->DetailGrid2, 0, 0);
    EXPECT_EQ(s.host->find(WindowNames::SaleInvoicesSimple), nullptr);
}

TEST_F(ActivityInvoices, ThePrintShowsTodayWhateverThePeriod)
{
    const ReportSide side = ReportSide::purchase();
    invoice(side, 1, start.addDays(2), Amount::fromUnits(1200), Amount::fromUnits(200), 0, 0, QStringLiteral("A-1"));
    invoice(side, 2, start.addDays(3), Amount::fromUnits(300), {}, 0, 0, QStringLiteral("A-2"));
    ActivityReportInvoice* w = open(side);
    ASSERT_TRUE(w);
    ui::tick(w, QStringLiteral("SelectionOpt3"));
    w->Filters->dateFrom(3)->setDate(start);
    w->Filters->dateTo(3)->setDate(start.addDays(300));
    ui::click(w, QStringLiteral("PrintBttn"));
    ASSERT_NE(viewer(), nullptr);
    const ReportDocument& paper = viewer()->document();
    EXPECT_EQ(paper.title, QStringLiteral("Purchase Activity Report - Invoice Wise"));
    const ReportPage& page = paper.pages[0];
    EXPECT_EQ(page.named(QStringLiteral("ReportDate"))[0]->text,
              QStringLiteral("For The Period Ended On  ") + Dates::headingFormat(QDate::currentDate()));
    EXPECT_EQ(page.named(QStringLiteral("TLbl"))[0]->text, QStringLiteral("Totals  ") + s.ctx.CurrencySymbol);
    QStringList numbers;
    for (const auto* i : page.named(QStringLiteral("Text1"))) numbers << i->text;
    EXPECT_EQ(numbers, (QStringList{"A-1", "A-2"}));
    EXPECT_EQ(page.named(QStringLiteral("Function1"))[0]->text, QStringLiteral("1,500.00"));
    EXPECT_EQ(page.named(QStringLiteral("Function7"))[0]->text, QStringLiteral("1,300.00"));
    EXPECT_EQ(page.named(QStringLiteral("Label6"))[0]->text, QStringLiteral("Amt Paid"));
    // The window keeps its rows after the preview.
    EXPECT_EQ(ui::rowCount(w->DetailGrid), 2);
}

class ActivityInvoicesOperator : public ActivityInvoices {
protected:
    ActivityInvoicesOperator()
        : ActivityInvoices(3)
    {
    }
};

TEST_F(ActivityInvoicesOperator, ARefusedViewRightOpensNothing)
{
    const ReportSide side = ReportSide::sale();
    invoice(side, 4, start.addDays(1), Amount::fromUnits(500));
    s.refuse(RightViewSaleInvoices);
    ActivityReportInvoice* w = open(side);
    ASSERT_TRUE(w);
    ui::doubleClickCell(w->DetailGrid2, 0, 0);
    s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(RightViewSaleInvoices),
                                 QStringLiteral("Not Allowed"));
    EXPECT_EQ(s.host->find(WindowNames::SaleInvoicesSimple), nullptr);
}

} // namespace
