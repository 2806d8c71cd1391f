#include "OpenItemsFixture.h"

#include "cashbank/CashBankKind.h"
#include "data/Dates.h"
#include "data/DocumentRules.h"

namespace {

// A date of year 1 as the opening items' grid takes it.
QString typed(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

// An open item as what settles it names it: its document and its own row.
struct Named {
    qint64 document = 0;
    qint64 item = 0;
};

} // namespace

// Each party holds two open items that show the same number, date and party
// (a sale invoice and an opening invoice, two opening invoices alike; on the
// supplier's side a bill and an opening bill, two opening bills alike): what
// settles one tells it from its twin only by its identity.
class SettlementIdentity : public OpenItemsLedger {
protected:
    void SetUp() override
    {
        OpenItemsLedger::SetUp();
        saleInvoice101 = saveInvoice(rodInvoice(101, Abc, "ABC Traders", "5", "100")); // 525.00
        bill1 = saveBill(rodBill(1, Xyz, "XYZ Supplies", QStringLiteral("OB-7"), "10", "16", day(20))); // 168.00
        const QString on10 = typed(day(10));
        const QString on20 = typed(day(20));
        EXPECT_EQ(openingItems(OpenItemSide::invoices(), Abc, "ABC Traders", {{QStringLiteral("101"), on10, QStringLiteral("600")}}),
                  QStringLiteral("600.00"));
        EXPECT_EQ(openingItems(OpenItemSide::invoices(), Other, "Other Mart",
                               {{QStringLiteral("202"), on10, QStringLiteral("300")}, {QStringLiteral("202"), on10, QStringLiteral("300")}}),
                  QStringLiteral("600.00"));
        EXPECT_EQ(openingItems(OpenItemSide::billsOf(), Xyz, "XYZ Supplies", {{QStringLiteral("OB-7"), on20, QStringLiteral("300")}}),
                  QStringLiteral("300.00"));
        EXPECT_EQ(openingItems(OpenItemSide::billsOf(), Acme, "Acme Parts",
                               {{QStringLiteral("OB-9"), on20, QStringLiteral("200")}, {QStringLiteral("OB-9"), on20, QStringLiteral("200")}}),
                  QStringLiteral("400.00"));
        openingLedger({{Abc, "ABC Traders", "600", nullptr},
                       {Other, "Other Mart", "600", nullptr},
                       {Xyz, "XYZ Supplies", nullptr, "300"},
                       {Acme, "Acme Parts", nullptr, "400"}});
        s.messages.expectNone();
        expectRuleHolds("the twins");
    }

    // The party's opening items, in the order they were typed.
    QList<Named> openingOf(bool payable, qint64 party, int fyid = 1) const
    {
        const qint64 header = YearHeaders::openingHeader(db(), fyid);
        QList<Named> found;
        Sql q(db(), QStringLiteral("SELECT Serial FROM %1 WHERE TranNo = %2 AND PartyCode = %3 ORDER BY Serial")
                        .arg(NamedDocuments::openItemTable(payable))
                        .arg(header)
                        .arg(party));
        q.exec();
        while (q.next()) found << Named{header, q.value(0).toLongLong()};
        return found;
    }
    Named ownItemOf(qint64 tranNo, bool payable) const
    {
        return {tranNo, count(QStringLiteral("SELECT Serial FROM %1 WHERE TranNo = %2").arg(NamedDocuments::openItemTable(payable)).arg(tranNo))};
    }
    Amount openOf(bool payable, qint64 party, const Named& item, int fyid = 1) const
    {
        return OpenItemsLedger::openOf(payable, party, item.item, fyid);
    }

    // A voucher settling 100.00 of the party's invoice (bill) of those keys,
    // naming the item when given, as its window fills it from the item.
    DocumentPosting voucher(const CashBankKind& kind, qint64 docNo, qint64 party, const char* name, const QString& number,
                            const QDate& date, const std::optional<Named>& item, const PostingContext& pc) const
    {
        AllocationRow row;
        row.invoice = number;
        if (kind.side() == OpenItemTable::Payable) row.billDocNo = 1;
        row.date = date;
        row.payment = row.totPayment = A("100");
        row.partyCode = party;
        if (item) {
            row.named = item->document;
            row.item = item->item;
        }
        return voucherOf(kind, docNo, party, name, row, pc.fyid == 1 ? day(40) : day(40).addYears(1),
                         kind.isBank() ? CityBank : qint64(AccCashInHand), pc);
    }

    qint64 nextNo(int type) const { return DocumentRules::nextDocNo(db(), type, 1); }

