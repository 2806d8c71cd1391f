/*
 * Tests a sale return, the credit note given against a sale invoice, at three depths. The first
 * tests pass a hand-built note to the posting code and compare ledger lines, settlement row,
 * header and stock lines with worked figures, with no database. The next fixture stores an invoice
 * and saves one note over itself several times, reading the invoice's open balance after each
 * save. The last drives the entry window through typing, refusal, saving, reopening and printing.
 * One pen at 100.00 plus 5.00 VAT, 105.00 in all, runs through all three, so a figure can be
 * followed from posting to paper.
 */
#include "InvoiceFixture.h"

#include "core/documents/DocumentStore.h"
#include "common/printing/ReportHandOver.h"
#include "common/printing/TradeLayoutBands.h"
#include "data/Codes.h"
#include "data/DocumentRules.h"
#include "pageengine/ReportViewer.h"
#include "sales/SaleInvoicePosting.h"
#include "sales/SaleReturnPosting.h"
#include "sales/SaleReturnPrint.h"
#include "sales/SaleReturns.h"
#include "support/KeyedPostings.h"

namespace {

const QDate InvoiceDate(2019, 4, 10);

// The amounts must agree with one another, as nothing here computes them: 1 x 100 gives gross 100,
// and with no discount net is 100 too. VAT is not in the line; the document carries it in its
// carriage field.
ItemLine penLine()
{
    ItemLine l;
    l.itemCode = QStringLiteral("PEN01");
    l.itemName = QStringLiteral("Blue Pen");
    l.quantity = Amount::fromUnits(1);
    l.unit = QStringLiteral("Pcs");
    l.rate = Amount::fromUnits(100);
    l.gross = Amount::fromUnits(100);
    l.discount = Amount();
    l.net = Amount::fromUnits(100);
    return l;
}

// Credit note 3 against sale invoice 12: one pen, gross total 100.00, VAT
// 5.00, net total 105.00, income account 40001002.
SaleReturn creditNote(qint64 party, const char* received, const char* balance)
{
    SaleReturn n;
    n.docNo = QStringLiteral("3");
    n.date = InvoiceDate.addDays(5);
    n.d1 = QStringLiteral("12");
    n.invoiceDate = InvoiceDate;
    n.incomeCode = QStringLiteral("40001002");
    n.incomeName = QStringLiteral("Sale Returns");
    n.partyCode = QString::number(party);
    n.partyName = party == AccWalkInCustomer ? QStringLiteral("Jane Doe") : QStringLiteral("Harbour Stores");
    n.location = 1;
    n.grossTotal = *Amount::parse(u"100.00");
    n.discount = Amount();
    n.carriage = *Amount::parse(u"5.00");
    n.netTotal = *Amount::parse(u"105.00");
    n.received = *Amount::parse(QString::fromLatin1(received));
    n.balance = *Amount::parse(QString::fromLatin1(balance));
    // The second, empty line stands for an unused row of the entry grid; posting has to skip it.
    n.lines = {penLine(), ItemLine{}};
    return n;
}

// The clock is fixed at nine on the invoice date, so results do not depend on the day of the run.
// Only invPB varies between tests. The currency symbol matters too: it turns up inside the
// expected narration as "@$100".
PostingContext context(int invPB = 0) { return PostingContext{1, 1, QDateTime(InvoiceDate, QTime(9, 0)), invPB, QStringLiteral("$")}; }

// Fills the debit side and leaves the credit side without a value, which is not the same as a zero
// credit. The cents are whole numbers, so 10500 means 105.00.
LedgerLine dr(qint64 code, const char* name, const QString& desc, qint64 cents)
{
    return {code, QString::fromUtf8(name), desc, Amount::fromCents(cents), std::nullopt};
}
LedgerLine cr(qint64 code, const char* name, const QString& desc, qint64 cents)
{
    return {code, QString::fromUtf8(name), desc, std::nullopt, Amount::fromCents(cents)};
}

// The trailing space is part of the expected text. Lines on the income and VAT accounts put the
// customer's name and a dash in front of it, while lines on the customer's own account use it
// bare.
const QString Narration = QStringLiteral("(Blue Pen - 1Pcs @$100 =$100) ");
constexpr qint64 Harbour = 12001005;

} // namespace

