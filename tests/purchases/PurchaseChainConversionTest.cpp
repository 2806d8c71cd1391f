#include "PurchaseFixture.h"

#include "data/Dates.h"
#include "data/DocumentRules.h"
#include "purchases/GatePassesIn.h"
#include "purchases/PurchaseOrders.h"
#include "sales/DeliveryChallans.h"
#include "sales/GatePassesOut.h"
#include "sales/Quotations.h"
#include "sales/SaleOrders.h"
#include "sales/SalesWindows.h"
#include "support/ConversionRouteChecks.h"
#include "support/DbFaults.h"
#include "support/StoredRows.h"

#include <QTimer>

namespace {

// The purchase chain over the purchase fixture: ROD and PIPE at the
// purchase price 10.25, a job, an employee and a back store.
class PurchaseChain : public PurchaseFixture {
protected:
    explicit PurchaseChain(int user = 1)
        : PurchaseFixture(user)
    {
    }

    void SetUp() override
    {
        PurchaseFixture::SetUp();
        build::purchasePrice(db(), QStringLiteral("ROD"), Amount::fromCents(1025));
        build::purchasePrice(db(), QStringLiteral("PIPE"), Amount::fromCents(1025));
        s.ctx.reloadInvList();
        Sql(db(), QStringLiteral("INSERT INTO StockLocation (LocationID, LocationName) VALUES (2, 'Back Store')")).exec();
        jobId = build::job(db(), 7, QStringLiteral("Mill refit"));
        empId = build::employee(db(), QStringLiteral("Dana Buyer"));
    }

    template <class W>
    W* window(const QString& name, int right)
    {
        auto* w = qobject_cast<W*>(s.host->open(name, OpenMode::Child, right));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }
    template <class W>
    W* shown(const QString& name)
    {
        return qobject_cast<W*>(s.host->find(name));
    }

    // An order from Alpha Traders for the job and the employee: `rods` rods
    // and 2 pipes, or rods only.
    PurchaseOrders* typedOrder(const QString& rods = QStringLiteral("4"), bool pipes = true)
    {
        auto* w = window<PurchaseOrders>(PurchaseOrders::Name, RightPurchaseOrders);
        if (!w) return nullptr;
        chooseVendor(w, QString::number(Alpha));
        ui::pick(w, QStringLiteral("JobList"), QStringLiteral("7 (Mill refit)"));
        ui::pick(w, QStringLiteral("EmpList"), QStringLiteral("Dana Buyer"));
        w->Desc->setPlainText(QStringLiteral("Urgent"));
        cell(w, 0, ItemLineModel::ColItemCode, QStringLiteral("ROD"));
        cell(w, 0, ItemLineModel::ColQuantity, rods);
        if (pipes) {
            cell(w, 1, ItemLineModel::ColItemCode, QStringLiteral("PIPE"));
            cell(w, 1, ItemLineModel::ColQuantity, QStringLiteral("2"));
        }
        return w;
    }
    // A gate pass from Alpha Traders of 3 rods with a serial, into the back
    // store, against order 15 when asked.
    GatePassesIn* typedGatePass(bool againstOrder)
    {
        auto* w = window<GatePassesIn>(GatePassesIn::Name, RightInwardGatePasses);
        if (!w) return nullptr;
        chooseVendor(w, QString::number(Alpha));
        if (againstOrder) {
            ui::type(w, QStringLiteral("D2"), QStringLiteral("15"));
            ui::type(w, QStringLiteral("D2Dt"), QStringLiteral("05/01/2026"));
        }
        ui::pick(w, QStringLiteral("LocationList"), QStringLiteral("Back Store"));
        ui::pick(w, QStringLiteral("JobList"), QStringLiteral("7 (Mill refit)"));
        cell(w, 0, ItemLineModel::ColItemCode, QStringLiteral("ROD"));
        cell(w, 0, ItemLineModel::ColQuantity, QStringLiteral("3"));
        w->Grid->lines()->setSerials(0, QStringLiteral("SN-1, SN-2"));
        return w;
    }

