// Twins: open items of one party that show one number and date (opening
// items entered alike). An older company file that settled them together by
// number has what settled them shared out among them.

#include "OpenItemsFixture.h"

#include "cashbank/CashBankKind.h"
#include "data/Dates.h"
#include "data/DocumentRules.h"
#include "statements/AgingQuery.h"
#include "support/OlderCompany.h"

namespace {

// A date of year 1 as the opening items' grid takes it.
QString typed(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

} // namespace

class TwinItems : public OpenItemsLedger {
protected:
    // The party's opening items (their own rows) in the order typed.
    QList<qint64> openingRows(bool payable, qint64 party) const
    {
        QList<qint64> rows;
        Sql q(db(), QStringLiteral("SELECT Serial FROM %1 WHERE TranType = %2 AND PartyCode = %3 ORDER BY Serial")
                        .arg(NamedDocuments::openItemTable(payable))
                        .arg(int(TranOpeningBalance))
                        .arg(party));
        q.exec();
        while (q.next()) rows << q.value(0).toLongLong();
        return rows;
    }

    // Two opening items of the party alike: one number and date, amounts a
    // and b, typed in their window.
    void openingTwins(const OpenItemSide& side, qint64 party, const char* name, const char* number, const QDate& date, const char* a,
                      const char* b)
    {
        const QString n = QString::fromLatin1(number);
        EXPECT_EQ(openingItems(side, party, name, {{n, typed(date), QString::fromLatin1(a)}, {n, typed(date), QString::fromLatin1(b)}}),
                  (A(a) + A(b)).format(u"0.00"));
    }

    // One allocation row settling an item, as the window fills it from the
    // item and the total typed.
    AllocationRow row(bool payable, const char* number, const QDate& date, qint64 party, qint64 item, const char* total) const
    {
        AllocationRow a;
        a.invoice = QString::fromLatin1(number);
        if (payable) a.billDocNo = 1;
        a.date = date;
        a.payment = a.totPayment = A(total);
        a.partyCode = party;
        a.named = YearHeaders::openingHeader(db(), 1);
        a.item = item;
        return a;
    }

    // A cash voucher of the rows, its money their total, written by the store.
    qint64 cashVoucher(const CashBankKind& kind, qint64 party, const char* name, const QDate& date, const QList<AllocationRow>& rows,
                       bool cancelled = false)
    {
        CashBankVoucher v;
        v.docNo = QString::number(DocumentRules::nextDocNo(db(), kind.document.tranType, 1));
        v.date = date;
        v.cancelled = cancelled;
        v.partyCode = QString::number(party);
        v.partyName = QString::fromLatin1(name);
        v.cashBankCode = QString::number(AccCashInHand);
        v.cashBankName = QStringLiteral("Cash in Hand");
        v.allocations = rows;
        for (const AllocationRow& r : rows) v.totals.payment += *r.totPayment;
        v.totals.toParty = v.totals.payment;
        return DocumentStore(db(), kind.document, 1).save(0, build::withItemKeys(db(), CashBankPosting::post(kind, v, context()))).tranNo;
    }

    // A return naming the item, written by the store.
    qint64 returnOf(const DocumentKind& kind, DocumentPosting p, qint64 item)
    {
        p.header.set(NamedDocuments::Named, YearHeaders::openingHeader(db(), 1)).set(NamedDocuments::Item, item);
        return DocumentStore(db(), kind, 1).save(0, build::withItemKeys(db(), p)).tranNo;
    }

