#include "OpenItemsFixture.h"

using ::testing::IsEmpty;

TEST_F(OpenItemsLedger, EveryPartysOpenItemsEqualItsLedgerThroughAMixedYear)
{
    // Invoices: ABC 1 (105.00) and 2 (210.00), Other Mart 3 (52.50).
    const qint64 inv1 = saveInvoice(invoice(1, Abc, "ABC Traders", "100.00", "5.00", "105.00"));
    const qint64 inv2 = saveInvoice(invoice(2, Abc, "ABC Traders", "200.00", "10.00", "210.00"));
    const qint64 inv3 = saveInvoice(invoice(3, Other, "Other Mart", "50.00", "2.50", "52.50"));
    expectRuleHolds("invoices");

    // A receipt settles invoice 1 in full and 100.00 of invoice 2.
    const qint64 receipt1 = voucher(WindowNames::CashReceipts, Abc, {{"1"}, {"2", "100"}});
    s.messages.expectNone();
    ASSERT_NE(receipt1, 0);
    expectRuleHolds("receipt in full and in part");

    // 60.00 against invoice 3 open at 52.50 is refused; nothing is written.
    const QList<qint64> before = rowCounts();
    EXPECT_EQ(voucher(WindowNames::CashReceipts, Other, {{"3", "60"}}), 0);
    s.messages.expectInformation(QStringLiteral("Sale Invoice No. 3 is open for 52.50 only; the amount credited to party "
                                                "against it (60.00) cannot be more than that."),
                                 QStringLiteral("Cannot Save"));
    EXPECT_EQ(rowCounts(), before);
    // Two rows of one invoice count together.
    EXPECT_EQ(voucher(WindowNames::CashReceipts, Other, {{"3", "30"}, {"3", "30"}}), 0);
    s.messages.expectInformation(QStringLiteral("Sale Invoice No. 3 is open for 52.50 only; the amount credited to party "
                                                "against it (60.00) cannot be more than that."),
                                 QStringLiteral("Cannot Save"));
    EXPECT_EQ(rowCounts(), before);
    s.closeAllWindows();

    // The settled invoice can be neither deleted nor cancelled.
    DocumentStore invoices(db(), SaleInvoicesSimple::documentKind(), 1);
    const QString settled = QStringLiteral("Sale Invoice No. 1 is settled by Cash Receipt No. 1");
    ASSERT_TRUE(invoices.deleteRefusal(inv1).has_value());
    EXPECT_TRUE(invoices.deleteRefusal(inv1)->startsWith(settled));
    EXPECT_THROW(invoices.remove(inv1), DbError);
    SaleInvoice cancelled = invoice(1, Abc, "ABC Traders", "100.00", "5.00", "105.00");
    cancelled.cancelled = true;
    EXPECT_THROW(saveInvoice(cancelled, inv1), DbError);
    // Nor moved to another customer, nor cut below what is settled.
    EXPECT_THROW(saveInvoice(invoice(1, Other, "Other Mart", "100.00", "5.00", "105.00"), inv1), DbError);
    EXPECT_THROW(saveInvoice(invoice(2, Abc, "ABC Traders", "90.00", "4.50", "94.50"), inv2), DbError);
    EXPECT_EQ(rowCounts(), before);
    expectRuleHolds("refused delete, cancel, move and cut");

    // Renumbered, the invoice takes its settlement along.
    SaleInvoice renumbered = invoice(6, Abc, "ABC Traders", "200.00", "10.00", "210.00");
    saveInvoice(renumbered, inv2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AgingDr WHERE DocNo = 6 AND TranNo = %1").arg(receipt1)), 1);
    expectRuleHolds("renumbered invoice");

    // A return of 52.50 against invoice 6 settles it further (open 57.50).
    SaleReturn note;
    static_cast<SaleInvoice&>(note) = invoice(1, Abc, "ABC Traders", "50.00", "2.50", "52.50");
    note.d1 = QStringLiteral("6");
    note.invoiceDate = day(10);
    note.incomeCode = QString::number(AccSaleReturns);
    note.incomeName = QStringLiteral("Sale Returns");
    DocumentStore returns(db(), SaleReturns::documentKind(), 1);
    const qint64 return1 = returns.save(0, build::withChosenItems(db(), build::withItemKeys(db(), SaleReturnPosting::post(note, context())))).tranNo;
    expectRuleHolds("sale return");
    EXPECT_TRUE(invoices.deleteRefusal(inv2)->startsWith(QStringLiteral("Sale Invoice No. 6 is settled by")));

    // The rest of invoice 6 (57.50) in full; then cancelling the first
    // receipt reopens invoice 1 and 100.00 of invoice 6.
    const qint64 receipt2 = voucher(WindowNames::CashReceipts, Abc, {{"6"}});
    s.messages.expectNone();
    ASSERT_NE(receipt2, 0);
    expectRuleHolds("second receipt");
    {
        CashBankVoucherForm* w = reopen(receipt1, WindowNames::CashReceipts);
        ASSERT_NE(w, nullptr);
        w->CancelOption->setChecked(true);
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        s.closeAllWindows();
    }
    expectRuleHolds("cancelled receipt");
    // Re-saved, the second receipt may keep what it settles (its own rows
    // count back), but no more.
    EXPECT_EQ(voucher(WindowNames::CashReceipts, Abc, {}, receipt2), receipt2);
    s.messages.expectNone();
    s.closeAllWindows();

    // Invoice 1 is no longer settled, but the cancelled receipt still names
    // it (un-cancelled, it would settle it again): it can be deleted once
    // the receipt is gone; invoice 3 cancelled.
    EXPECT_EQ(invoices.deleteRefusal(inv1),
              QStringLiteral("Sale Invoice No. 1 is named by Cash Receipt No. 1 and cannot be deleted: a document given its "
                             "number later would be taken for it. Cancel it instead, or take its number off that document "
                             "first."));
    DocumentStore(db(), CashBankKind::cashReceipts().document, 1).remove(receipt1);
    EXPECT_EQ(invoices.deleteRefusal(inv1), std::nullopt);
    invoices.remove(inv1);
    SaleInvoice cancelled3 = invoice(3, Other, "Other Mart", "50.00", "2.50", "52.50");
    cancelled3.cancelled = true;
    saveInvoice(cancelled3, inv3);
    expectRuleHolds("deleted and cancelled invoices");

    // Bills: XYZ converted from an order (empty vendor number), typed "Z-1 "
    // with blanks and typed "Q-5"; Acme typed "A-7".
    const DocumentConversion::Result converted = convertedBill(Xyz, "XYZ Supplies");
    const qint64 z1 = saveBill(bill(2, Xyz, "XYZ Supplies", QStringLiteral(" Z-1 "), "100.00", "5.00", "105.00", day(20)));
    saveBill(bill(3, Xyz, "XYZ Supplies", QStringLiteral("Q-5"), "100.00", "5.00", "105.00", day(21)));
    const qint64 a7 = saveBill(bill(4, Acme, "Acme Parts", QStringLiteral("A-7"), "200.00", "10.00", "210.00", day(22)));
    EXPECT_EQ(scalar(QStringLiteral("SELECT VendorInvNo FROM AgingCr WHERE TranNo = %1").arg(z1)).toString(),
              QStringLiteral("Z-1"));
    expectRuleHolds("bills");

    // XYZ's converted bill picked into a payment to Acme is refused as a bill
    // of another supplier.
    {
        CashBankVoucherForm* w = open(WindowNames::CashPayments);
        chooseAccount(w->BankCode, AccCashInHand);
        chooseAccount(w->PartyCode, Xyz);
        pick(w, 0, QString());
        chooseAccount(w->PartyCode, Acme);
        const QList<qint64> counts = rowCounts();
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectInformation(QStringLiteral("Purchase Invoice No.  does not belong to Acme Parts."),
                                     QStringLiteral("Cannot Save"));
        EXPECT_EQ(rowCounts(), counts);
        s.closeAllWindows();
    }

    // Paid in cash with 50.00 of Z-1 (typed without blanks): the converted
    // bill is settled and no longer listed; Z-1 stays open at 55.00.
    const qint64 payment1 = voucher(WindowNames::CashPayments, Xyz, {{"z-1", "50"}, {"", nullptr, true}});
    s.messages.expectNone();
    ASSERT_NE(payment1, 0);
    expectRuleHolds("payment of the converted bill and part of Z-1");
    {
        CashBankVoucherForm* w = open(WindowNames::CashPayments);
        chooseAccount(w->PartyCode, Xyz);
        EXPECT_EQ(pickerList(w), (QStringList{QStringLiteral("Z-1"), QStringLiteral("Q-5")}));
        s.closeAllWindows();
    }
    DocumentStore bills(db(), PurchaseKind::bill().documentKind(), 1);
    EXPECT_TRUE(bills.deleteRefusal(converted.tranNo)->startsWith(
        QStringLiteral("Purchase Bill No. %1 is settled by Cash Payment No. 1").arg(converted.docNo)));

    // Saved again in the bill window with the vendor's number, the converted
    // bill keeps its settlement.
    saveBill(bill(converted.docNo, Xyz, "XYZ Supplies", QStringLiteral("V-9"), "400.00", "20.00", "420.00",
                  DocumentConversion::targetDate(s.ctx.FYStart, s.ctx.FYEnd)),
             converted.tranNo);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AgingCr WHERE VendorInvNo = 'V-9' AND TranNo = %1").arg(payment1)), 1);
    expectRuleHolds("converted bill saved again");

    // Over-paying Q-5 is refused; a return of 21.00 against Z-1 settles it
    // further; the unsettled Acme bill is deleted.
    EXPECT_EQ(voucher(WindowNames::CashPayments, Xyz, {{"Q-5", "105.01"}}), 0);
    s.messages.expectInformation(QStringLiteral("Purchase Invoice No. Q-5 is open for 105.00 only; the amount debited to "
                                                "party against it (105.01) cannot be more than that."),
                                 QStringLiteral("Cannot Save"));
    s.closeAllWindows();
    PurchaseDocument debitNote = bill(1, Xyz, "XYZ Supplies", QStringLiteral("Z-1 "), "20.00", "1.00", "21.00", day(30));
    debitNote.bill = false;
    debitNote.d2 = QStringLiteral("2");
    debitNote.returnedBillDate = day(20);
    debitNote.expenseCode = QString::number(AccPurchaseReturns);
    DocumentStore purchaseReturns(db(), PurchaseKind::purchaseReturn().documentKind(), 1);
    purchaseReturns.save(0, build::withChosenItems(db(), build::withItemKeys(db(), PurchasePosting::post(debitNote, context()))));
    expectRuleHolds("purchase return");
    EXPECT_EQ(bills.deleteRefusal(a7), std::nullopt);
    bills.remove(a7);
    expectRuleHolds("deleted bill");

    const QList<OpenItem> xyz = OpenItems::read(db(), OpenItemTable::Payable, Xyz, 1);
    QStringList open;
    for (const OpenItem& i : xyz) open << i.vendorInvNo + u'=' + i.balance.format(u"0.00");
    EXPECT_EQ(open, (QStringList{QStringLiteral("Z-1=34.00"), QStringLiteral("Q-5=105.00")}));
    (void)return1;
}