    // Clicks a conversion button and waits for its timer to have run (made
    // to fire at once: the wait itself is not what these tests are about).
    void convert(DocumentEntryForm* w, const char* button, QTimer* timer)
    {
        timer->setInterval(1);
        ui::click(w, QString::fromLatin1(button));
        EXPECT_TRUE(ui::waitFor([timer] { return !timer->isActive(); }));
        ui::settle();
    }

    QList<RowValues> ledger(qint64 tranNo) const { return stored::rows(db(), QStringLiteral("SubTransactions"), tranNo); }
    RowValues payable(qint64 tranNo) const { return stored::row(db(), QStringLiteral("AgingCr"), tranNo); }
    qint64 documents(int type) const { return stored::documents(db(), type); }
    Amount rods(int location = 0) const
    {
        return location ? DocumentRules::itemBalance(db(), QStringLiteral("ROD"), 1, location)
                        : DocumentRules::itemBalance(db(), QStringLiteral("ROD"), 1);
    }

    qint64 jobId = 0;
    qint64 empId = 0;
};

class PurchaseChainOperator : public PurchaseChain {
protected:
    PurchaseChainOperator()
        : PurchaseChain(3)
    {
    }
};

const QString Today = Dates::format(QDate::currentDate(), QStringLiteral("dd/MM/yyyy"));

} // namespace

