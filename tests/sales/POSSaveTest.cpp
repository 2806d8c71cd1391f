/*
 * Tests a till sale in three stages: its posting, its receipt and the till window that saves and
 * prints it. The posting test hands a sale built in memory to POSInvoicePosting and compares
 * ledger, header and settlement. The receipt tests compose a page from a snapshot and compare
 * texts and their heights on the page, without a window or a printer. The window tests scan a pen,
 * press Save or Print, enter the tender, and then compare the messages, the stored rows and the
 * state of the window. Throughout, the tender and the change belong to the receipt, while the sale
 * is stored as paid exactly.
 */
#include "POSFixture.h"

#include "common/printing/DocumentPrintDispatch.h"
#include "common/printing/ReportHandOver.h"
#include "common/printing/TemplateReports.h"
#include "common/session/CompanySettings.h"
#include "data/Codes.h"
#include "frame/CompanyInfo.h"
#include "frame/MainMenus.h"
#include "sales/TillReceiptRoll.h"
#include "sales/InvoiceSnapshot.h"
#include "sales/POSInvoiceChecks.h"
#include "sales/POSInvoicePosting.h"
#include "support/DbFaults.h"
#include "support/PdfText.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

namespace {

// The posting test uses this as a bare code, but the window tests need the account itself, which
// POSSave::SetUp stores.
constexpr qint64 CityBank = 11001001;

// A till sale of one pen, 105.00 with VAT, dated 2019-03-01.
SaleInvoice cashSale()
{
    // The amounts must agree with each other: 100.00 gross less 0.00 discount plus 5.00 carriage
    // is 105.00 net, and 200.00 received less 105.00 leaves the balance of 95.00.
    SaleInvoice s;
    s.docNo = QStringLiteral("7");
    s.date = QDate(2019, 3, 1);
    s.kind = SaleInvoice::PointOfSale;
    s.incomeCode = QStringLiteral("40001001");
    s.incomeName = QStringLiteral("Sales");
    s.partyCode = QStringLiteral("12001001");
    s.partyName = QStringLiteral("Walk-in Customer");
    s.debitAccount = QStringLiteral("10001001");
    s.debitAccountName = QStringLiteral("Cash in Hand");
    s.location = 1;
    s.remarks = QStringLiteral("Counter 1");
    s.grossTotal = *Amount::parse(u"100.00");
    s.discount = Amount();
    // The VAT of the sale travels in carriage: the posting test expects these 5.00 as the credit
    // to Sales VAT 5%.
    s.carriage = *Amount::parse(u"5.00");
    s.netTotal = *Amount::parse(u"105.00");
    s.received = *Amount::parse(u"200.00"); // what was handed over
    s.balance = *Amount::parse(u"95.00");   // the change
    ItemLine l;
    l.itemCode = QStringLiteral("PEN01");
    l.itemName = QStringLiteral("Blue Pen");
    l.quantity = Amount::fromUnits(1);
    l.unit = QStringLiteral("Pcs");
    l.rate = Amount::fromUnits(100);
    l.gross = Amount::fromUnits(100);
    l.net = Amount::fromUnits(100);
    // The second, blank line stands for an empty grid row. The posting has to leave it out, which
    // the test checks by expecting a single stock line.
    s.lines = {l, ItemLine{}};
    return s;
}

// A fixed moment instead of the clock, so that a posting comes out the same on each run.
PostingContext context() { return PostingContext{1, 1, QDateTime(QDate(2019, 3, 1), QTime(9, 0)), 0, QStringLiteral("$")}; }

// A debit line leaves its credit side empty, and cr does the reverse. Empty is not the same as an
// amount of zero: the net 0.00 case expects a credit that is present and zero.
LedgerLine dr(qint64 code, const char* name, const QString& desc, qint64 cents)
{
    return {code, QString::fromUtf8(name), desc, Amount::fromCents(cents), std::nullopt};
}
LedgerLine cr(qint64 code, const char* name, const QString& desc, qint64 cents)
{
    return {code, QString::fromUtf8(name), desc, std::nullopt, Amount::fromCents(cents)};
}

} // namespace

