#include "common/printing/ReportHandOver.h"
#include "common/reporting/ReportRowsModel.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Dates.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "pageengine/ReportViewer.h"
#include "reports/ActivityReportParty.h"
#include "reports/OpenItemActivityQuery.h"
#include "reports/PartyActivityQuery.h"
#include "reports/ReportsWindows.h"
#include "reports/VoucherReport.h"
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
const QString SubTypeName = QStringLiteral("Trade Debtors");

class PartyAndVoucherReports : public ::testing::Test {
protected:
    explicit PartyAndVoucherReports(int user = 1)
        : s(user)
    {
    }

    void SetUp() override
    {
        registerReportsWindows(*s.host);
        for (const QString& name : {WindowNames::BankReceipts, WindowNames::CashReceipts, WindowNames::BankPayments, WindowNames::CashPayments})
            s.host->registerWindow(name, [name](LoginContext& ctx, QWidget* parent) { return new DocumentWindowStub(ctx, name, parent); });
        build::customer(s.db(), Customer, QStringLiteral("Harbour Stores"));
        build::account(s.db(), Vendor, QStringLiteral("Mill Supplies"));
        s.ctx.reloadAccList();
        start = s.ctx.FYStart;
    }

    void TearDown() override { s.closeAllWindows(); }

    // A document and its open-item row (the invoice's own row when the
    // document is the invoice).
    struct Row {
        int type = 0;
        qint64 docNo = 1;
        QDate date;            // the writing document's date
        qint64 invoice = 1;    // the invoice the row belongs to
        QDate invoiceDate;
        Amount trAmount, payment, whTax, discount, returned;
        qint64 emp = 0;
        bool cancelled = false;
    };
    void openItem(const ReportSide& side, const Row& x)
    {
        const qint64 party = side.isSale() ? Customer : Vendor;
        build::Document d;
        d.type = x.type;
        d.docNo = x.docNo;
        d.date = x.date;
        d.partyCode = party;
        d.partyCode2 = party;
        d.empId = x.emp;
        d.cancelled = x.cancelled;
        build::OpenItemRow r;
        r.tranNo = build::document(s.db(), d);
        r.docNo = x.invoice;
        r.vendorInvNo = QStringLiteral("B-%1").arg(x.invoice);
        r.date = x.invoiceDate;
        r.party = party;
        r.type = x.type;
        r.trAmount = x.trAmount;
        r.payment = x.payment;
        r.whTax = x.whTax;
        r.discount = x.discount;
        r.returned = x.returned;
        r.totPayment = x.payment + x.whTax + x.discount + x.returned;
        r.docNo2 = x.docNo;
        r.date2 = x.date;
        build::openItemRow(s.db(), r, !side.isSale());
    }

    // The acceptance fixture: an invoice of 1,000.00 with 200.00 received,
    // a receipt of 300.00 with 10.00 withheld and 5.00 discount, a return
    // of 100.00 and a cancelled receipt.
    void settledInvoice(const ReportSide& side)
    {
        const bool sale = side.isSale();
        const QDate day = start.addDays(5);
        const U u;
        openItem(side, {sale ? TranSaleInvoice : TranPurchaseBill, 1, day, 1, day, u(1000), u(200)});
        openItem(side, {sale ? TranCashReceipt : TranCashPayment, 1, start.addDays(40), 1, day, {}, u(300), u(10), u(5)});
        openItem(side, {sale ? TranSaleReturn : TranPurchaseReturn, 1, start.addDays(50), 1, day, {}, {}, {}, {}, u(100)});
        openItem(side, {sale ? TranBankReceipt : TranBankPayment, 1, start.addDays(41), 1, day, {}, u(50), {}, {}, {}, 0, true});
    }
    struct U {
        Amount operator()(qint64 units) const { return Amount::fromUnits(units); }
    };

