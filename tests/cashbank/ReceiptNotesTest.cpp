/*
 * Checks the notes printed for cash and bank receipts, both their layout and the way they are
 * reached from the entry window. Two tests write a voucher with storeReceipt, turn it into a
 * ReportDocument with note and read its pages by item name with texts and top, or as PDF text with
 * pdf. The third clicks the print buttons of the window and reads the document out of the viewer
 * that opens. Invoices 101 and 102, which the customer receipts settle, are written before each
 * test.
 */
#include "VoucherFixture.h"

#include "cashbank/AllocationGrid.h"
#include "cashbank/ReceiptPaymentNote.h"
#include "cashbank/PettyNote.h"
#include "core/documents/AmountInWords.h"
#include "common/printing/ReportHandOver.h"
#include "pageengine/ReportViewer.h"


namespace {

// The parse result is dereferenced unchecked, so pass only text that is an amount, such as "1000"
// or "-12.5".
Amount A(const char* s) { return *Amount::parse(QString::fromLatin1(s)); }

class ReceiptNotes : public VoucherFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first so that nothing it puts into s.ctx can replace the values set
        // here, which the tests look for in the print: USD in the labels, Mira in the PDF text.
        VoucherFixture::SetUp();
        s.ctx.BizName = QStringLiteral("Acme Traders");
        s.ctx.BizAdd = QStringLiteral("1 Market Street");
        s.ctx.BizTel = QStringLiteral("Tel: 555-0100");
        s.ctx.CurrencySymbol = QStringLiteral("USD");
        s.ctx.UName = QStringLiteral("Mira");
        for (int n : {101, 102}) saleInvoice(n, A("1000"), 3);
    }

    static int top(const ReportPage& page, const char* item)
    {
        // With several items of one name the first counts; -1 stands for an item missing from the
        // page.
        const auto found = page.named(QString::fromLatin1(item));
        return found.isEmpty() ? -1 : found.first()->rect.top();
    }
};

} // namespace

