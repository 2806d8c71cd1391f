#include "statements/AgingQuery.h"

#include "StatementsFixture.h"

namespace {

constexpr qint64 Harbour = 12001005;
constexpr qint64 Bay = 12001006;
constexpr qint64 Mill = 21001005;
constexpr qint64 Press = 21001006;

// Open items written as the documents write them: a header of the writing
// document and its open-item row.
class AgingQueryTest : public StatementsFixture {
protected:
    void SetUp() override
    {
        StatementsFixture::SetUp();
        annaId = build::employee(db(), QStringLiteral("Anna"));
        build::customer(db(), Harbour, QStringLiteral("Harbour Stores"), {annaId});
        build::customer(db(), Bay, QStringLiteral("Bay Traders"));
        build::account(db(), Mill, QStringLiteral("Mill Supplies"));
        build::account(db(), Press, QStringLiteral("Press Works"));
        ref = day(6, 30);
    }

    struct Row {
        bool payable = false;
        int type = TranSaleInvoice;
        qint64 docNo = 0;
        QDate date;
        qint64 party = Harbour;
        qint64 amount = 0;  // the invoice's amount (units)
        qint64 settled = 0; // what the row settles (units)
        QString vendorInvNo;
        bool cancelled = false;
        int fyid = 1;
    };
    // Writes the row's document and its open-item row; returns its TranNo.
    qint64 write(const Row& r)
    {
        build::Document d;
        d.type = r.type;
        // A settling document takes its own next number.
        d.docNo = r.amount != 0 ? r.docNo : 0;
        d.date = r.date;
        d.cancelled = r.cancelled;
        d.fyid = r.fyid;
        const qint64 tranNo = build::document(db(), d);
        build::OpenItemRow o;
        o.tranNo = tranNo;
        o.docNo = r.docNo;
        o.vendorInvNo = r.vendorInvNo;
        o.date = r.date;
        o.party = r.party;
        o.type = r.type;
        o.trAmount = Amount::fromUnits(r.amount);
        o.payment = o.totPayment = Amount::fromUnits(r.settled);
        o.fyid = r.fyid;
        build::openItemRow(db(), o, r.payable);
        return tranNo;
    }
    qint64 invoice(qint64 docNo, const QDate& date, qint64 amount, qint64 party = Harbour)
    {
        return write({false, TranSaleInvoice, docNo, date, party, amount});
    }
    qint64 bill(qint64 docNo, const QString& vendorInvNo, const QDate& date, qint64 amount, qint64 party = Mill)
    {
        return write({true, TranPurchaseBill, docNo, date, party, amount, 0, vendorInvNo});
    }
    // A receipt settling the invoice of that number and date.
    qint64 receipt(qint64 docNo, const QDate& date, qint64 settled, bool cancelled = false, int fyid = 1)
    {
        return write({false, TranBankReceipt, docNo, date, Harbour, 0, settled, QString(), cancelled, fyid});
    }

    AgingQuery::Result read(OpenItemTable side = OpenItemTable::Receivable, const AgingQuery::Filter& f = {}) const
    {
        return AgingQuery::read(db(), side, 1, ref, f);
    }
    static QStringList lines(const AgingQuery::Result& r)
    {
        QStringList out;
        for (const auto& l : r.lines)
            out << QStringLiteral("%1 %2 %3 %4 %5").arg(l.VendorInvNo.isEmpty() ? QString::number(l.DocNo) : l.VendorInvNo,
                                                         QString::number(l.PartyCode), l.TrAmounts.toString2(), l.Payments.toString2(),
                                                         l.BalAmt.toString2());
        return out;
    }
    static QStringList totals(const AgingQuery::Result& r)
    {
        QStringList out;
        for (int i = 0; i < 9; ++i) out << r.totalText(i);
        return out;
    }