    qint64 saleInvoice101 = 0;
    qint64 bill1 = 0;
};

// Every writer of settlement rows and return references (receipts and
// payments, cash and bank; credit and debit notes of invoices, bills and
// opening items): saved with the identity of the item it was filled from,
// it names and settles exactly that item, its twin left open as it was;
// handed to the store without it, the save fails as a fault of the program
// and writes nothing. A carry-forward writes each item over the row it held,
// so that a receipt of the next year settling one of two twins carried
// forward settles it still when the balances are carried again.
TEST_F(SettlementIdentity, EveryWriterSettlesTheItemItNamesAndOneWithoutItsIdentityIsAFaultWritingNothing)
{
    const Named opening101 = openingOf(false, Abc).value(0);
    const Named invoice101 = ownItemOf(saleInvoice101, false);
    const Named opening202a = openingOf(false, Other).value(0);
    const Named opening202b = openingOf(false, Other).value(1);
    const Named openingOB7 = openingOf(true, Xyz).value(0);
    const Named billOB7 = ownItemOf(bill1, true);
    const Named openingOB9a = openingOf(true, Acme).value(0);
    const Named openingOB9b = openingOf(true, Acme).value(1);

    const auto creditNoteOf = [&](qint64 party, const char* name, qint64 invoiceNo, const std::optional<Named>& item) {
        DocumentPosting p = build::withItemKeys(db(), SaleReturnPosting::post(creditNote(nextNo(TranSaleReturn), party, name, invoiceNo, "1", "100"), context()));
        if (item) p.header.set(NamedDocuments::Named, item->document).set(NamedDocuments::Item, item->item);
        return p;
    };
    const auto debitNoteOf = [&](const std::optional<Named>& item) {
        DocumentPosting p = build::withItemKeys(
            db(), PurchasePosting::post(debitNote(nextNo(TranPurchaseReturn), Xyz, "XYZ Supplies", 1, QStringLiteral("OB-7"), day(20), "1", "16"),
                                        context()));
        if (item) p.header.set(NamedDocuments::Named, item->document).set(NamedDocuments::Item, item->item);
        return p;
    };
    struct Case {
        const char* name;
        DocumentKind kind;
        bool payable;
        qint64 party;
        Named target;
        Named twin;
        Amount settles;
        std::function<DocumentPosting(const std::optional<Named>&)> post;
    };
    const CashBankKind cashReceipts = CashBankKind::cashReceipts();
    const auto settling = [&](const CashBankKind& kind, qint64 party, const char* name, const char* number, const QDate& date) {
        return [=, this](const std::optional<Named>& i) {
            return voucher(kind, nextNo(kind.document.tranType), party, name, QString::fromLatin1(number), date, i, context());
        };
    };
    const QList<Case> cases = {
        {"cash receipt of an opening invoice", cashReceipts.document, false, Abc, opening101, invoice101, A("100"),
         settling(cashReceipts, Abc, "ABC Traders", "101", day(10))},
        {"bank receipt of the second of two opening invoices alike", CashBankKind::bankReceipts().document, false, Other, opening202b,
         opening202a, A("100"), settling(CashBankKind::bankReceipts(), Other, "Other Mart", "202", day(10))},
        {"cash payment of an opening bill", CashBankKind::cashPayments().document, true, Xyz, openingOB7, billOB7, A("100"),
         settling(CashBankKind::cashPayments(), Xyz, "XYZ Supplies", "OB-7", day(20))},
        {"bank payment of the second of two opening bills alike", CashBankKind::bankPayments().document, true, Acme, openingOB9b,
         openingOB9a, A("100"), settling(CashBankKind::bankPayments(), Acme, "Acme Parts", "OB-9", day(20))},
        {"credit note of an opening invoice", SaleReturns::documentKind(), false, Abc, opening101, invoice101, A("105"),
         [&](const std::optional<Named>& i) { return creditNoteOf(Abc, "ABC Traders", 101, i); }},
        {"credit note of a sale invoice", SaleReturns::documentKind(), false, Abc, invoice101, opening101, A("105"),
         [&](const std::optional<Named>& i) { return creditNoteOf(Abc, "ABC Traders", 101, i); }},
        {"debit note of an opening bill", PurchaseKind::purchaseReturn().documentKind(), true, Xyz, openingOB7, billOB7, A("16.80"),
         debitNoteOf},
        {"debit note of a bill", PurchaseKind::purchaseReturn().documentKind(), true, Xyz, billOB7, openingOB7, A("16.80"), debitNoteOf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentStore store(db(), c.kind, 1);

        // Without its identity: a fault of the writer, nothing written.
        const QList<qint64> counts = rowCounts();
        try {
            store.save(0, c.post(std::nullopt));
            ADD_FAILURE() << "saved without the identity of what it settles";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbError::Kind::Other) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral(" came to be written without the identity of the "))) << e.message().toStdString();
        }
        EXPECT_EQ(rowCounts(), counts);

