/*
 * Follows sales documents as they are converted from quotation to order, challan, gate pass and
 * invoice, and checks what is stored on the way. The fixture provides a job and 100 pens in a
 * second stock location. In most tests a source is typed in its window and a conversion button
 * clicked, which saves the source and starts a timer; when the timer has run, the target is stored
 * and shown. Headers, lines, ledger entries, open items and stock are then read back from the
 * database. One test calls the conversion directly on documents built in memory, with no window
 * involved.
 */
#include "OrderFixture.h"

#include "common/documents/DispatchDocumentForm.h"
#include "data/Codes.h"
#include "data/Dates.h"
#include "data/DocumentRules.h"
#include "sales/DeliveryChallans.h"
#include "sales/GatePassesOut.h"
#include "sales/Quotations.h"
#include "sales/SaleInvoicesSimple.h"
#include "sales/SaleOrders.h"
#include "sales/SalesChainConversion.h"
#include "support/ConversionRouteChecks.h"
#include "support/DbFaults.h"
#include "support/StoredRows.h"

#include <QTimer>

namespace {

// Columns of a stored row and the values expected in them: texts as the
// row gives them, amounts exactly.
struct Expected {
    // Numbers and flags are listed here as texts too, such as DocNo "1" or Cancel "0". Amounts go
    // in the other list, so that they are compared as values and not by the way they are written.
    QList<std::pair<const char*, QString>> texts;
    QList<std::pair<const char*, Amount>> amounts;
};

// Columns that are not listed are not checked. A mismatch does not stop the test, so one run
// reports every wrong column, labelled with the document and the column name.
void expectRow(const RowValues& row, const Expected& e, const char* what)
{
    for (const auto& [column, text] : e.texts)
        EXPECT_EQ(row.text(QString::fromLatin1(column)), text) << what << " " << column;
    for (const auto& [column, amount] : e.amounts)
        EXPECT_EQ(row.amount(QString::fromLatin1(column)), amount) << what << " " << column;
}

class SalesChain : public OrderFixture {
protected:
    explicit SalesChain(int user = 1)
        : OrderFixture(user)
    {
    }

    void SetUp() override
    {
        OrderFixture::SetUp();
        // The number is fixed at 2 because the tests compare stored LocationID values with it and
        // ask for the stock of location 2.
        Sql(db(), QStringLiteral("INSERT INTO StockLocation (LocationID, LocationName) VALUES (2, 'Back Store')")).exec();
        // The job's number, 7, is what the job list shows, while documents store the id returned
        // here. The two must not be mixed up in the expected rows.
        jobId = build::job(db(), 7, QStringLiteral("Harbour refit"));
        // 100 pens in the back store.
        build::Document bill;
        bill.type = TranPurchaseBill;
        // The last value is the location. The bill has no postings, as it is there just to bring
        // the pens into stock.
        bill.stock = {{QStringLiteral("PEN01"), Amount::fromUnits(100), std::nullopt, Amount(), 2}};
        build::document(db(), bill);
    }

    template <class W>
    W* shown(const QString& name)
    {
        // Finds a window that is already open and never opens one, so a null result tells the test
        // that the conversion did not show its target.
        return qobject_cast<W*>(s.host->find(name));
    }

    // Clicks a conversion button and waits for its timer to have run.
    void convert(DocumentEntryForm* w, const char* button, QTimer* timer)
    {
        ui::click(w, QString::fromLatin1(button));
        // A click that is refused starts no timer, and then the wait ends at once. A passing wait
        // therefore does not prove that anything was converted; the callers check the target
        // window or the stored rows for that.
        EXPECT_TRUE(ui::waitFor([timer] { return !timer->isActive(); }));
        ui::settle();
    }

    // A challan to Harbour Stores of 40 pens (260.00) from the back store,
    // for the job.
    DeliveryChallans* typedChallan()
    {
        auto* w = open<DeliveryChallans>(DeliveryChallans::Name, RightDeliveryChallans);
        chooseCustomer(w, Harbour);
        // The location first: the quantity is weighed against its stock.
        ui::pick(w, QStringLiteral("LocationList"), QStringLiteral("Back Store"));
        addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("40"));
        ui::pick(w, QStringLiteral("JobList"), QStringLiteral("7 (Harbour refit)"));
        ui::type(w, QStringLiteral("Vehicle"), QStringLiteral("Van 12"));
        return w;
    }