TEST_F(PurchaseChain, AnOrderBecomesTheNextBillPostedToPurchasesAndTheVendorAndShownInTheBillWindow)
{
    // Bills 1 to 5 in the year, the last cancelled.
    for (int n = 1; n <= 5; ++n) {
        const qint64 tran = purchase(TranPurchaseBill, n);
        if (n == 5) update(tran, QStringLiteral("Cancel = 1"));
    }
    s.ctx.InvPB = 0;
    PurchaseOrders* w = typedOrder();
    ASSERT_EQ(w->TExc->text(), QStringLiteral("62.00")); // 41.00 + 20.50 = 61.50 to the even 62
    convert(w, "ConvertBttn3", &w->ConvertTimer2);
    s.messages.expectNone();
    const qint64 order = w->LastSavedTranNo;
    EXPECT_EQ(w->RecordMode, -1); // the order window went on to a new order
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));

    const qint64 bill = lastOf(TranPurchaseBill);
    const RowValues h = header(bill);
    EXPECT_EQ(h.integer(QStringLiteral("DocNo")), 6);
    EXPECT_EQ(h.integer(QStringLiteral("DocNo2")), 6);
    EXPECT_EQ(h.date(QStringLiteral("TranDate")), QDate::currentDate());
    EXPECT_EQ(h.integer(QStringLiteral("PartyCode")), AccPurchases);
    EXPECT_EQ(h.integer(QStringLiteral("PartyCode2")), Alpha);
    EXPECT_EQ(h.text(QStringLiteral("Text1")), QStringLiteral("Alpha Traders"));
    EXPECT_EQ(h.text(QStringLiteral("Text2")), QStringLiteral("7 Mill Lane"));
    EXPECT_EQ(h.text(QStringLiteral("Text3")), QStringLiteral("VAT-204")); // the vendor's tax number, not its telephone
    EXPECT_EQ(h.text(QStringLiteral("Nature")), QStringLiteral("30 days"));
    EXPECT_EQ(h.text(QStringLiteral("Desc")), QStringLiteral("Urgent"));
    EXPECT_EQ(h.text(QStringLiteral("D1")), QString());
    EXPECT_EQ(h.text(QStringLiteral("D2")), QStringLiteral("1"));
    EXPECT_EQ(h.text(QStringLiteral("D2Date")), Today);
    EXPECT_EQ(h.integer(QStringLiteral("EmpID")), empId);
    EXPECT_EQ(h.integer(QStringLiteral("JobIDFrom")), jobId);
    EXPECT_EQ(h.integer(QStringLiteral("LocationTo")), s.ctx.SLocation);
    EXPECT_EQ(h.integer(QStringLiteral("InvLedger")), 0);
    EXPECT_FALSE(h.yes(QStringLiteral("Cancel")));
    // Totalled as the bill window totals the same lines: 62.00 and 5 % VAT.
    for (const char* total : {"TrAmount", "Balance"}) EXPECT_EQ(h.amount(QString::fromLatin1(total)), Amount::fromCents(6510)) << total;
    EXPECT_EQ(h.amount(QStringLiteral("Carriage")), Amount::fromCents(310));
    for (const char* zero : {"Received", "Discount", "Tax1"}) EXPECT_EQ(h.amount(QString::fromLatin1(zero)), Amount()) << zero;
    EXPECT_EQ(h.text(QStringLiteral("WordsAmt")), QStringLiteral("sixty-five and 10/100 only."));

    // Dr Purchases the gross total, Dr input VAT the VAT, Cr vendor = the
    // open item = the net total.
    const QList<RowValues> entries = ledger(bill);
    ASSERT_EQ(entries.size(), 3);
    const QString narration = entries[2].text(QStringLiteral("Desc"));
    const QString symbol = s.ctx.CurrencySymbol;
    EXPECT_EQ(narration, QStringLiteral("(Steel Rod - 4Pcs @") + symbol + QStringLiteral("10.25 =") + symbol + QStringLiteral("41) (Steel Pipe - 2Pcs @") + symbol +
                             QStringLiteral("10.25 =") + symbol + QStringLiteral("20.5) "));
    EXPECT_EQ(entries[0].integer(QStringLiteral("AccCode")), AccPurchases);
    EXPECT_EQ(entries[0].text(QStringLiteral("AccName")), QStringLiteral("Purchases"));
    EXPECT_EQ(entries[0].text(QStringLiteral("Desc")), QStringLiteral("Alpha Traders - ") + narration);
    EXPECT_EQ(entries[0].amount(QStringLiteral("Debit")), Amount::fromUnits(62));
    EXPECT_TRUE(entries[0].isNull(QStringLiteral("Credit")));
    EXPECT_EQ(entries[1].integer(QStringLiteral("AccCode")), AccInputVAT);
    EXPECT_EQ(entries[1].text(QStringLiteral("AccName")), QStringLiteral("Purchase TAX 5%"));
    EXPECT_EQ(entries[1].amount(QStringLiteral("Debit")), Amount::fromCents(310));
    EXPECT_EQ(entries[2].integer(QStringLiteral("AccCode")), Alpha);
    EXPECT_EQ(entries[2].text(QStringLiteral("AccName")), QStringLiteral("Alpha Traders"));
    EXPECT_EQ(entries[2].amount(QStringLiteral("Credit")), Amount::fromCents(6510));
    const RowValues open = payable(bill);
    EXPECT_EQ(open.integer(QStringLiteral("DocNo")), 6);
    EXPECT_EQ(open.integer(QStringLiteral("PartyCode")), Alpha);
    EXPECT_EQ(open.integer(QStringLiteral("TranType")), TranPurchaseBill);
    EXPECT_EQ(open.text(QStringLiteral("VendorInvNo")), QString());
    EXPECT_EQ(open.amount(QStringLiteral("TrAmount")), Amount::fromCents(6510));
    EXPECT_EQ(open.amount(QStringLiteral("TotPayment")), Amount());

    const QList<RowValues> l = lines(bill);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].amount(QStringLiteral("StockIn")), Amount::fromUnits(4));
    EXPECT_TRUE(l[0].isNull(QStringLiteral("StockOut")));
    EXPECT_EQ(l[1].amount(QStringLiteral("GrossAmt")), Amount::fromCents(2050));
    for (const RowValues& r : l) {
        EXPECT_EQ(r.integer(QStringLiteral("LocationID")), s.ctx.SLocation);
        EXPECT_EQ(r.integer(QStringLiteral("JobID")), jobId);
    }
    EXPECT_EQ(rods(), Amount::fromUnits(4 + 4)); // the fixture's bills hold a rod each, the cancelled one none

    EXPECT_EQ(header(order).text(QStringLiteral("Text10")), QStringLiteral("Purchase No. 6"));
    EXPECT_EQ(header(order).text(QStringLiteral("Text9")), QString());
    auto* shownBill = shown<PurchaseDocumentForm>(PurchaseBillsSimple::Name);
    ASSERT_NE(shownBill, nullptr);
    EXPECT_EQ(shownBill->RecordMode, 0);
    EXPECT_EQ(shownBill->DocNo->text(), QStringLiteral("6"));
    EXPECT_EQ(shownBill->PartyNameTxt->text(), QStringLiteral("Alpha Traders"));
    EXPECT_EQ(shownBill->PartyTel->text(), QStringLiteral("VAT-204"));
    EXPECT_EQ(ui::cell(shownBill->Grid, 1, ItemLineModel::ColItemCode), QStringLiteral("PIPE"));
}