// Each case changes a fresh cashSale, posts it and compares the result. Whatever was handed over,
// the header and the settlement must show the net total as received and a balance of zero.
TEST(POSInvoicePosting, TheSaleIsPostedAsPaidInFullToItsDebitAccount)
{
    // change is applied before posting; ledger is compared in order, line by line; net is in
    // cents, so 10500 means 105.00.
    struct Case {
        const char* name;
        std::function<void(SaleInvoice&)> change;
        QList<LedgerLine> ledger;
        const char* text11;
        qint64 net;
    };
    // Declared before the cases because the card case's lambda captures it by reference.
    const QString card = QStringLiteral("Credit Card Sales");
    const QList<Case> cases = {
        {"cash", [](SaleInvoice&) {},
         {dr(10001001, "Cash in Hand", QStringLiteral("Counter 1"), 10500), cr(40001001, "Sales", QStringLiteral("Counter 1"), 10000),
          cr(24101002, "Sales VAT 5%", QStringLiteral("Counter 1"), 500)},
         "0", 10500},
        {"card",
         [&](SaleInvoice& s) {
             // With a card the debit moves from cash to the bank account, and Text11 is expected
             // as 2 instead of 0. The ledger texts follow the remarks.
             s.payMode = SaleInvoice::PayModeCreditCard;
             s.debitAccount = QString::number(CityBank);
             s.debitAccountName = QStringLiteral("City Bank");
             s.remarks = card;
             s.received = Amount();
             // Nothing handed over against 105.00 leaves the whole net total open, written in
             // parentheses. The header must still come out with 105.00 received and a balance of
             // 0.00.
             s.balance = *Amount::parse(u" (105.00)");
         },
         {dr(CityBank, "City Bank", card, 10500), cr(40001001, "Sales", card, 10000), cr(24101002, "Sales VAT 5%", card, 500)},
         "2", 10500},
        {"net 0.00",
         [](SaleInvoice& s) {
             // With all totals at zero the debit and the VAT line drop out, and a single sales
             // credit of 0.00 remains.
             s.grossTotal = Amount();
             s.carriage = Amount();
             s.netTotal = Amount();
         },
         {cr(40001001, "Sales", QStringLiteral("Counter 1"), 0)}, "0", 0},
    };
    for (const Case& c : cases) {
        SaleInvoice sale = cashSale();
        c.change(sale);
        const DocumentPosting p = POSInvoicePosting::post(sale, context());
        EXPECT_EQ(p.ledger, c.ledger) << c.name;
        // Both sides must balance in each case: for cash, 105.00 against 100.00 of sales and 5.00
        // of VAT.
        EXPECT_EQ(p.debits(), p.credits()) << c.name;
        const RowValues& h = p.header;
        EXPECT_EQ(h.integer(QStringLiteral("TranType")), TranSaleInvoice) << c.name;
        EXPECT_EQ(h.amount(QStringLiteral("TrAmount")), Amount::fromCents(c.net)) << c.name;
        EXPECT_EQ(h.amount(QStringLiteral("Received")), Amount::fromCents(c.net)) << c.name; // never the tender
        EXPECT_EQ(h.amount(QStringLiteral("Balance")), Amount()) << c.name;                  // never the change
        EXPECT_EQ(h.text(QStringLiteral("Text4")), sale.debitAccount) << c.name;
        EXPECT_EQ(h.text(QStringLiteral("Text11")), QString::fromLatin1(c.text11)) << c.name;
        EXPECT_EQ(h.text(QStringLiteral("Text12")), QStringLiteral("0")) << c.name;
        // This stops the test when there is no settlement, because first() below must not be
        // called on an empty list.
        ASSERT_EQ(p.settlements.size(), 1) << c.name;
        const RowValues& a = p.settlements.first();
        for (const char* column : {"TrAmount", "Payment", "TotPayment"})
            EXPECT_EQ(a.amount(QString::fromLatin1(column)), Amount::fromCents(c.net)) << c.name << " " << column;
        EXPECT_EQ(a.integer(QStringLiteral("DocNo")), 7) << c.name;
    }
    const DocumentPosting p = POSInvoicePosting::post(cashSale(), context());
    EXPECT_EQ(p.header.amount(QStringLiteral("Carriage")), Amount::fromUnits(5));
    ASSERT_EQ(p.lines.size(), 1);
    EXPECT_EQ(p.lines[0].amount(QStringLiteral("StockOut")), Amount::fromUnits(1));
    EXPECT_TRUE(p.keptOnEdit.contains(QStringLiteral("Text10")));
    EXPECT_TRUE(p.keptOnEdit.contains(QStringLiteral("UserAdded")));

    // A cancelled sale settles nothing, so its posting carries no settlement at all.
    SaleInvoice cancelled = cashSale();
    cancelled.cancelled = true;
    EXPECT_TRUE(POSInvoicePosting::post(cancelled, context()).settlements.isEmpty());
}