// Each case checks the whole ledger, including the order of its lines, then the single row that
// settles the note against the invoice. The refund decides the shape: it adds a cash credit, and
// what is left unpaid stays as a credit to the customer.
TEST(SaleReturnPosting, TheNoteDebitsIncomeAndVatAndCreditsTheCustomerAndCash)
{
    const QString walkInDesc = QStringLiteral("Jane Doe - ") + Narration;
    const QString harbourDesc = QStringLiteral("Harbour Stores - ") + Narration;
    struct Case {
        const char* name;
        qint64 party;
        const char* received;
        const char* balance;
        QList<LedgerLine> ledger;
        // Expected cents in the settlement row: payment is the refund with its sign turned, and
        // totPayment is the net total less the refund. A refund of 40.00 on 105.00 gives -4000 and
        // 6500.
        qint64 payment;
        qint64 totPayment;
    };
    // In the part refund the customer is credited with the full 105.00 and debited with the 40.00
    // paid out, which leaves 65.00 in their favour. Both sides then total 145.00: 100 + 5 + 40
    // against 40 + 105.
    const QList<Case> cases = {
        {"walk-in refunded in full", AccWalkInCustomer, "105.00", "0.00",
         {dr(40001002, "Sale Returns", walkInDesc, 10000), dr(24101001, "VAT Sales Return Outwards", walkInDesc, 500),
          cr(10001001, "Cash in Hand", QStringLiteral("Jane Doe - Invoice No 3/12"), 10500)},
         -10500, 0},
        {"credit, nothing refunded", Harbour, "0.00", "105.00",
         {dr(40001002, "Sale Returns", harbourDesc, 10000), dr(24101001, "VAT Sales Return Outwards", harbourDesc, 500),
          cr(Harbour, "Harbour Stores", Narration, 10500)},
         0, 10500},
        {"refund of 40.00", Harbour, "40.00", "65.00",
         {dr(40001002, "Sale Returns", harbourDesc, 10000), dr(24101001, "VAT Sales Return Outwards", harbourDesc, 500),
          dr(Harbour, "Harbour Stores", Narration, 4000),
          cr(10001001, "Cash in Hand", QStringLiteral("Harbour Stores - Invoice No 3/12"), 4000),
          cr(Harbour, "Harbour Stores", Narration, 10500)},
         -4000, 6500},
    };
    for (const Case& c : cases) {
        const DocumentPosting p = SaleReturnPosting::post(creditNote(c.party, c.received, c.balance), context());
        EXPECT_EQ(p.ledger, c.ledger) << c.name;
        EXPECT_EQ(p.debits(), p.credits()) << c.name;
        // Stops the test here if the count is wrong, because the next line takes the first element
        // and needs one to exist.
        ASSERT_EQ(p.settlements.size(), 1) << c.name;
        const RowValues& a = p.settlements.first();
        // The settlement row points both ways: DocNo and TranDate name the invoice being returned,
        // DocNo2 and TranDate2 the note itself. Swapping them would set the credit against the
        // wrong document.
        EXPECT_EQ(a.integer(QStringLiteral("DocNo")), 12) << c.name;
        EXPECT_EQ(a.integer(QStringLiteral("DocNo2")), 3) << c.name;
        EXPECT_EQ(a.date(QStringLiteral("TranDate")), InvoiceDate) << c.name;
        EXPECT_EQ(a.date(QStringLiteral("TranDate2")), InvoiceDate.addDays(5)) << c.name;
        EXPECT_EQ(a.integer(QStringLiteral("PartyCode")), c.party) << c.name;
        EXPECT_EQ(a.integer(QStringLiteral("TranType")), TranSaleReturn) << c.name;
        EXPECT_EQ(a.amount(QStringLiteral("TrAmount")), Amount()) << c.name;
        EXPECT_EQ(a.amount(QStringLiteral("Return")), Amount::fromCents(10500)) << c.name;
        EXPECT_EQ(a.amount(QStringLiteral("Payment")), Amount::fromCents(c.payment)) << c.name;
        EXPECT_EQ(a.amount(QStringLiteral("TotPayment")), Amount::fromCents(c.totPayment)) << c.name;
    }

    // The header keeps the returned invoice and the nature; the lines come in.
    const DocumentPosting p = SaleReturnPosting::post(creditNote(Harbour, "0.00", "105.00"), context());
    EXPECT_EQ(p.header.integer(QStringLiteral("TranType")), TranSaleReturn);
    EXPECT_EQ(p.header.text(QStringLiteral("D1")), QStringLiteral("12"));
    // The header holds the invoice date as text, day first, so this is 10 April.
    EXPECT_EQ(p.header.text(QStringLiteral("D1Date")), QStringLiteral("10/04/2019"));
    EXPECT_EQ(p.header.text(QStringLiteral("Text7")), QStringLiteral("0"));
    // In the header PartyCode is the income account, whereas in the settlement row above the same
    // column name holds the customer.
    EXPECT_EQ(p.header.text(QStringLiteral("PartyCode")), QStringLiteral("40001002"));
    EXPECT_EQ(p.header.amount(QStringLiteral("TrAmount")), Amount::fromCents(10500));
    ASSERT_EQ(p.lines.size(), 1); // the blank slot is dropped
    // Returned goods come back into stock, so the quantity goes to StockIn and StockOut is left
    // null, not zero.
    EXPECT_EQ(p.lines[0].amount(QStringLiteral("StockIn")), Amount::fromUnits(1));
    EXPECT_TRUE(p.lines[0].isNull(QStringLiteral("StockOut")));

    // Before 2018 a negative VAT typed by the user is credited; a cancelled
    // note settles nothing.
    SaleReturn old = creditNote(Harbour, "0.00", "95.00");
    old.date = QDate(2017, 12, 31);
    old.carriage = *Amount::parse(u" (5.00)");
    old.netTotal = *Amount::parse(u"95.00");
    old.cancelled = true;
    const DocumentPosting o = SaleReturnPosting::post(old, context());
    // The VAT line keeps its second place and only changes side. Debits are then the 100.00 of
    // income, and credits are 5.00 of VAT plus 95.00 to the customer.
    EXPECT_EQ(o.ledger[1], cr(24101001, "VAT Sales Return Outwards", harbourDesc, 500));
    EXPECT_EQ(o.debits(), o.credits());
    EXPECT_TRUE(o.settlements.isEmpty());
    EXPECT_TRUE(o.header.yes(QStringLiteral("Cancel")));
}