TEST_F(ReceiptNotes, TheReceiptNoteClosesUpItsDeductionLinesAndShowsTheTotalOnlyWhenItDiffers)
{
    // No deductions: the amount line alone.
    const qint64 plain = storeReceipt(CashBankKind::bankReceipts(), 1, {{101, A("1000")}}, {}, [](CashBankVoucher& v) {
        v.chequeNo = QStringLiteral("778812");
        v.remarks = QStringLiteral("May");
    });
    ReportDocument doc = note(plain, TranBankReceipt);
    ASSERT_EQ(doc.pages.size(), 1);
    const ReportPage& p = doc.pages[0];
    EXPECT_EQ(texts(p, "Amt1"), QStringList{"1,000.00"});
    for (const char* hidden : {"Amt2", "Amt5", "Amt6", "Amt7", "ITLbl", "AdvLbl", "DiscLbl", "TLbl"})
        EXPECT_TRUE(texts(p, hidden).isEmpty()) << hidden;
    const QString text = pdf(doc);
    for (const char* expected : {"Acme Traders", "RECEIPT NOTE", "Received From:", "ABC Traders", "Receipt Type:", "Cheque",
                                 "778812", "Amount Received USD", "1,000.00", "101,", "May", "Mira", "Prepared By"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    // The words take CurrencyName, while the labels take CurrencySymbol.
    EXPECT_EQ(texts(p, "wordsamount"), QStringList{s.ctx.CurrencyName + u' ' + AmountInWords(A("1000")) + QStringLiteral(" only.")});
    EXPECT_FALSE(text.contains(QStringLiteral("CANCELLED")));

    // A discount only: right under the amount line, then the total line.
    const qint64 discounted = storeReceipt(CashBankKind::bankReceipts(), 2, {{102, A("500")}}, {}, [](CashBankVoucher& v) {
        // The row and the totals are set by hand and have to agree: 480.00 paid and 20.00 discount
        // make the 500.00 settled, which Amt7 shows.
        v.allocations[0].payment = A("480");
        v.allocations[0].discount = A("20");
        v.totals.payment = A("480");
        v.totals.discount = A("20");
    });
    doc = note(discounted, TranBankReceipt);
    const ReportPage& d = doc.pages[0];
    EXPECT_EQ(texts(d, "Amt6"), QStringList{"20.00"});
    EXPECT_EQ(texts(d, "Amt7"), QStringList{"500.00"});
    EXPECT_EQ(texts(d, "DiscLbl"), QStringList{"Discount USD"});
    EXPECT_EQ(texts(d, "TLbl"), QStringList{"Total USD"});
    // Measured from top to top: room left for the absent Amt2 line would widen the first gap
    // beyond 288.
    EXPECT_EQ(top(d, "Amt6") - top(d, "Amt1"), 288);
    EXPECT_EQ(top(d, "Amt7") - top(d, "Amt6"), 285);
    EXPECT_TRUE(texts(d, "Amt2").isEmpty());

    // A negative discount in parentheses; a cancelled receipt says so.
    const qint64 negative = storeReceipt(CashBankKind::cashReceipts(), 3, {{102, A("100")}}, {}, [](CashBankVoucher& v) {
        // 112.50 paid less 12.50 settles the 100.00 of the allocation, so a negative discount
        // raises the money above the amount settled.
        v.allocations[0].payment = A("112.5");
        v.allocations[0].discount = A("-12.5");
        v.totals.payment = A("112.50");
        v.totals.discount = A("-12.50");
        v.cancelled = true;
    });
    doc = note(negative, TranCashReceipt);
    EXPECT_EQ(texts(doc.pages[0], "Amt6"), QStringList{"(12.50)"});
    EXPECT_EQ(texts(doc.pages[0], "cstatus"), QStringList{"CANCELLED"});
    EXPECT_TRUE(pdf(doc).contains(QStringLiteral("CANCELLED")));
}

TEST_F(ReceiptNotes, APettyNoteListsTheLinesWithAnAmountInSaveOrderUnderTheStoredTotal)
{
    const qint64 tran = storeReceipt(CashBankKind::bankReceipts(), 4, {}, {}, [](CashBankVoucher& v) {
        v.petty = true;
        v.remarks = QStringLiteral("Sundry");
        // Of the four lines, the one without an amount and the one of zero must drop out, leaving
        // 300.00 and 45.50, which add up to the 345.50 given below as 34550 cents.
        v.pettyLines = {{QString::number(Rent), QStringLiteral("Office Rent"), QStringLiteral("Sublet"), A("300")},
                        {QString::number(Other), QStringLiteral("Other Mart"), QStringLiteral("nothing"), std::nullopt},
                        {QString::number(Other), QStringLiteral("Other Mart"), QStringLiteral("zero"), Amount()},
                        {QString::number(Abc), QStringLiteral("ABC Traders"), QStringLiteral("Refund"), A("45.5")}};
        v.pettyTotal = Amount::fromCents(34550);
    });
    const ReportDocument doc = note(tran, TranBankReceipt);
    ASSERT_EQ(doc.pages.size(), 1);
    const ReportPage& p = doc.pages[0];
    EXPECT_EQ(texts(p, "accname"), (QStringList{"Office Rent", "ABC Traders"}));
    EXPECT_EQ(texts(p, "amt"), (QStringList{"300.00", "45.50"}));
    EXPECT_EQ(texts(p, "desc"), (QStringList{"Sublet", "Refund"}));
    EXPECT_EQ(texts(p, "tramount"), QStringList{"345.50"});
    EXPECT_EQ(texts(p, "Remarks"), QStringList{"Sundry"});
    EXPECT_EQ(texts(p, "VLabel"), QStringList{"RECEIPT NOTE"});
    EXPECT_EQ(texts(p, "AmtLbl"), QStringList{"Amount USD"});

    // A long note repeats its heading and total on every page.
    Sql add(db(), QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Credit) "
                                 "VALUES (:t, :a, 'Office Rent', 'more', 10000)"));
    for (int i = 0; i < 60; ++i) add.bind(QStringLiteral(":t"), tran).bind(QStringLiteral(":a"), Rent).exec();
    const ReportDocument longNote = note(tran, TranBankReceipt);
    // Without a second page the loop below would prove nothing about repeating.
    ASSERT_GT(longNote.pages.size(), 1);
    for (const ReportPage& page : longNote.pages) {
        EXPECT_EQ(texts(page, "VLabel"), QStringList{"RECEIPT NOTE"});
        EXPECT_EQ(texts(page, "tramount"), QStringList{"345.50"});
    }
}