namespace {

// The parse result is dereferenced unchecked, so the text must be a valid amount.
Amount A(const char* text) { return *Amount::parse(QString::fromLatin1(text)); }

// Composes receipts in memory from a snapshot. A test takes sale(), changes what its case needs,
// has page() lay it out, and reads single items of the page by name with text() and top().
class POSReceipt : public ::testing::Test {
protected:
    POSReceipt()
    {
        // The receipt takes its fixed texts from the session: the name prints in CoName, trn in
        // lblTRN, thanks in lblNote, and the currency symbol ends the captions of the totals.
        s.ctx.BizName = QStringLiteral("Acme Traders");
        s.ctx.BizAdd = QStringLiteral("1 Market Street");
        s.ctx.BizTel = QStringLiteral("Tel: 555-0100");
        s.ctx.trn = QStringLiteral("T-100");
        s.ctx.thanks = QStringLiteral("Thank you for shopping");
        s.ctx.CurrencySymbol = QStringLiteral("$");
    }

    // The cash sale as the receipt reads it: 200.00 handed over, 95.00 change.
    static InvoiceSnapshot sale()
    {
        InvoiceSnapshot i;
        i.docNo = QStringLiteral("7");
        i.date = QDate(2019, 3, 1);
        i.kind = SaleInvoice::PointOfSale;
        i.partyName = QStringLiteral("Walk-in Customer");
        i.basis = DocumentTotals::VatBasis::Included;
        // With VAT included in the prices, 105.00 splits into 100.00 without VAT, held in TExc,
        // and 5.00 of VAT, held in Carriage. GTotal is TExc less Discount, and NetTotal adds
        // Carriage again.
        i.GrTot = A("105.00");
        i.Disc = A("0.00");
        i.TExc = A("100.00");
        i.Discount = A("0.00");
        i.GTotal = A("100.00");
        i.Carriage = A("5.00");
        i.NetTotal = A("105.00");
        i.Received = A("200.00");
        i.Balance = A("95.00");
        ReportRow line;
        // The quantity has a fraction so that the test sees it printed unrounded: 1.75 at 60.00 is
        // 105.00 with VAT, of which itemValue keeps the 100.00 without it.
        line.set(QStringLiteral("serial"), 1)
            .set(QStringLiteral("itm"), QStringLiteral("PEN01\r\n Blue Pen"))
            .set(QStringLiteral("stockout"), QVariant::fromValue(Amount::fromCents(175)))
            .set(QStringLiteral("rate"), QVariant::fromValue(Amount::fromUnits(60)))
            .set(QStringLiteral("grossamt"), QVariant::fromValue(Amount::fromUnits(105)))
            .set(QStringLiteral("itemValue"), QVariant::fromValue(Amount::fromUnits(100)));
        i.lines = {line};
        return i;
    }

    ReportPage page(const InvoiceSnapshot& i)
    {
        // The same route for each receipt: the roll is prepared for this snapshot first, because
        // which rows print and where they stand depends on the sale, and is then filled with the
        // lines.
        const ReportDocument doc =
            ReportHandOver::compose(TillReceiptRoll::prepared(s.ctx, i), s.ctx, i.lines, ReportHandOver::ByLine::PreparedBy);
        EXPECT_EQ(doc.pageCount(), 1);
        EXPECT_TRUE(doc.missingFields.isEmpty()) << doc.missingFields.join(u',').toStdString();
        // value(0) gives an empty page when none was composed, so the failures recorded above are
        // followed by failed comparisons and not by a crash.
        return doc.pages.value(0);
    }
    // The marker tells an item that did not print from one that printed an empty text. Where
    // several items share the name, the first one counts.
    static QString text(const ReportPage& p, const char* item)
    {
        const QList<const PageText*> t = p.named(QString::fromLatin1(item));
        return t.isEmpty() ? QStringLiteral("<none>") : t.first()->text;
    }
    // An item that did not print gives -1, which fails a comparison that expects it lower on the
    // page than another.
    static int top(const ReportPage& p, const char* item)
    {
        const QList<const PageText*> t = p.named(QString::fromLatin1(item));
        return t.isEmpty() ? -1 : t.first()->rect.top();
    }