    // What Accounts Receivable (Payable) Aging lists for the party: number
    // and balance of each line, sorted.
    QStringList aging(bool payable, qint64 party) const
    {
        QStringList lines;
        const AgingQuery::Result r =
            AgingQuery::read(db(), payable ? OpenItemTable::Payable : OpenItemTable::Receivable, 1, day(60), {party, std::nullopt});
        for (const AgingQuery::Line& l : r.lines)
            lines << (payable ? l.VendorInvNo : QString::number(l.DocNo)) + u' ' + l.BalAmt.format(u"0.00");
        lines.sort();
        return lines;
    }
    Amount agingTotal(bool payable, qint64 party) const
    {
        Amount sum;
        for (const QString& l : aging(payable, party)) sum += *Amount::parse(l.section(u' ', 1));
        return sum;
    }
    // The party's balance in its ledger: debits less credits (a supplier's:
    // credits less debits) of the documents that stand.
    Amount ledger(bool payable, qint64 party) const
    {
        return Amount::fromVariant(scalar(QStringLiteral("SELECT COALESCE(SUM(COALESCE(s.Debit, 0) - COALESCE(s.Credit, 0)), 0) "
                                                         "FROM SubTransactions s INNER JOIN Transactions t ON t.TranNo = s.TranNo "
                                                         "WHERE s.AccCode = %1 AND t.FYID = 1 AND t.Cancel = 0")
                                              .arg(party)))
            * (payable ? -1 : 1);
    }
};

// An older company holds, for a customer and for a supplier, three pairs of
// opening items alike (50.00 and 60.00 under one number and date), settled
// by number: less than the first twin (30.00, and a cancelled receipt of
// 60.00 that settles nothing), exactly the first (50.00), and more than the
// first (one row of 100.00 with 3.33 withholding tax, then a return of
// 5.25). After the upgrade each twin holds what settles it in order, up to
// what it holds, the row of 100.00 cut in two that add up as it did; none is
// open below zero, Aging lists what the ledger holds, and the cut receipt
// saves again as it stands.
TEST_F(TwinItems, AnOlderCompanySharesWhatSettledTwinOpeningItemsAmongThemInOrder)
{
    const QString on10 = typed(day(10));
    const QString on20 = typed(day(20));
    const auto pairs = [](const char* a, const char* b, const char* c, const QString& on) {
        QList<QStringList> rows;
        for (const char* number : {a, b, c}) {
            rows << QStringList{QString::fromLatin1(number), on, QStringLiteral("50")};
            rows << QStringList{QString::fromLatin1(number), on, QStringLiteral("60")};
        }
        return rows;
    };
    ASSERT_EQ(openingItems(OpenItemSide::invoices(), Abc, "ABC Traders", pairs("101", "102", "103", on10)), QStringLiteral("330.00"));
    ASSERT_EQ(openingItems(OpenItemSide::billsOf(), Xyz, "XYZ Supplies", pairs("OB-1", "OB-2", "OB-3", on20)), QStringLiteral("330.00"));
    openingLedger({{Abc, "ABC Traders", "330", nullptr}, {Xyz, "XYZ Supplies", nullptr, "330"}});

    struct Side {
        bool payable;
        CashBankKind kind;
        qint64 party;
        const char* name;
        const char* numbers[3];
        QDate date;
        QList<qint64> items;
        qint64 cut = 0;       // the voucher whose two rows become one of 100.00
        qint64 returned = 0;  // the return of the third number
    };
    QList<Side> sides = {
        {false, CashBankKind::cashReceipts(), Abc, "ABC Traders", {"101", "102", "103"}, day(10), openingRows(false, Abc)},
        {true, CashBankKind::cashPayments(), Xyz, "XYZ Supplies", {"OB-1", "OB-2", "OB-3"}, day(20), openingRows(true, Xyz)},
    };
    // As this program writes them, each row on one twin.
    for (Side& c : sides) {
        ASSERT_EQ(c.items.size(), 6);
        const auto on = [&](int number, int item, const char* total) {
            return row(c.payable, c.numbers[number], c.date, c.party, c.items[item], total);
        };
        cashVoucher(c.kind, c.party, c.name, day(25), {on(0, 0, "30")});
        cashVoucher(c.kind, c.party, c.name, day(25), {on(1, 2, "50")});
        c.cut = cashVoucher(c.kind, c.party, c.name, day(25), {on(2, 4, "50"), on(2, 5, "50")});
        cashVoucher(c.kind, c.party, c.name, day(26), {on(0, 1, "60")}, true);
        c.returned = c.payable ? returnOf(PurchaseKind::purchaseReturn().documentKind(),
                                          PurchasePosting::post(debitNote(1, Xyz, "XYZ Supplies", 1, QStringLiteral("OB-3"), day(20), "1", "5"),
                                                                context()),
                                          c.items[5])
                               : returnOf(SaleReturns::documentKind(),
                                          SaleReturnPosting::post(creditNote(1, Abc, "ABC Traders", 103, "1", "5"), context()), c.items[5]);
    }
    s.messages.expectNone();
    expectRuleHolds("as written");

    // The file as the older program left it: nothing names an item, and the
    // third voucher settled the third number in one row of 100.00.
    OlderCompany::takeBack(db(), 13);
    for (const Side& c : sides) {
        const QString table = NamedDocuments::openItemTable(c.payable);
        const qint64 first = count(QStringLiteral("SELECT MIN(Serial) FROM %1 WHERE TranNo = %2").arg(table).arg(c.cut));
        Sql merged(db(), QStringLiteral("UPDATE %1 SET Payment = :pay, WHTax = :tax, TotPayment = :total WHERE Serial = :serial").arg(table));
        merged.bind(QStringLiteral(":pay"), A("96.67")).bind(QStringLiteral(":tax"), A("3.33")).bind(QStringLiteral(":total"), A("100"));
        merged.bind(QStringLiteral(":serial"), first).exec();
        Sql::run(db(), QStringLiteral("DELETE FROM %1 WHERE TranNo = %2 AND Serial <> %3").arg(table).arg(c.cut).arg(first));
    }
    OlderCompany::moveForward(db());

    for (const Side& c : sides) {
        SCOPED_TRACE(c.name);
        // 101: 30.00 on the first, the cancelled 60.00 on none; 102: 50.00
        // fills the first; 103: 100.00 fills the first and 50.00 of the
        // second, the return takes 5.25 more of the second.
        const char* open[] = {"20", "60", "0", "60", "0", "4.75"};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(DocumentRules::openItemBalance(db(), c.payable, c.items[i]), A(open[i])) << i;
        const QString table = NamedDocuments::openItemTable(c.payable);
        QStringList parts;
        Sql cut(db(), QStringLiteral("SELECT RefSerial, Payment, WHTax, TotPayment FROM %1 WHERE TranNo = %2 ORDER BY Serial").arg(table).arg(c.cut));
        cut.exec();
        while (cut.next()) {
            parts << QStringLiteral("%1: %2 + %3 = %4")
                         .arg(c.items.indexOf(cut.value(0).toLongLong()))
                         .arg(Amount::fromVariant(cut.value(1)).format(u"0.00"), Amount::fromVariant(cut.value(2)).format(u"0.00"),
                              Amount::fromVariant(cut.value(3)).format(u"0.00"));
        }
        EXPECT_EQ(parts, (QStringList{QStringLiteral("4: 48.33 + 1.67 = 50.00"), QStringLiteral("5: 48.34 + 1.66 = 50.00")}));
        EXPECT_EQ(count(QStringLiteral("SELECT RefSerial FROM Transactions WHERE TranNo = %1").arg(c.returned)), c.items[5]);
        EXPECT_EQ(count(QStringLiteral("SELECT RefSerial FROM %1 WHERE TranNo = %2").arg(table).arg(c.returned)), c.items[5]);

        const QString n0 = QString::fromLatin1(c.numbers[0]);
        EXPECT_EQ(aging(c.payable, c.party),
                  (QStringList{n0 + QStringLiteral(" 20.00"), n0 + QStringLiteral(" 60.00"), QString::fromLatin1(c.numbers[1]) + QStringLiteral(" 60.00"),
                               QString::fromLatin1(c.numbers[2]) + QStringLiteral(" 4.75")}));
        EXPECT_EQ(agingTotal(c.payable, c.party), ledger(c.payable, c.party));
    }
    expectRuleHolds("upgraded");

    // The voucher cut in two is saved again from its window as it stands.
    for (const Side& c : sides) {
        EXPECT_EQ(voucher(c.payable ? WindowNames::CashPayments : WindowNames::CashReceipts, c.party, {}, c.cut), c.cut);
        s.messages.expectNone();
        s.closeAllWindows();
    }
    expectRuleHolds("saved again");
}