        // With it: exactly that item is settled, its twin stays as it was.
        const Amount target = openOf(c.payable, c.party, c.target);
        const Amount twin = openOf(c.payable, c.party, c.twin);
        const qint64 saved = store.save(0, c.post(c.target)).tranNo;
        EXPECT_EQ(openOf(c.payable, c.party, c.target), target - c.settles);
        EXPECT_EQ(openOf(c.payable, c.party, c.twin), twin);
        Sql rows(db(), QStringLiteral("SELECT %1, %2 FROM %3 WHERE TranNo = %4")
                           .arg(NamedDocuments::Named, NamedDocuments::Item, NamedDocuments::openItemTable(c.payable))
                           .arg(saved));
        rows.exec();
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.value(0).toLongLong(), c.target.document);
        EXPECT_EQ(rows.value(1).toLongLong(), c.target.item);
        EXPECT_FALSE(rows.next());
    }
    expectRuleHolds("every writer");

    // Carried forward, the twins of ABC are two opening items of year 2
    // alike; a receipt of year 2 settles the one it names, and keeps
    // settling it when the balances are carried forward again.
    carryIntoNextYear();
    const QList<Named> carried = openingOf(false, Abc, 2);
    ASSERT_EQ(carried.size(), 2);
    PostingContext next = context();
    next.fyid = 2;
    DocumentStore receipts(db(), cashReceipts.document, 2);
    const QList<qint64> counts = rowCounts();
    EXPECT_THROW(receipts.save(0, voucher(cashReceipts, 1, Abc, "ABC Traders", QStringLiteral("101"), day(10), std::nullopt, next)),
                 DbError);
    EXPECT_EQ(rowCounts(), counts);
    const Amount first = openOf(false, Abc, carried[0], 2);
    const Amount second = openOf(false, Abc, carried[1], 2);
    ASSERT_NE(first, second);
    const qint64 receipt = receipts.save(0, voucher(cashReceipts, 1, Abc, "ABC Traders", QStringLiteral("101"), day(10), carried[1], next)).tranNo;
    const qint64 header2 = YearHeaders::openingHeader(db(), 2);
    CarryForward::accounts(db(), 1, 2, header2, CarryForward::heldAccounts(db(), header2).stamp);
    EXPECT_EQ(openingOf(false, Abc, 2).size(), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT RefSerial FROM AgingDr WHERE TranNo = %1").arg(receipt)), carried[1].item);
    EXPECT_EQ(openOf(false, Abc, carried[0], 2), first);
    EXPECT_EQ(openOf(false, Abc, carried[1], 2), second - A("100"));
    s.messages.expectNone();
}

