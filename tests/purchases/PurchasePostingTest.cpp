/*
 * Checks how purchase bills and returns become ledger lines, settlement rows, a header and stock
 * lines, first in memory and then through the database. The in-memory tests build a document with
 * bill() or debitNote(), pass it to PurchasePosting::post() with a fixed context, and compare the
 * result with hand-written rows. The database tests go through PurchaseStore::save(), which posts
 * the document, attaches item keys and stores it, then read back open balances, row counts, kept
 * values and weighted average costs. Amounts are mostly given in cents, so 2500 means 25.00, and
 * quantities use the same hundredths.
 */
#include "PurchaseFixture.h"

#include "core/documents/DocumentStore.h"
#include "core/valuation/WeightedAverageCostUpdate.h"
#include "data/DocumentRules.h"
#include "data/Shares.h"
#include "purchases/PurchasePosting.h"
#include "statements/BalanceSheet.h"
#include "stock/InventoryBalanceQuery.h"
#include "support/DbFaults.h"
#include "support/KeyedPostings.h"

#include <QDateEdit>
#include <QRadioButton>

namespace {

// Fixed date for the in-memory tests. Documents that are saved get an inYear() date instead, so
// that they fall in the fixture's own year.
const QDate BillDate(2019, 4, 10);

// Both numbers are hundredths: line("ROD", "Steel Rod", 1000, 2500) is 10 Pcs at 25.00, giving
// gross and net of 250.00. Rows that must value a given quantity at a given rate rely on this
// product.
ItemLine line(const char* code, const char* name, qint64 quantityCents, qint64 rateCents)
{
    ItemLine l;
    l.itemCode = QString::fromLatin1(code);
    l.itemName = QString::fromLatin1(name);
    l.quantity = Amount::fromCents(quantityCents);
    l.unit = QStringLiteral("Pcs");
    l.rate = Amount::fromCents(rateCents);
    l.gross = *l.quantity * *l.rate;
    l.discount = Amount();
    // With a zero discount the net equals the gross, so tests can read the line's value from
    // either.
    l.net = l.gross;
    return l;
}

// Alpha Traders' bill 17 (vendor invoice INV-204): 10 Pcs Steel Rod @ 25.
PurchaseDocument bill(const char* received, const char* balance, qint64 vendor = 21001005)
{
    // Received and balance are passed in rather than computed; callers keep them adding up to the
    // net of 262.50, for example 100.00 and 162.50, or the ledger's two sides would not match.
    PurchaseDocument d;
    d.bill = true;
    d.docNo = QStringLiteral("17");
    d.date = BillDate;
    d.d1 = QStringLiteral("INV-204");
    d.d1Date = QStringLiteral("02-04-2019");
    d.expenseCode = QStringLiteral("50001002");
    d.expenseName = QStringLiteral("Purchases");
    d.partyCode = QString::number(vendor);
    d.partyName = QStringLiteral("Alpha Traders");
    d.location = 1;
    d.grossTotal = *Amount::parse(u"250.00");
    d.discount = Amount();
    // The 5% tax travels in carriage: 250.00 + 12.50 = 262.50, and the posting test expects these
    // 12.50 on the tax account.
    d.carriage = *Amount::parse(u"12.50");
    d.netTotal = *Amount::parse(u"262.50");
    d.received = *Amount::parse(QString::fromLatin1(received));
    d.balance = *Amount::parse(QString::fromLatin1(balance));
    // The empty second slot is deliberate: posting must skip it, and the header test expects a
    // single stored line.
    d.lines = {line("ROD", "Steel Rod", 1000, 2500), ItemLine{}};
    return d;
}

// The return of that bill: 5 Pcs Steel Pipe @ 12.5, 20.00 paid back.
PurchaseDocument debitNote(const char* docNo = "3")
{
    PurchaseDocument d;
    d.bill = false;
    d.docNo = QString::fromLatin1(docNo);
    d.date = BillDate.addDays(5);
    d.d1 = QStringLiteral("INV-204");
    // The number of the bill being returned. It becomes DocNo of the settlement row, while the
    // return's own number goes to DocNo2.
    d.d2 = QStringLiteral("17");
    d.returnedBillDate = BillDate;
    d.expenseCode = QStringLiteral("50001003");
    d.expenseName = QStringLiteral("Purchase Returns");
    d.partyCode = QStringLiteral("21001005");
    d.partyName = QStringLiteral("Alpha Traders");
    d.location = 1;
    // The totals are set separately from the line, whose net is 5 x 12.5 = 62.50. The expected
    // ledger takes 62.00 from here while the narration shows 62.5 from the line, so a mix-up of
    // the two sources would show.
    d.grossTotal = *Amount::parse(u"62.00");
    d.discount = Amount();
    d.carriage = *Amount::parse(u"3.10");
    d.netTotal = *Amount::parse(u"65.10");
    d.received = *Amount::parse(u"20.00");
    // Net 65.10 less the 20.00 paid back leaves 45.10 to set against the bill.
    d.balance = *Amount::parse(u"45.10");
    d.lines = {line("PIPE", "Steel Pipe", 500, 1250)};
    return d;
}

// invPB is the setting that decides, together with the nature of a debit note, whether InvLedger
// is set on the header.
PostingContext context(int invPB = 0)
{
    PostingContext c;
    c.fyid = 1;
    c.user = 1;
    // A fixed clock, so that nothing expected from a posting depends on when the test runs.
    c.now = QDateTime(QDate(2019, 4, 10), QTime(9, 0));
    c.invLedger = invPB;
    c.currencySymbol = QStringLiteral("$");
    return c;
}

// The unused side is nullopt rather than zero. Ledger lines are compared whole, so a zero credit
// on a debit line would count as a difference.
LedgerLine dr(qint64 code, const char* name, const QString& desc, qint64 cents)
{
    return {code, QString::fromUtf8(name), desc, Amount::fromCents(cents), std::nullopt};
}
LedgerLine cr(qint64 code, const char* name, const QString& desc, qint64 cents)
{
    return {code, QString::fromUtf8(name), desc, std::nullopt, Amount::fromCents(cents)};
}

// The trailing space is part of the expected text, since descriptions are compared exactly.
const QString Narration = QStringLiteral("(Steel Rod - 10Pcs @$25 =$250) ");

} // namespace

