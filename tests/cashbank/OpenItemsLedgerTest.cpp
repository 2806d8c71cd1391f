#include "VoucherFixture.h"

#include "cashbank/AllocationGrid.h"
#include "cashbank/OpenItems.h"
#include "cashbank/PendingInvoicePicker.h"
#include "purchases/PurchaseChainConversion.h"
#include "purchases/PurchaseKind.h"
#include "purchases/PurchasePosting.h"
#include "sales/SaleInvoicePosting.h"
#include "sales/SaleInvoicesSimple.h"
#include "sales/SaleReturnPosting.h"
#include "sales/SaleReturns.h"
#include "support/OpenItemsLedger.h"

#include <gmock/gmock.h>

#include <QPointer>
#include <QTableView>

namespace {

using ::testing::IsEmpty;

Amount A(const char* s) { return *Amount::parse(QString::fromLatin1(s)); }

// Two customers and two suppliers trading in one year: invoices, bills typed
// and made from orders, returns, and the receipts and payments settling them
// entered in their windows. After every step each party's open items add up
// to its ledger and nothing is open below zero.
class OpenItemsLedger : public VoucherFixture {
protected:
    void SetUp() override
    {
        VoucherFixture::SetUp();
        build::item(db(), QStringLiteral("ROD"), QStringLiteral("Rod"));
        s.ctx.reloadInvList();
    }

    PostingContext context() const
    {
        PostingContext c;
        c.fyid = 1;
        c.user = 1;
        c.now = QDateTime::currentDateTime();
        c.currencySymbol = s.ctx.CurrencySymbol;
        return c;
    }

    void expectRuleHolds(const char* step)
    {
        SCOPED_TRACE(step);
        EXPECT_THAT(check::openItemsAgainstLedger(db()), IsEmpty());
    }