TEST(SaleReturnPosting, InvLedgerFollowsThePurchaseSettingAndTheNature)
{
    struct Case {
        int nature;
        int invPB;
        bool invLedger;
    };
    // All four combinations: InvLedger is set when either the nature or the purchase setting is 1,
    // and clear only when both are 0. The stock line is the same in each of them.
    for (const Case& c : {Case{0, 0, false}, Case{1, 0, true}, Case{0, 1, true}, Case{1, 1, true}}) {
        SaleReturn n = creditNote(Harbour, "0.00", "105.00");
        n.nature = c.nature;
        const DocumentPosting p = SaleReturnPosting::post(n, context(c.invPB));
        EXPECT_EQ(p.header.yes(QStringLiteral("InvLedger")), c.invLedger) << "nature " << c.nature << " InvPB " << c.invPB;
        EXPECT_EQ(p.header.text(QStringLiteral("Text7")), QString::number(c.nature));
        EXPECT_EQ(p.lines[0].amount(QStringLiteral("StockIn")), Amount::fromUnits(1));
    }
}

namespace {

// Saves through the document store without opening a window. The invoice and the note must share
// the customer and invoice number 12, since that is how the settlement finds what it lowers.
class SaleReturnStore : public InvoiceFixture {
protected:
    // Dates are counted from the start of the year held in the test database, not from the fixed
    // 2019 date used by the posting tests.
    QDate day(int n) const { return build::yearStart(s.db()).addDays(n); }