TEST(PurchasePosting, ABillPostsExpenseVatCashAndTheVendorAsItIsPaid)
{
    // The expense and tax lines put the party name before the narration, the vendor's own lines
    // carry the narration alone, and the cash line names the invoice instead.
    const QString expenseDesc = QStringLiteral("Alpha Traders - ") + Narration;
    const QString cashDesc = QStringLiteral("Alpha Traders - Invoice No 17/INV-204");
    struct Case {
        const char* name;
        const char* received;
        const char* balance;
        qint64 vendor;
        QList<LedgerLine> ledger;
    };
    // Part paid, the vendor is credited with the full 262.50 and debited with the 100.00, so both
    // sides total 362.50. Paid in full, the vendor's account is left out and cash is credited
    // directly with 262.50. The retail vendor 21001001 paid in full gives the same lines.
    const QList<Case> cases = {
        {"part paid", "100.00", "162.50", 21001005,
         {dr(50001002, "Purchases", expenseDesc, 25000), dr(24101001, "Purchase TAX 5%", expenseDesc, 1250),
          dr(21001005, "Alpha Traders", Narration, 10000), cr(10001001, "Cash in Hand", cashDesc, 10000),
          cr(21001005, "Alpha Traders", Narration, 26250)}},
        {"nothing paid", "0.00", "262.50", 21001005,
         {dr(50001002, "Purchases", expenseDesc, 25000), dr(24101001, "Purchase TAX 5%", expenseDesc, 1250),
          cr(21001005, "Alpha Traders", Narration, 26250)}},
        {"paid in full", "262.50", "0.00", 21001005,
         {dr(50001002, "Purchases", expenseDesc, 25000), dr(24101001, "Purchase TAX 5%", expenseDesc, 1250),
          cr(10001001, "Cash in Hand", cashDesc, 26250)}},
        {"retail purchase", "262.50", "0.00", 21001001,
         {dr(50001002, "Purchases", expenseDesc, 25000), dr(24101001, "Purchase TAX 5%", expenseDesc, 1250),
          cr(10001001, "Cash in Hand", cashDesc, 26250)}},
    };
    for (const Case& c : cases) {
        const DocumentPosting p = PurchasePosting::post(bill(c.received, c.balance, c.vendor), context());
        // List equality also fixes the order of the lines, not just their content.
        EXPECT_EQ(p.ledger, c.ledger) << c.name;
        EXPECT_EQ(p.debits(), p.credits()) << c.name;
        // One settlement row is expected however much was paid, even for a bill with nothing left
        // open.
        ASSERT_EQ(p.settlements.size(), 1) << c.name;
        const RowValues& a = p.settlements.first();
        EXPECT_EQ(a.integer(QStringLiteral("DocNo")), 17);
        EXPECT_EQ(a.text(QStringLiteral("VendorInvNo")), QStringLiteral("INV-204"));
        EXPECT_EQ(a.integer(QStringLiteral("PartyCode")), c.vendor);
        EXPECT_EQ(a.integer(QStringLiteral("TranType")), TranPurchaseBill);
        // TrAmount stays at the full net whatever was paid; the part already paid appears in
        // Payment and TotPayment.
        EXPECT_EQ(a.amount(QStringLiteral("TrAmount")), Amount::fromCents(26250)) << c.name;
        EXPECT_EQ(a.amount(QStringLiteral("Payment")), Amount::parse(QString::fromLatin1(c.received))) << c.name;
        EXPECT_EQ(a.amount(QStringLiteral("TotPayment")), Amount::parse(QString::fromLatin1(c.received))) << c.name;
        EXPECT_EQ(a.amount(QStringLiteral("Return")), Amount());
    }

    // The header: every column in its place, the lines with StockIn only.
    const DocumentPosting p = PurchasePosting::post(bill("100.00", "162.50"), context());
    const RowValues& h = p.header;
    // The count together with the first and last column names guards the header's layout; adding
    // or dropping a column means changing these expectations.
    EXPECT_EQ(h.size(), 47);
    EXPECT_EQ(h.columns().first(), QStringLiteral("DocNo"));
    EXPECT_EQ(h.columns().last(), QStringLiteral("InvLedger"));
    EXPECT_EQ(h.integer(QStringLiteral("TranType")), TranPurchaseBill);
    // PartyCode holds the expense account and PartyCode2 the vendor, unlike the settlement row,
    // where PartyCode is the vendor.
    EXPECT_EQ(h.integer(QStringLiteral("PartyCode")), 50001002);
    EXPECT_EQ(h.integer(QStringLiteral("PartyCode2")), 21001005);
    EXPECT_EQ(h.text(QStringLiteral("D1Date")), QStringLiteral("02-04-2019"));
    EXPECT_EQ(h.amount(QStringLiteral("TrAmount")), Amount::fromCents(26250));
    EXPECT_EQ(h.amount(QStringLiteral("Balance")), Amount::fromCents(16250));
    EXPECT_EQ(h.text(QStringLiteral("WordsAmt")), QStringLiteral("two hundred sixty-two and 50/100 only."));
    // These columns keep their stored values when a document is saved again; the resaving test
    // below checks that against the database.
    EXPECT_EQ(p.keptOnEdit, (QStringList{QStringLiteral("UserAdded"), QStringLiteral("TimeAdded")}));
    ASSERT_EQ(p.lines.size(), 1);
    EXPECT_EQ(p.lines[0].amount(QStringLiteral("StockIn")), Amount::fromUnits(10));
    // The unused direction must be null, not zero.
    EXPECT_TRUE(p.lines[0].isNull(QStringLiteral("StockOut")));
    EXPECT_EQ(p.lines[0].integer(QStringLiteral("Serial")), 1);
}

