#include "sales/SaleInvoicePosting.h"

#include <gtest/gtest.h>

namespace {

constexpr qint64 Harbour = 12001005;

ItemLine line(const char* code, const char* name, qint64 qty, qint64 rate, qint64 net)
{
    ItemLine l;
    l.itemCode = QString::fromLatin1(code);
    l.itemName = QString::fromLatin1(name);
    l.quantity = Amount::fromUnits(qty);
    l.unit = QStringLiteral("Pcs");
    l.rate = Amount::fromUnits(rate);
    l.gross = Amount::fromUnits(qty * rate);
    l.discount = Amount();
    l.net = Amount::fromUnits(net);
    return l;
}

// Two lines worth 220.00 after VAT is taken out of their prices, 11.00 VAT,
// 231.00 in all, received and left as given.
SaleInvoice invoice(qint64 party, const char* received, const char* balance)
{
    SaleInvoice inv;
    inv.docNo = QStringLiteral("5");
    inv.date = QDate(2024, 5, 2);
    inv.incomeCode = QStringLiteral("40001001");
    inv.incomeName = QStringLiteral("Sales");
    inv.partyCode = QString::number(party);
    inv.partyName = party == 12001001 ? QStringLiteral("Walk-in Customer") : QStringLiteral("Harbour Stores");
    inv.location = 1;
    inv.grossTotal = *Amount::parse(u"220.00");
    inv.discount = Amount();
    inv.carriage = *Amount::parse(u"11.00");
    inv.netTotal = *Amount::parse(u"231.00");
    inv.received = *Amount::parse(QString::fromLatin1(received));
    inv.balance = *Amount::parse(QString::fromLatin1(balance));
    inv.lines = {line("PEN01", "Blue Pen", 2, 105, 200), ItemLine(), line("INK02", "Black Ink", 1, 21, 20)};
    return inv;
}

PostingContext context()
{
    PostingContext c;
    c.fyid = 1;
    c.user = 3;
    c.now = QDateTime(QDate(2024, 5, 2), QTime(10, 30));
    c.currencySymbol = QStringLiteral("$");
    return c;
}

const QString Narration = QStringLiteral("(Blue Pen - 2Pcs @$105 =$200) (Black Ink - 1Pcs @$21 =$20) ");

LedgerLine dr(qint64 acc, const QString& name, const QString& desc, qint64 cents)
{
    return {acc, name, desc, Amount::fromCents(cents), std::nullopt};
}
LedgerLine cr(qint64 acc, const QString& name, const QString& desc, qint64 cents)
{
    return {acc, name, desc, std::nullopt, Amount::fromCents(cents)};
}

void expectLedger(const DocumentPosting& p, const QList<LedgerLine>& expected)
{
    ASSERT_EQ(p.ledger.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const LedgerLine& a = p.ledger[i];
        const LedgerLine& e = expected[i];
        EXPECT_EQ(a.accCode, e.accCode) << "row " << i;
        EXPECT_EQ(a.accName, e.accName) << "row " << i;
        EXPECT_EQ(a.desc, e.desc) << "row " << i;
        EXPECT_EQ(a.debit, e.debit) << "row " << i;
        EXPECT_EQ(a.credit, e.credit) << "row " << i;
    }
    EXPECT_EQ(p.debits(), p.credits());
}

void expectOpenItem(const DocumentPosting& p, qint64 party, qint64 amountCents, qint64 paidCents)
{
    ASSERT_EQ(p.settlements.size(), 1);
    const RowValues& a = p.settlements.first();
    EXPECT_EQ(a.integer(QStringLiteral("PartyCode")), party);
    EXPECT_EQ(a.integer(QStringLiteral("DocNo")), 5);
    EXPECT_EQ(a.date(QStringLiteral("TranDate2")), QDate(2024, 5, 2));
    EXPECT_EQ(a.integer(QStringLiteral("TranType")), 32);
    EXPECT_EQ(a.amount(QStringLiteral("TrAmount")), Amount::fromCents(amountCents));
    EXPECT_EQ(a.amount(QStringLiteral("Payment")), Amount::fromCents(paidCents));
    EXPECT_EQ(a.amount(QStringLiteral("TotPayment")), Amount::fromCents(paidCents));
    EXPECT_EQ(a.amount(QStringLiteral("TrAmount")) - a.amount(QStringLiteral("TotPayment")), Amount::fromCents(amountCents - paidCents));
}

} // namespace