    Amount pens(int location) const { return DocumentRules::itemBalance(db(), QStringLiteral("PEN01"), 1, location); }
    qint64 rowsOf(const char* table, qint64 tranNo) const
    {
        // The table name is put into the text because SQL takes no bound parameter in place of a
        // table name.
        return count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TranNo = %2").arg(QString::fromLatin1(table)).arg(tranNo));
    }
    qint64 documents(int type) const { return stored::documents(db(), type); }
    QList<RowValues> ledger(qint64 tranNo) const { return stored::rows(db(), QStringLiteral("SubTransactions"), tranNo); }
    RowValues receivable(qint64 tranNo) const { return stored::row(db(), QStringLiteral("AgingDr"), tranNo); }

    qint64 jobId = 0;
};

class SalesChainOperator : public SalesChain {
protected:
    SalesChainOperator()
        : SalesChain(3)
    {
    }
};

} // namespace

TEST_F(SalesChain, AQuotationTravelsThroughOrderChallanAndGatePassIntoAnInvoiceEachSourceNamingTheNext)
{
    // Challans move no stock, gate passes do, invoices do not.
    s.ctx.InvDC = 1;
    // A flag of 1 keeps the document from moving stock and 0 lets it. Each document stores its
    // flag as InvLedger, so below the gate pass has 0 and the challan and invoice have 1.
    s.ctx.InvOGP = 0;
    s.ctx.InvSI = 1;
    // Reference dates are kept as day-first text, unlike the ISO date expected in the open item
    // further down.
    const QString today = Dates::format(QDate::currentDate(), QStringLiteral("dd/MM/yyyy"));

    auto* q = open<Quotations>(Quotations::Name, RightQuotations);
    chooseCustomer(q, Harbour);
    addLine(q, 0, QStringLiteral("PEN01"), QStringLiteral("100"));  // 650.00
    addLine(q, 1, QStringLiteral("INK02"), QStringLiteral("97.4")); // 584.40
    // The lines add up to 1234.40, but the quotation rounds its total to a whole amount. The order
    // and the invoice must come back to 1234.40, so the 0.40 shows which documents round.
    ASSERT_EQ(q->TExc->text(), QStringLiteral("1234.00"));
    convert(q, "ConvertBttn", &q->ConvertTimerOrder);
    // The click saved the quotation before converting it, so its number can be read only now.
    const qint64 quotation = q->LastSavedTranNo;

    auto* so = shown<SaleOrders>(SaleOrders::Name);
    ASSERT_NE(so, nullptr);
    // The quotation has neither reference nor job. Both enter the chain here, and the documents
    // made from the order have to carry them on.
    ui::type(so, QStringLiteral("D1"), QStringLiteral("PO-55"));
    ui::pick(so, QStringLiteral("JobList"), QStringLiteral("7 (Harbour refit)"));
    convert(so, "ConvertBttn2", &so->ConvertTimerDC);
    const qint64 order = so->LastSavedTranNo;

    auto* dc = shown<DeliveryChallans>(DeliveryChallans::Name);
    ASSERT_NE(dc, nullptr);
    // The challan as the conversion wrote it, before its own window saves
    // it again: the order's reference, number, date and job, the default
    // location, and its own total of the lines (to a whole amount, as its
    // window works it out), not the order's.
    expectRow(header(last(TranDeliveryChallan)),
              {{{"D1", "PO-55"}, {"D1Date", today}, {"D2", "1"}, {"D2Date", today}, {"JobIDFrom", QString::number(jobId)},
                {"LocationFrom", QString::number(s.ctx.SLocation)}, {"InvLedger", "1"}},
               {{"TrAmount", Amount::fromUnits(1234)}, {"Balance", Amount::fromUnits(1234)}}},
              "converted challan");
    // The converted challan is already stored with the default location. These entries change it
    // in its window, and the next conversion click saves them, so the gate pass and the invoice
    // take over the back store and the van.
    ui::pick(dc, QStringLiteral("LocationList"), QStringLiteral("Back Store"));
    ui::type(dc, QStringLiteral("Vehicle"), QStringLiteral("Van 12"));
    ui::type(dc, QStringLiteral("Driver"), QStringLiteral("O'Hara"));
    convert(dc, "ConvertBttn5", &dc->ConvertTimerOGP);
    const qint64 challan = dc->LastSavedTranNo;

    auto* gp = shown<GatePassesOut>(GatePassesOut::Name);
    ASSERT_NE(gp, nullptr);
    EXPECT_EQ(gp->D2->text(), QStringLiteral("1"));
    expectRow(header(last(TranOutwardGatePass)), {{}, {{"TrAmount", Amount::fromUnits(1234)}, {"Balance", Amount::fromUnits(1234)}}},
              "converted gate pass");
    // The gate pass is converted just as it came from the challan, with nothing typed into it.
    convert(gp, "ConvertBttn4", &gp->ConvertTimerInvoice2);
    const qint64 gatePass = gp->LastSavedTranNo;
    s.messages.expectNone();

    auto* si = shown<SaleInvoicesSimple>(SaleInvoicesSimple::Name);
    ASSERT_NE(si, nullptr);
    const qint64 invoice = last(TranSaleInvoice);
    EXPECT_EQ(si->RecordMode, 0);
    EXPECT_EQ(si->DocNo->text(), QStringLiteral("1"));

    const QString customer = QString::number(Harbour);
    const QString job = QString::number(jobId);
    // A source keeps the number of its target in a column that depends on the target's kind. For a
    // quotation Text9 names the order, so the other two columns must have stayed blank.
    expectRow(header(quotation), {{{"DocNo", "1"}, {"Text9", "Order No. 1"}, {"Text10", ""}, {"Text11", ""}}, {}},
              "quotation");
    // The order's total keeps the cents, 1234.40, where the challan made from it has 1234.00.
    expectRow(header(order),
              {{{"DocNo", "1"}, {"D1", "PO-55"}, {"JobIDFrom", job}, {"Text9", "D.C. No. 1"}, {"Text10", ""}, {"InvLedger", "1"}},
               {{"TrAmount", Amount::fromCents(123440)}}},
              "order");
    expectRow(header(challan),
              {{{"DocNo", "1"}, {"TranType", "94"}, {"PartyCode", customer}, {"PartyCode2", customer}, {"D1", "PO-55"},
                {"D1Date", today}, {"D2", "1"}, {"D2Date", today}, {"JobIDFrom", job}, {"LocationFrom", "2"},
                {"Text7", "Van 12"}, {"Text9", "O.G.P. No. 1"}, {"Text10", ""}, {"InvLedger", "1"}, {"Cancel", "0"}},
               {{"TrAmount", Amount::fromUnits(1234)}}},
              "challan");
    // The gate pass takes D2 from the challan, which had it from the order: it still names order 1
    // and not the challan. Its flag of 0 makes it the document that moves the stock.
    expectRow(header(gatePass),
              {{{"DocNo", "1"}, {"TranType", "30"}, {"PartyCode", customer}, {"PartyCode2", customer}, {"D1", "PO-55"},
                {"D2", "1"}, {"D2Date", today}, {"JobIDFrom", job}, {"LocationFrom", "2"}, {"LocationTo", "2"},
                {"Text7", "Van 12"}, {"Text8", "O'Hara"}, {"Text9", "Invoice No. 1"}, {"InvLedger", "0"}},
               {{"TrAmount", Amount::fromUnits(1234)}, {"Received", Amount()}}},
              "gate pass");
    // On an invoice PartyCode is the sales account and PartyCode2 the customer, while the challan
    // and the gate pass hold the customer in both.
    expectRow(header(invoice),
              {{{"DocNo", "1"}, {"TranType", "32"}, {"PartyCode", "40001001"}, {"PartyCode2", customer},
                {"Text1", "Harbour Stores"}, {"Text4", ""}, {"Text6", ""}, {"Text12", ""}, {"D1", "PO-55"}, {"D2", "1"},
                {"D2Date", today}, {"EmpID", "0"}, {"JobIDFrom", job}, {"LocationFrom", "2"}, {"InvLedger", "1"},
                {"Cancel", "0"}, {"WordsAmt", "one thousand, two hundred thirty-four and 40/100 only."}},
               // Priced as the same lines typed into an invoice (prices holding
               // the VAT): what they charge, not the quotation's whole units.
               {{"TrAmount", Amount::fromCents(123440)},
                {"Balance", Amount::fromCents(123440)},
                {"Received", Amount()},
                {"Discount", Amount()},
                {"Carriage", Amount::fromCents(5878)}}},
              "invoice");

    // Every document carries both lines; from the challan on they leave
    // from the back store for the job.
    for (const auto& [tran, location, lineJob] :
         {std::tuple{order, 1, jobId}, std::tuple{challan, 2, jobId}, std::tuple{gatePass, 2, jobId},
          std::tuple{invoice, 2, jobId}}) {
        // The order's lines stay at location 1, because the back store was chosen later, in the
        // challan. They do have the job, which was chosen in the order's own window.
        const QList<RowValues> l = lines(tran);
        ASSERT_EQ(l.size(), 2) << tran;
        EXPECT_EQ(l[0].text(QStringLiteral("ItemCode")), QStringLiteral("PEN01"));
        EXPECT_EQ(l[1].amount(QStringLiteral("StockOut")), Amount::fromCents(9740));
        // The invoice's line leaves out the VAT its price holds.
        EXPECT_EQ(l[1].amount(QStringLiteral("ItemValue")), tran == invoice ? Amount::fromCents(55657) : Amount::fromCents(58440));
        for (const RowValues& r : l) {
            EXPECT_EQ(r.integer(QStringLiteral("LocationID")), location) << tran;
            EXPECT_EQ(r.integer(QStringLiteral("JobID")), lineJob) << tran;
        }
    }
    // Until the invoice nothing is owed, so none of the four earlier documents may leave a ledger
    // entry or an open item.
    for (qint64 tran : {quotation, order, challan, gatePass}) {
        EXPECT_EQ(rowsOf("SubTransactions", tran), 0);
        EXPECT_EQ(rowsOf("AgingDr", tran), 0);
    }

    // The invoice: the customer debited with its net total, sales credited
    // with the gross total and the VAT account with the VAT, with the
    // narration of its lines; its whole net total open on the customer.
    const QList<RowValues> entries = ledger(invoice);
    // Stops the test here if the count is wrong, since the entries are read by index below:
    // customer first, then sales, then VAT.
    ASSERT_EQ(entries.size(), 3);
    // The customer's entry has the bare narration. The two credits repeat it with the customer's
    // name in front, so it is kept to build their expected texts.
    const QString narration = entries[0].text(QStringLiteral("Desc"));
    EXPECT_TRUE(narration.startsWith(QStringLiteral("(Blue Pen - 100"))) << narration.toStdString();
    EXPECT_TRUE(narration.contains(QStringLiteral("=USD556.57) "))) << narration.toStdString();
    expectRow(entries[0],
              {{{"AccCode", customer}, {"AccName", "Harbour Stores"}, {"Credit", ""}}, {{"Debit", Amount::fromCents(123440)}}},
              "debit");
    // The net values of the two lines: 650.00 / 1.05 = 619.05 and 556.57 make 1175.62.
    expectRow(entries[1],
              {{{"AccCode", "40001001"}, {"AccName", "Sales"}, {"Desc", "Harbour Stores - " + narration}, {"Debit", ""}},
               {{"Credit", Amount::fromCents(117562)}}},
              "credit");
    // What is left of the total is VAT: 1234.40 - 1175.62 = 58.78. The two credits together equal
    // the customer's debit.
    expectRow(entries[2],
              {{{"AccCode", "24101002"}, {"AccName", "Sales VAT 5%"}, {"Desc", "Harbour Stores - " + narration}, {"Debit", ""}},
               {{"Credit", Amount::fromCents(5878)}}},
              "VAT");
    expectRow(receivable(invoice),
              {{{"DocNo", "1"}, {"PartyCode", customer}, {"TranType", "32"}, {"TranDate", QDate::currentDate().toString(Qt::ISODate)}},
               {{"TrAmount", Amount::fromCents(123440)}, {"TotPayment", Amount()}, {"Payment", Amount()}}},
              "open item");

    // Stock left the back store once, by the gate pass.
    EXPECT_EQ(pens(2), Amount());
    EXPECT_EQ(pens(1), Amount());
}

