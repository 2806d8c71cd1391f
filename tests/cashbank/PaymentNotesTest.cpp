#include "VoucherFixture.h"

#include "cashbank/AllocationGrid.h"
#include "cashbank/ReceiptPaymentNote.h"
#include "cashbank/PettyNote.h"
#include "common/printing/ReportHandOver.h"
#include "common/printing/VoucherWithLineRemarks.h"
#include "pageengine/ReportViewer.h"


namespace {

Amount A(const char* s) { return *Amount::parse(QString::fromLatin1(s)); }

class PaymentNotes : public VoucherFixture {
protected:
    void SetUp() override
    {
        VoucherFixture::SetUp();
        s.ctx.CurrencySymbol = QStringLiteral("USD");
        s.ctx.UName = QStringLiteral("Mira");
        purchaseBill(7, QStringLiteral("A-1"), A("1000"), 3);
    }
};

} // namespace

TEST_F(PaymentNotes, ThePaymentNotePrintsItsCaptionsTheBankDrawnOnAndItsDeductions)
{
    // A bank payment without deductions: the amount paid, no total line.
    const qint64 plain = storePayment(CashBankKind::bankPayments(), 1, {{QStringLiteral("A-1"), 7, A("400")}}, {},
                                      [](CashBankVoucher& v) { v.chequeNo = QStringLiteral("445501"); });
    ReportDocument doc = note(plain, TranBankPayment);
    ASSERT_EQ(doc.pages.size(), 1);
    const ReportPage& p = doc.pages[0];
    EXPECT_EQ(texts(p, "Amt1"), QStringList{"400.00"});
    for (const char* hidden : {"Amt2", "ITLbl", "TLbl", "Amt7"}) EXPECT_TRUE(texts(p, hidden).isEmpty()) << hidden;
    EXPECT_EQ(texts(p, "chqbank"), QStringList{"City Bank"});
    const QString text = pdf(doc);
    for (const char* expected : {"PAYMENT NOTE", "Payment To:", "XYZ Supplies", "Payment Type:", "Cheque", "445501",
                                 "Drawn On", "City Bank", "Amount Paid USD", "400.00", "A-1,"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("CANCELLED")));

    // A cancelled cash payment with tax withheld: the tax line, the total
    // and the words of the total; no drawn-on bank, no cheque.
    const qint64 taxed = storePayment(CashBankKind::cashPayments(), 1, {{QStringLiteral("A-1"), 7, A("600")}}, {},
                                      [](CashBankVoucher& v) {
                                          v.cashBankCode = QString::number(AccCashInHand);
                                          v.cashBankName = QStringLiteral("Cash in Hand");
                                          v.allocations[0].payment = A("570");
                                          v.allocations[0].whTax = A("30");
                                          v.totals.payment = A("570");
                                          v.totals.whTax = A("30");
                                          v.cancelled = true;
                                      });
    doc = note(taxed, TranCashPayment);
    const ReportPage& t = doc.pages[0];
    EXPECT_EQ(texts(t, "Amt1"), QStringList{"570.00"});
    EXPECT_EQ(texts(t, "Amt2"), QStringList{"30.00"});
    EXPECT_EQ(texts(t, "Amt7"), QStringList{"600.00"});
    EXPECT_EQ(texts(t, "TLbl"), QStringList{"Total USD"});
    EXPECT_EQ(texts(t, "wordsamount"), QStringList{s.ctx.CurrencyName + u' ' + AmountInWords(A("600")) + QStringLiteral(" only.")});
    EXPECT_EQ(texts(t, "chqbank").join(QString()), QString());
    EXPECT_EQ(texts(t, "chqno").join(QString()), QString());
    EXPECT_EQ(texts(t, "chqdt").join(QString()), QString());
    EXPECT_EQ(texts(t, "cstatus"), QStringList{"CANCELLED"});
    EXPECT_TRUE(pdf(doc).contains(QStringLiteral("With-holding Tax Deducted USD")));
}