    TestSession s;
};

} // namespace

// The plain cash receipt comes first and serves as the measure: the discounted and the older
// receipt are compared with its positions, to show that rows move down for a discount and that no
// gap is left without one.
TEST_F(POSReceipt, TheTotalsCloseUpAroundTheRowsThatPrint)
{
    const ReportPage cash = page(sale());
    EXPECT_TRUE(cash.contains(QStringLiteral("TAX INVOICE")));
    EXPECT_EQ(text(cash, "lblTRN"), QStringLiteral("TRN : T-100"));
    EXPECT_EQ(text(cash, "CoName"), QStringLiteral("Acme Traders"));
    EXPECT_EQ(text(cash, "DocNo"), QStringLiteral("7"));
    EXPECT_EQ(text(cash, "TranDate"), QStringLiteral("01-03-2019"));
    EXPECT_EQ(text(cash, "Text18"), QStringLiteral("PEN01\r\n Blue Pen")); // the code above the name
    EXPECT_EQ(cash.named(QStringLiteral("Text18")).first()->lines.size(), 2);
    EXPECT_EQ(text(cash, "Text29"), QStringLiteral("1.75")); // the quantity as sold
    EXPECT_EQ(text(cash, "Text31"), QStringLiteral("105.00"));
    // The prices hold the VAT: the totals row is the net total, and the VAT
    // row under it says how much of it is VAT.
    EXPECT_EQ(text(cash, "TLbl"), QStringLiteral("Totals  $"));
    EXPECT_EQ(text(cash, "TGRoss"), QStringLiteral("105.00"));
    EXPECT_EQ(text(cash, "T1"), QStringLiteral("<none>")); // no discount row
    EXPECT_EQ(text(cash, "TLbl3"), QStringLiteral("Sales VAT 5% incl. $"));
    EXPECT_EQ(text(cash, "T3"), QStringLiteral("5.00"));
    EXPECT_EQ(text(cash, "T4"), QStringLiteral("105.00"));
    EXPECT_EQ(text(cash, "TLbl5"), QStringLiteral("Received  $"));
    EXPECT_EQ(text(cash, "T5"), QStringLiteral("200.00"));
    EXPECT_EQ(text(cash, "TLbl6"), QStringLiteral("Balance  $"));
    EXPECT_EQ(text(cash, "T6"), QStringLiteral("95.00"));
    EXPECT_EQ(text(cash, "lblNote"), QStringLiteral("Thank you for shopping"));
    EXPECT_TRUE(text(cash, "PrintByLbl").startsWith(QStringLiteral("Prepared By: ")));
    EXPECT_FALSE(cash.contains(QStringLiteral("CANCELLED")));
    // The order down the page is net total, VAT, received, then the balance above the by-line and
    // the thanks at the foot.
    EXPECT_LT(top(cash, "T4"), top(cash, "T3"));
    EXPECT_LT(top(cash, "T3"), top(cash, "T5"));
    EXPECT_LT(top(cash, "T6"), top(cash, "PrintByLbl"));
    EXPECT_LT(top(cash, "PrintByLbl"), top(cash, "lblNote"));

    // A discount of 5.00 off prices that hold the VAT takes 5.25 off what
    // is paid: it prints in parentheses above the net total, which moves
    // down.
    InvoiceSnapshot discounted = sale();
    // The discount is taken without VAT: 100.00 less 5.00 is 95.00, its VAT at 5% is 4.75, and the
    // net total is 99.75. Against 105.00 that is 5.25 less to pay, the figure the discount row
    // shows.
    discounted.Discount = A("5.00");
    discounted.GTotal = A("95.00");
    discounted.Carriage = A("4.75");
    discounted.NetTotal = A("99.75");
    const ReportPage d = page(discounted);
    EXPECT_EQ(text(d, "T1"), QStringLiteral("(5.25)"));
    EXPECT_EQ(text(d, "TLbl1"), QStringLiteral("Discount  $"));
    EXPECT_LT(top(d, "T1"), top(d, "T4"));
    EXPECT_GT(top(d, "T4"), top(cash, "T4"));
    // The rows below the net total have to move down with it, or they would run into each other.
    EXPECT_GT(top(d, "T6"), top(cash, "T6"));

    // Before 2018 a till sale at its prices without VAT: no VAT row; the net
    // total follows the bar.
    InvoiceSnapshot old = sale();
    // Both the date and the basis change here. The carriage goes to 0.00 while the net total stays
    // at 105.00, so the missing VAT row is the difference to look for.
    old.date = QDate(2017, 6, 1);
    old.basis = DocumentTotals::VatBasis::Inside;
    old.Carriage = A("0.00");
    old.NetTotal = A("105.00");
    const ReportPage o = page(old);
    EXPECT_EQ(text(o, "T3"), QStringLiteral("<none>"));
    EXPECT_EQ(text(o, "T4"), QStringLiteral("105.00"));
    // Neither receipt has a discount row, so the net total stands at the same height on both.
    EXPECT_EQ(top(o, "T4"), top(cash, "T4"));

    // A card pays the net total and gives no change; a cancelled sale is stamped.
    InvoiceSnapshot card = sale();
    // The snapshot still holds 200.00 received and a balance of 95.00. The receipt has to pass
    // over both and print the net total of 105.00 as the card payment, with no balance row.
    card.payMode = SaleInvoice::PayModeCreditCard;
    card.cancelled = true;
    const ReportPage c = page(card);
    EXPECT_EQ(text(c, "TLbl5"), QStringLiteral("Card Payment  $"));
    EXPECT_EQ(text(c, "T5"), QStringLiteral("105.00"));
    EXPECT_FALSE(c.contains(QStringLiteral("Balance  $")));
    EXPECT_FALSE(c.contains(QStringLiteral("95.00")));
    EXPECT_TRUE(c.contains(QStringLiteral("CANCELLED")));
}