TEST_F(SalesChain, StockLeavesOnceAtTheChallansLocationWhicheverDocumentMovesIt)
{
    // The back store's pens after the challan's save, the gate pass and the
    // invoice (40 pens go).
    struct Case {
        int setting;
        qint64 afterChallan, afterGatePass, afterInvoice;
    };
    for (const Case& c : {Case{11, 100, 60, 60}, Case{12, 60, 60, 60}, Case{13, 100, 100, 60}, Case{21, 100, 60, 60},
                          Case{22, 60, 60, 60}, Case{23, 100, 100, 60}}) {
        SCOPED_TRACE(c.setting);
        // Dereferenced without a test, so the cases may list only settings that fromCode knows.
        const StockFlags flags = *StockFlags::fromCode(c.setting);
        s.ctx.InvDC = flags.InvDC;
        s.ctx.InvOGP = flags.InvOGP;
        s.ctx.InvSI = flags.InvSI;

        DeliveryChallans* dc = typedChallan();
        // Clicked directly and not through convert, which would wait for the timer: the stock has
        // to be read between the challan's save and its conversion.
        ui::click(dc, QStringLiteral("ConvertBttn5"));
        EXPECT_TRUE(dc->ConvertTimerOGP.isActive()); // saved, waiting to convert
        EXPECT_EQ(pens(2), Amount::fromUnits(c.afterChallan));
        EXPECT_TRUE(ui::waitFor([dc] { return !dc->ConvertTimerOGP.isActive(); }));
        ui::settle();
        EXPECT_EQ(pens(2), Amount::fromUnits(c.afterGatePass));
        auto* gp = shown<GatePassesOut>(GatePassesOut::Name);
        ASSERT_NE(gp, nullptr);
        convert(gp, "ConvertBttn4", &gp->ConvertTimerInvoice2);
        s.messages.expectNone();
        EXPECT_EQ(pens(2), Amount::fromUnits(c.afterInvoice));
        EXPECT_EQ(pens(1), Amount());
        // The invoice must store the flag of the setting in force, because that decides whether it
        // counts as a stock movement.
        EXPECT_EQ(header(last(TranSaleInvoice)).integer(QStringLiteral("InvLedger")), flags.InvSI);
        s.closeAllWindows();
        // Removes the gate pass, invoice and challan of this case but not the purchase bill, so
        // the next case starts from 100 pens again.
        Sql(db(), QStringLiteral("DELETE FROM Transactions WHERE TranType IN (30, 32, 94)")).exec();
    }
}