    // Sale invoice 12 to Harbour Stores, 105.00 on credit.
    void storeInvoice()
    {
        SaleInvoice inv;
        inv.docNo = QStringLiteral("12");
        inv.date = day(3);
        inv.incomeCode = QStringLiteral("40001001");
        inv.incomeName = QStringLiteral("Sales");
        inv.partyCode = QString::number(Harbour);
        inv.partyName = QStringLiteral("Harbour Stores");
        inv.location = 1;
        inv.grossTotal = *Amount::parse(u"100.00");
        inv.discount = Amount();
        inv.carriage = *Amount::parse(u"5.00");
        inv.netTotal = *Amount::parse(u"105.00");
        inv.received = Amount();
        inv.balance = *Amount::parse(u"105.00");
        inv.lines = {penLine()};
        DocumentStore store(db(), SaleInvoicesSimple::documentKind(), 1);
        store.save(0, build::withItemKeys(db(), SaleInvoicePosting::post(inv, context())));
    }

    // Saves the note under tranNo, where 0 creates a new document and an earlier result overwrites
    // that one. The dates set by creditNote are replaced, so the note falls two days after the
    // stored invoice.
    qint64 save(SaleReturn n, qint64 tranNo = 0)
    {
        n.date = day(5);
        n.invoiceDate = day(3);
        DocumentStore store(db(), SaleReturns::documentKind(), 1);
        const auto r = store.save(tranNo, build::withChosenItems(db(), build::withItemKeys(db(), SaleReturnPosting::post(n, context())), tranNo));
        // Also holds when note 3 is saved over itself: its own number must not count as taken.
        EXPECT_FALSE(r.duplicateNumber);
        return r.tranNo;
    }