namespace {

// Adds a bank account to the till fixture, and the steps of a sale: a scanned pen, a tender
// finished with Enter, and a count of the till sales stored.
class POSSave : public POSFixture {
protected:
    void SetUp() override
    {
        POSFixture::SetUp();
        build::account(db(), CityBank, QStringLiteral("City Bank"));
        // The account was written straight to the database after the base SetUp, so the session's
        // list has to be read again to include it.
        s.ctx.reloadAccList();
    }

    // One pen: a net total of 105.00.
    SaleInvoicesPOS* tillWithAPen() { return addPen(openTill()); }
    // Works on a newly opened till and also on one that has just finished a sale, since both stand
    // at an empty first row.
    static SaleInvoicesPOS* addPen(SaleInvoicesPOS* w)
    {
        w->Grid->setFocus();
        w->Grid->setCurrentIndex(w->Grid->lines()->index(0, ItemLineModel::ColItemCode));
        // scan sends its keys to whichever control has the focus, so the change of focus is let
        // through first.
        QApplication::processEvents();
        scan(QStringLiteral("PEN01"));
        EXPECT_EQ(w->NetTotal->text(), QStringLiteral("105.00"));
        return w;
    }

    // Selecting everything first makes the typed amount replace the old one, which matters when a
    // refused or failed sale has left its tender in the box. Enter then completes the sale.
    static void tenderAndEnter(SaleInvoicesPOS* w, const QString& amount)
    {
        w->Received->selectAll();
        ui::keys(w->Received, amount);
        ui::key(w->Received, Qt::Key_Return);
    }

    // The condition on Text12 keeps full sale invoices out of the count: with one of those stored,
    // a test below still expects 0.
    qint64 tillSales() const
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 32 AND Text12 = '0'")).toLongLong();
    }
};

const QString CustomerMessage =
    QStringLiteral("Select a correct customer. You may select Account Code '12001001' for a Walk-in (Cash) Customer.");

} // namespace