TEST_F(PurchaseChain, AnOrderBecomesAGatePassAndThePassABillCarryingTheOrdersReference)
{
    s.ctx.InvIGP = 1;
    s.ctx.InvPB = 1;
    PurchaseOrders* w = typedOrder();
    convert(w, "ConvertBttn2", &w->ConvertTimerIGP);
    s.messages.expectNone();
    const qint64 order = w->LastSavedTranNo;
    EXPECT_EQ(header(order).text(QStringLiteral("Text9")), QStringLiteral("I.G.P. No. 1"));

    auto* gp = shown<GatePassesIn>(GatePassesIn::Name);
    ASSERT_NE(gp, nullptr);
    const qint64 pass = lastOf(TranInwardGatePass);
    EXPECT_EQ(gp->LastSavedTranNo, pass);
    EXPECT_EQ(gp->D2->text(), QStringLiteral("1"));
    EXPECT_EQ(gp->D2Dt->text(), Today);
    RowValues h = header(pass);
    EXPECT_EQ(h.integer(QStringLiteral("PartyCode")), Alpha);
    EXPECT_EQ(h.integer(QStringLiteral("PartyCode2")), Alpha);
    EXPECT_EQ(h.text(QStringLiteral("Text3")), QStringLiteral("555-0200"));
    EXPECT_EQ(h.integer(QStringLiteral("EmpID")), empId);
    EXPECT_EQ(h.integer(QStringLiteral("JobIDFrom")), jobId);
    EXPECT_EQ(h.integer(QStringLiteral("LocationFrom")), s.ctx.SLocation);
    EXPECT_EQ(h.integer(QStringLiteral("InvLedger")), 1);
    EXPECT_FALSE(h.text(QStringLiteral("Text6")).isEmpty()); // the time of the conversion
    for (const char* empty : {"D1", "D1Date", "Text7", "Text8", "Text9"}) EXPECT_EQ(h.text(QString::fromLatin1(empty)), QString()) << empty;
    EXPECT_EQ(h.amount(QStringLiteral("TrAmount")), Amount::fromUnits(62));
    EXPECT_EQ(ledger(pass).size(), 0);
    EXPECT_EQ(lines(pass).size(), 2);

    // The pass, moved to the back store and given serials, into a bill.
    ui::pick(gp, QStringLiteral("LocationList"), QStringLiteral("Back Store"));
    gp->Grid->lines()->setSerials(0, QStringLiteral("SN-1, SN-2"));
    convert(gp, "ConvertBttn4", &gp->ConvertTimerInvoice2);
    s.messages.expectNone();
    EXPECT_EQ(header(pass).text(QStringLiteral("Text9")), QStringLiteral("Purchase No. 1"));
    const qint64 bill = lastOf(TranPurchaseBill);
    h = header(bill);
    EXPECT_EQ(h.text(QStringLiteral("D2")), QStringLiteral("1")); // the order's number again
    EXPECT_EQ(h.text(QStringLiteral("D2Date")), Today);
    EXPECT_EQ(h.integer(QStringLiteral("EmpID")), 0);
    EXPECT_EQ(h.integer(QStringLiteral("LocationFrom")), 2);
    EXPECT_EQ(h.integer(QStringLiteral("JobIDFrom")), jobId);
    EXPECT_EQ(h.integer(QStringLiteral("InvLedger")), 1);
    const QList<RowValues> billLines = lines(bill);
    ASSERT_EQ(billLines.size(), 2);
    EXPECT_EQ(billLines[0].text(QStringLiteral("ProductSerials")), QStringLiteral("SN-1, SN-2"));
    for (const RowValues& r : billLines) EXPECT_EQ(r.integer(QStringLiteral("LocationID")), 2);
    EXPECT_EQ(header(order).text(QStringLiteral("Text10")), QString());
    EXPECT_NE(shown<PurchaseDocumentForm>(PurchaseBillsSimple::Name), nullptr);

    // A pass entered without an order reference gives a bill without one.
    GatePassesIn* plain = typedGatePass(false);
    convert(plain, "ConvertBttn4", &plain->ConvertTimerInvoice2);
    s.messages.expectNone();
    h = header(lastOf(TranPurchaseBill));
    EXPECT_EQ(h.integer(QStringLiteral("DocNo")), 2);
    EXPECT_EQ(h.text(QStringLiteral("D2")), QString());
    EXPECT_EQ(h.text(QStringLiteral("D2Date")), QString());
}