    qint64 annaId = 0;
    QDate ref;
};

// Each age lands in one bucket of each set, on both sides; the totals of
// both sets and of the balance are filled.
TEST_F(AgingQueryTest, EachAgeFallsInOneBucketOfEachSet)
{
    struct Case {
        int age;
        int ten;    // bucket of the first set
        int thirty; // bucket of the second set
    };
    using namespace AgingQuery;
    const Case cases[] = {{-1, Days0To10, Days0To30},  {0, Days0To10, Days0To30},   {10, Days0To10, Days0To30},
                          {11, Days11To20, Days0To30}, {20, Days11To20, Days0To30}, {21, Days21To30, Days0To30},
                          {30, Days21To30, Days0To30}, {31, Above30, Days31To60},   {60, Above30, Days31To60},
                          {61, Above30, Days61To90},   {90, Above30, Days61To90},   {91, Above30, Above90}};
    for (const bool payable : {false, true}) {
        SCOPED_TRACE(payable ? "payables" : "receivables");
        qint64 n = payable ? 100 : 0;
        std::array<Amount, 9> expected{};
        for (const Case& c : cases) {
            ++n;
            // Each line's balance is its number, so the totals tell them apart.
            if (payable) bill(n, QStringLiteral("V%1").arg(n), ref.addDays(-c.age), n);
            else invoice(n, ref.addDays(-c.age), n);
            expected[size_t(c.ten)] += Amount::fromUnits(n);
            expected[size_t(c.thirty)] += Amount::fromUnits(n);
            expected[8] += Amount::fromUnits(n);
        }
        const Result r = read(payable ? OpenItemTable::Payable : OpenItemTable::Receivable);
        ASSERT_EQ(r.lines.size(), std::size(cases));
        // Oldest first.
        for (qsizetype i = 0; i < r.lines.size(); ++i) {
            const Case& c = cases[std::size(cases) - 1 - size_t(i)];
            const Line& l = r.lines[i];
            SCOPED_TRACE(c.age);
            EXPECT_EQ(l.DaysPast, c.age);
            for (int b = 0; b < BucketCount; ++b) {
                if (b == c.ten || b == c.thirty) EXPECT_EQ(l.buckets[size_t(b)], l.BalAmt) << b;
                else EXPECT_FALSE(l.buckets[size_t(b)].has_value()) << b;
            }
        }
        for (int i = 0; i < 9; ++i) EXPECT_EQ(r.totalText(i), expected[size_t(i)].format(u"0.00")) << "T" << i + 1;
    }
}

TEST_F(AgingQueryTest, OnlyOpenBalancesOfTheYearsLiveDocumentsAreListed)
{
    invoice(1, day(6, 1), 100);                 // settled in full
    receipt(1, day(6, 1), 100);
    invoice(2, day(6, 1), 100);                 // over-settled
    receipt(2, day(6, 1), 130);
    write({false, TranSaleInvoice, 3, day(6, 1), Harbour, 100, 0, {}, /*cancelled*/ true});
    invoice(4, day(6, 1), 100);                 // settled by a cancelled receipt: still open in full
    receipt(4, day(6, 1), 100, /*cancelled*/ true);
    invoice(5, day(6, 1), 100);                 // part paid, also by a receipt of another year
    receipt(5, day(6, 1), 35);
    receipt(5, day(6, 1), 50, false, /*fyid*/ 2);
    write({false, TranSaleInvoice, 6, day(6, 1), Harbour, 100, 0, {}, false, /*fyid*/ 2}); // another year's invoice
    const AgingQuery::Result r = read();
    EXPECT_EQ(lines(r), (QStringList{QStringLiteral("4 12001005 100.00 0.00 100.00"), QStringLiteral("5 12001005 100.00 35.00 65.00")}));
    // 29 days old: the remaining balance once in each set.
    EXPECT_EQ(totals(r), (QStringList{QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("165.00"), QStringLiteral("0.00"),
                                      QStringLiteral("165.00"), QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("0.00"),
                                      QStringLiteral("165.00")}));
}

TEST_F(AgingQueryTest, EachOpenItemIsListedWithWhatSettlesIt)
{
    // An opening invoice and a sale invoice of one number, date and
    // customer are two items: the receipt settles the one it names (the
    // sale invoice, as its window offers it first).
    write({false, TranOpeningBalance, 7, day(5, 1), Harbour, 40});
    invoice(7, day(5, 1), 60);
    receipt(7, day(5, 1), 30);
    // Two bills of one supplier on one day without a supplier's number are
    // two items; so are a bill and another of the same number in other case.
    bill(1, QString(), day(5, 1), 70);
    bill(2, QString(), day(5, 1), 20);
    bill(3, QStringLiteral("inv-9"), day(5, 2), 15);
    write({true, TranBankPayment, 3, day(5, 2), Mill, 0, 5, QStringLiteral("INV-9")}); // settles bill 3
    EXPECT_EQ(lines(read()), (QStringList{QStringLiteral("7 12001005 40.00 0.00 40.00"), QStringLiteral("7 12001005 60.00 30.00 30.00")}));
    const AgingQuery::Result bills = read(OpenItemTable::Payable);
    ASSERT_EQ(bills.lines.size(), 3);
    EXPECT_EQ(bills.lines[0].DocNo, 1);
    EXPECT_EQ(bills.lines[0].BalAmt, Amount::fromUnits(70));
    EXPECT_EQ(bills.lines[1].DocNo, 2);
    EXPECT_EQ(bills.lines[1].BalAmt, Amount::fromUnits(20));
    EXPECT_EQ(bills.lines[2].VendorInvNo, QStringLiteral("inv-9"));
    EXPECT_EQ(bills.lines[2].BalAmt, Amount::fromUnits(10));
    EXPECT_EQ(bills.totalText(8), QStringLiteral("100.00"));
}

TEST_F(AgingQueryTest, OrderedByDateThenNumberAndFilteredByPartyAndEmployee)
{
    invoice(12, day(5, 2), 10, Bay);
    invoice(3, day(5, 2), 10);
    invoice(20, day(5, 1), 10, Bay);
    bill(1, QStringLiteral("B-2"), day(5, 2), 10);
    bill(2, QStringLiteral("a-7"), day(5, 2), 10, Press);
    bill(3, QStringLiteral("Z-1"), day(5, 1), 10);
    const auto numbers = [](const AgingQuery::Result& r) {
        QStringList out;
        for (const auto& l : r.lines) out << (l.VendorInvNo.isEmpty() ? QString::number(l.DocNo) : l.VendorInvNo);
        return out;
    };
    EXPECT_EQ(numbers(read()), (QStringList{QStringLiteral("20"), QStringLiteral("3"), QStringLiteral("12")}));
    // Bills by the supplier's number as text, without regard to case.
    EXPECT_EQ(numbers(read(OpenItemTable::Payable)), (QStringList{QStringLiteral("Z-1"), QStringLiteral("a-7"), QStringLiteral("B-2")}));

    AgingQuery::Filter bay;
    bay.party = Bay;
    EXPECT_EQ(numbers(read(OpenItemTable::Receivable, bay)), (QStringList{QStringLiteral("20"), QStringLiteral("12")}));
    AgingQuery::Filter anna;
    anna.employee = annaId;
    const AgingQuery::Result annas = read(OpenItemTable::Receivable, anna);
    EXPECT_EQ(numbers(annas), QStringList{QStringLiteral("3")});
    EXPECT_EQ(annas.lines[0].AccName, QStringLiteral("Harbour Stores"));
    anna.party = Bay; // both conditions hold
    EXPECT_TRUE(read(OpenItemTable::Receivable, anna).lines.isEmpty());
    // A code that is not a customer: nothing, every total 0.00.
    AgingQuery::Filter vendor;
    vendor.party = Mill;
    const AgingQuery::Result none = read(OpenItemTable::Receivable, vendor);
    EXPECT_TRUE(none.lines.isEmpty());
    EXPECT_EQ(totals(none), QStringList(9, QStringLiteral("0.00")));
}

} // namespace