TEST(SaleInvoicePosting, ACashInvoiceDebitsCashAndCreditsSalesAndVat)
{
    const DocumentPosting p = SaleInvoicePosting::post(invoice(12001001, "231.00", "0.00"), context());
    const QString buyer = QStringLiteral("Walk-in Customer");
    expectLedger(p, {dr(10001001, QStringLiteral("Cash in Hand"), buyer + QStringLiteral(" - Invoice No 5"), 23100),
                     cr(40001001, QStringLiteral("Sales"), buyer + QStringLiteral(" - ") + Narration, 22000),
                     cr(24101002, QStringLiteral("Sales VAT 5%"), buyer + QStringLiteral(" - ") + Narration, 1100)});
    expectOpenItem(p, 12001001, 23100, 23100);
}

TEST(SaleInvoicePosting, ACreditInvoiceDebitsTheCustomerWithTheNetTotal)
{
    const DocumentPosting p = SaleInvoicePosting::post(invoice(Harbour, "0.00", "231.00"), context());
    const QString buyer = QStringLiteral("Harbour Stores");
    expectLedger(p, {dr(Harbour, buyer, Narration, 23100),
                     cr(40001001, QStringLiteral("Sales"), buyer + QStringLiteral(" - ") + Narration, 22000),
                     cr(24101002, QStringLiteral("Sales VAT 5%"), buyer + QStringLiteral(" - ") + Narration, 1100)});
    expectOpenItem(p, Harbour, 23100, 0);
}

TEST(SaleInvoicePosting, APartPaidInvoicePostsFiveRowsInOrder)
{
    const DocumentPosting p = SaleInvoicePosting::post(invoice(Harbour, "100.00", "131.00"), context());
    const QString buyer = QStringLiteral("Harbour Stores");
    expectLedger(p, {dr(10001001, QStringLiteral("Cash in Hand"), buyer + QStringLiteral(" - Invoice No 5"), 10000),
                     dr(Harbour, buyer, Narration, 23100), cr(Harbour, buyer, Narration, 10000),
                     cr(40001001, QStringLiteral("Sales"), buyer + QStringLiteral(" - ") + Narration, 22000),
                     cr(24101002, QStringLiteral("Sales VAT 5%"), buyer + QStringLiteral(" - ") + Narration, 1100)});
    expectOpenItem(p, Harbour, 23100, 10000);
}

TEST(SaleInvoicePosting, ReceivedMoneyGoesToTheNamedAccountAndANegativeVatIsDebited)
{
    SaleInvoice inv = invoice(Harbour, "231.00", "0.00");
    inv.debitAccount = QStringLiteral("11001001");
    DocumentPosting p = SaleInvoicePosting::post(inv, context());
    EXPECT_EQ(p.ledger[0].accCode, 11001001);
    EXPECT_EQ(p.ledger[0].accName, QStringLiteral("POS Sale Edited"));

    inv = invoice(Harbour, "0.00", "215.00");
    inv.carriage = *Amount::parse(u" (5.00)");
    inv.netTotal = *Amount::parse(u"215.00");
    p = SaleInvoicePosting::post(inv, context());
    ASSERT_EQ(p.ledger.size(), 3);
    EXPECT_EQ(p.ledger[2].accCode, 24101002);
    EXPECT_EQ(p.ledger[2].debit, Amount::fromUnits(5));
    EXPECT_EQ(p.debits(), p.credits());
    EXPECT_EQ(p.header.amount(QStringLiteral("Carriage")), Amount::fromUnits(-5));
}