TEST_F(PurchaseChain, BoughtAlongTheChainAndSoldAlongTheSalesChainStockMovesOnce)
{
    registerSalesWindows(*s.host);
    build::customer(db(), {12001005, QStringLiteral("Harbour Stores")});
    s.ctx.reloadAccList();
    // ROD's stock after the inward pass, the bill, the challan, the outward
    // pass and the invoice: 10 bought, 4 sold.
    struct Case {
        int setting;
        qint64 pass, bill, challan, outward, invoice;
    };
    for (const Case& c : {Case{11, 10, 10, 10, 6, 6}, Case{12, 10, 10, 6, 6, 6}, Case{13, 10, 10, 10, 10, 6},
                          Case{21, 0, 10, 10, 6, 6}, Case{22, 0, 10, 6, 6, 6}, Case{23, 0, 10, 10, 10, 6}}) {
        SCOPED_TRACE(c.setting);
        const StockFlags flags = *StockFlags::fromCode(c.setting);
        s.ctx.InvIGP = flags.InvIGP;
        s.ctx.InvPB = flags.InvPB;
        s.ctx.InvDC = flags.InvDC;
        s.ctx.InvOGP = flags.InvOGP;
        s.ctx.InvSI = flags.InvSI;
        const Amount before = rods();

        PurchaseOrders* po = typedOrder(QStringLiteral("10"), false);
        convert(po, "ConvertBttn2", &po->ConvertTimerIGP);
        EXPECT_EQ(rods() - before, Amount::fromUnits(c.pass));
        auto* igp = shown<GatePassesIn>(GatePassesIn::Name);
        ASSERT_NE(igp, nullptr);
        convert(igp, "ConvertBttn4", &igp->ConvertTimerInvoice2);
        EXPECT_EQ(rods() - before, Amount::fromUnits(c.bill));

        auto* q = window<Quotations>(Quotations::Name, RightQuotations);
        chooseVendor(q, QStringLiteral("12001005"));
        cell(q, 0, ItemLineModel::ColItemCode, QStringLiteral("ROD"));
        cell(q, 0, ItemLineModel::ColQuantity, QStringLiteral("4"));
        s.messages.clear(); // a short-stock warning where stock has not come in
        convert(q, "ConvertBttn", &q->ConvertTimerOrder);
        EXPECT_EQ(rods() - before, Amount::fromUnits(c.bill));
        auto* so = shown<SaleOrders>(SaleOrders::Name);
        ASSERT_NE(so, nullptr);
        ui::type(so, QStringLiteral("D1"), QStringLiteral("PO-55"));
        convert(so, "ConvertBttn2", &so->ConvertTimerDC);
        EXPECT_EQ(rods() - before, Amount::fromUnits(c.challan));
        auto* dc = shown<DeliveryChallans>(DeliveryChallans::Name);
        ASSERT_NE(dc, nullptr);
        convert(dc, "ConvertBttn5", &dc->ConvertTimerOGP);
        EXPECT_EQ(rods() - before, Amount::fromUnits(c.outward));
        auto* ogp = shown<GatePassesOut>(GatePassesOut::Name);
        ASSERT_NE(ogp, nullptr);
        convert(ogp, "ConvertBttn4", &ogp->ConvertTimerInvoice2);
        EXPECT_EQ(rods() - before, Amount::fromUnits(c.invoice));
        s.messages.clear();

        // Every posted document balances; the orders and the quotation move nothing.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT TranNo FROM SubTransactions GROUP BY TranNo "
                                        "HAVING SUM(COALESCE(Debit, 0)) <> SUM(COALESCE(Credit, 0)))"))
                      .toLongLong(),
                  0);
        for (const int type : {TranPurchaseOrder, TranQuotation, TranSaleOrder})
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = %1 AND InvLedger = 0").arg(type))
                          .toLongLong(),
                      0)
                << type;
        s.closeAllWindows();
        Sql(db(), QStringLiteral("DELETE FROM Transactions WHERE TranType IN (20, 22, 30, 32, 91, 92, 93, 94)")).exec();
    }
}