TEST_F(SalesChain, EachSourceGivesTheInvoiceItsReferencesJobLocationAndMark)
{
    // The saved sources as the store gives them back.
    const auto source = [](int type) {
        // Whatever the type, the document has the same number, references, employee, job, location
        // and serials. What differs in the resulting invoices can therefore come only from the
        // rule for that type of source.
        StoredDocument d;
        d.header.set(QStringLiteral("TranType"), type)
            .set(QStringLiteral("DocNo"), 12)
            .set(QStringLiteral("TranDate"), QDate(2026, 3, 4))
            .set(QStringLiteral("PartyCode"), 12001005)
            .set(QStringLiteral("PartyCode2"), 12001005)
            .set(QStringLiteral("Text1"), QStringLiteral("Harbour Stores"))
            .set(QStringLiteral("EmpID"), 3)
            .set(QStringLiteral("JobIDFrom"), 7)
            .set(QStringLiteral("D1"), QStringLiteral("PO-55"))
            .set(QStringLiteral("D1Date"), QStringLiteral("01/03/2026"))
            .set(QStringLiteral("D2"), QStringLiteral("9"))
            .set(QStringLiteral("D2Date"), QStringLiteral("02/03/2026"))
            .set(QStringLiteral("LocationFrom"), 2)
            .set(QStringLiteral("TrAmount"), Amount::fromUnits(13))
            .set(QStringLiteral("Cancel"), false);
        d.lines = {RowValues()
                       .set(QStringLiteral("Serial"), 1)
                       .set(QStringLiteral("ItemCode"), QStringLiteral("PEN01"))
                       .set(QStringLiteral("ItemName"), QStringLiteral("Blue Pen"))
                       .set(QStringLiteral("StockOut"), Amount::fromUnits(2))
                       .set(QStringLiteral("Unit"), QStringLiteral("Pcs"))
                       .set(QStringLiteral("Rate"), Amount::fromCents(650))
                       .set(QStringLiteral("ItemValue"), Amount::fromUnits(13))
                       .set(QStringLiteral("ProductSerials"), QStringLiteral("S1"))};
        return d;
    };
    struct Case {
        int type;
        const char* d1;
        const char* d1Date;
        const char* d2;
        const char* d2Date;
        qint64 employee, job, location;
        const char* serials;
        const char* markColumn;
    };
    // A quotation passes on its employee but no references or job, and its invoice takes the
    // context's location 1. An order adds its job and its reference, dated with the order's own
    // date, 04/03/2026, and not the stored 01/03/2026. A challan gives its own number 12 and date
    // as the second reference, while a gate pass hands on the 9 and 02/03/2026 it holds. Those two
    // also pass on location 2 and the product serials, but no employee.
    for (const Case& c : {Case{TranQuotation, "", "", "", "", 3, 0, 1, "", "Text11"},
                          Case{TranSaleOrder, "PO-55", "04/03/2026", "", "", 3, 7, 1, "", "Text10"},
                          Case{TranDeliveryChallan, "PO-55", "01/03/2026", "12", "04/03/2026", 0, 7, 2, "S1", "Text10"},
                          Case{TranOutwardGatePass, "PO-55", "01/03/2026", "9", "02/03/2026", 0, 7, 2, "S1", "Text9"}}) {
        SCOPED_TRACE(c.type);
        SalesChainConversion::Context context;
        context.fyid = 1;
        // Differs from every date in the source, so a reference date wrongly taken from the
        // context would show up.
        context.date = QDate(2026, 5, 6);
        context.location = 1;
        context.currencySymbol = QStringLiteral("$");
        const DocumentConversion::Plan plan = SalesChainConversion::toSaleInvoice(source(c.type), context);
        EXPECT_EQ(plan.target.openItems, OpenItemTable::Receivable);
        // The plan is made without a document number; 5 is supplied here. It must then turn up in
        // the open item and in the mark for the source.
        const DocumentPosting p = plan.build(5);
        expectRow(p.header,
                  {{{"D1", c.d1}, {"D1Date", c.d1Date}, {"D2", c.d2}, {"D2Date", c.d2Date},
                    {"EmpID", QString::number(c.employee)}, {"JobIDFrom", QString::number(c.job)},
                    {"JobIDTo", QString::number(c.job)}, {"LocationFrom", QString::number(c.location)}},
                   {}},
                  "header");
        ASSERT_EQ(p.lines.size(), 1);
        EXPECT_EQ(p.lines[0].text(QStringLiteral("ProductSerials")), QString::fromLatin1(c.serials));
        EXPECT_EQ(p.lines[0].integer(QStringLiteral("LocationID")), c.location);
        // Prices leaving the VAT out (the context's setting): 5 % on top.
        ASSERT_EQ(p.ledger.size(), 3);
        // The narration leaves out needless zeros: 2 pieces at 6.50 making 13.00 read "2Pcs @$6.5
        // =$13". The trailing space belongs to the text.
        EXPECT_EQ(p.ledger[0].desc, QStringLiteral("(Blue Pen - 2Pcs @$6.5 =$13) "));
        EXPECT_EQ(p.ledger[1].desc, QStringLiteral("Harbour Stores - (Blue Pen - 2Pcs @$6.5 =$13) "));
        // 13.00 plus 5 % VAT of 0.65 is 13.65, debited to the customer. The credits of 13.00 and
        // 0.65 below balance it, and the open item has the same 13.65.
        EXPECT_EQ(p.ledger[0].debit, Amount::fromCents(1365));
        EXPECT_EQ(p.ledger[1].credit, Amount::fromUnits(13));
        EXPECT_EQ(p.ledger[2].credit, Amount::fromCents(65));
        ASSERT_EQ(p.settlements.size(), 1);
        EXPECT_EQ(p.settlements[0].amount(QStringLiteral("TrAmount")), Amount::fromCents(1365));
        EXPECT_EQ(p.settlements[0].text(QStringLiteral("DocNo")), QStringLiteral("5"));
        const RowValues mark = plan.mark(5);
        // The mark may hold this one column and no other, so that writing it to the source leaves
        // marks of earlier conversions alone.
        EXPECT_EQ(mark.columns(), QStringList{QString::fromLatin1(c.markColumn)});
        EXPECT_EQ(mark.text(QString::fromLatin1(c.markColumn)), QStringLiteral("Invoice No. 5"));
    }
}