TEST(SaleInvoicePosting, AnEmptyInvoicePostsOneCreditOfNothing)
{
    SaleInvoice inv;
    inv.docNo = QStringLiteral("1");
    inv.incomeCode = QStringLiteral("40001001");
    inv.incomeName = QStringLiteral("Sales");
    inv.partyCode = QStringLiteral("12001001");
    inv.partyName = QStringLiteral("Walk-in Customer");
    for (Amount* box : {&inv.grossTotal, &inv.discount, &inv.carriage, &inv.netTotal, &inv.received, &inv.balance})
        *box = Amount();
    const DocumentPosting p = SaleInvoicePosting::post(inv, context());
    ASSERT_EQ(p.ledger.size(), 1);
    EXPECT_EQ(p.ledger[0].credit, Amount());
    EXPECT_FALSE(p.ledger[0].debit.has_value());
    EXPECT_TRUE(p.lines.isEmpty());
}

TEST(SaleInvoicePosting, WritesTheHeaderAndNumbersTheLinesWithoutBlankSlots)
{
    SaleInvoice inv = invoice(Harbour, "0.00", "231.00");
    inv.kind = SaleInvoice::Service;
    inv.job = 4;
    inv.cancelled = true;
    inv.lines = {line("PEN01", "Blue Pen", 1, 1, 1), ItemLine(), line("INK02", "Black Ink", 1, 1, 1), ItemLine(),
                 line("CAP03", "Cap", 1, 1, 1)};
    inv.lines[2].flowId = 77;
    const DocumentPosting p = SaleInvoicePosting::post(inv, context());

    const RowValues& h = p.header;
    EXPECT_EQ(h.size(), 47);
    EXPECT_EQ(h.columns().first(), QStringLiteral("DocNo"));
    EXPECT_EQ(h.columns().last(), QStringLiteral("InvLedger"));
    EXPECT_EQ(h.integer(QStringLiteral("DocNo2")), 5);
    EXPECT_EQ(h.integer(QStringLiteral("TranType")), 32);
    EXPECT_EQ(h.integer(QStringLiteral("PartyCode")), 40001001);
    EXPECT_EQ(h.integer(QStringLiteral("PartyCode2")), Harbour);
    EXPECT_EQ(h.text(QStringLiteral("Text4")), QStringLiteral("10001001"));
    EXPECT_EQ(h.text(QStringLiteral("Text11")), QStringLiteral("0"));
    EXPECT_EQ(h.text(QStringLiteral("Text12")), QStringLiteral("2"));
    EXPECT_EQ(h.integer(QStringLiteral("JobIDTo")), 4);
    EXPECT_EQ(h.amount(QStringLiteral("TrAmount")), Amount::fromUnits(231));
    EXPECT_EQ(h.text(QStringLiteral("WordsAmt")), QStringLiteral("two hundred thirty-one and 00/100 only."));
    EXPECT_EQ(h.integer(QStringLiteral("UserEdited")), 3);
    EXPECT_EQ(h.text(QStringLiteral("TimeAdded")), QStringLiteral("2024-05-02T10:30:00"));
    EXPECT_TRUE(h.yes(QStringLiteral("Cancel")));
    EXPECT_EQ(p.keptOnEdit, (QStringList{QStringLiteral("UserAdded"), QStringLiteral("TimeAdded"), QStringLiteral("Text10")}));

    ASSERT_EQ(p.lines.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p.lines[i].integer(QStringLiteral("Serial")), i + 1);
        EXPECT_EQ(p.lines[i].integer(QStringLiteral("JobID")), 4);
        EXPECT_EQ(p.lines[i].integer(QStringLiteral("LocationID")), 1);
        EXPECT_EQ(p.lines[i].integer(QStringLiteral("Packs")), 1);
        EXPECT_TRUE(p.lines[i].isNull(QStringLiteral("StockIn")));
    }
    EXPECT_EQ(p.lines[1].integer(QStringLiteral("FlowId")), 77);
    EXPECT_EQ(p.lines[2].text(QStringLiteral("ItemCode")), QStringLiteral("CAP03"));
    // A cancelled invoice has no open item.
    EXPECT_TRUE(p.settlements.isEmpty());
}