namespace {

// The conversion buttons of the purchase windows.
const QList<ConversionRouteCase> routes{
    {"PurchaseOrders", "ConvertBttn2", TranInwardGatePass, RightInwardGatePasses,
     "This purchase order is cancelled. A cancelled purchase order cannot be converted."},
    {"PurchaseOrders", "ConvertBttn3", TranPurchaseBill, RightPurchases,
     "This purchase order is cancelled. A cancelled purchase order cannot be converted."},
    {"GatePassesIn", "ConvertBttn4", TranPurchaseBill, RightPurchases,
     "This gate pass is cancelled. A cancelled delivery challan cannot be converted."},
};

} // namespace

TEST_F(PurchaseChain, AConversionThatFailsAtItsLastWriteStoresNothingOfItsTargetAndNoMark)
{
    for (const ConversionRouteCase& r : routes) {
        SCOPED_TRACE(std::string(r.window) + " " + r.button);
        const bool fromOrder = QByteArray(r.window) == "PurchaseOrders";
        PartyDocumentForm* w = fromOrder ? static_cast<PartyDocumentForm*>(typedOrder()) : typedGatePass(true);
        ASSERT_NE(w, nullptr);
        conversionChecks::expectFailedLastWriteStoresNothing(s, w, r, fromOrder ? 2 : 1, QStringLiteral("AgingCr"),
                                                             {QStringLiteral("Text9"), QStringLiteral("Text10")});
        s.closeAllWindows();
        Sql(db(), QStringLiteral("DELETE FROM Transactions WHERE TranType IN (20, 92)")).exec();
    }
}

TEST_F(PurchaseChainOperator, TheTargetsRightAndATickedCancelBoxAreRefusedBeforeAnySave)
{
    for (const ConversionRouteCase& r : routes) {
        SCOPED_TRACE(std::string(r.window) + " " + r.button);
        const bool fromOrder = QByteArray(r.window) == "PurchaseOrders";
        PartyDocumentForm* w = fromOrder ? static_cast<PartyDocumentForm*>(typedOrder()) : typedGatePass(true);
        ASSERT_NE(w, nullptr);
        conversionChecks::expectRightAndCancelRefused(s, w, r);
        s.closeAllWindows();
    }
}
