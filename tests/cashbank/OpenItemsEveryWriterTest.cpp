#include "OpenItemsFixture.h"

#include "core/documents/DocumentConversion.h"
#include "common/printing/ReportHandOver.h"
#include "data/DocumentRules.h"
#include "years/CarryForward.h"

using ::testing::IsEmpty;

namespace {

// A date of year 1 as the opening items' grid takes it.
QString typed(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

} // namespace

// Every writer of open items through one year and into the next: after each
// step every party's open items equal its ledger and nothing is open below
// zero; what would break that is refused and writes nothing.
TEST_F(OpenItemsLedger, EveryWriterKeepsTheRuleThroughAYearAndItsCarryForward)
{
    // Invoices of rods and a till sale.
    const qint64 inv1 = saveInvoice(rodInvoice(1, Abc, "ABC Traders", "5", "100"));       // 525.00
    const qint64 inv2 = saveInvoice(rodInvoice(2, Abc, "ABC Traders", "2", "100"));       // 210.00
    saveInvoice(rodInvoice(3, Other, "Other Mart", "5", "26", 0));                         // 130.00
    const qint64 till = tillSale(Other, "Other Mart", "1", "50");                          // paid at once
    const qint64 tillNo = count(QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = %1").arg(till));
    expectRuleHolds("invoices and a till sale");

    // Opening unpaid invoice 101 of ABC and bill OB-7 of XYZ, typed in their
    // windows, and the parties' opening balances they hand back.
    const QString before = typed(day(-20));
    EXPECT_EQ(openingItems(OpenItemSide::invoices(), Abc, "ABC Traders", {{QStringLiteral("101"), before, QStringLiteral("600")}}),
              QStringLiteral("600.00"));
    EXPECT_EQ(openingItems(OpenItemSide::billsOf(), Xyz, "XYZ Supplies", {{QStringLiteral("OB-7"), before, QStringLiteral("300")}}),
              QStringLiteral("300.00"));
    s.messages.expectNone();
    openingLedger({{Abc, "ABC Traders", "600", nullptr}, {Xyz, "XYZ Supplies", nullptr, "300"}});
    expectRuleHolds("opening items");

    // Bills: Z-1 of XYZ (10 rods, 168.00), A-7 of Acme (210.00), and a bill
    // of XYZ made from its order without a supplier's number (420.00).
    saveBill(rodBill(1, Xyz, "XYZ Supplies", QStringLiteral("Z-1"), "10", "16", day(20)));
    saveBill(rodBill(2, Acme, "Acme Parts", QStringLiteral("A-7"), "4", "50", day(21)));
    const DocumentConversion::Result converted = convertedBill(Xyz, "XYZ Supplies");
    const QDate convertedDate = DocumentConversion::targetDate(s.ctx.FYStart, s.ctx.FYEnd);
    expectRuleHolds("bills");

    // Receipts and payments in their windows: in full, in part, in advance.
    const qint64 bankReceipt1 = voucher(WindowNames::BankReceipts, Abc, {{"1"}});
    expectRuleHolds("invoice 1 received in full");
    voucher(WindowNames::CashReceipts, Abc, {{"101"}});
    expectRuleHolds("opening invoice received in full");
    voucher(WindowNames::CashReceipts, Abc, {{"2", "100"}}, 0, "50");
    expectRuleHolds("invoice 2 received in part, with an advance");
    const qint64 cashPayment1 = voucher(WindowNames::CashPayments, Xyz, {{"Z-1"}});
    voucher(WindowNames::CashPayments, Xyz, {{"OB-7"}});
    voucher(WindowNames::BankPayments, Acme, {{"A-7", "60"}}, 0, "40");
    s.messages.expectNone();
    ASSERT_NE(bankReceipt1, 0);
    ASSERT_NE(cashPayment1, 0);
    expectRuleHolds("payments in full, in part, with an advance");

    // Returns: of part of invoice 2, of the whole of invoice 3, of a rod of
    // the till sale paid back; of more than invoice 3 sold, refused.
    const qint64 return1 = saveCreditNote(creditNote(1, Abc, "ABC Traders", 2, "1", "100"));
    expectRuleHolds("part of invoice 2 returned");
    saveCreditNote(creditNote(2, Other, "Other Mart", 3, "5", "26", 0));
    expectRuleHolds("invoice 3 returned whole");
    saveCreditNote(creditNote(3, Other, "Other Mart", tillNo, "1", "50", 0, "50"));
    expectRuleHolds("a till sale's rod paid back");
    QList<qint64> counts = rowCounts();
    EXPECT_EQ(refusalOf([&] { saveCreditNote(creditNote(4, Other, "Other Mart", 3, "10", "26", 0, "260")); }),
              QStringLiteral("Sale Invoice No. 3 sold 5 of Rod (ROD), and earlier returns took back 5 of them; this return "
                             "cannot take back 10. Nothing was saved."));
    EXPECT_EQ(rowCounts(), counts);

    // Against invoice 1, which bank receipt 1 settled: refused unless the
    // customer is paid back.
    EXPECT_EQ(refusalOf([&] { saveCreditNote(creditNote(4, Abc, "ABC Traders", 1, "1", "100")); }),
              QStringLiteral("Sale Invoice No. 1 is open for 0.00 only; Sale Return No. 4 would settle 105.00 of it. Refund "
                             "the difference, 105.00, to the customer in \"Amount Received\", or first take 105.00 of the "
                             "settlement off Bank Receipt No. 1; it then stands as the customer's advance. Nothing was saved."));
    EXPECT_EQ(rowCounts(), counts);
    saveCreditNote(creditNote(4, Abc, "ABC Traders", 1, "1", "100", 5, "105"));
    expectRuleHolds("a paid invoice's rod paid back");

    // The same on the supplier's side: Z-1, paid by cash payment 1.
    counts = rowCounts();
    EXPECT_EQ(refusalOf([&] { saveDebitNote(debitNote(1, Xyz, "XYZ Supplies", 1, QStringLiteral("Z-1"), day(20), "2", "16")); }),
              QStringLiteral("Purchase Bill No. 1 is open for 0.00 only; Purchase Return No. 1 would settle 33.60 of it. Take "
                             "the difference, 33.60, back from the vendor in \"Amount Paid\", or first take 33.60 of the "
                             "settlement off Cash Payment No. 1; it then stands as the vendor's advance. Nothing was saved."));
    EXPECT_EQ(rowCounts(), counts);
    saveDebitNote(debitNote(1, Xyz, "XYZ Supplies", 1, QStringLiteral("Z-1"), day(20), "2", "16", "33.60"));
    expectRuleHolds("a paid bill's rods taken back in cash");
    counts = rowCounts();
    EXPECT_EQ(refusalOf([&] {
                  saveDebitNote(debitNote(2, Xyz, "XYZ Supplies", 1, QStringLiteral("z-1"), day(20), "20", "16", "336"));
              }),
              QStringLiteral("Purchase Bill No. 1 bought 10 of Rod (ROD), and earlier returns sent back 2 of them; this return "
                             "cannot send back 20. Nothing was saved."));
    EXPECT_EQ(rowCounts(), counts);
    const qint64 debitNote2 = saveDebitNote(debitNote(2, Acme, "Acme Parts", 2, QStringLiteral("A-7"), day(21), "1", "50"));
    expectRuleHolds("part of A-7 returned");
    // The bill made from an order has no supplier's number: the return
    // settles it all the same (on the day the bill was made, as a return
    // is never dated before its bill).
    PurchaseDocument convertedBack = debitNote(3, Xyz, "XYZ Supplies", converted.docNo, QString(), convertedDate, "1", "100");
    convertedBack.date = convertedDate;
    saveDebitNote(convertedBack);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AgingCr WHERE TranType = 25 AND DocNo = %1 "
                                   "AND COALESCE(VendorInvNo, '') = '' AND TotPayment = 1050000")
                        .arg(converted.docNo)),
              1);
    expectRuleHolds("the converted bill returned in part");

    // The stored receipt and payment are saved, printed and printed as
    // vouchers again after the returns against what they settled.
    counts = rowCounts();
    for (const auto& [tran, window] : {std::pair{bankReceipt1, WindowNames::BankReceipts},
                                       std::pair{cashPayment1, WindowNames::CashPayments}}) {
        for (const char* button : {"SaveBttn", "PrintBill0", "PrintBill1"}) {
            SCOPED_TRACE(button);
            s.modalOpened.clear();
            CashBankVoucherForm* w = reopen(tran, window);
            ASSERT_NE(w, nullptr);
            ui::click(w, QString::fromLatin1(button));
            s.messages.expectNone();
            if (QString::fromLatin1(button) != u"SaveBttn") {
                EXPECT_TRUE(ui::waitFor([&] { return !s.modalOpened.isEmpty(); }));
            }
            EXPECT_EQ(w->RecordMode, -1);
            s.closeAllWindows();
        }
    }
    EXPECT_EQ(rowCounts(), counts);
    expectRuleHolds("stored vouchers saved and printed again");

    // Edits, advances adjusted, cancels and deletes. Invoice 2 raised to
    // three rods (open 110.00) is settled with the advance.
    saveInvoice(rodInvoice(2, Abc, "ABC Traders", "3", "100"), inv2);
    expectRuleHolds("invoice 2 raised");
    voucher(WindowNames::CashReceipts, Abc, {{"2", "110", false, "50"}});
    voucher(WindowNames::BankPayments, Acme, {{"A-7", "97.50", false, "40"}});
    s.messages.expectNone();
    expectRuleHolds("advances adjusted");
    DocumentStore(db(), SaleReturns::documentKind(), 1).remove(return1);
    DocumentStore(db(), PurchaseKind::purchaseReturn().documentKind(), 1).cancel(debitNote2);
    expectRuleHolds("a return deleted and one cancelled");
    const qint64 inv5 = saveInvoice(rodInvoice(5, Other, "Other Mart", "1", "100"));
    const qint64 receipt = voucher(WindowNames::CashReceipts, Other, {{"5"}});
    {
        CashBankVoucherForm* w = reopen(receipt, WindowNames::CashReceipts);
        ASSERT_NE(w, nullptr);
        w->CancelOption->setChecked(true);
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        s.closeAllWindows();
    }
    expectRuleHolds("a receipt cancelled");
    DocumentStore(db(), kindOf(WindowNames::CashReceipts).document, 1).remove(receipt);
    DocumentStore(db(), SaleInvoicesSimple::documentKind(), 1).remove(inv5);
    expectRuleHolds("the receipt and its invoice deleted");

    // The opening invoice raised above what is settled; a second opening
    // bill added and removed again.
    EXPECT_EQ(openingItems(OpenItemSide::invoices(), Abc, "ABC Traders", {{QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("700")}}),
              QStringLiteral("700.00"));
    EXPECT_EQ(openingItems(OpenItemSide::billsOf(), Xyz, "XYZ Supplies",
                           {{QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*")}, {QStringLiteral("OB-8"), before, QStringLiteral("50")}}),
              QStringLiteral("350.00"));
    openingLedger({{Abc, "ABC Traders", "700", nullptr}, {Xyz, "XYZ Supplies", nullptr, "350"}});
    expectRuleHolds("opening items raised and added");
    openingItems(OpenItemSide::billsOf(), Xyz, "XYZ Supplies", {{QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*")}, {QString()}});
    s.messages.expectNone();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AgingCr WHERE VendorInvNo = 'OB-8'")), 0);
    openingLedger({{Abc, "ABC Traders", "700", nullptr}, {Xyz, "XYZ Supplies", nullptr, "300"}});
    expectRuleHolds("an unsettled opening bill removed");
    (void)inv1;

    // The next year opens with every invoice and bill still open, at its
    // open balance beside its party's balance.
    carryIntoNextYear();
    EXPECT_THAT(check::openItemsAgainstLedger(db(), 2), IsEmpty());
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM AgingDr WHERE FYID = 2")), 0);
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM AgingCr WHERE FYID = 2")), 0);
}

namespace {

// What each route that would leave an invoice or bill open below zero is
// refused with, typed as a user types it.
class OpenItemsRefusals : public OpenItemsLedger {
protected:
    // Invoice 1 of ABC (five rods, 525.00) settled by bank receipt 1,
    // invoice 2 (two rods, 210.00) open, invoice 3 of Other Mart (five rods
    // at 26.00, no VAT) open; bill 1 of XYZ (Z-1, ten rods, 168.00) paid by
    // cash payment 1; opening invoice 101 of ABC (600.00) settled by cash
    // receipt 1 and opening bill OB-7 of XYZ (300.00) by cash payment 2.
    void SetUp() override
    {
        OpenItemsLedger::SetUp();
        saveInvoice(rodInvoice(1, Abc, "ABC Traders", "5", "100"));
        saveInvoice(rodInvoice(2, Abc, "ABC Traders", "2", "100"));
        saveInvoice(rodInvoice(3, Other, "Other Mart", "5", "26", 0));
        saveBill(rodBill(1, Xyz, "XYZ Supplies", QStringLiteral("Z-1"), "10", "16", day(20)));
        const QString before = day(-20).toString(QStringLiteral("dd-MM-yyyy"));
        openingItems(OpenItemSide::invoices(), Abc, "ABC Traders", {{QStringLiteral("101"), before, QStringLiteral("600")}});
        openingItems(OpenItemSide::billsOf(), Xyz, "XYZ Supplies", {{QStringLiteral("OB-7"), before, QStringLiteral("300")}});
        openingLedger({{Abc, "ABC Traders", "600", nullptr}, {Xyz, "XYZ Supplies", nullptr, "300"}});
        bankReceipt1 = voucher(WindowNames::BankReceipts, Abc, {{"1"}});
        voucher(WindowNames::CashReceipts, Abc, {{"101"}});
        voucher(WindowNames::CashPayments, Xyz, {{"Z-1"}});
        voucher(WindowNames::CashPayments, Xyz, {{"OB-7"}});
        s.messages.expectNone();
        expectRuleHolds("the year before the refusals");
    }

    qint64 bankReceipt1 = 0;
};

} // namespace

TEST_F(OpenItemsRefusals, EachRouteBelowZeroIsRefusedWithItsMessageAndWritesNothing)
{
    const QString nothing = QStringLiteral(" Nothing was saved.");
    std::unique_ptr<SaleReturns> theirs; // the second login's window
    struct Case {
        const char* name;
        std::function<void()> prepare; // what stands before (may write)
        std::function<void()> act;     // the refused step
        QString message;
    };
    const QList<Case> cases = {
        {"a return of 10 rods against the 5-rod invoice", {},
         [&] { ui::click(saleReturn(3, Other, "10", "26"), QStringLiteral("SaveBttn")); },
         QStringLiteral("Sale Invoice No. 3 sold 5 of Rod (ROD); this return cannot take back 10.") + nothing},
        {"a return of 20 rods against the paid 10-rod bill, paid back", {},
         [&] { ui::click(purchaseReturn(1, Xyz, "20", "16", "336"), QStringLiteral("SaveBttn")); },
         QStringLiteral("Purchase Bill No. 1 bought 10 of Rod (ROD); this return cannot send back 20.") + nothing},
        {"a return against the invoice bank receipt 1 settled, not paid back", {},
         [&] { ui::click(saleReturn(1, Abc, "1", "100"), QStringLiteral("SaveBttn")); },
         QStringLiteral("Sale Invoice No. 1 is open for 0.00 only; Sale Return No. 1 would settle 105.00 of it. Refund the "
                        "difference, 105.00, to the customer in \"Amount Received\", or first take 105.00 of the settlement "
                        "off Bank Receipt No. 1; it then stands as the customer's advance.")
             + nothing},
        {"a return against the bill cash payment 1 settled, not paid back", {},
         [&] { ui::click(purchaseReturn(1, Xyz, "2", "16"), QStringLiteral("SaveBttn")); },
         QStringLiteral("Purchase Bill No. 1 is open for 0.00 only; Purchase Return No. 1 would settle 33.60 of it. Take the "
                        "difference, 33.60, back from the vendor in \"Amount Paid\", or first take 33.60 of the settlement "
                        "off Cash Payment No. 1; it then stands as the vendor's advance.")
             + nothing},
        {"the settled opening invoice cut below what is settled", {},
         [&] { openingItems(OpenItemSide::invoices(), Abc, "ABC Traders", {{QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("100")}}); },
         QStringLiteral("Opening invoice No. 101 is settled by Cash Receipt No. 1 for more than its new amount; the amount cannot "
                        "be less than what is settled.")
             + nothing},
        // (A renumbered or re-dated opening item takes what settles it
        // along: DocumentReferencesTest.)
        {"the settled opening invoice's number cleared", {},
         [&] { openingItems(OpenItemSide::invoices(), Abc, "ABC Traders", {{QString()}}); },
         QStringLiteral("Opening invoice No. 101 is settled by Cash Receipt No. 1 and cannot be deleted. Take it off that document "
                        "first.")
             + nothing},
        {"the settled opening bill's date cleared", {},
         [&] { openingItems(OpenItemSide::billsOf(), Xyz, "XYZ Supplies", {{QStringLiteral("*"), QString()}}); },
         QStringLiteral("Opening bill OB-7 is settled by Cash Payment No. 2 and cannot be deleted. Take it off that document first.")
             + nothing},
        {"bank receipt 1 raised beyond what invoice 1 is open for", {},
         [&] {
             CashBankVoucherForm* w = reopen(bankReceipt1, WindowNames::BankReceipts);
             ui::typeCell(w->AgingGrid, 0, AllocationModel::ColTotal, QStringLiteral("530"));
             ui::click(w, QStringLiteral("PrintBill0"));
         },
         QStringLiteral("Sale Invoice No. 1 is open for 525.00 only; the amount credited to party against it (530.00) cannot "
                        "be more than that.")},
        {"a second login's return of invoice 2, which the first login's receipt settled meanwhile",
         [&] {
             theirs = std::make_unique<SaleReturns>(secondLogin());
             returnWindow(theirs.get(), "D1", 2, Abc, "2", "100", nullptr);
             voucher(WindowNames::CashReceipts, Abc, {{"2"}});
             s.messages.expectNone();
         },
         [&] { ui::click(theirs.get(), QStringLiteral("SaveBttn")); },
         QStringLiteral("Sale Invoice No. 2 is open for 0.00 only; Sale Return No. 1 would settle 210.00 of it. Refund the "
                        "difference, 210.00, to the customer in \"Amount Received\", or first take 210.00 of the settlement "
                        "off Cash Receipt No. 2; it then stands as the customer's advance.")
             + nothing},
    };
    // A rod credited at three times what the invoice charged: its window
    // holds the line to what the invoice charged as it is typed; written
    // without the window, it is refused.
    {
        const QList<qint64> counts = rowCounts();
        EXPECT_EQ(refusalOf([&] { saveCreditNote(creditNote(1, Abc, "ABC Traders", 2, "1", "300")); }),
                  QStringLiteral("Sale Invoice No. 2 charged 100.00 for 1 of Rod (ROD); this return's 300.00 for them is more "
                                 "than that.")
                      + nothing);
        EXPECT_EQ(rowCounts(), counts);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.prepare) c.prepare();
        const QList<qint64> counts = rowCounts();
        c.act();
        s.messages.expectInformation(c.message, QStringLiteral("Cannot Save"));
        s.messages.expectNone();
        EXPECT_EQ(rowCounts(), counts);
        s.closeAllWindows();
        expectRuleHolds(c.name);
    }
}

// A receipt saved right stays right: saved or printed again it is not
// refused for what it settled, even where an older program's return has
// since left its invoice below zero; only an allocation raised beyond the
// balance is. The invoice, too, is saved again as it stands.
TEST_F(OpenItemsLedger, AStoredVoucherIsSavedAndPrintedAgainAsItWasWhateverCameAfter)
{
    const qint64 invoice = saveInvoice(rodInvoice(1, Abc, "ABC Traders", "5", "100"));
    const qint64 receipt = voucher(WindowNames::BankReceipts, Abc, {{"1"}});
    ASSERT_NE(receipt, 0);
    // A credit note of 105.00 an older program let settle the paid invoice.
    build::Document note;
    note.type = TranSaleReturn;
    note.docNo = 1;
    note.date = day(30);
    note.partyCode = AccSaleReturns;
    note.partyCode2 = Abc;
    note.total = A("105");
    note.postings = {{AccSaleReturns, A("105"), std::nullopt}, {Abc, std::nullopt, A("105")}};
    const qint64 old = build::document(db(), note);
    build::openItemRow(db(), {old, 1, {}, day(10), Abc, TranSaleReturn, {}, {}, {}, {}, {}, A("105"), 1, 1, day(30), A("105")});
    EXPECT_EQ(DocumentRules::openBalance(db(), false, invoice), -A("105"));

    for (const char* button : {"SaveBttn", "PrintBill0"}) {
        SCOPED_TRACE(button);
        CashBankVoucherForm* w = reopen(receipt, WindowNames::BankReceipts);
        ASSERT_NE(w, nullptr);
        s.modalOpened.clear();
        ui::click(w, QString::fromLatin1(button));
        s.messages.expectNone();
        // The print follows a second after the save.
        if (QString::fromLatin1(button) == u"PrintBill0") {
            EXPECT_TRUE(ui::waitFor([&] { return !s.modalOpened.isEmpty(); }));
        }
        EXPECT_EQ(w->RecordMode, -1);
        s.closeAllWindows();
    }
    CashBankVoucherForm* w = reopen(receipt, WindowNames::BankReceipts);
    ui::typeCell(w->AgingGrid, 0, AllocationModel::ColTotal, QStringLiteral("525.01"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectInformation(QStringLiteral("Sale Invoice No. 1 is open for 420.00 only; the amount credited to party "
                                                "against it (525.01) cannot be more than that."),
                                 QStringLiteral("Cannot Save"));
    // Lowered, it leaves the invoice less far below zero.
    ui::typeCell(w->AgingGrid, 0, AllocationModel::ColTotal, QStringLiteral("500"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(DocumentRules::openBalance(db(), false, invoice), -A("80"));
    s.closeAllWindows();

    // The invoice itself, below zero under what settles it, is saved again
    // as it stands; cut further, it is refused naming what settles it.
    EXPECT_EQ(refusalOf([&] { saveInvoice(rodInvoice(1, Abc, "ABC Traders", "5", "100"), invoice); }), QString());
    EXPECT_EQ(refusalOf([&] { saveInvoice(rodInvoice(1, Abc, "ABC Traders", "4", "100"), invoice); }),
              QStringLiteral("Sale Invoice No. 1 is settled by Sale Return No. 1 and Bank Receipt No. 1 for more than its new amount; "
                             "the amount cannot be less than what is settled. Nothing was saved."));
    EXPECT_EQ(DocumentRules::openBalance(db(), false, invoice), -A("80"));
}

// A bill made from a purchase order has no supplier's number: its return,
// typed in its window, names it by its own number and settles it; a
// supplier's number it does not stand under is refused.
TEST_F(OpenItemsLedger, AReturnOfABillMadeFromAnOrderIsSavedInItsWindow)
{
    const DocumentConversion::Result converted = convertedBill(Xyz, "XYZ Supplies");
    PurchaseDocumentForm* w = purchaseReturn(converted.docNo, Xyz, "1", "100");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->D1->text(), QString()); // the look-up found the bill
    ui::type(w, QStringLiteral("D1"), QStringLiteral("X-1"));
    QList<qint64> counts = rowCounts();
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectInformation(QStringLiteral("Select correct vendor invoice number."), QStringLiteral("Cannot Save"));
    EXPECT_EQ(rowCounts(), counts);

    w->D1->clear();
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(w->RecordMode, -1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AgingCr WHERE TranType = 25 AND DocNo = %1 AND TotPayment = 1050000")
                        .arg(converted.docNo)),
              1);
    const QList<OpenItem> open = OpenItems::read(db(), OpenItemTable::Payable, Xyz, 1);
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.first().balance, A("315"));
    expectRuleHolds("the converted bill returned in its window");
}