    // A money voucher of the side.
    qint64 voucher(int type, qint64 docNo, const QDate& date, qint64 party, Amount received, bool cancelled = false, int fyid = 1)
    {
        build::Document d;
        d.type = type;
        d.docNo = docNo;
        d.date = date;
        d.partyCode = party;
        d.cancelled = cancelled;
        d.fyid = fyid;
        d.text1 = party ? QStringLiteral("Harbour Stores") : QString();
        const qint64 t = build::document(s.db(), d);
        Sql q(s.db(), QStringLiteral("UPDATE Transactions SET Received = :r, Carriage = :c, Text2 = 'Cash in Hand' WHERE TranNo = :t"));
        q.bind(QStringLiteral(":r"), received).bind(QStringLiteral(":c"), Amount::fromUnits(1)).bind(QStringLiteral(":t"), t).exec();
        return t;
    }

    template <class W>
    W* open(const QString& name, int right)
    {
        auto* w = qobject_cast<W*>(s.host->open(name, OpenMode::Child, right));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }
    static QStringList row(QTableView* grid, int r, int from, int to)
    {
        QStringList out;
        for (int c = from; c <= to; ++c) out << ui::cell(grid, r, c);
        return out;
    }
    static QString box(QWidget* w, const char* name) { return ui::child<QLineEdit>(w, QString::fromLatin1(name))->text(); }
    ReportViewer* viewer() const { return qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow)); }

    TestSession s;
    QDate start;
};

TEST_F(PartyAndVoucherReports, ACustomersSettlementAndThePeriodOfItsDocuments)
{
    const ReportSide side = ReportSide::sale();
    settledInvoice(side);
    openItem(side, {TranOpeningBalance, 0, start.addDays(-20), 77, start.addDays(-20), Amount::fromUnits(60)});
    auto* w = open<ActivityReportParty>(WindowNames::SaleActivityReportParty, RightSaleActivity);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Sale Activity Report - Customer Wise"));
    ASSERT_EQ(ui::rowCount(w->DetailGrid), 1);
    EXPECT_EQ(ui::cell(w->DetailGrid, 0, 0), QStringLiteral("Harbour Stores"));
    EXPECT_EQ(row(w->DetailGrid, 0, 2, 9), (QStringList{"1060.00", "500.00", "100.00", "10.00", "0.00", "5.00", "615.00", "445.00"}));
    EXPECT_EQ(box(w->DetailTotals, "BalTxt"), QStringLiteral("445.00"));
    EXPECT_EQ(ui::child<QLabel>(w, QStringLiteral("MLbl"))->text(), QStringLiteral("Totals ") + s.ctx.CurrencySymbol);

    // A period holding only the receipt's date: the receipt alone; the
    // brought-forward invoice, dated before the year, drops out.
    ui::tick(w, QStringLiteral("SelectionOpt3"));
    w->Filters->dateFrom(3)->setDate(start.addDays(30));
    w->Filters->dateTo(3)->setDate(start.addDays(45));
    ui::click(w, QStringLiteral("ViewBttn"));
    ASSERT_EQ(ui::rowCount(w->DetailGrid), 1);
    EXPECT_EQ(row(w->DetailGrid, 0, 2, 9), (QStringList{"0.00", "300.00", "0.00", "10.00", "0.00", "5.00", "315.00", "(315.00)"}));
    EXPECT_EQ(box(w->DetailTotals, "BalTxt"), QStringLiteral(" (315.00)"));

    ui::click(w, QStringLiteral("PrintBttn"));
    ASSERT_NE(viewer(), nullptr);
    const ReportPage& page = viewer()->document().pages[0];
    EXPECT_EQ(viewer()->document().title, QStringLiteral("Sale Activity Report - Party Wise"));
    EXPECT_EQ(page.named(QStringLiteral("ReportDate"))[0]->text,
              QStringLiteral("For The Period Ended On  ") + Dates::headingFormat(QDate::currentDate()));
    EXPECT_EQ(page.named(QStringLiteral("Function10"))[0]->text, QStringLiteral("(315.00)"));
}