// A credit note of an opening unpaid invoice and a debit note of an opening
// bill, typed in their windows: the look-up of the number takes the item
// (its document and own row), also for a number put in the box and saved at
// once, and the save settles exactly that item. Several opening items of one
// number are told apart by the note's party, date and (a debit note) vendor
// invoice number; while they cannot be, the save is refused saying what
// tells them apart, and writes nothing.
TEST_F(OpenItemsLedger, AReturnOfAnOpeningItemTypedInItsWindowTakesBackThatItem)
{
    EXPECT_EQ(openingItems(OpenItemSide::invoices(), Other, "Other Mart",
                           {{QStringLiteral("301"), typed(day(5)), QStringLiteral("300")},
                            {QStringLiteral("302"), typed(day(6)), QStringLiteral("300")},
                            {QStringLiteral("302"), typed(day(8)), QStringLiteral("300")}}),
              QStringLiteral("900.00"));
    EXPECT_EQ(openingItems(OpenItemSide::invoices(), Abc, "ABC Traders", {{QStringLiteral("302"), typed(day(6)), QStringLiteral("200")}}),
              QStringLiteral("200.00"));
    EXPECT_EQ(openingItems(OpenItemSide::billsOf(), Acme, "Acme Parts",
                           {{QStringLiteral("OB-1"), typed(day(20)), QStringLiteral("200")},
                            {QStringLiteral("OB-2"), typed(day(20)), QStringLiteral("200")}}),
              QStringLiteral("400.00"));
    EXPECT_EQ(openingItems(OpenItemSide::billsOf(), Xyz, "XYZ Supplies", {{QStringLiteral("OB-3"), typed(day(20)), QStringLiteral("100")}}),
              QStringLiteral("100.00"));
    openingLedger({{Other, "Other Mart", "900", nullptr},
                   {Abc, "ABC Traders", "200", nullptr},
                   {Acme, "Acme Parts", nullptr, "400"},
                   {Xyz, "XYZ Supplies", nullptr, "100"}});
    s.messages.expectNone();
    const qint64 header = YearHeaders::openingHeader(db(), 1);
    const auto itemOf = [&](bool payable, const char* number) {
        return count(QStringLiteral("SELECT Serial FROM %1 WHERE TranNo = %2 AND %3 = '%4'")
                         .arg(NamedDocuments::openItemTable(payable))
                         .arg(header)
                         .arg(payable ? QStringLiteral("VendorInvNo") : QStringLiteral("DocNo"), QString::fromLatin1(number)));
    };
    // The last return saved names the opening balances and the item, and
    // settles the item of what it credits.
    const auto expectTakesBack = [&](int type, qint64 party, qint64 item, Amount was) {
        Sql q(db(), QStringLiteral("SELECT RefTranNo, RefSerial, TrAmount FROM Transactions WHERE TranType = %1 ORDER BY TranNo DESC LIMIT 1")
                        .arg(type));
        q.exec();
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toLongLong(), header);
        EXPECT_EQ(q.value(1).toLongLong(), item);
        const Amount credited = Amount::fromVariant(q.value(2));
        EXPECT_GT(credited, Amount());
        EXPECT_EQ(openOf(type == TranPurchaseReturn, party, item), was - credited);
    };

    // Opening invoice 301, the number put in the box and saved at once.
    {
        const qint64 item = itemOf(false, "301");
        SaleReturns* w = saleReturn(0, Other, "1", "100");
        ASSERT_NE(w, nullptr);
        w->TrDate->setDate(day(40));
        w->D1->setText(QStringLiteral("301"));
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        expectTakesBack(TranSaleReturn, Other, item, A("300"));
        s.closeAllWindows();
    }

    // Opening invoice 302: two of Other Mart, and one of ABC Traders.
    {
        SaleReturns* w = saleReturn(302, Other, "1", "100");
        ASSERT_NE(w, nullptr);
        w->TrDate->setDate(day(40));
        w->D1Date->setDate(day(7)); // the date of neither
        const QList<qint64> counts = rowCounts();
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectInformation(QStringLiteral("Opening invoice No. 302 dated %1 and Opening invoice No. 302 dated %2 fit this note: "
                                                    "set the date beside the invoice number to the date of the invoice it returns.")
                                         .arg(Dates::documentFormat(day(6)), Dates::documentFormat(day(8))),
                                     QStringLiteral("Cannot Save"));
        EXPECT_EQ(rowCounts(), counts);
        w->D1Date->setDate(day(8));
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        const auto dated = [&](int d) {
            return count(QStringLiteral("SELECT Serial FROM AgingDr WHERE TranNo = %1 AND DocNo = 302 AND TranDate = '%2'")
                             .arg(header)
                             .arg(Dates::toSql(day(d))));
        };
        expectTakesBack(TranSaleReturn, Other, dated(8), A("300"));
        EXPECT_EQ(openOf(false, Other, dated(6)), A("300"));
        s.closeAllWindows();
    }

    // Opening bills OB-1 and OB-2 of Acme stand under the number 1 alike:
    // the vendor invoice number tells them apart.
    {
        PurchaseDocumentForm* w = purchaseReturn(1, Acme, "1", "100");
        ASSERT_NE(w, nullptr);
        w->TrDate->setDate(day(40));
        ui::child<QDateEdit>(w, QStringLiteral("D2Dt"))->setDate(day(21)); // the date of neither
        const QList<qint64> counts = rowCounts();
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectInformation(QStringLiteral("Opening bill OB-1 dated %1 and Opening bill OB-2 dated %1 fit this note: type the "
                                                    "vendor invoice number and the date of the bill it returns.")
                                         .arg(Dates::documentFormat(day(20))),
                                     QStringLiteral("Cannot Save"));
        EXPECT_EQ(rowCounts(), counts);
        ui::type(w, QStringLiteral("D1"), QStringLiteral("OB-2"));
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        const qint64 item = itemOf(true, "OB-2");
        expectTakesBack(TranPurchaseReturn, Acme, item, A("200"));
        EXPECT_EQ(openOf(true, Acme, itemOf(true, "OB-1")), A("200"));
        s.closeAllWindows();
    }
    expectRuleHolds("returns of opening items");
}