namespace {

// The conversion buttons of the sales windows.
const QList<ConversionRouteCase> routes{
    {"Quotations", "ConvertBttn2", TranDeliveryChallan, RightDeliveryChallans,
     "This quotation is cancelled. A cancelled quotation cannot be converted."},
    {"Quotations", "ConvertBttn4", TranSaleInvoice, RightSaleInvoices,
     "This quotation is cancelled. A cancelled quotation cannot be converted."},
    {"SaleOrders", "ConvertBttn2", TranDeliveryChallan, RightDeliveryChallans,
     "This sale order is cancelled. A cancelled sale order cannot be converted."},
    {"SaleOrders", "ConvertBttn4", TranSaleInvoice, RightSaleInvoices,
     "This sale order is cancelled. A cancelled sale order cannot be converted."},
    {"DeliveryChallans", "ConvertBttn4", TranSaleInvoice, RightSaleInvoices,
     "This delivery challan is cancelled. A cancelled delivery challan cannot be converted."},
    {"DeliveryChallans", "ConvertBttn5", TranOutwardGatePass, RightOutwardGatePasses,
     "This delivery challan is cancelled. A cancelled delivery challan cannot be converted."},
    {"GatePassesOut", "ConvertBttn4", TranSaleInvoice, RightSaleInvoices,
     "This gate pass is cancelled. A cancelled gate pass cannot be converted."},
};

} // namespace