TEST_F(PartyAndVoucherReports, PartyBalancesAddUpToTheInvoiceBalances)
{
    for (const ReportSide& side : {ReportSide::sale(), ReportSide::purchase()}) {
        SCOPED_TRACE(side.isSale() ? "sale" : "purchase");
        settledInvoice(side);
        const bool sale = side.isSale();
        const U u;
        openItem(side, {sale ? TranSaleInvoice : TranPurchaseBill, 2, start.addDays(9), 2, start.addDays(9), u(640), u(40)});
        openItem(side, {sale ? TranBankReceipt : TranBankPayment, 2, start.addDays(60), 2, start.addDays(9), {}, u(100)});
        Amount parties, invoices;
        for (const ReportRow& r : PartyActivityQuery::parties(s.db(), 1, side, {})) parties += r.value(QStringLiteral("TotBalance")).value<Amount>();
        for (const ReportRow& r : OpenItemActivityQuery::invoices(s.db(), 1, side, {})) invoices += r.value(QStringLiteral("BalAmt")).value<Amount>();
        EXPECT_EQ(parties, invoices);
        EXPECT_EQ(parties, Amount::fromUnits(385 + 500));
    }
}

TEST_F(PartyAndVoucherReports, AVendorGetsARowPerDocumentEmployee)
{
    const ReportSide side = ReportSide::purchase();
    const qint64 a = build::employee(s.db(), QStringLiteral("Ansel"));
    const QDate day = start.addDays(3);
    openItem(side, {TranPurchaseBill, 1, day, 1, day, Amount::fromUnits(500), {}, {}, {}, {}, a});
    openItem(side, {TranCashPayment, 1, start.addDays(8), 1, day, {}, Amount::fromUnits(500)});
    auto* w = open<ActivityReportParty>(WindowNames::PurchaseActivityReportParty, RightPurchaseActivityParty);
    ASSERT_TRUE(w);
    ASSERT_EQ(ui::rowCount(w->DetailGrid), 2);
    QStringList balances = {ui::cell(w->DetailGrid, 0, 1) + u':' + ui::cell(w->DetailGrid, 0, 9),
                            ui::cell(w->DetailGrid, 1, 1) + u':' + ui::cell(w->DetailGrid, 1, 9)};
    balances.sort();
    EXPECT_EQ(balances, (QStringList{":(500.00)", "Ansel:500.00"}));
    EXPECT_EQ(box(w->DetailTotals, "BalTxt"), QStringLiteral("0.00"));

    ui::tick(w, QStringLiteral("SelectionOpt1"));
    ui::pick(w, QStringLiteral("EmployeeList"), QStringLiteral("Ansel"));
    ui::click(w, QStringLiteral("ViewBttn"));
    ASSERT_EQ(ui::rowCount(w->DetailGrid), 1);
    EXPECT_EQ(ui::cell(w->DetailGrid, 0, 9), QStringLiteral("500.00"));
    EXPECT_EQ(ui::cell(w->DetailGrid, 0, 2), QStringLiteral("500.00"));
}