TEST_F(PaymentNotes, ThePettyNoteListsTheDebitLinesInEntryOrder)
{
    const qint64 tran = storePayment(CashBankKind::bankPayments(), 2, {}, {}, [](CashBankVoucher& v) {
        v.petty = true;
        v.remarks = QStringLiteral("Sundry");
        v.pettyLines = {{QString::number(Rent), QStringLiteral("Office Rent"), QStringLiteral("June"), A("300")},
                        {QString::number(Acme), QStringLiteral("Acme Parts"), QStringLiteral("zero"), Amount()},
                        {QString::number(Xyz), QStringLiteral("XYZ Supplies"), QStringLiteral("Tip"), A("45.5")}};
        v.pettyTotal = Amount::fromCents(34550);
    });
    const ReportDocument doc = note(tran, TranBankPayment);
    ASSERT_EQ(doc.pages.size(), 1);
    const ReportPage& p = doc.pages[0];
    EXPECT_EQ(texts(p, "accname"), (QStringList{"Office Rent", "XYZ Supplies"}));
    EXPECT_EQ(texts(p, "amt"), (QStringList{"300.00", "45.50"}));
    EXPECT_EQ(texts(p, "tramount"), QStringList{"345.50"});
    EXPECT_EQ(texts(p, "VLabel"), QStringList{"PAYMENT NOTE"});
}

TEST_F(PaymentNotes, PrintAndVoucherSaveThenPrintAndANewPaymentKeepsTheMode)
{
    CashBankVoucherForm* w = open(WindowNames::BankPayments);
    chooseAccount(w->BankCode, CityBank);
    chooseAccount(w->PartyCode, Xyz);
    ui::typeCell(w->AgingGrid, 0, AllocationModel::ColInvoice, QStringLiteral("A-1"));
    ui::click(w, QStringLiteral("PrintBill0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 28")).toInt(), 1);
    ASSERT_TRUE(ui::waitFor([&] { return !s.modalOpened.isEmpty(); }));
    EXPECT_EQ(s.modalOpened, QStringList{ReceiptPaymentNote::Name});
    auto* viewer = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->document().pages[0].named(QStringLiteral("VLabel")).first()->text, QStringLiteral("PAYMENT NOTE"));
    EXPECT_EQ(viewer->document().pages[0].named(QStringLiteral("Amt1")).first()->text, QStringLiteral("1,000.00"));
    viewer->close();
    QApplication::processEvents();

    // A petty payment's voucher: the debit lines first, then the credit;
    // afterwards a new payment in the petty mode.
    s.modalOpened.clear();
    ASSERT_TRUE(ui::showActive(w));
    ui::tick(w, QStringLiteral("RecOpt1"));
    chooseAccount(w->BankCode, CityBank);
    ui::typeCell(w->Grid, 0, PettyLineModel::ColAccCode, QString::number(Rent));
    ui::typeCell(w->Grid, 0, PettyLineModel::ColAmount, QStringLiteral("80"));
    ui::typeCell(w->Grid, 1, PettyLineModel::ColAccCode, QString::number(Acme));
    ui::typeCell(w->Grid, 1, PettyLineModel::ColAmount, QStringLiteral("20"));
    ui::click(w, QStringLiteral("PrintBill1"));
    ASSERT_TRUE(ui::waitFor([&] { return !s.modalOpened.isEmpty(); }));
    EXPECT_EQ(s.modalOpened, QStringList{VoucherWithLineRemarks::Name});
    viewer = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
    ASSERT_NE(viewer, nullptr);
    const ReportPage& page = viewer->document().pages[0];
    EXPECT_EQ(page.named(QStringLiteral("VLabel")).first()->text, QStringLiteral("BANK PAYMENT VOUCHER"));
    QStringList accounts;
    for (const PageText* t : page.named(QStringLiteral("Text6"))) accounts << t->text;
    EXPECT_EQ(accounts, (QStringList{"Office Rent", "Acme Parts", "City Bank"}));
    viewer->close();
    QApplication::processEvents();
    EXPECT_TRUE(w->pettyMode());
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("3"));
    EXPECT_EQ(w->RecordMode, -1);
}