// A new document of the route's source window to Harbour Stores with four
// pens (and the order reference a sale order needs).
static PartyDocumentForm* typedSource(TestSession& s, const ConversionRouteCase& r)
{
    // The routes start from four different windows, so the window is opened by its name and
    // handled through the base class they share. Callers must check for null.
    auto* w = qobject_cast<PartyDocumentForm*>(s.host->open(QString::fromLatin1(r.window), OpenMode::Child, 0));
    if (!w || !ui::showActive(w)) return nullptr;
    ui::type(w, QStringLiteral("PartyCodeTxt"), QString::number(12001005));
    ui::leave(w->PartyCodeTxt);
    // The pens are held in the back store: windows that weigh a quantity
    // against a location's stock take them from there.
    if (w->findChild<QWidget*>(QStringLiteral("LocationList")))
        ui::pick(w, QStringLiteral("LocationList"), QStringLiteral("Back Store"));
    ui::typeInGrid(w->Grid, 0, ItemLineModel::ColItemCode, QStringLiteral("PEN01"));
    ui::typeInGrid(w->Grid, 0, ItemLineModel::ColQuantity, QStringLiteral("4"));
    // The reference is typed for sale orders alone; in the other windows D1 keeps what it has.
    if (w->D1 && w->objectName() == QStringLiteral("SaleOrders")) ui::type(w, QStringLiteral("D1"), QStringLiteral("PO-1"));
    return w;
}