TEST_F(PartyAndVoucherReports, RefusalsOfTheFourWindowsComeInTheOrderTypePartyEmployee)
{
    struct Window {
        QString name;
        int right;
        bool sale;
    };
    const QList<Window> windows = {{WindowNames::SaleActivityReportParty, RightSaleActivity, true},
                                   {WindowNames::PurchaseActivityReportParty, RightPurchaseActivityParty, false},
                                   {WindowNames::ReceiptReport, RightReceiptsReport, true},
                                   {WindowNames::PaymentReport, RightPaymentsReport, false}};
    struct Case {
        QList<int> ticked;
        int expected; // the box refused
    };
    const QList<Case> cases = {{{2, 0, 1}, 2}, {{0, 1}, 0}, {{1}, 1}};
    for (const Window& win : windows) {
        for (const Case& c : cases) {
            SCOPED_TRACE(win.name.toStdString() + " box " + std::to_string(c.expected));
            auto* w = qobject_cast<ReportWindowFrame*>(s.host->open(win.name, OpenMode::Child, win.right));
            ASSERT_TRUE(w);
            ASSERT_TRUE(ui::showActive(w));
            for (const int b : c.ticked) ui::tick(w, QStringLiteral("SelectionOpt%1").arg(b));
            for (const bool print : {false, true}) {
                ui::click(w, print ? QStringLiteral("PrintBttn") : QStringLiteral("ViewBttn"));
                const QString verb = print ? QStringLiteral("print") : QStringLiteral("view");
                switch (c.expected) {
                case 2:
                    if (win.sale) s.messages.expectInformation(QStringLiteral("Select a valid customer type to view report"), QStringLiteral("Invalid Customer Type"));
                    else s.messages.expectInformation(QStringLiteral("Select a valid vendor type to view report"), QStringLiteral("Invalid Vendor Type"));
                    EXPECT_EQ(ui::focusedName(), QStringLiteral("SubList"));
                    break;
                case 0:
                    s.messages.expectInformation(QStringLiteral("Select a valid party to %1 report").arg(verb), QStringLiteral("Invalid Party"));
                    EXPECT_EQ(ui::focusedName(), QStringLiteral("ACodeTxt"));
                    break;
                default:
                    s.messages.expectInformation(QStringLiteral("Select a valid employee to %1 report").arg(verb), QStringLiteral("Invalid Employee"));
                    EXPECT_EQ(ui::focusedName(), QStringLiteral("EmployeeList"));
                }
            }
            EXPECT_EQ(viewer(), nullptr);
            s.closeAllWindows();
        }
    }
}

TEST_F(PartyAndVoucherReports, TheReceiptsOfTheYearWithTheirFilters)
{
    const qint64 cash = voucher(TranCashReceipt, 1, start.addDays(4), Customer, Amount::fromUnits(70));
    const qint64 bank = voucher(TranBankReceipt, 1, start.addDays(6), Customer, Amount::fromUnits(30));
    voucher(TranCashReceipt, 2, start.addDays(5), 0, Amount::fromUnits(9)); // petty
    voucher(TranBankReceipt, 3, start.addDays(5), Customer, Amount::fromUnits(500), true);
    voucher(TranBankReceipt, 4, start.addDays(5), Customer, Amount::fromUnits(500), false, 2);
    voucher(TranCashPayment, 5, start.addDays(5), Vendor, Amount::fromUnits(500));
    auto* w = open<VoucherReport>(WindowNames::ReceiptReport, RightReceiptsReport);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Receovery / Receipt Report"));
    EXPECT_EQ(w->Label5->text(), QStringLiteral("Recovery / Receipt Report"));
    const auto refs = [w] {
        QStringList out;
        for (int r = 0; r < ui::rowCount(w->DetailGrid); ++r) out << ui::cell(w->DetailGrid, r, 1);
        return out;
    };
    EXPECT_EQ(refs(), (QStringList{tranTypeShort(TranBankReceipt) + QStringLiteral(" 1"), tranTypeShort(TranCashReceipt) + QStringLiteral(" 1"),
                                   tranTypeShort(TranCashReceipt) + QStringLiteral(" 2")}));
    EXPECT_EQ(box(w->DetailTotals, "TRec"), QStringLiteral("109.00"));
    EXPECT_EQ(box(w->DetailTotals, "TWH"), QStringLiteral("3.00"));

    // The customer and its type leave the petty receipt out.
    for (const int b : {0, 2}) {
        SCOPED_TRACE(b);
        ui::tick(w, QStringLiteral("SelectionOpt%1").arg(b));
        if (b == 0) ui::type(w, QStringLiteral("ACodeTxt"), QString::number(Customer));
        else ui::pick(w, QStringLiteral("SubList"), SubTypeName);
        ui::click(w, QStringLiteral("ViewBttn"));
        EXPECT_EQ(refs().size(), 2);
        ui::tick(w, QStringLiteral("SelectionOpt%1").arg(b));
    }

    // A double-click opens the bank receipt after its right.
    ui::click(w, QStringLiteral("ViewBttn"));
    ui::doubleClickCell(w->DetailGrid, 0, 2);
    auto* stub = qobject_cast<DocumentWindowStub*>(s.host->find(WindowNames::BankReceipts));
    ASSERT_TRUE(stub);
    ASSERT_EQ(stub->requests.size(), 1);
    EXPECT_EQ(stub->requests[0].tranNo, bank);
    ui::doubleClickCell(w->DetailGrid, 1, 2);
    stub = qobject_cast<DocumentWindowStub*>(s.host->find(WindowNames::CashReceipts));
    ASSERT_TRUE(stub);
    EXPECT_EQ(stub->requests.value(0).tranNo, cash);
}

