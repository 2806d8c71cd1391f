#include "common/controls/CodeLookupBox.h"
#include "common/printing/ReportHandOver.h"
#include "common/reporting/ReportRowsModel.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "pageengine/ReportViewer.h"
#include "reports/OrderTrackingQuery.h"
#include "reports/OrdersTracking.h"
#include "reports/ReportsWindows.h"
#include "support/Builders.h"
#include "support/DocumentWindowStub.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace {

constexpr qint64 Customer = 12001002;
constexpr qint64 Other = 12001003;
constexpr qint64 Vendor = 21001002;

class OrderTracking : public ::testing::Test {
protected:
    explicit OrderTracking(int user = 1)
        : s(user)
    {
    }

    void SetUp() override
    {
        registerReportsWindows(*s.host);
        for (const QString& name : {WindowNames::SaleInvoicesSimple, WindowNames::DeliveryChallans, WindowNames::GatePassesOut,
                                    WindowNames::GatePassesIn, WindowNames::PurchaseBillsSimple})
            s.host->registerWindow(name, [name](LoginContext& ctx, QWidget* parent) { return new DocumentWindowStub(ctx, name, parent); });
        build::customer(s.db(), Customer, QStringLiteral("Harbour Stores"));
        build::customer(s.db(), Other, QStringLiteral("Quay Traders"));
        build::account(s.db(), Vendor, QStringLiteral("Mill Supplies"));
        build::item(s.db(), QStringLiteral("A"), QStringLiteral("Anchor bolt"));
        build::item(s.db(), QStringLiteral("B"), QStringLiteral("Bracket"));
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();
        start = s.ctx.FYStart;
    }

    void TearDown() override { s.closeAllWindows(); }

    // A document with its stock lines (item, quantity) and its reference
    // (D1, or D2 for the purchase side's receipts).
    qint64 document(int type, qint64 party, const QString& ref, const QList<std::pair<QString, int>>& lines, bool movesStock = true,
                    bool cancelled = false, int fyid = 1, qint64 docNo = 0, const char* refColumn = "D1")
    {
        build::Document d;
        d.type = type;
        d.docNo = docNo;
        d.date = start.addDays(3);
        d.partyCode2 = party;
        d.invLedger = !movesStock;
        d.cancelled = cancelled;
        d.fyid = fyid;
        d.text1 = party == Customer ? QStringLiteral("Harbour Stores") : party == Other ? QStringLiteral("Quay Traders") : QStringLiteral("Mill Supplies");
        const bool in = type == TranPurchaseOrder || type == TranInwardGatePass || type == TranPurchaseBill || type == TranSalesTaxPurchase;
        for (const auto& [item, qty] : lines) {
            build::StockLine l;
            l.item = item;
            if (in) l.in = Amount::fromUnits(qty);
            else l.out = Amount::fromUnits(qty);
            d.stock.append(l);
        }
        const qint64 t = build::document(s.db(), d);
        Sql q(s.db(), QStringLiteral("UPDATE Transactions SET %1 = :r WHERE TranNo = :t").arg(QString::fromLatin1(refColumn)));
        q.bind(QStringLiteral(":r"), ref).bind(QStringLiteral(":t"), t).exec();
        return t;
    }

    // The sale acceptance fixture: order "PO-7" with A 10, B 5, A 4.
    qint64 saleFixture()
    {
        document(TranSaleOrder, Customer, QStringLiteral("PO-7"), {{"A", 10}, {"B", 5}, {"A", 4}});
        const qint64 challan = document(TranDeliveryChallan, Customer, QStringLiteral("PO-7"), {{"A", 6}});
        document(TranSaleInvoice, Customer, QStringLiteral("PO-7"), {{"A", 6}}, false);
        document(TranSaleInvoice, Customer, QStringLiteral("PO-7"), {{"B", 7}});
        document(TranDeliveryChallan, Customer, QStringLiteral("PO-7"), {{"A", 3}}, true, true);
        return challan;
    }

    OrdersTracking* open(const ReportSide& side)
    {
        auto* w = qobject_cast<OrdersTracking*>(s.host->open(OrdersTracking::description(side).name, OpenMode::Child,
                                                              side.isSale() ? RightSOTracking : RightPOTracking));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }
    static QStringList rows(QTableView* grid)
    {
        QStringList out;
        for (int r = 0; r < ui::rowCount(grid); ++r)
            out << QStringList{ui::cell(grid, r, 0), ui::cell(grid, r, 3), ui::cell(grid, r, 5), ui::cell(grid, r, 6), ui::cell(grid, r, 7)}.join(u' ');
        return out;
    }
    ReportViewer* viewer() const { return qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow)); }

    TestSession s;
    QDate start;
};

