/*
 * Checks that writing, changing, cancelling or deleting a document moves a party's ledger and its
 * open items by the same amount, and that both carry over into the next year. Small helpers store
 * runs, journals, petty vouchers and a converted challan, and balancesOf reads both sums back with
 * plain SQL instead of asking the program's own reports. The test walks a table of steps, takes
 * the balances before and after a step and compares the differences. The steps share one database
 * and build on earlier ones, so their order and amounts belong together.
 */
#include "OpenItemsFixture.h"

#include "journal/GeneralJournal.h"
#include "journal/GeneralJournalPosting.h"
#include "sales/SalesChainConversion.h"

namespace {

// Every kind of document whose posting can reach a customer's or a
// supplier's account, written one after another as their windows and
// conversions write them: each moves the party's ledger by exactly what it
// moves the party's open items, read straight from the tables. The lines of
// a general journal and of a petty voucher take any account: they move a
// party's ledger with no open item, and the table pins that they do.
class PartyLedgerMoves : public OpenItemsLedger {
protected:
    void SetUp() override
    {
        OpenItemsLedger::SetUp();
        build::item(db(), QStringLiteral("KIT"), QStringLiteral("Kit"));
        // KIT was inserted straight into the database, so the context's item list is read again to
        // take it in.
        s.ctx.reloadInvList();
    }