// Each case spoils one thing in an otherwise valid sale and expects one message, nothing stored,
// and the tender panel still open with the focus in it, so that the cashier can go on from there.
TEST_F(POSSave, EachCheckRefusesInOrderWithTheTenderKept)
{
    struct Case {
        QString message;
        std::function<void(SaleInvoicesPOS*)> spoil;
        // 200 covers the net total of 105.00, so a case that keeps this default can be refused for
        // its spoiled field and not for its tender. The last two cases set their own.
        QString tendered = QStringLiteral("200");
    };
    // The discount of 200 is more than the pen costs, which takes the net total below zero. 104.99
    // is one cent short of 105.00, the closest tender that must still be refused.
    const QList<Case> cases = {
        {CustomerMessage, [](SaleInvoicesPOS* w) { w->PartyNameTxt->clear(); }},
        {QStringLiteral("Select a correct location of inventory."),
         [](SaleInvoicesPOS* w) { w->LocationList->setEditText(QStringLiteral("Attic")); }},
        {QStringLiteral("Select a correct job or leave it blank if you do not want to save a job reference."),
         [](SaleInvoicesPOS* w) { w->JobList->setEditText(QStringLiteral("No such job")); }},
        {QStringLiteral("Select a correct employee or leave it blank if you do not want to save an employee reference."),
         [](SaleInvoicesPOS* w) { w->EmpList->setEditText(QStringLiteral("Nobody")); }},
        {QStringLiteral("Select a correct account to debit."), [](SaleInvoicesPOS* w) { w->ACodeTxt->clear(); }},
        {QStringLiteral("Net total cannot be less than zero."),
         [](SaleInvoicesPOS* w) { ui::type(w, QStringLiteral("Discount"), QStringLiteral("200")); }},
        // Stored as received in full, a sale needs the whole net total handed
        // over, whatever the pay mode but a card.
        {POSInvoiceChecks::ShortTender, [](SaleInvoicesPOS*) {}, QStringLiteral("104.99")},
        {POSInvoiceChecks::ShortTender,
         [](SaleInvoicesPOS* w) { ui::pick(w, QStringLiteral("PayMode"), QStringLiteral("Cheque")); }, QStringLiteral("0")},
    };
    for (const Case& c : cases) {
        // A new window for each case, because the spoiled field would otherwise carry over into
        // the next one.
        SaleInvoicesPOS* w = tillWithAPen();
        c.spoil(w);
        ui::click(w, QStringLiteral("SaveBttn"));
        tenderAndEnter(w, c.tendered);
        s.messages.expectInformation(c.message, QStringLiteral("Cannot Save"));
        EXPECT_EQ(tillSales(), 0) << c.message.toStdString();
        EXPECT_TRUE(w->BalPic->isVisible()) << c.message.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), w->Received) << c.message.toStdString();
        // The tender is kept, as leaving its box shows it (Save ends the
        // typing in the focused amount box first).
        EXPECT_EQ(w->Received->text(), Amount::parse(c.tendered)->toString2()) << c.message.toStdString();
        EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColItemCode), QStringLiteral("PEN01")) << c.message.toStdString();
        // Closes the refused sale with its pen still in the grid, so the next case starts from an
        // empty till.
        s.closeAllWindows();
    }

    // A full sale invoice's number of the year is taken: the serial box gets the focus.
    invoice(1);
    // Set before the till opens, so that the card sale below has its account to debit.
    UserSettings::setCardPaymentAccount(QString::number(CityBank));
    SaleInvoicesPOS* w = tillWithAPen();
    // Full invoices and till sales share one run of numbers: the stored invoice has 1, so the till
    // proposes 2.
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    ui::type(w, QStringLiteral("DocNo"), QStringLiteral("1"));
    // A card sale needs no tender, so the click on Save goes straight to the checks and, further
    // down, straight to storing.
    ui::pick(w, QStringLiteral("PayMode"), QStringLiteral("Credit Card"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectInformation(
        QStringLiteral("This Serial No. already exists in Sale Invoices. Saving this would create duplicate values."),
        QStringLiteral("Cannot Save"));
    EXPECT_EQ(QApplication::focusWidget(), w->DocNo);
    EXPECT_EQ(tillSales(), 0);

    // Under its own number it saves; reopened and saved again it passes.
    ui::type(w, QStringLiteral("DocNo"), QStringLiteral("2"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(tillSales(), 1);
    // Going back opens the sale just stored. Saving it again must not count its own number as a
    // duplicate, and must leave one sale and not two.
    ui::click(w, QStringLiteral("PrevBttn"));
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(tillSales(), 1);
}

// Runs two printed sales in the same window, the second with the custom invoice setting on. The
// receipts go into PDF files, whose text can then be searched.
TEST_F(POSSave, PrintSendsTheReceiptToThePrinterWithoutADialogThenANewSale)
{
    QTemporaryDir dir;
    ASSERT_TRUE(UserSettings::setPosPrinter(QStringLiteral("No Such Receipt Printer")));
    SaleInvoicesPOS* w = tillWithAPen();
    int asked = 0;
    QString printerName;
    // Replaces the function from openTill, which declines to print. Returning true lets the
    // receipt go ahead, and asked numbers the files so that the second does not overwrite the
    // first. It refers to locals of this test, so it must not be called after the test body ends.
    w->choosePrinter = [&](QPrinter& printer, int pages) {
        ++asked;
        EXPECT_EQ(pages, 1);
        // Read before the switch to PDF, while the printer is still as the till set it up.
        printerName = printer.printerName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("receipt%1.pdf").arg(asked)));
        return true;
    };
    // The button opens the sale's tender step; the receipt follows once the tender is entered and
    // the sale is stored.
    ui::click(w, QStringLiteral("PrintBill0"));
    tenderAndEnter(w, QStringLiteral("200"));
    s.messages.expectNone();
    EXPECT_EQ(asked, 1);
    // A name that names no installed printer leaves the default printer.
    EXPECT_EQ(printerName, QPrinterInfo::defaultPrinterName());
    EXPECT_TRUE(s.modalOpened.isEmpty()); // no preview
    const QString receipt = pdfText(dir.filePath(QStringLiteral("receipt1.pdf")));
    for (const char* expected : {"TAX INVOICE", "Blue Pen", "105.00", "200.00", "95.00"})
        EXPECT_TRUE(receipt.contains(QString::fromLatin1(expected))) << expected << "\n" << receipt.toStdString();
    EXPECT_EQ(tillSales(), 1);
    // Amounts are stored in ten-thousandths, so 1050000 is 105.00. The receipt shows 200.00 and
    // 95.00 change, but the row holds the net total as received and a balance of 0.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Received || '/' || Balance FROM Transactions WHERE TranType = 32")).toString(),
              QStringLiteral("1050000/0"));
    // A new sale, the panel closed, the focus in the grid.
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    EXPECT_FALSE(w->BalPic->isVisible());
    EXPECT_TRUE(w->FormPic->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->Grid);

    // With the custom invoice setting the fixed template prints instead.
    ASSERT_TRUE(TemplateReports::setCustomInvoiceSetting(true));
    // The same window takes the next sale, which also shows that the first one left it ready for
    // use.
    addPen(w);
    ui::click(w, QStringLiteral("PrintBill0"));
    tenderAndEnter(w, QStringLiteral("110"));
    s.messages.expectNone();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(pdfText(dir.filePath(QStringLiteral("receipt2.pdf"))).contains(QStringLiteral("2")));
    EXPECT_TRUE(s.modalOpened.isEmpty());
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("3"));
}