    // Reads what is still owed on invoice 12. The transaction number is looked up on each call, so
    // tests need not carry it around; storeInvoice must have run first.
    Amount open() const
    {
        Sql invoice(db(), QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = 32 AND DocNo = 12"));
        return DocumentRules::openBalance(db(), false, invoice.scalar().toLongLong());
    }
};

} // namespace

// One note is saved four times under the same transaction number, and each balance must come from
// the latest version alone. With a 40.00 refund only 65.00 is credited, so 105.00 - 65.00 leaves
// 40.00 open. If an earlier version still counted, the figures would drift.
TEST_F(SaleReturnStore, TheNoteLowersTheInvoicesOpenBalanceByWhatItCredits)
{
    storeInvoice();
    ASSERT_EQ(open(), Amount::fromCents(10500));
    const qint64 tran = save(creditNote(Harbour, "0.00", "105.00"));
    EXPECT_EQ(open(), Amount());
    save(creditNote(Harbour, "40.00", "65.00"), tran);
    EXPECT_EQ(open(), Amount::fromUnits(40));
    save(creditNote(Harbour, "105.00", "0.00"), tran); // refunded in cash: the invoice stays open
    EXPECT_EQ(open(), Amount::fromCents(10500));
    // Re-saving writes one set of rows.
    EXPECT_EQ(rows(QStringLiteral("SubTransactions"), tran), 3);
    EXPECT_EQ(rows(QStringLiteral("StockFlow"), tran), 1);
    EXPECT_EQ(rows(QStringLiteral("AgingDr"), tran), 1);

    // A cancelled note keeps its rows and settles nothing.
    SaleReturn cancelled = creditNote(Harbour, "0.00", "105.00");
    cancelled.cancelled = true;
    save(cancelled, tran);
    EXPECT_EQ(open(), Amount::fromCents(10500));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Cancel FROM Transactions WHERE TranNo = %1").arg(tran)).toInt(), 1);
    EXPECT_EQ(rows(QStringLiteral("SubTransactions"), tran), 3);
    EXPECT_EQ(rows(QStringLiteral("StockFlow"), tran), 1);
    // The settlement row is the one thing a cancelled note loses, which is why the invoice is back
    // at its full 105.00.
    EXPECT_EQ(rows(QStringLiteral("AgingDr"), tran), 0);
}

namespace {

// Works through the real entry window, with a stored invoice for it to refer to and counts read
// straight from the database.
class SaleReturnSave : public InvoiceFixture {
protected:
    SaleReturns* openNote()
    {
        auto* w = qobject_cast<SaleReturns*>(s.host->open(SaleReturns::Name, OpenMode::Child, RightSaleReturns));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    // Invoice 12 of Harbour Stores dated today, as a new note proposes: ten
    // pens at 105.00 with the VAT included (1,000.00 and 50.00), open for
    // 1,050.00. Stored once.
    void returnedInvoice()
    {
        // enter() calls this each time, and one test enters many notes in the same database.
        // Without the check a second invoice 12 would be stored.
        if (scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 32 AND DocNo = 12")).toLongLong() > 0)
            return;
        build::Document d;
        d.type = TranSaleInvoice;
        d.docNo = 12;
        d.partyCode = AccSales;
        d.partyCode2 = Harbour;
        d.total = Amount::fromUnits(1050);
        d.stock = {{QStringLiteral("PEN01"), std::nullopt, Amount::fromUnits(10), Amount::fromUnits(1000)}};
        d.postings = {{Harbour, Amount::fromUnits(1050), std::nullopt}, {AccSales, std::nullopt, Amount::fromUnits(1050)}};
        const qint64 tran = build::document(db(), d);
        // Amounts are stored as whole numbers, 10,000 to the unit: 500000 is the 50.00 of VAT, and
        // 10500000 below is the line's 1,050.00 with VAT included.
        Sql(db(), QStringLiteral("UPDATE Transactions SET Carriage = 500000 WHERE TranNo = %1").arg(tran)).exec();
        Sql(db(), QStringLiteral("UPDATE StockFlow SET GrossAmt = 10500000 WHERE TranNo = %1").arg(tran)).exec();
        build::openItemRow(db(), {tran, 12, {}, d.date, Harbour, TranSaleInvoice, Amount::fromUnits(1050)});
    }

    // A note that passes every check: invoice 12, Harbour Stores, one pen
    // at 105 (VAT inside): gross total 100.00, VAT 5.00, net total 105.00.
    SaleReturns* enter(const QString& refund = QStringLiteral("0"))
    {
        returnedInvoice();
        SaleReturns* w = openNote();
        ui::type(w, QStringLiteral("D1"), QStringLiteral("12"));
        chooseCustomer(w, Harbour);
        addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("1"));
        ui::type(w, QStringLiteral("Received"), refund);
        ui::leave(w->Received);
        EXPECT_EQ(w->NetTotal->text(), QStringLiteral("105.00"));
        return w;
    }

    qint64 notes() const { return scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 35")).toLongLong(); }
    // The cast gives null if the window found is not a report viewer, so the print test checks the
    // result before first using it.
    ReportViewer* viewer() const { return qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow)); }
};

} // namespace

// Every case starts from a note that would pass and spoils it in one way, so the message shown
// identifies the check that refused it. The note at the end proves that the starting point really
// is valid.
TEST_F(SaleReturnSave, EachCheckRefusesInOrderAndNothingIsStored)
{
    struct Case {
        const char* message;
        // Runs on the filled-in window just before Save is pressed.
        std::function<void(SaleReturns*)> spoil;
    };
    const QList<Case> cases = {
        {"Sale invoice number must be a numeric figure.", [](SaleReturns* w) { w->D1->clear(); }},
        {"Sale invoice number must be a numeric figure.", [](SaleReturns* w) { w->D1->setText(QStringLiteral("12a")); }},
        {"Select a correct income account.",
         [](SaleReturns* w) { ui::type(w, QStringLiteral("IncomeCode"), QStringLiteral("40009999")); ui::leave(w->IncomeCode); }},
        {"Select a correct customer. You may select Account Code '12001001' for a Walk-in (Cash) Customer.",
         [](SaleReturns* w) { ui::type(w, QStringLiteral("PartyCodeTxt"), QStringLiteral("12009999")); ui::leave(w->PartyCodeTxt); }},
        // The customer changed to the walk-in one after the totals left a balance.
        {"Select a correct customer to give credit for balance amount. Credit cannot be given to a Walk-in (Cash) Customer.",
         [](SaleReturns* w) {
             ui::type(w, QStringLiteral("PartyCodeTxt"), QStringLiteral("12001001"));
             ui::leave(w->PartyCodeTxt);
             w->PartyNameTxt->setText(QStringLiteral("Jane Doe"));
         }},
        {"Select a correct location of inventory.", [](SaleReturns* w) { w->LocationList->setEditText(QStringLiteral("Attic")); }},
        {"Select a correct job or leave it blank if you do not want to save a job reference.",
         [](SaleReturns* w) { w->JobList->setEditText(QStringLiteral("No such job")); }},
        {"Select a correct employee or leave it blank if you do not want to save an employee reference.",
         [](SaleReturns* w) { w->EmpList->setEditText(QStringLiteral("Nobody")); }},
        {"Amount paid cannot be greater then the total payable.",
         [](SaleReturns* w) { ui::type(w, QStringLiteral("Received"), QStringLiteral("105.01")); }},
        {"Net total cannot be less than zero.",
         [](SaleReturns* w) { ui::type(w, QStringLiteral("Discount"), QStringLiteral("200")); }},
    };
    for (const Case& c : cases) {
        SaleReturns* w = enter();
        c.spoil(w);
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectInformation(QString::fromUtf8(c.message), QStringLiteral("Cannot Save"));
        EXPECT_EQ(notes(), 0) << c.message;
        // RecordMode stays at -1, the value of a note not yet stored, and the button stays
        // enabled, so the user can correct the field and try again.
        EXPECT_EQ(w->RecordMode, -1) << c.message;
        EXPECT_TRUE(w->SaveBttn->isEnabled()) << c.message;
        // Each case needs a fresh window; otherwise the spoiled field would carry over into the
        // next one.
        s.closeAllWindows();
    }

    // A refund equal to the net total passes and the note is stored whole.
    SaleReturns* w = enter(QStringLiteral("105"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    ASSERT_EQ(notes(), 1);
    // After a save the window has already moved on to the next free number, so it shows 2 although
    // the note just stored is the first. The stored row is therefore looked up by type.
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    const qint64 tran = scalar(QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = 35")).toLongLong();
    EXPECT_EQ(scalar(QStringLiteral("SELECT D1 FROM Transactions WHERE TranNo = %1").arg(tran)).toString(), QStringLiteral("12"));
    // 105.00 in stored form, at 10,000 to the unit.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Received FROM Transactions WHERE TranNo = %1").arg(tran)).toLongLong(), 1050000);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COALESCE(SUM(Debit), 0) - COALESCE(SUM(Credit), 0) FROM SubTransactions "
                                    "WHERE TranNo = %1").arg(tran)).toLongLong(), 0);

    // Reopened, it shows the invoice date it was saved with; saved again
    // under its own number it passes.
    ui::click(w, QStringLiteral("RetBttn"));
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->D1Date->date(), QDate::currentDate());
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    // Still one note: the second save replaced the first and did not add a copy.
    EXPECT_EQ(notes(), 1);
}