TEST_F(OrderTracking, EachOrderLineWithWhatMovedStockAgainstIt)
{
    const qint64 challan = saleFixture();
    OrdersTracking* w = open(ReportSide::sale());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Sale Orders Tracking"));
    // Nothing is read at opening.
    EXPECT_EQ(ui::rowCount(w->OrderGrid), 0);
    EXPECT_EQ(ui::rowCount(w->DetailGrid2), 0);
    ui::click(w, QStringLiteral("ViewBttn"));
    EXPECT_EQ(rows(w->OrderGrid), (QStringList{"PO-7 A 10.00 6.00 4.00", "PO-7 B 5.00 7.00 (2.00)", "PO-7 A 4.00 6.00 (2.00)"}));
    ASSERT_EQ(ui::rowCount(w->DetailGrid2), 1);
    EXPECT_EQ(w->LTranNo->text(), QString::number(challan));
    EXPECT_EQ(ui::cell(w->DetailGrid2, 0, 2), QStringLiteral("6.00"));
    EXPECT_EQ(ui::child<QLineEdit>(w, QStringLiteral("POTxt"))->text(), QStringLiteral("PO-7"));
    // A line saved without a discount rate shows none; a stored rate shows.
    for (const auto& [rate, shown] : {std::pair{"NULL", ""}, std::pair{"25000", "2.50"}, std::pair{"0", "0.00"}}) {
        Sql(s.db(), QStringLiteral("UPDATE StockFlow SET DiscRate = %1 WHERE TranNo = %2").arg(QString::fromLatin1(rate)).arg(challan)).exec();
        ui::click(w, QStringLiteral("ViewBttn"));
        ASSERT_EQ(ui::rowCount(w->DetailGrid2), 1);
        EXPECT_EQ(ui::cell(w->DetailGrid2, 0, 6), QString::fromLatin1(shown)) << rate;
    }
}

TEST_F(OrderTracking, TheBoxesNarrowTheLines)
{
    saleFixture();
    document(TranSaleOrder, Other, QStringLiteral("Q-1"), {{"B", 2}});
    document(TranSaleOrder, Customer, QStringLiteral("X-9"), {{"B", 2}}, true, true); // cancelled
    const ReportSide side = ReportSide::sale();
    const auto run = [&](const OrderTrackingQuery::Selection& sel) {
        QStringList out;
        for (const ReportRow& r : OrderTrackingQuery::lines(s.db(), 1, side, sel))
            out << r.value(QStringLiteral("Key")).toString() + u' ' + r.value(QStringLiteral("ItemCode")).toString();
        return out;
    };
    EXPECT_EQ(run({}), (QStringList{"PO-7 A", "PO-7 B", "PO-7 A", "Q-1 B"}));
    EXPECT_EQ(run({Other, QStringLiteral("PO-7"), {}}), QStringList());
    EXPECT_EQ(run({{}, QStringLiteral("X-9"), {}}), QStringList());
    EXPECT_EQ(run({{}, {}, QStringLiteral("B")}), (QStringList{"PO-7 B", "Q-1 B"}));
    // The picker lists every order of the year, the cancelled one too.
    EXPECT_EQ(OrderTrackingQuery::orders(s.db(), 1, side).size(), 3);
}

TEST_F(OrderTracking, PurchaseOrdersGoByTheirNumberAsText)
{
    const ReportSide side = ReportSide::purchase();
    document(TranPurchaseOrder, Vendor, {}, {{"A", 5}}, true, false, 1, 9);
    document(TranPurchaseOrder, Vendor, {}, {{"A", 8}}, true, false, 1, 10);
    document(TranPurchaseBill, Vendor, QStringLiteral("10"), {{"A", 3}}, true, false, 1, 0, "D2");
    document(TranPurchaseBill, Vendor, QStringLiteral("010"), {{"A", 1}}, true, false, 1, 0, "D2");
    document(TranInwardGatePass, Other, QStringLiteral("10"), {{"A", 1}}, true, false, 1, 0, "D2");
    document(TranPurchaseBill, Vendor, QStringLiteral("10"), {{"A", 1}}, true, false, 2, 0, "D2");
    OrdersTracking* w = open(side);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Purchase Orders Tracking"));
    ui::click(w, QStringLiteral("ViewBttn"));
    EXPECT_EQ(rows(w->OrderGrid), (QStringList{"10 A 8.00 3.00 5.00", "9 A 5.00 0.00 5.00"}));
    EXPECT_EQ(ui::rowCount(w->DetailGrid2), 1);
}

