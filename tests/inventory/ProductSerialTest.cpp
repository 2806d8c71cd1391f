#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Dates.h"
#include "data/RightIds.h"
#include "inventory/InventoryWindows.h"
#include "inventory/ProductSerial.h"
#include "support/DocumentWindowStub.h"
#include "InventoryTestData.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {

// Stock lines with serials, in year 1 unless said:
//   bill      purchase bill, 14 days ago, "x123"
//   invoice   sale invoice, 12 days ago, "A1234, B77", to Harbour Traders
//   challan   delivery challan, cancelled and moving no stock, 12 days ago,
//             "Z9 B771"
//   opening   the year's opening stock, 20 days ago, "OB-123"
//   quote     quotation, 3 days ago, "Q123"
//   lastYear  sale invoice of year 2, "A1234"
//   percent   sale invoice, 1 day ago, "50%OFF"
class ProductSerialTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerInventoryWindows(*s.host);
        inv::catalogue(s.db());
        bill = document(TranPurchaseBill, 14, QStringLiteral("x123"));
        invoice = document(TranSaleInvoice, 12, QStringLiteral("A1234, B77"), [](build::Document& d) {
            d.text1 = QStringLiteral("Harbour Traders");
            d.text2 = QStringLiteral("Quay Road");
            d.text3 = QStringLiteral("555-0101");
        });
        challan = document(TranDeliveryChallan, 12, QStringLiteral("Z9 B771"), [](build::Document& d) {
            d.cancelled = true;
            d.invLedger = true;
        });
        opening = document(TranOpeningBalance, 20, QStringLiteral("OB-123"));
        quote = document(TranQuotation, 3, QStringLiteral("Q123"));
        lastYear = document(TranSaleInvoice, 12, QStringLiteral("A1234"), [](build::Document& d) { d.fyid = 2; });
        percent = document(TranSaleInvoice, 1, QStringLiteral("50%OFF"));
    }

    qint64 document(int type, int daysAgo, const QString& serials, std::function<void(build::Document&)> adjust = {})
    {
        build::Document d;
        d.type = type;
        d.date = QDate::currentDate().addDays(-daysAgo);
        d.stock = {{QStringLiteral("B-10"), Amount::fromUnits(1), std::nullopt, Amount(), 1, serials}};
        if (adjust) adjust(d);
        const qint64 tranNo = build::document(s.db(), d);
        refs.insert(tranNo, tranTypeShort(type) + QStringLiteral(" ") + docNo(tranNo));
        return tranNo;
    }

    QString docNo(qint64 tranNo) const
    {
        Sql q(s.db(), QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = :t"));
        q.bind(QStringLiteral(":t"), tranNo);
        return q.scalar().toString();
    }

    ProductSerial* openTracking()
    {
        auto* w = qobject_cast<ProductSerial*>(s.host->open(WindowNames::ProductSerial, OpenMode::Modeless));
        EXPECT_NE(w, nullptr);
        return w;
    }

    void search(ProductSerial* w, const QString& text)
    {
        ui::type(w, QStringLiteral("SerialTxt"), text);
        ui::click(w, QStringLiteral("TrackBttn"));
    }

    QStringList shownRefs(ProductSerial* w) const
    {
        QStringList out;
        for (int r = 0; r < ui::rowCount(w->DetailGrid); ++r) out.append(ui::cell(w->DetailGrid, r, 0));
        return out;
    }
    QStringList refsOf(std::initializer_list<qint64> tranNos) const
    {
        QStringList out;
        for (const qint64 t : tranNos) out.append(refs.value(t));
        return out;
    }

    void stub(const QString& name)
    {
        s.host->registerWindow(name, [name](LoginContext& ctx, QWidget* parent) { return new DocumentWindowStub(ctx, name, parent); });
    }
    DocumentWindowStub* stubShown(const QString& name) const { return qobject_cast<DocumentWindowStub*>(s.host->find(name)); }

    TestSession s;
    QHash<qint64, QString> refs;
    qint64 bill = 0, invoice = 0, challan = 0, opening = 0, quote = 0, lastYear = 0, percent = 0;
};

} // namespace