// Both print buttons save the note first, then show their report and leave a new note in the
// window. The credit note is checked item by item, the voucher by its title and its debit column.
TEST_F(SaleReturnSave, PrintShowsTheCreditNoteAndVoucherItsRowsThenANewNote)
{
    // Set before the window is opened, as the labels of the printed totals end with this symbol.
    s.ctx.CurrencySymbol = QStringLiteral("$");
    SaleReturns* w = enter(QStringLiteral("40"));
    w->Desc->setPlainText(QStringLiteral("Wrong colour"));
    ui::click(w, QStringLiteral("PrintBill0"));
    s.messages.expectNone();
    EXPECT_EQ(s.modalOpened, QStringList{QStringLiteral("SReturn")});
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    ASSERT_NE(viewer(), nullptr);
    const ReportPage& page = viewer()->document().pages[0];
    // Collects the text of every item with the given name. Comparing whole lists means that a
    // missing item gives an empty list and a repeated one gives too many, and both fail.
    const auto named = [&page](const char* item) {
        QStringList texts;
        for (const PageText* t : page.named(QString::fromLatin1(item))) texts << t->text;
        return texts;
    };
    EXPECT_TRUE(page.contains(QStringLiteral("CREDIT NOTE")));
    EXPECT_EQ(named("PartyLbl"), QStringList{QStringLiteral("From: M/s")});
    EXPECT_EQ(named("PartyName"), QStringList{QStringLiteral("Harbour Stores")});
    EXPECT_EQ(named("PartyAdd"), QStringList{QStringLiteral("12 Quay Road")});
    EXPECT_EQ(named("D1"), QStringList{QStringLiteral("Sale Invoice No.")});
    EXPECT_EQ(named("D1Txt"), QStringList{QStringLiteral("12")});
    EXPECT_EQ(named("D2"), QStringList{QStringLiteral("Sale Invoice Date")});
    EXPECT_EQ(named("D1DtTxt"), QStringList{QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))});
    EXPECT_EQ(named("DescLbl"), QStringList{QStringLiteral("Wrong colour")});
    EXPECT_EQ(named("Text18"), QStringList{QStringLiteral("Blue Pen")});
    EXPECT_EQ(named("Text29"), QStringList{QStringLiteral("1.00")});
    // The price holds the VAT: the line prints what it charges, and the box
    // the net total with the VAT inside it, without a gross total.
    EXPECT_EQ(named("Function3"), QStringList{QStringLiteral("105.00")});
    QStringList totals;
    // Six boxes are asked for but five values expected, because an item that is not on the page
    // adds nothing. What remains is discount, VAT, net total, amount paid and balance: 105.00 -
    // 40.00 = 65.00.
    for (const char* t : {"T1", "T2", "T3", "T4", "T5", "T6"}) totals << named(t);
    EXPECT_EQ(totals, (QStringList{QStringLiteral("0.00"), QStringLiteral("5.00"), QStringLiteral("105.00"),
                                   QStringLiteral("40.00"), QStringLiteral("65.00")}));
    EXPECT_EQ(named("TLbl5"), QStringList{QStringLiteral("Amount Paid  $")});
    EXPECT_EQ(named("TLbl6"), QStringList{QStringLiteral("Balance  $")});
    EXPECT_FALSE(page.contains(QStringLiteral("CANCELLED")));
    s.host->close(ReportHandOver::ViewerWindow);

    // Saved cancelled, the print carries the stamp.
    const StoredDocument saved = *w->store().load(w->LastSavedTranNo);
    StoredDocument stamped = saved;
    // The flag is set on a copy in memory and the stored note stays uncancelled. The lines are the
    // same in both, so they can be taken from the original.
    stamped.header.set(QStringLiteral("Cancel"), 1);
    const ReportDocument doc = ReportHandOver::compose(SaleReturnPrint::prepared(s.ctx, stamped), s.ctx,
                                                       TradeLayoutBands::lineRows(saved),
                                                       ReportHandOver::ByLine::PreparedBy);
    EXPECT_TRUE(doc.pages[0].contains(QStringLiteral("CANCELLED")));

    // Voucher: the posting rows, debits first, then a new note.
    s.modalOpened.clear();
    w = enter(QStringLiteral("40"));
    ui::click(w, QStringLiteral("PrintBill1"));
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2")); // the saved note waits for the voucher
    ASSERT_TRUE(ui::waitFor([this] { return !s.modalOpened.isEmpty(); }));
    EXPECT_EQ(s.modalOpened, QStringList{QStringLiteral("Voucher2")});
    // A second wait is needed because the window moves from 2 to 3 separately from the voucher
    // opening.
    EXPECT_TRUE(ui::waitFor([w] { return w->DocNo->text() == QStringLiteral("3"); }));
    const ReportPage& voucher = viewer()->document().pages[0];
    EXPECT_TRUE(voucher.contains(QStringLiteral("SALE RETURN VOUCHER")));
    QStringList debits;
    for (const PageText* t : voucher.named(QStringLiteral("Text7"))) debits << t->text;
    // The refund adds a debit of 40.00 on the customer's account, for 145.00 in all. The voucher
    // does not follow the posting order, in which VAT comes before the customer's line.
    EXPECT_EQ(debits, (QStringList{QStringLiteral("100.00"), QStringLiteral("40.00"), QStringLiteral("5.00")}));
}