// First the save fails and everything must stay as it was; then the same sale is stored but its
// receipt finds no printer, which must not undo the sale.
TEST_F(POSSave, AFailedSaveStoresNothingAndKeepsTheSaleAndItsTender)
{
    SaleInvoicesPOS* w = tillWithAPen();
    int asked = 0;
    w->choosePrinter = [&](QPrinter&, int) { return ++asked, false; };
    // Refusing just the stock lines makes the save fail partway, so the count of 0 in Transactions
    // below shows that no header is left behind without its lines.
    faults::refuseInserts(db(), QStringLiteral("StockFlow"));
    ui::click(w, QStringLiteral("PrintBill0"));
    tenderAndEnter(w, QStringLiteral("200"));
    // take() needs a message to take, so the test stops here if the failed save reported nothing.
    ASSERT_FALSE(s.messages.empty());
    EXPECT_TRUE(s.messages.take().text.contains(QStringLiteral("disk I/O error")));
    // Counts the whole type without the Text12 condition of tillSales, so a half-written row would
    // be found too.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 32")).toLongLong(), 0);
    EXPECT_EQ(asked, 0); // no receipt
    EXPECT_EQ(w->RecordMode, -1);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->BalPic->isVisible());
    EXPECT_EQ(w->Received->text(), QStringLiteral("200.00"));
    EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColItemCode), QStringLiteral("PEN01"));

    // Saved, the receipt finds no printer: that is said, and a new sale follows.
    faults::restoreInserts(db(), QStringLiteral("StockFlow"));
    // Agrees to print but leaves the printer without a name, so the failure comes from the missing
    // printer and not from a declined receipt.
    w->choosePrinter = [&](QPrinter& printer, int) {
        ++asked;
        printer.setPrinterName(QString());
        return true;
    };
    // The panel is still open from the failed attempt, so entering the tender again is enough. The
    // wish to print has also been kept, since asked reaches 1 without another click on the button.
    tenderAndEnter(w, QStringLiteral("200"));
    // The expected text is built from the printers of the machine running the test, because its
    // wording depends on them.
    s.messages.expectFailure(DocumentPrintDispatch::noReceiptPrinter(UserSettings::posPrinter(), QPrinterInfo::availablePrinterNames()));
    EXPECT_EQ(tillSales(), 1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
}