TEST_F(PartyAndVoucherReports, TheVoucherPrintTakesTheWindowsPeriod)
{
    voucher(TranBankPayment, 1, start.addDays(4), Vendor, Amount::fromUnits(1250));
    auto* w = open<VoucherReport>(WindowNames::PaymentReport, RightPaymentsReport);
    ASSERT_TRUE(w);
    ui::click(w, QStringLiteral("PrintBttn"));
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(viewer()->document().title, QStringLiteral("Payments Report"));
    const ReportPage& page = viewer()->document().pages[0];
    EXPECT_EQ(page.named(QStringLiteral("ReportDate"))[0]->text,
              QStringLiteral("For The Period Ended On  ") + Dates::headingFormat(QDate::currentDate()));
    EXPECT_EQ(page.named(QStringLiteral("Label6"))[0]->text, QStringLiteral("Paid"));
    EXPECT_EQ(page.named(QStringLiteral("Function6"))[0]->text, QStringLiteral("1,250.00"));
    EXPECT_EQ(page.named(QStringLiteral("TLbl"))[0]->text, QStringLiteral("Total  ") + s.ctx.CurrencySymbol);
    s.closeAllWindows();

    w = open<VoucherReport>(WindowNames::PaymentReport, RightPaymentsReport);
    ui::tick(w, QStringLiteral("SelectionOpt3"));
    w->Filters->dateFrom(3)->setDate(start.addDays(31));
    w->Filters->dateTo(3)->setDate(start.addDays(58));
    ui::click(w, QStringLiteral("PrintBttn"));
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(viewer()->document().pages[0].named(QStringLiteral("ReportDate"))[0]->text,
              QStringLiteral("For The Period From  February 01, %1  To  February 28, %1").arg(start.year()));
    // An empty result still prints, with 0.00 sums.
    EXPECT_EQ(viewer()->document().pages[0].named(QStringLiteral("Function6"))[0]->text, QStringLiteral("0.00"));
}

class VoucherReportOperator : public PartyAndVoucherReports {
protected:
    VoucherReportOperator()
        : PartyAndVoucherReports(3)
    {
    }
};

TEST_F(VoucherReportOperator, ARefusedViewRightOpensNothing)
{
    voucher(TranBankReceipt, 1, start.addDays(4), Customer, Amount::fromUnits(30));
    s.refuse(RightViewBankReceipts);
    auto* w = open<VoucherReport>(WindowNames::ReceiptReport, RightReceiptsReport);
    ASSERT_TRUE(w);
    ui::doubleClickCell(w->DetailGrid, 0, 2);
    s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(RightViewBankReceipts), QStringLiteral("Not Allowed"));
    EXPECT_EQ(s.host->find(WindowNames::BankReceipts), nullptr);
}

} // namespace