TEST_F(OrderTracking, RefusalsInOrderPartyOrderItem)
{
    saleFixture();
    struct Case {
        const char* what;
        QList<QString> ticked;
        QString text, title, focus;
    };
    const QList<Case> cases = {
        {"party first", {"POOpt0", "POOpt1", "POOpt2"}, QStringLiteral("Select a valid party to view report"), QStringLiteral("Invalid Party"),
         QStringLiteral("ACodeTxt")},
        {"order", {"POOpt1", "POOpt2"}, QStringLiteral("Select correct Sale Order No."), QStringLiteral("Select Sale Order"), QStringLiteral("OrderList")},
        {"item", {"POOpt2"}, QStringLiteral("Select a valid item to view report"), QStringLiteral("Invalid Item"), QStringLiteral("ICode")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrdersTracking* w = open(ReportSide::sale());
        ASSERT_TRUE(w);
        for (const QString& b : c.ticked) ui::tick(w, b);
        for (const char* button : {"ViewBttn", "PrintBttn"}) {
            ui::click(w, QString::fromLatin1(button));
            s.messages.expectInformation(c.text, c.title);
            EXPECT_EQ(ui::focusedName(), c.focus);
            EXPECT_EQ(ui::rowCount(w->OrderGrid), 0);
        }
        EXPECT_EQ(viewer(), nullptr);
        s.closeAllWindows();
    }
}

TEST_F(OrderTracking, AClickOnASupplyOpensItsDocument)
{
    document(TranSaleOrder, Customer, QStringLiteral("PO-7"), {{"A", 10}});
    const qint64 invoice = document(TranSaleInvoice, Customer, QStringLiteral("PO-7"), {{"A", 2}});
    document(TranSalesTaxInvoice, Customer, QStringLiteral("PO-7"), {{"A", 1}});
    OrdersTracking* w = open(ReportSide::sale());
    ASSERT_TRUE(w);
    ui::click(w, QStringLiteral("ViewBttn"));
    ASSERT_EQ(ui::rowCount(w->DetailGrid2), 2);
    int salesTax = -1, sale = -1;
    for (int r = 0; r < 2; ++r) (w->detailModel()->rows()[r].value(QStringLiteral("TranType")).toInt() == TranSaleInvoice ? sale : salesTax) = r;
    const auto clickRow = [w](int row) {
        const QRect cell = w->DetailGrid2->visualRect(w->DetailGrid2->model()->index(row, 0));
        QTest::mouseClick(w->DetailGrid2->viewport(), Qt::LeftButton, {}, cell.center());
    };
    clickRow(salesTax);
    EXPECT_EQ(s.host->find(WindowNames::SaleInvoicesSimple), nullptr);
    clickRow(sale);
    auto* stub = qobject_cast<DocumentWindowStub*>(s.host->find(WindowNames::SaleInvoicesSimple));
    ASSERT_TRUE(stub);
    EXPECT_EQ(stub->requests.value(0).tranNo, invoice);
}

TEST_F(OrderTracking, PrintRunsTheQueryAndPrintsTheRowsShown)
{
    saleFixture();
    OrdersTracking* w = open(ReportSide::sale());
    ASSERT_TRUE(w);
    ui::click(w, QStringLiteral("PrintBttn"));
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(viewer()->document().title, QStringLiteral("Sale Order Tracking"));
    const ReportPage& page = viewer()->document().pages[0];
    EXPECT_EQ(page.named(QStringLiteral("ReportLabel"))[0]->text, QStringLiteral("Detail of Sale Order"));
    QStringList bal;
    for (const auto* i : page.named(QStringLiteral("Text8"))) bal << i->text;
    EXPECT_EQ(bal, (QStringList{"4.00", "(2.00)", "(2.00)"}));
    EXPECT_EQ(page.named(QStringLiteral("Text1"))[0]->text, QStringLiteral("PO-7"));
    EXPECT_EQ(ui::rowCount(w->OrderGrid), 3);
}

} // namespace