TEST_F(SalesChain, AConversionThatFailsAtItsLastWriteStoresNothingOfItsTargetAndNoMark)
{
    for (const ConversionRouteCase& r : routes) {
        SCOPED_TRACE(std::string(r.window) + " " + r.button);
        PartyDocumentForm* w = typedSource(s, r);
        ASSERT_NE(w, nullptr);
        // The routes' sources use different columns for their marks, so the three possible ones
        // are named for every route.
        conversionChecks::expectFailedLastWriteStoresNothing(s, w, r, 1, QStringLiteral("AgingDr"),
                                                             {QStringLiteral("Text9"), QStringLiteral("Text10"),
                                                              QStringLiteral("Text11")});
        s.closeAllWindows();
        // Clears the documents a route leaves behind, so the next one starts with the purchase
        // bill's 100 pens. Type 32 is not listed: an invoice is only ever a target here, and a
        // failed conversion stores none.
        Sql(db(), QStringLiteral("DELETE FROM Transactions WHERE TranType IN (30, 91, 93, 94)")).exec();
    }
}

TEST_F(SalesChainOperator, TheTargetsRightAndATickedCancelBoxAreRefusedBeforeAnySave)
{
    for (const ConversionRouteCase& r : routes) {
        SCOPED_TRACE(std::string(r.window) + " " + r.button);
        PartyDocumentForm* w = typedSource(s, r);
        ASSERT_NE(w, nullptr);
        conversionChecks::expectRightAndCancelRefused(s, w, r);
        // No rows are deleted between the routes, unlike in the test before: the refusal comes
        // ahead of the save, so there is nothing stored to remove.
        s.closeAllWindows();
    }
}