// With no printer for the receipt the till says why, and where the receipt
// printer is chosen: the box, the window and the menu entry as they read.
TEST_F(POSSave, NoPrinterForTheReceiptSaysWhereToChooseOne)
{
    // The caption beside the box of the company settings that holds the
    // receipt printer.
    CompanyInfo settings(s.ctx);
    // The caption is found through the layout and not by its name: it is the label one column to
    // the left of the printer box, in the same row.
    auto* grid = qobject_cast<QGridLayout*>(settings.cmbPrinter->parentWidget()->layout());
    ASSERT_NE(grid, nullptr);
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(settings.cmbPrinter), &row, &column, &rows, &columns);
    auto* box = qobject_cast<QLabel*>(grid->itemAtPosition(row, column - 1)->widget());
    ASSERT_NE(box, nullptr);
    const MainMenus::Group& menu = MainMenus::groups().first();
    const MainMenus::Entry* entry = MainMenus::entry(menu.group, 20);
    ASSERT_NE(entry, nullptr);
    // Makes sure that the entry found under this number opens the company settings, as its caption
    // goes into the expected sentence.
    ASSERT_EQ(entry->window, WindowNames::CompanyInfo);
    // Built from the captions as the program shows them, so renaming the box, the window or the
    // menu without changing the message fails the test. The ampersands that mark the shortcut
    // letters are taken out.
    const QString where = QStringLiteral("in the \"%1\" box of the \"%2\" window (%3 > %4, which the administrator opens).")
                              .arg(box->text(), settings.windowTitle(), QString(menu.caption).remove(u'&'),
                                   QString(entry->caption).remove(u'&'));
    EXPECT_EQ(where, QStringLiteral("in the \"Pos Printer\" box of the \"Company Setup\" window (Administration > My Company, which "
                                    "the administrator opens)."));

    // why is the first part of the message, up to the place where the common ending in where is
    // added.
    struct Case {
        QString chosen;
        QStringList installed;
        QString why;
    };
    const QStringList laser{QStringLiteral("Office Laser")};
    // With no printer installed the message is the same whether or not a name was chosen. With one
    // installed, an empty choice and an unknown name are told apart, and the name is quoted
    // without its surrounding blanks: " Till Printer " reads "Till Printer".
    const Case cases[] = {
        {QString(), {}, QStringLiteral("No printer is installed on this computer to print the receipt on. Install the receipt printer, then "
                                       "choose it ")},
        {QStringLiteral("Till Printer"), {}, QStringLiteral("No printer is installed on this computer to print the receipt on. Install "
                                                            "the receipt printer, then choose it ")},
        {QString(), laser, QStringLiteral("No receipt printer is chosen, and there is no default printer. Choose the receipt printer ")},
        {QStringLiteral(" Till Printer "), laser, QStringLiteral("The receipt printer \"Till Printer\" is not installed on this computer, "
                                                                 "and there is no default printer. Choose the receipt printer ")},
    };
    // The function gets the choice and the installed printers as arguments, so these cases do not
    // depend on the printers of the machine.
    for (const Case& c : cases)
        EXPECT_EQ(DocumentPrintDispatch::noReceiptPrinter(c.chosen, c.installed), c.why + where) << c.chosen.toStdString();
}