TEST_F(ReceiptNotes, PrintAndVoucherSaveThenPrintTheStoredReceiptASecondLaterAndStartANewOne)
{
    CashBankVoucherForm* w = open(WindowNames::CashReceipts);
    chooseAccount(w->BankCode, AccCashInHand);
    chooseAccount(w->PartyCode, Abc);
    // Only the invoice is typed; its open 1,000.00 fills the row and turns up as Amt1 below.
    ui::typeCell(w->AgingGrid, 0, AllocationModel::ColInvoice, QStringLiteral("101"));
    ui::click(w, QStringLiteral("PrintBill0"));
    // Saved at once; printed from the timer.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 39")).toInt(), 1);
    EXPECT_TRUE(w->PrintTimer.isActive());
    EXPECT_TRUE(s.modalOpened.isEmpty());
    ASSERT_TRUE(ui::waitFor([&] { return !s.modalOpened.isEmpty(); }));
    EXPECT_EQ(s.modalOpened, QStringList{ReceiptPaymentNote::Name});
    auto* viewer = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
    ASSERT_NE(viewer, nullptr);
    const ReportPage& page = viewer->document().pages[0];
    EXPECT_EQ(page.named(QStringLiteral("VLabel")).first()->text, QStringLiteral("RECEIPT NOTE"));
    EXPECT_EQ(page.named(QStringLiteral("Amt1")).first()->text, QStringLiteral("1,000.00"));
    EXPECT_EQ(page.named(QStringLiteral("text3")).first()->text, QStringLiteral("Cash"));
    // The window has already moved on to a blank receipt 2 while the viewer shows receipt 1, so
    // the note has to come from the stored voucher and not from the controls.
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    EXPECT_EQ(w->RecordMode, -1);
    // Closed, and its events run out, before the next print, so that the later lookup by window
    // name finds the new viewer and not this one.
    viewer->close();
    QApplication::processEvents();

    // "Voucher" prints the voucher layout with the cash receipt's title.
    s.modalOpened.clear();
    chooseAccount(w->BankCode, AccCashInHand);
    chooseAccount(w->PartyCode, Abc);
    ui::typeCell(w->AgingGrid, 0, AllocationModel::ColInvoice, QStringLiteral("102"));
    ui::click(w, QStringLiteral("PrintBill1"));
    ASSERT_TRUE(ui::waitFor([&] { return !s.modalOpened.isEmpty(); }));
    viewer = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->document().pages[0].named(QStringLiteral("VLabel")).first()->text, QStringLiteral("CASH RECEIPT VOUCHER"));
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("3"));
    viewer->close();
    QApplication::processEvents();

    // A refused check prints nothing.
    s.modalOpened.clear();
    // The third receipt is still blank, with no customer chosen, so the save behind the button is
    // refused and the timer must stay off.
    ui::click(w, QStringLiteral("PrintBill0"));
    s.messages.expectInformation(QStringLiteral("Select a correct account from where payment has been received."),
                                 QStringLiteral("Cannot Save"));
    // Nothing is armed that could print later.
    EXPECT_FALSE(w->PrintTimer.isActive());
    ui::settle();
    EXPECT_TRUE(s.modalOpened.isEmpty());
}