TEST(PurchasePosting, AReturnPostsTheMirrorAndSettlesTheBill)
{
    const QString narration = QStringLiteral("(Steel Pipe - 5Pcs @$12.5 =$62.5) ");
    const QString accountDesc = QStringLiteral("Alpha Traders - ") + narration;
    const DocumentPosting p = PurchasePosting::post(debitNote("3"), context());
    // Cash comes in and the vendor is debited with the whole return, then credited with what was
    // refunded: 20.00 + 65.10 on the debit side equals 20.00 + 62.00 + 3.10 on the credit side.
    EXPECT_EQ(p.ledger, (QList<LedgerLine>{
                            dr(10001001, "Cash in Hand", QStringLiteral("Alpha Traders - Invoice No 3/17/INV-204"), 2000),
                            dr(21001005, "Alpha Traders", narration, 6510),
                            cr(21001005, "Alpha Traders", narration, 2000),
                            cr(50001003, "Purchase Returns", accountDesc, 6200),
                            cr(24101002, "VAT Purchse Return Inwards", accountDesc, 310),
                        }));
    EXPECT_EQ(p.debits(), p.credits());
    ASSERT_EQ(p.settlements.size(), 1);
    const RowValues& a = p.settlements.first();
    EXPECT_EQ(a.integer(QStringLiteral("DocNo")), 17);
    EXPECT_EQ(a.integer(QStringLiteral("DocNo2")), 3);
    EXPECT_EQ(a.text(QStringLiteral("VendorInvNo")), QStringLiteral("INV-204"));
    // TranDate is the returned bill's date and TranDate2 the return's own, matching the order of
    // DocNo and DocNo2.
    EXPECT_EQ(a.date(QStringLiteral("TranDate")), BillDate);
    EXPECT_EQ(a.date(QStringLiteral("TranDate2")), BillDate.addDays(5));
    EXPECT_EQ(a.integer(QStringLiteral("TranType")), TranPurchaseReturn);
    // A return adds nothing to the amount billed; its value goes into Return instead.
    EXPECT_EQ(a.amount(QStringLiteral("TrAmount")), Amount());
    EXPECT_EQ(a.amount(QStringLiteral("Return")), Amount::fromCents(6510));
    EXPECT_EQ(a.amount(QStringLiteral("Payment")), Amount::fromCents(-2000));
    // Money paid back counts as a negative payment, so the total is 65.10 - 20.00 = 45.10. This is
    // the amount by which the bill's open balance falls.
    EXPECT_EQ(a.amount(QStringLiteral("TotPayment")), Amount::fromCents(4510));
    EXPECT_EQ(p.header.text(QStringLiteral("D2Date")), BillDate.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(p.header.text(QStringLiteral("Text7")), QStringLiteral("0"));
    ASSERT_EQ(p.lines.size(), 1);
    EXPECT_EQ(p.lines[0].amount(QStringLiteral("StockOut")), Amount::fromUnits(5));
    EXPECT_TRUE(p.lines[0].isNull(QStringLiteral("StockIn")));

    // A negative VAT is debited under its other name; a cancelled return settles nothing.
    PurchaseDocument d = debitNote();
    // Parentheses mark a negative amount, so the totals are -10.00 - 0.50 = -10.50.
    d.grossTotal = *Amount::parse(u" (10.00)");
    d.carriage = *Amount::parse(u" (0.50)");
    d.netTotal = *Amount::parse(u" (10.50)");
    d.received = Amount();
    d.balance = *Amount::parse(u" (10.50)");
    d.cancelled = true;
    const DocumentPosting n = PurchasePosting::post(d, context());
    // The amount is posted as a positive debit of 0.50 to the same account code that is otherwise
    // credited. The description still shows the pipes because the document's lines were not
    // changed.
    EXPECT_EQ(n.ledger.last(), dr(24101002, "VAT Purchase Return Invards", accountDesc, 50));
    // Cancelling removes the settlement but not the ledger lines, which are still posted, with the
    // header flagged as cancelled.
    EXPECT_TRUE(n.settlements.isEmpty());
    EXPECT_TRUE(n.header.yes(QStringLiteral("Cancel")));
}

TEST(PurchasePosting, InvLedgerFollowsTheSettingAndTheNatureOfTheDebitNote)
{
    struct Case {
        bool bill;
        int nature;
        int invPB;
        bool invLedger;
    };
    // InvLedger is expected when the setting is 1, whatever the document, or when a return has
    // nature 1. With the setting at 0, a bill and a return of nature 0 leave it off.
    for (const Case& c : {Case{true, 0, 0, false}, Case{false, 0, 0, false}, Case{false, 1, 0, true},
                          Case{true, 0, 1, true}, Case{false, 0, 1, true}, Case{false, 1, 1, true}}) {
        PurchaseDocument d = c.bill ? bill("0.00", "262.50") : debitNote();
        d.nature = c.nature;
        const DocumentPosting p = PurchasePosting::post(d, context(c.invPB));
        EXPECT_EQ(p.header.yes(QStringLiteral("InvLedger")), c.invLedger)
            << (c.bill ? "bill" : "return") << " nature " << c.nature << " InvPB " << c.invPB;
        if (!c.bill) {
            EXPECT_EQ(p.header.text(QStringLiteral("Text7")), QString::number(c.nature));
        }
    }
}

namespace {

// Adds saving through DocumentStore to the shared fixture, so tests can post, store and re-save a
// document in one call.
class PurchaseStore : public PurchaseFixture {
protected:
    DocumentStore store(const PurchaseKind& kind) { return DocumentStore(db(), kind.documentKind(), 1); }
    // A tranNo of 0 saves a new document; passing a returned number saves over that one. The
    // result is the number to use for later re-saves and row counts.
    qint64 save(const PurchaseDocument& d, qint64 tranNo = 0, int invPB = 0)
    {
        DocumentStore s = store(d.bill ? PurchaseKind::bill() : PurchaseKind::purchaseReturn());
        PostingContext c = context(invPB);
        c.fyid = 1;
        // The calls run from the inside out: the document is posted, its lines get item keys, the
        // chosen items are applied, and the result is stored.
        const auto r = s.save(tranNo, build::withChosenItems(db(), build::withItemKeys(db(), PurchasePosting::post(d, c)), tranNo));
        EXPECT_FALSE(r.duplicateNumber);
        return r.tranNo;
    }
    PurchaseDocument inYearBill(const char* received, const char* balance)
    {
        PurchaseDocument d = bill(received, balance);
        d.date = inYear(5);
        return d;
    }
};

} // namespace

TEST_F(PurchaseStore, AReturnLowersTheBillsOpenBalanceUnlessCancelled)
{
    save(inYearBill("100.00", "162.50"));
    const auto open = [&] {
        // The return's settlement row carries the same vendor invoice number, so the query also
        // narrows by TranType. The lookup runs afresh on each call.
        Sql bill(db(), QStringLiteral("SELECT TranNo FROM AgingCr WHERE VendorInvNo = 'INV-204' AND TranType IN (21, 22)"));
        return DocumentRules::openBalance(db(), true, bill.scalar().toLongLong());
    };
    EXPECT_EQ(open(), Amount::fromCents(16250));
    PurchaseDocument r = debitNote();
    r.returnedBillDate = inYear(5);
    r.date = inYear(6);
    r.lines = {line("ROD", "Steel Rod", 500, 1250)}; // of what the bill bought
    const qint64 ret = save(r);
    // 162.50 less the return's 45.10, that is 65.10 of goods minus the 20.00 refunded, leaves
    // 117.40.
    EXPECT_EQ(open(), Amount::fromCents(11740));

    r.cancelled = true;
    save(r, ret);
    EXPECT_EQ(open(), Amount::fromCents(16250));
    // The cancelled return loses its settlement row, which restores the bill's balance, while its
    // five ledger rows and one stock row stay stored.
    EXPECT_EQ(rows(QStringLiteral("AgingCr"), ret), 0);
    EXPECT_EQ(rows(QStringLiteral("SubTransactions"), ret), 5);
    EXPECT_EQ(rows(QStringLiteral("StockFlow"), ret), 1);
    r.cancelled = false;
    save(r, ret);
    // Lifting the cancellation must bring back exactly one settlement row; a second would lower
    // the balance twice.
    EXPECT_EQ(rows(QStringLiteral("AgingCr"), ret), 1);
    EXPECT_EQ(open(), Amount::fromCents(11740));
}

TEST_F(PurchaseStore, ResavingKeepsWhoAddedItAndTheLinesKeys)
{
    PurchaseDocument d = inYearBill("0.00", "262.50");
    d.lines = {line("ROD", "Steel Rod", 100, 1000), ItemLine{}, line("PIPE", "Steel Pipe", 200, 1000)};
    const qint64 tran = save(d);
    // Writes values that posting would not produce, since the context has user 1 and a 2019 time.
    // If a re-save overwrote them, the checks at the end would fail.
    update(tran, QStringLiteral("UserAdded = 7, TimeAdded = '2000-01-01T00:00:00'"));
    // Returns key and serial pairs in one flat list, so two stock rows give four entries, with the
    // serials at positions 1 and 3.
    const auto flows = [&] {
        QList<qint64> out;
        Sql q(db(), QStringLiteral("SELECT FlowId, Serial FROM StockFlow WHERE TranNo = :t ORDER BY Serial"));
        q.bind(QStringLiteral(":t"), tran).exec();
        while (q.next()) out << q.value(QStringLiteral("FlowId")).toLongLong() << q.value(QStringLiteral("Serial")).toLongLong();
        return out;
    };
    const QList<qint64> before = flows();
    ASSERT_EQ(before.size(), 4);
    EXPECT_EQ(before[1], 1);
    EXPECT_EQ(before[3], 2); // the blank slot between them leaves no gap

    const StoredDocument stored = *store(PurchaseKind::bill()).load(tran);
    PurchaseDocument again = d;
    again.lines = {};
    for (const RowValues& r : stored.lines) {
        ItemLine l = line(r.text(QStringLiteral("ItemCode")).toLatin1().constData(), "x", 100, 1000);
        // Carrying the stored key over ties the rebuilt line to its existing row. The name and
        // quantities are rebuilt with other values, so the key, not the content, has to identify
        // the row.
        l.flowId = r.integer(QStringLiteral("FlowId"));
        again.lines << l;
    }
    save(again, tran);
    EXPECT_EQ(flows(), before);
    EXPECT_EQ(scalar(QStringLiteral("SELECT UserAdded FROM Transactions WHERE TranNo = %1").arg(tran)).toInt(), 7);
    EXPECT_EQ(scalar(QStringLiteral("SELECT TimeAdded FROM Transactions WHERE TranNo = %1").arg(tran)).toString(),
              QStringLiteral("2000-01-01T00:00:00"));
    // An unpaid bill has three ledger rows: expense, tax and vendor. Still finding three shows
    // that the re-save replaced the old rows instead of adding to them.
    EXPECT_EQ(rows(QStringLiteral("SubTransactions"), tran), 3);
    EXPECT_EQ(rows(QStringLiteral("AgingCr"), tran), 1);
}

// A cancelled bill stays out of the weighted average; a bill that moves no
// stock (inward gate passes move it) prices its goods all the same.
TEST_F(PurchaseStore, CancelledBillsStayOutOfTheWeightedAverageCostAndBillsThatMoveNoStockCount)
{
    // Takes whole units and whole rates and scales both to hundredths. Each call needs its own
    // document number, because save() expects no duplicate.
    const auto rodBill = [&](const char* docNo, qint64 quantity, qint64 rate) {
        PurchaseDocument d = inYearBill("0.00", "262.50");
        d.docNo = QString::fromLatin1(docNo);
        d.lines = {line("ROD", "Steel Rod", quantity * 100, rate * 100)};
        return d;
    };
    save(rodBill("1", 10, 25));
    save(rodBill("2", 30, 30));
    const auto cost = [&] {
        // The average is recalculated before each reading, so the value reflects the documents
        // saved so far.
        WeightedAverageCost::update(db(), 1, build::yearStart(db()).addYears(1));
        return Amount::fromVariant(scalar(QStringLiteral("SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = 'ROD'")));
    };
    // (10 x 25 + 30 x 30) / 40 = 1150 / 40 = 28.75.
    EXPECT_EQ(cost(), Amount::fromCents(2875));

    PurchaseDocument cancelled = rodBill("3", 10, 100);
    cancelled.cancelled = true;
    save(cancelled);
    // Had the cancelled bill counted, the result would be 2150 / 50 = 43.00.
    EXPECT_EQ(cost(), Amount::fromCents(2875));
    save(rodBill("4", 10, 100), 0, 1); // purchases set not to move stock: (250 + 900 + 1000) / 50
    EXPECT_EQ(cost(), Amount::fromUnits(43));
}

// Opening stock 20 @ 9.00 and a bill of 12 @ 10.50: 32 units worth 306.00.
// Goods sent back take their quantity and value out of the average,
// whether the debit note moves the stock or not; a rate adjustment, a
// cancelled return and one after the cut-off leave it. The unit cost, the inventory balance and the balance sheet's
// stock all agree with the figures worked by hand.
TEST_F(PurchaseStore, GoodsReturnedToTheSupplierLeaveTheWeightedAverageCost)
{
    // The expected figures are plain decimal text, compared with Amount::toPlain(), so 9.5625 is
    // checked without rounding to cents.
    struct Case {
        const char* name;
        int nature;          // of the debit note
        qint64 quantity;     // returned
        qint64 rateCents;
        bool cancelled;
        int returnedOn;      // day of the year
        int invPB;           // purchases set not to move stock: bill and return count all the same
        const char* cost;    // hand-worked, at the cut-off (day 10)
        const char* onHand;
        const char* value;
    };
    // Before any return the average is 306 / 32 = 9.5625. Returning 2 at 10.50 leaves 285 / 30 =
    // 9.5, and 2 at 9.00 leaves 288 / 30 = 9.6. In the last case the cost is still 9.5, but only
    // the opening 20 units are on hand, worth 190.
    const Case cases[] = {
        {"goods returned at the bill's rate", PurchaseDocument::GoodsReturned, 2, 1050, false, 6, 0, "9.5", "30", "285"},
        // (A return is credited at no more than its bill charged.)
        {"goods returned at a lower rate", PurchaseDocument::GoodsReturned, 2, 900, false, 6, 0, "9.6", "30", "288"},
        {"every bought unit returned", PurchaseDocument::GoodsReturned, 12, 1050, false, 6, 0, "9", "20", "180"},
        {"rate adjustment", PurchaseDocument::RateAdjustment, 2, 1050, false, 6, 0, "9.5625", "32", "306"},
        {"cancelled return", PurchaseDocument::GoodsReturned, 2, 1050, true, 6, 0, "9.5625", "32", "306"},
        {"returned after the cut-off", PurchaseDocument::GoodsReturned, 2, 1050, false, 20, 0, "9.5625", "32", "306"},
        // (180 + 126 - 21) / 30; the goods have not passed the gate.
        {"purchases that move no stock", PurchaseDocument::GoodsReturned, 2, 1050, false, 6, 1, "9.5", "20", "190"},
    };
    const QDate cutOff = inYear(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case saves the same document numbers again, so the previous case's documents must
        // go first, or they would enter the next average too.
        for (const char* table : {"AgingCr", "StockFlow", "SubTransactions", "Transactions"})
            Sql::run(db(), QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        build::document(db(), {.type = TranOpeningBalance, .date = build::yearStart(db()),
                               .stock = {{QStringLiteral("ROD"), Amount::fromUnits(20), std::nullopt, Amount::fromUnits(180)}}});
        // 126.00 of goods plus 6.30 tax makes 132.30. The tax stays out of the valuation, which
        // counts 180 + 126 = 306.
        PurchaseDocument b = inYearBill("0.00", "132.30");
        b.lines = {line("ROD", "Steel Rod", 1200, 1050)};
        b.grossTotal = *Amount::parse(u"126.00");
        b.carriage = *Amount::parse(u"6.30");
        b.netTotal = *Amount::parse(u"132.30");
        save(b, 0, c.invPB);

        PurchaseDocument r = debitNote();
        r.nature = c.nature;
        r.cancelled = c.cancelled;
        r.date = inYear(c.returnedOn);
        r.returnedBillDate = b.date;
        r.lines = {line("ROD", "Steel Rod", c.quantity * 100, c.rateCents)};
        const Amount gross = *r.lines[0].net;
        // Five per cent of the goods: 2 x 10.50 = 21.00 gives 1.05, and a net of 22.05.
        const Amount vat = Shares::of(gross, Amount::fromUnits(5), Shares::Hundred);
        r.grossTotal = gross;
        r.carriage = vat;
        r.netTotal = (gross + vat);
        r.received = Amount();
        // Nothing is refunded, so the whole net remains as balance.
        r.balance = r.netTotal;
        save(r, 0, c.invPB);

        // The balance sheet on the cut-off date values the stock as it runs.
        BalanceSheet sheet(s.ctx);
        sheet.Period[1]->setChecked(true);
        sheet.DateOn->setDate(cutOff);
        sheet.PreviewBttn->click();
        // The build is called directly, with the timers stopped around it, so the figures do not
        // depend on a timer firing during the test.
        sheet.Timer1.stop();
        sheet.BuildBalanceSheet();
        sheet.Timer2.stop();
        s.messages.expectNone();
        const auto plain = [](Amount a) { return a.toPlain().toStdString(); };
        // Stays zero if the sheet has no stock line, which then fails the comparison, as no case
        // expects a zero value.
        Amount stockInTrade;
        for (const BalanceSheetQuery::Line& l : sheet.lines())
            if (l.TypeID == AccTypeStock) stockInTrade = l.Balance;
        EXPECT_EQ(plain(stockInTrade), c.value);

        InventoryBalanceQuery::Selection all;
        all.from = build::yearStart(db());
        // The same cut-off as the balance sheet, so the two reports must agree; the return on day
        // 20 falls outside both.
        all.to = cutOff;
        const QList<InventoryBalanceQuery::Row> balances = InventoryBalanceQuery::read(db(), 1, all);
        // ROD is the one item with movements in each case, so a second row would mean that stock
        // from elsewhere had got in.
        ASSERT_EQ(balances.size(), 1);
        EXPECT_EQ(plain(balances[0].ClBal), c.onHand);
        EXPECT_EQ(plain(balances[0].ValuationCost2), c.cost);
        EXPECT_EQ(plain(balances[0].ItemValues), c.value);
    }
}