    // What a party's ledger holds in a year (customers debits less credits,
    // suppliers credits less debits) and what its open items hold (amounts
    // less everything settled), over the documents that stand.
    struct Balances {
        Amount ledger;
        Amount open;
    };
    Balances balancesOf(qint64 party, int fyid = 1) const
    {
        // Suppliers are known by these two codes alone. Another supplier used in the steps must be
        // added here, or its open items would be sought in AgingDr and its ledger read with the
        // customers' sign.
        const bool supplier = party == Xyz || party == Acme;
        // The join leaves cancelled documents out, so cancelling shows as a drop: the run of 7.00
        // cancelled below moves the balance by -7.00. COALESCE makes zero of null amounts and of a
        // party with no rows.
        Sql ledger(db(), QStringLiteral("SELECT COALESCE(SUM(COALESCE(s.Debit, 0)), 0) - COALESCE(SUM(COALESCE(s.Credit, 0)), 0) "
                                        "FROM SubTransactions s INNER JOIN Transactions t ON t.TranNo = s.TranNo "
                                        "WHERE t.Cancel = 0 AND t.FYID = :fy AND s.AccCode = :party"));
        ledger.bind(QStringLiteral(":fy"), fyid).bind(QStringLiteral(":party"), party);
        // Bills count through TrAmount and settlements through TotPayment, so the difference is
        // what stays open: run 1 at 15.00 and its payment of 15.00 together leave nothing.
        Sql open(db(), QStringLiteral("SELECT COALESCE(SUM(COALESCE(a.TrAmount, 0)), 0) - COALESCE(SUM(COALESCE(a.TotPayment, 0)), 0) "
                                      "FROM %1 a INNER JOIN Transactions t ON t.TranNo = a.TranNo "
                                      "WHERE t.Cancel = 0 AND a.FYID = :fy AND a.PartyCode = :party")
                           .arg(supplier ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr")));
        open.bind(QStringLiteral(":fy"), fyid).bind(QStringLiteral(":party"), party);
        const Amount debits = Amount::fromVariant(ledger.scalar());
        // The ledger sum is debits less credits, so a supplier's is negated: a bill credited at
        // 168.00 sums to -168.00 and is returned as 168.00, ready to compare with its open items.
        return {supplier ? -debits : debits, Amount::fromVariant(open.scalar())};
    }

    // With tranNo 0 a new run is stored. The number of a stored run saves over it, which is how
    // the steps raise a charge from 10 to 15 and cancel a run.
    qint64 run(qint64 docNo, const char* charge, qint64 tranNo = 0, bool cancelled = false)
    {
        return outsourcedRun(docNo, Xyz, "XYZ Supplies", charge, tranNo, cancelled);
    }

    // A general journal voucher: the party debited (or credited) against rent.
    void journal(qint64 docNo, qint64 party, const char* name, const char* amount, bool partyDebited)
    {
        PettyLine p{QString::number(party), QString::fromLatin1(name), QString(), std::nullopt};
        // Rent takes whichever side the party does not, so the voucher balances in both
        // directions; amount is the debit side and otherAmount the credit side.
        PettyLine rent{QString::number(Rent), QStringLiteral("Office Rent"), QString(), std::nullopt};
        (partyDebited ? p.amount : p.otherAmount) = A(amount);
        (partyDebited ? rent.otherAmount : rent.amount) = A(amount);
        JournalVoucher v;
        v.docNo = QString::number(docNo);
        v.date = day(26);
        v.lines = {p, rent};
        DocumentStore(db(), GeneralJournal::documentKind(), 1).save(0, GeneralJournalPosting::post(v, context()));
    }

    // A petty cash voucher with one line on the party.
    void petty(const QString& window, qint64 party, const char* name, const char* amount)
    {
        const CashBankKind kind = kindOf(window);
        CashBankVoucher v;
        // Earlier steps have already stored a cash receipt and a cash payment, so the next free
        // number is asked for instead of a fixed one that could repeat theirs.
        v.docNo = QString::number(DocumentStore(db(), kind.document, 1).nextDocNo());
        v.date = day(26);
        v.petty = true;
        v.cashBankCode = QString::number(AccCashInHand);
        v.cashBankName = QStringLiteral("Cash in Hand");
        v.pettyLines = {{QString::number(party), QString::fromLatin1(name), QString(), A(amount)}};
        v.pettyTotal = A(amount);
        DocumentStore(db(), kind.document, 1).save(0, CashBankPosting::post(kind, v, context()));
    }

    // A challan of four rods to the customer, made into a sale invoice as
    // "Convert" does.
    void invoiceFromChallan(qint64 party)
    {
        build::Document c;
        c.type = TranDeliveryChallan;
        c.docNo = 1;
        c.date = day(10);
        c.partyCode = c.partyCode2 = party;
        c.text1 = QStringLiteral("ABC Traders");
        c.total = A("400");
        // Four rods at 100.00 make 400.00 with nothing added, which is why the converted invoice
        // moves 400.00 while the typed invoice for the same rods moves 420.00.
        c.stock = {{QStringLiteral("ROD"), std::nullopt, A("4"), A("400"), 1, QString(), A("100")}};
        const qint64 challan = build::document(db(), c);
        DocumentKind kind;
        kind.tranType = TranDeliveryChallan;
        const std::optional<StoredDocument> stored = DocumentStore(db(), kind, 1).load(challan);
        // A failed ASSERT returns from this helper only, not from the test; the loop would go on
        // and the step's balance check would fail as well.
        ASSERT_TRUE(stored.has_value());
        const DocumentConversion::Plan plan = SalesChainConversion::toSaleInvoice(*stored, DocumentConversion::contextOf(s.ctx));
        DocumentConversion::write(db(), 1, plan, challan, TranDeliveryChallan);
    }

    // The year is not part of the search, so type and number together must point to one document.
    // The steps look numbers up before the next year is opened.
    qint64 tranOf(int type, qint64 docNo) const
    {
        return count(QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = %1 AND DocNo = %2").arg(type).arg(docNo));
    }
};

} // namespace

TEST_F(PartyLedgerMoves, EveryKindMovesAPartysLedgerByWhatItMovesItsOpenItems)
{
    // A row's write is measured against moves, while prepare runs before the first reading, so
    // whatever it stores is left out of the difference.
    struct Step {
        const char* kind;
        qint64 party;
        const char* moves; // on the party's ledger
        std::function<void()> write;
        // Journal and petty lines take any account and write no open item.
        bool withoutOpenItem = false;
        // What stands before the step (not counted).
        std::function<void()> prepare = {};
    };
    const QString typedDate = day(-20).toString(QStringLiteral("dd-MM-yyyy"));
    // Later rows rely on what earlier ones stored: the receipts name invoices 1 and 2, the returns
    // name bill Z-1. Changing invoice 1 from four rods to five moves only the difference, 525.00
    // less 420.00, or 105.00.
    const QList<Step> steps = {
        // Customers.
        {"sale invoice", Abc, "420.00", [&] { saveInvoice(rodInvoice(1, Abc, "ABC Traders", "4", "100")); }},
        {"sale invoice received in part at once", Abc, "150.00",
         [&] {
             SaleInvoice inv = rodInvoice(2, Abc, "ABC Traders", "2", "100");
             // Two rods come to 210.00, at the same 5% on top that makes 420.00 of 400.00. The
             // 60.00 received at once leaves 150.00 on the account.
             rodTotals(inv, "2", "100", 5, "60");
             saveInvoice(inv);
         }},
        {"sale invoice made from a challan", Abc, "400.00", [&] { invoiceFromChallan(Abc); }},
        {"till sale", Abc, "0.00", [&] { tillSale(Abc, "ABC Traders", "1", "50"); }},
        {"sale invoice changed", Abc, "105.00",
         [&] { saveInvoice(rodInvoice(1, Abc, "ABC Traders", "5", "100"), tranOf(TranSaleInvoice, 1)); }},
        {"sale return", Abc, "-105.00", [&] { saveCreditNote(creditNote(1, Abc, "ABC Traders", 1, "1", "100")); }},
        {"sale return refunded in part", Abc, "-55.00",
         [&] { saveCreditNote(creditNote(2, Abc, "ABC Traders", 1, "1", "100", 5, "50")); }},
        {"cash receipt", Abc, "-100.00", [&] { ASSERT_NE(voucher(WindowNames::CashReceipts, Abc, {{"1", "100"}}), 0); }},
        {"bank receipt", Abc, "-150.00", [&] { ASSERT_NE(voucher(WindowNames::BankReceipts, Abc, {{"2"}}), 0); }},
        {"sale invoice cancelled", Abc, "-400.00",
         [&] {
             // Picks the highest TranNo among the rows that match. The expected -400.00 is the
             // exact amount the invoice made from the challan added.
             DocumentStore(db(), SaleInvoicesSimple::documentKind(), 1)
                 .cancel(count(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = 32 AND D2 <> ''")));
         }},
        {"sale invoice deleted", Abc, "-105.00",
         [&] { DocumentStore(db(), SaleInvoicesSimple::documentKind(), 1).remove(tranOf(TranSaleInvoice, 9)); }, false,
         [&] { saveInvoice(rodInvoice(9, Abc, "ABC Traders", "1", "100")); }},
        {"opening unpaid invoice with the customer's opening balance", Abc, "600.00",
         [&] {
             // The open item and the opening balance are written by separate calls. Both belong in
             // one step, since either alone would move one side by 600.00 and leave the other
             // where it was.
             EXPECT_EQ(openingItems(OpenItemSide::invoices(), Abc, "ABC Traders", {{QStringLiteral("101"), typedDate, QStringLiteral("600")}}),
                       QStringLiteral("600.00"));
             openingLedger({{Abc, "ABC Traders", "600", nullptr}});
         }},
        {"general journal debiting a customer", Other, "50.00", [&] { journal(1, Other, "Other Mart", "50", true); }, true},
        {"petty cash receipt crediting a customer", Other, "-45.50",
         [&] { petty(WindowNames::CashReceipts, Other, "Other Mart", "45.50"); }, true},

        // Suppliers.
        {"purchase bill", Xyz, "168.00", [&] { saveBill(rodBill(1, Xyz, "XYZ Supplies", QStringLiteral("Z-1"), "10", "16", day(20))); }},
        {"purchase bill paid in part at once", Xyz, "100.00",
         [&] {
             PurchaseDocument b = rodBill(2, Xyz, "XYZ Supplies", QStringLiteral("Z-2"), "5", "20", day(20));
             // The bill totals 105.00 and 5.00 is paid at once, so 100.00 stays owed; the bank
             // payment against Z-2 further down clears exactly that.
             rodTotals(b, "5", "20", 5, "5");
             saveBill(b);
         }},
        {"purchase bill made from a purchase order", Xyz, "420.00", [&] { convertedBill(Xyz, "XYZ Supplies"); }},
        {"purchase return", Xyz, "-33.60",
         [&] { saveDebitNote(debitNote(1, Xyz, "XYZ Supplies", 1, QStringLiteral("Z-1"), day(20), "2", "16")); }},
        {"purchase return with money back", Xyz, "-16.80",
         [&] { saveDebitNote(debitNote(2, Xyz, "XYZ Supplies", 1, QStringLiteral("Z-1"), day(20), "2", "16", "16.80")); }},
        {"cash payment", Xyz, "-50.00", [&] { ASSERT_NE(voucher(WindowNames::CashPayments, Xyz, {{"Z-1", "50"}}), 0); }},
        {"bank payment", Xyz, "-100.00", [&] { ASSERT_NE(voucher(WindowNames::BankPayments, Xyz, {{"Z-2"}}), 0); }},
        {"production run outsourced", Xyz, "10.00", [&] { run(1, "10"); }},
        {"production run's charge raised", Xyz, "5.00", [&] { run(1, "15", tranOf(TranProduction, 1)); }},
        {"production run charging below zero", Xyz, "-0.50", [&] { run(2, "-0.50"); }},
        {"production run cancelled", Xyz, "-7.00", [&] { run(3, "7", tranOf(TranProduction, 3), true); }, false,
         [&] { run(3, "7"); }},
        {"production run deleted", Xyz, "0.50",
         [&] { DocumentStore(db(), Production::documentKind(), 1).remove(tranOf(TranProduction, 2)); }},
        {"payment of a production run's charge", Xyz, "-15.00",
         [&] { ASSERT_NE(voucher(WindowNames::CashPayments, Xyz, {{"PRD 1"}}), 0); }},
        {"opening unpaid bill with the supplier's opening balance", Xyz, "300.00",
         [&] {
             EXPECT_EQ(openingItems(OpenItemSide::billsOf(), Xyz, "XYZ Supplies", {{QStringLiteral("OB-7"), typedDate, QStringLiteral("300")}}),
                       QStringLiteral("300.00"));
             // Abc's 600 is given again beside the supplier's 300. This step measures Xyz alone,
             // so a change to Abc would go unseen here and matter only in the year-end checks.
             openingLedger({{Abc, "ABC Traders", "600", nullptr}, {Xyz, "XYZ Supplies", nullptr, "300"}});
         }},
        {"general journal crediting a supplier", Acme, "20.00", [&] { journal(2, Acme, "Acme Parts", "20", false); }, true},
        {"petty cash payment debiting a supplier", Acme, "-12.00",
         [&] { petty(WindowNames::CashPayments, Acme, "Acme Parts", "12"); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.kind);
        // Must come before the first reading: the run of 7.00 is then already in the balance, and
        // cancelling it shows as -7.00 instead of zero.
        if (step.prepare) step.prepare();
        const Balances before = balancesOf(step.party);
        step.write();
        s.messages.expectNone();
        // Some steps work through windows; closing them lets the next step start with none left
        // open.
        s.closeAllWindows();
        const Balances after = balancesOf(step.party);
        EXPECT_EQ(after.ledger - before.ledger, *Amount::parse(QString::fromLatin1(step.moves)));
        // Journal and petty steps must leave the open items untouched even though the ledger
        // moved; for the rest both differences must match to the last decimal.
        EXPECT_EQ(after.open - before.open, step.withoutOpenItem ? Amount() : after.ledger - before.ledger);
    }

    // The next year opens with each party's ledger as it closed, and with
    // open items equal to it for the parties only documents with open items
    // reached; the journal and petty lines' parties open without one.
    carryIntoNextYear();
    for (const qint64 party : {Abc, Xyz, Other, Acme}) {
        SCOPED_TRACE(party);
        const Balances year2 = balancesOf(party, 2);
        EXPECT_EQ(year2.ledger, balancesOf(party).ledger);
        // Other closes at 50.00 less 45.50, or 4.50, and Acme at 20.00 less 12.00, or 8.00, yet
        // both open the year with no open items because only journal and petty lines reached them.
        EXPECT_EQ(year2.open, party == Abc || party == Xyz ? year2.ledger : Amount());
    }
    // The sum of the Xyz steps: bills 688.00, less returns 50.40 and payments 150.00, plus the
    // opening 300.00, gives 787.60. The runs add nothing, as run 1 is paid, run 2 deleted and run
    // 3 cancelled.
    EXPECT_EQ(balancesOf(Xyz, 2).ledger, A("787.60"));
}