TEST_F(SalesChain, AnEditedChallanIsReplacedByAConvertedOneOnlyWhenTheUserLetsItsChangesGo)
{
    // Challan 1 saved, shown again, and changed: another customer and
    // quantity, not saved.
    DeliveryChallans* dc = typedChallan();
    ui::click(dc, QStringLiteral("SaveBttn"));
    // Brings the challan just saved back into the window. The edits that follow are thus changes
    // to a stored document, and the stored row must survive them.
    ui::click(dc, QStringLiteral("RetBttn"));
    ASSERT_EQ(dc->DocNo->text(), QStringLiteral("1"));
    chooseCustomer(dc, Quayside);
    cell(dc, 0, ItemLineModel::ColQuantity, QStringLiteral("45"));
    // Without unsaved changes the conversion would have nothing to ask about, and the checks below
    // would mean nothing.
    ASSERT_TRUE(dc->hasUnsavedChanges());

    auto* invoice = open<SaleInvoicesSimple>(SaleInvoicesSimple::Name, RightSaleInvoices);
    ui::type(invoice, QStringLiteral("PartyCodeTxt"), QString::number(Harbour));
    ui::leave(invoice->PartyCodeTxt);
    ui::pick(invoice, QStringLiteral("LocationList"), QStringLiteral("Back Store"));
    ui::typeInGrid(invoice->Grid, 0, ItemLineModel::ColItemCode, QStringLiteral("PEN01"));
    ui::typeInGrid(invoice->Grid, 0, ItemLineModel::ColQuantity, QStringLiteral("2"));
    const QString question = QStringLiteral(
        "The changes made in Delivery Challans, Serial No. 1, have not been saved. Are you sure, you want to discard them?");

    // "No": nothing is saved or converted, and the challan keeps its changes.
    s.messages.answerNo();
    // The question comes at the click, before the invoice is saved. That is why "No" leaves no
    // invoice, no running timer and the invoice window still in its new-record state, -1.
    ui::click(invoice, QStringLiteral("ConvertBttn2"));
    s.messages.expectOnly(ScriptedMessages::Kind::Question, QStringLiteral("Unsaved Changes"), question);
    EXPECT_FALSE(invoice->ConvertTimerDC.isActive());
    EXPECT_EQ(documents(TranSaleInvoice), 0);
    EXPECT_EQ(documents(TranDeliveryChallan), 1);
    EXPECT_EQ(invoice->RecordMode, -1);
    EXPECT_EQ(dc->PartyCodeTxt->text(), QString::number(Quayside));
    EXPECT_EQ(ui::cell(dc->Grid, 0, ItemLineModel::ColQuantity), QStringLiteral("45.00"));

    // "Yes": the invoice is saved and converted, and the challan window
    // shows the new challan in place of the changed one, asked once.
    s.messages.answerYes();
    // The same invoice is still in its window after the "No", so a second click is enough to
    // convert it.
    convert(invoice, "ConvertBttn2", &invoice->ConvertTimerDC);
    // The answer given at the click also covers the moment when the timer puts the new challan in
    // the window; a second question there would fail this check.
    s.messages.expectOnly(ScriptedMessages::Kind::Question, QStringLiteral("Unsaved Changes"), question);
    EXPECT_EQ(documents(TranSaleInvoice), 1);
    EXPECT_EQ(documents(TranDeliveryChallan), 2);
    // Challan 1 keeps its number, so the converted one is number 2, and it is for the invoice's
    // customer and not the one typed into the challan.
    EXPECT_EQ(dc->DocNo->text(), QStringLiteral("2"));
    EXPECT_EQ(dc->PartyCodeTxt->text(), QString::number(Harbour));
    EXPECT_FALSE(dc->hasUnsavedChanges());
    // Challan 1 as it was saved.
    EXPECT_EQ(count(QStringLiteral("SELECT PartyCode FROM Transactions WHERE TranType = %1 AND DocNo = 1").arg(TranDeliveryChallan)),
              Harbour);
}