    QList<qint64> rowCounts() const
    {
        QList<qint64> n;
        for (const char* t : {"Transactions", "SubTransactions", "AgingDr", "AgingCr"})
            n << count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(t)));
        return n;
    }

    // A sale invoice on account: the net total (with 5% VAT on the gross)
    // all open.
    SaleInvoice invoice(qint64 docNo, qint64 party, const char* name, const char* gross, const char* vat,
                        const char* net) const
    {
        SaleInvoice inv;
        inv.docNo = QString::number(docNo);
        inv.date = day(10);
        inv.incomeCode = QString::number(AccSales);
        inv.incomeName = QStringLiteral("Sales");
        inv.partyCode = QString::number(party);
        inv.partyName = QString::fromLatin1(name);
        inv.location = 1;
        inv.grossTotal = QString::fromLatin1(gross);
        inv.discount = QStringLiteral("0.00");
        inv.carriage = QString::fromLatin1(vat);
        inv.netTotal = QString::fromLatin1(net);
        inv.received = QStringLiteral("0.00");
        inv.balance = QString::fromLatin1(net);
        return inv;
    }
    qint64 saveInvoice(const SaleInvoice& inv, qint64 tranNo = 0)
    {
        DocumentStore store(db(), SaleInvoicesSimple::documentKind(), 1);
        return store.save(tranNo, SaleInvoicePosting::post(inv, context())).tranNo;
    }

    // A purchase bill typed in the bill window, on account.
    PurchaseDocument bill(qint64 docNo, qint64 party, const char* name, const QString& vendorInvNo, const char* gross,
                          const char* vat, const char* net, const QDate& date) const
    {
        PurchaseDocument b;
        b.docNo = QString::number(docNo);
        b.date = date;
        b.d1 = vendorInvNo;
        b.expenseCode = QString::number(AccPurchases);
        b.expenseName = QStringLiteral("Purchases");
        b.partyCode = QString::number(party);
        b.partyName = QString::fromLatin1(name);
        b.location = 1;
        b.grossTotal = QString::fromLatin1(gross);
        b.discount = QStringLiteral("0.00");
        b.carriage = QString::fromLatin1(vat);
        b.netTotal = QString::fromLatin1(net);
        b.received = QStringLiteral("0.00");
        b.balance = QString::fromLatin1(net);
        return b;
    }
    qint64 saveBill(const PurchaseDocument& b, qint64 tranNo = 0)
    {
        DocumentStore store(db(), PurchaseKind::bill().documentKind(), 1);
        return store.save(tranNo, PurchasePosting::post(b, context())).tranNo;
    }

    // A purchase order of 4 rods at 100.00 from a supplier, converted into a
    // bill (400.00 and 5% VAT, open under an empty vendor invoice number).
    DocumentConversion::Result convertedBill(qint64 party, const char* name)
    {
        build::Document o;
        o.type = TranPurchaseOrder;
        o.partyCode2 = party;
        o.text1 = QString::fromLatin1(name);
        o.total = A("400");
        o.stock = {{QStringLiteral("ROD"), A("4"), std::nullopt, A("400"), 1, {}, A("100")}};
        const qint64 order = build::document(db(), o);
        DocumentKind orderKind;
        orderKind.tranType = TranPurchaseOrder;
        const std::optional<StoredDocument> stored = DocumentStore(db(), orderKind, 1).load(order);
        EXPECT_TRUE(stored.has_value());
        const DocumentConversion::Plan plan =
            PurchaseChainConversion::toPurchaseBill(*stored, QString(), DocumentConversion::contextOf(s.ctx));
        return DocumentConversion::write(db(), 1, plan.target, order, TranPurchaseOrder, plan.build, plan.mark);
    }

    // One allocation row of a voucher: the invoice typed (or, with
    // pickVendor, the bill picked by F4 whose supplier's number that is) and
    // its total, empty for the whole open balance.
    struct Row {
        const char* invoice;
        const char* total = nullptr;
        bool picked = false;
    };

    // Fills a cash voucher of the party in its window (a receipt or a
    // payment) and saves it; returns the saved TranNo (0 when refused).
    qint64 voucher(const QString& window, qint64 party, std::initializer_list<Row> rows, qint64 savedAs = 0)
    {
        CashBankVoucherForm* w = savedAs ? reopen(savedAs, window) : open(window);
        if (!w) return 0;
        if (!savedAs) {
            chooseAccount(w->BankCode, AccCashInHand);
            chooseAccount(w->PartyCode, party);
        }
        int row = 0;
        for (const Row& r : rows) {
            if (r.picked) {
                pick(w, row, QString::fromLatin1(r.invoice));
            } else {
                ui::typeCell(w->AgingGrid, row, AllocationModel::ColInvoice, QString::fromLatin1(r.invoice));
            }
            if (r.total) ui::typeCell(w->AgingGrid, row, AllocationModel::ColTotal, QString::fromLatin1(r.total));
            ++row;
        }
        const qint64 before = w->LastSavedTranNo;
        ui::click(w, QStringLiteral("SaveBttn"));
        const bool saved = w->LastSavedTranNo != before || savedAs;
        // A refused voucher keeps its input; the next one starts afresh.
        if (!saved) s.closeAllWindows();
        return saved ? w->LastSavedTranNo : 0;
    }

    // F4 on a row of the allocation grid: the picker's list of supplier's
    // numbers.
    QStringList pickerList(CashBankVoucherForm* w, int row = 0)
    {
        PendingInvoicePicker* p = pressF4(w, row);
        if (!p) return {};
        const QStringList listed = ui::texts(p, QStringLiteral("InvoicesGrid"));
        p->close();
        return listed;
    }
    PendingInvoicePicker* pressF4(CashBankVoucherForm* w, int row)
    {
        w->AgingGrid->setFocus();
        w->AgingGrid->setCurrentIndex(w->AgingGrid->model()->index(row, AllocationModel::ColInvoice));
        ui::key(w->AgingGrid, Qt::Key_F4);
        const QString name = w->AgingGrid->allocation()->payable() ? PendingInvoicePicker::BillsName
                                                                   : PendingInvoicePicker::InvoicesName;
        return qobject_cast<PendingInvoicePicker*>(s.host->find(name));
    }
    void pick(CashBankVoucherForm* w, int row, const QString& number)
    {
        PendingInvoicePicker* p = pressF4(w, row);
        ASSERT_NE(p, nullptr);
        const int at = int(ui::texts(p, QStringLiteral("InvoicesGrid")).indexOf(number));
        ASSERT_GE(at, 0) << number.toStdString();
        ui::doubleClickCell(p->InvoicesGrid, at, 0);
        ui::settle();
    }
};

} // namespace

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
    const qint64 return1 = returns.save(0, SaleReturnPosting::post(note, context())).tranNo;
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

    // Invoice 1 is no longer settled: it can be deleted; invoice 3 cancelled.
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
    purchaseReturns.save(0, PurchasePosting::post(debitNote, context()));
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