TEST_F(ProductSerialTest, SearchFindsEveryLineOfTheYearHoldingTheText)
{
    ProductSerial* w = openTracking();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Product Serial Tracking"));
    struct Case {
        const char* text;
        QList<qint64> found;
    };
    const Case cases[] = {
        // By date, then by key; cancelled documents and quotations too.
        {"123", {opening, bill, invoice, quote}},
        {"a12", {invoice}},
        {"z9", {challan}},
        // Two documents of one date come in the order of their keys.
        {"b77", {invoice, challan}},
        {"%", {percent}},
        {"_", {}},
        {"nothing", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        search(w, QString::fromLatin1(c.text));
        QStringList expected;
        for (const qint64 t : c.found) expected.append(refs.value(t));
        EXPECT_EQ(shownRefs(w), expected);
        EXPECT_EQ(w->TranLbl[5]->text(), QStringLiteral("%1 Records Found.").arg(c.found.size()));
    }

    search(w, QStringLiteral("A1234"));
    ASSERT_EQ(ui::rowCount(w->DetailGrid), 1);
    QStringList cells;
    for (int c = 0; c < 7; ++c) cells.append(ui::cell(w->DetailGrid, 0, c));
    EXPECT_EQ(cells, (QStringList{refs.value(invoice), Dates::format(QDate::currentDate().addDays(-12), QStringLiteral("dd-MM-yy")), "B-10",
                                  "B-10", "Harbour Traders", "Quay Road", "555-0101"}));
    EXPECT_EQ(w->TranNo->text(), QString::number(invoice));
    EXPECT_EQ(w->TranType->text(), QStringLiteral("32"));
    EXPECT_EQ(w->TranLbl[6]->text(), QStringLiteral("No of days Passed 12"));

    // The age line follows the current row.
    search(w, QStringLiteral("123"));
    EXPECT_EQ(w->TranLbl[6]->text(), QStringLiteral("No of days Passed 20"));
    ui::pickRow(w, QStringLiteral("DetailGrid"), 3);
    EXPECT_EQ(w->TranLbl[6]->text(), QStringLiteral("No of days Passed 3"));
    EXPECT_EQ(w->TranNo->text(), QString::number(quote));

    // An empty text searches nothing; the earlier result stays.
    inv::erase(w, QStringLiteral("SerialTxt"));
    ui::click(w, QStringLiteral("TrackBttn"));
    EXPECT_EQ(shownRefs(w), refsOf({opening, bill, invoice, quote}));
    s.messages.expectNone();
}

TEST_F(ProductSerialTest, DoubleClickOpensTheRowsDocumentAfterItsViewRight)
{
    stub(WindowNames::SaleInvoicesSimple);
    stub(WindowNames::OpeningBalancesInv);
    ProductSerial* w = openTracking();
    ASSERT_NE(w, nullptr);
    search(w, QStringLiteral("123"));
    const auto openRow = [&](qint64 tranNo) {
        const int row = int(shownRefs(w).indexOf(refs.value(tranNo)));
        ASSERT_GE(row, 0);
        ui::doubleClickCell(w->DetailGrid, row, 0);
    };

    openRow(invoice);
    DocumentWindowStub* shown = stubShown(WindowNames::SaleInvoicesSimple);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->requests.size(), 1);
    EXPECT_EQ(shown->requests[0].tranNo, invoice);
    EXPECT_TRUE(shown->requests[0].opening);

    // The year's opening stock opens on the whole year, no document chosen.
    openRow(opening);
    DocumentWindowStub* openingWindow = stubShown(WindowNames::OpeningBalancesInv);
    ASSERT_NE(openingWindow, nullptr);
    EXPECT_TRUE(openingWindow->requests.isEmpty());

    // A quotation opens nowhere; a purchase bill's window is not there.
    const QStringList before = s.host->openedNames();
    openRow(quote);
    openRow(bill);
    EXPECT_EQ(s.host->openedNames(), before);
    s.messages.expectNone();
}

TEST(ProductSerialRights, AnOperatorWithoutTheViewRightIsRefusedAndNothingOpensLater)
{
    TestSession op(3);
    registerInventoryWindows(*op.host);
    op.host->registerWindow(WindowNames::SaleInvoicesSimple, [](LoginContext& ctx, QWidget* parent) {
        return new DocumentWindowStub(ctx, WindowNames::SaleInvoicesSimple, parent);
    });
    build::item(op.db(), QStringLiteral("B-10"), QStringLiteral("Bolt 10mm"));
    build::Document d;
    d.stock = {{QStringLiteral("B-10"), std::nullopt, Amount::fromUnits(1), Amount(), 1, QStringLiteral("SN-1")}};
    build::document(op.db(), d);
    op.refuse(RightViewSaleInvoices);
    const QString rightName = inv::scalar(op.db(), QStringLiteral("SELECT RightType FROM userrights WHERE rightid = 94")).toString();

    auto* w = qobject_cast<ProductSerial*>(op.host->open(WindowNames::ProductSerial, OpenMode::Modeless));
    ASSERT_NE(w, nullptr);
    ui::type(w, QStringLiteral("SerialTxt"), QStringLiteral("sn-1"));
    ui::click(w, QStringLiteral("TrackBttn"));
    ASSERT_EQ(ui::rowCount(w->DetailGrid), 1);
    ui::doubleClickCell(w->DetailGrid, 0, 0);
    op.messages.expectInformation(QStringLiteral("You do not have access to ") + rightName, QStringLiteral("Not Allowed"));
    EXPECT_EQ(op.host->find(WindowNames::SaleInvoicesSimple), nullptr);

    // Once allowed, the same row opens the invoice.
    op.allow(RightViewSaleInvoices);
    ui::doubleClickCell(w->DetailGrid, 0, 0);
    EXPECT_NE(op.host->find(WindowNames::SaleInvoicesSimple), nullptr);
}
