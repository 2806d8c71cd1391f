#include "PostingFixture.h"

#include "cashbank/CashBankChecks.h"
#include "cashbank/CashBankPosting.h"
#include "core/documents/AmountInWords.h"
#include "data/Codes.h"

#include <gtest/gtest.h>

namespace {

using namespace PostingFixture;

constexpr qint64 Xyz = 21001010;
constexpr qint64 Bank = 11001001;
constexpr qint64 Cash = 10001001;
constexpr qint64 Rent = 60001010;

AllocationRow bill(const char* vendorInvNo, qint64 docNo, const char* payment, const char* total, const char* whTax = "0",
                   const char* advAdj = "0", const char* discount = "0", qint64 party = Xyz)
{
    AllocationRow r = allocation(vendorInvNo, payment, total, whTax, advAdj, discount, party);
    r.billDocNo = docNo;
    return r;
}

// The worked payment: bill A-1 (own number 7) settled by 1000.00 of which
// tax 50.00, B-2 (number 9) by 500.00 of which advance adjusted 100.00 and
// discount 20.00, and a prepayment of 200.00.
CashBankVoucher example()
{
    CashBankVoucher v;
    v.docNo = QStringLiteral("3");
    v.date = QDate(2026, 5, 4);
    v.remarks = QStringLiteral("May payment");
    v.chequeNo = QStringLiteral("445501");
    v.chequeDate = QStringLiteral("04-05-2026");
    v.partyCode = QString::number(Xyz);
    v.partyName = QStringLiteral("XYZ Supplies");
    v.cashBankCode = QString::number(Bank);
    v.cashBankName = QStringLiteral("City Bank");
    AllocationRow first = bill("A-1", 7, "950", "1000", "50");
    first.whTaxRate = A("5");
    v.allocations = {first, AllocationRow(), bill("B-2", 9, "380", "500", "0", "100", "20")};
    setExampleTotals(v);
    return v;
}

PostingContext context() { return PostingFixture::context(2, QDateTime(QDate(2026, 5, 4), QTime(9, 0))); }

} // namespace

TEST(PaymentPosting, AVendorPaymentDebitsTheSupplierFirstAndSettlesEachBill)
{
    const DocumentPosting p = CashBankPosting::post(CashBankKind::bankPayments(), example(), context());
    const QString n = QStringLiteral("Chq Paid GBP1530.00, WHT GBP50.00, Adv. Adj. GBP100.00, Disc. GBP20.00");
    const QString d = QStringLiteral("XYZ Supplies - Invoices A-1, B-2, ") + n;
    const QList<LedgerLine> expected = {
        dr(Xyz, "XYZ Supplies", QStringLiteral("Cheque Paid - Invoices A-1, B-2, ") + n, "1700"),
        cr(Bank, "City Bank", d, "1530"),
        cr(AccTaxDeducted, "Income Tax Deducted of Other Parties", d, "50"),
        cr(Xyz, "XYZ Supplies", QStringLiteral("Advance Adjusted - Invoices A-1, B-2, ") + n, "100"),
        cr(AccDiscountEarned, "Discount Earned", d, "20"),
    };
    EXPECT_EQ(p.ledger, expected);
    EXPECT_EQ(p.debits(), p.credits());

    const RowValues& h = p.header;
    EXPECT_EQ(h.size(), 47);
    const struct {
        const char* column;
        QVariant value;
    } header[] = {
        {"DocNo", 3},           {"Nature", "Vendor Payment"}, {"TranType", 28},        {"D1", "445501"},
        {"D1Date", "04-05-2026"}, {"PartyCode", Xyz},         {"PartyCode2", Bank},    {"Text1", "XYZ Supplies"},
        {"Text2", "City Bank"}, {"Text3", "Cheque"},          {"Text4", ""},           {"Text8", "A-1, B-2, "},
        {"UserAdded", 2},       {"Cancel", 0},                {"InvLedger", 0},
    };
    for (const auto& e : header) EXPECT_EQ(h.value(QString::fromLatin1(e.column)).toString(), e.value.toString()) << e.column;
    const struct {
        const char* column;
        const char* amount;
    } amounts[] = {{"Received", "1530"}, {"TrAmount", "1700"}, {"Carriage", "50"}, {"AdditionalTax", "100"},
                   {"Discount", "20"},   {"Balance", "200"},   {"Tax1", "0"}};
    for (const auto& e : amounts) EXPECT_EQ(h.amount(QString::fromLatin1(e.column)), A(e.amount)) << e.column;
    EXPECT_EQ(h.text(QStringLiteral("WordsAmt")), AmountInWords(A("1700")) + QStringLiteral(" only."));

    // One settlement per bill: the bill's own number and the supplier's.
    ASSERT_EQ(p.settlements.size(), 2);
    const RowValues& a1 = p.settlements[0];
    EXPECT_EQ(a1.integer(QStringLiteral("DocNo")), 7);
    EXPECT_EQ(a1.text(QStringLiteral("VendorInvNo")), QStringLiteral("A-1"));
    EXPECT_EQ(a1.integer(QStringLiteral("DocNo2")), 3);
    EXPECT_EQ(a1.date(QStringLiteral("TranDate2")), QDate(2026, 5, 4));
    EXPECT_EQ(a1.integer(QStringLiteral("TranType")), 28);
    EXPECT_EQ(a1.integer(QStringLiteral("PartyCode")), Xyz);
    EXPECT_EQ(a1.amount(QStringLiteral("TrAmount")), Amount());
    EXPECT_EQ(a1.amount(QStringLiteral("TotPayment")), A("1000"));
    EXPECT_EQ(a1.amount(QStringLiteral("WHTaxRt")), A("5"));
    EXPECT_EQ(p.settlements[1].integer(QStringLiteral("DocNo")), 9);
    EXPECT_EQ(p.settlements[1].text(QStringLiteral("VendorInvNo")), QStringLiteral("B-2"));
    EXPECT_EQ(p.settlements[1].amount(QStringLiteral("TotPayment")), A("500"));
}

TEST(PaymentPosting, CashPaymentsAndZeroAndNegativeTotals)
{
    // Every total 0: two 0.00 lines, the cash texts, no cheque.
    CashBankVoucher zero = example();
    zero.chequeNo.clear();
    zero.chequeDate.clear();
    zero.cashBankCode = QString::number(Cash);
    zero.cashBankName = QStringLiteral("Cash in Hand");
    zero.allocations.clear();
    zero.totals = CashBankTotals();
    DocumentPosting p = CashBankPosting::post(CashBankKind::cashPayments(), zero, context());
    EXPECT_EQ(p.ledger, (QList<LedgerLine>{
                            dr(Xyz, "XYZ Supplies", QStringLiteral("Cash Paid - Invoices Cash Paid GBP0.00"), "0"),
                            cr(Cash, "Cash in Hand", QStringLiteral("XYZ Supplies - Invoices Cash Paid GBP0.00"), "0"),
                        }));
    EXPECT_EQ(p.header.integer(QStringLiteral("TranType")), 29);
    EXPECT_EQ(p.header.text(QStringLiteral("Text3")), QStringLiteral("Cash"));
    for (const char* c : {"D1", "D1Date", "Text4", "Text8"}) EXPECT_EQ(p.header.text(QString::fromLatin1(c)), QString()) << c;
    EXPECT_TRUE(p.settlements.isEmpty());

    // A negative discount, tax and advance go to the debit side and stay out
    // of the note: bill A-1 total 100.00 less -5.00, -10.00 and -12.50.
    CashBankVoucher negative = example();
    negative.allocations = {bill("A-1", 7, "127.5", "100", "-5", "-10", "-12.5")};
    setNegativeTotals(negative);
    p = CashBankPosting::post(CashBankKind::bankPayments(), negative, context());
    const QString n = QStringLiteral("Chq Paid GBP127.50");
    const QString d = QStringLiteral("XYZ Supplies - Invoices A-1, ") + n;
    EXPECT_EQ(p.ledger, (QList<LedgerLine>{
                            dr(Xyz, "XYZ Supplies", QStringLiteral("Cheque Paid - Invoices A-1, ") + n, "100"),
                            cr(Bank, "City Bank", d, "127.5"),
                            dr(AccTaxDeducted, "Income Tax Deducted of Other Parties", d, "5"),
                            dr(Xyz, "XYZ Supplies", QStringLiteral("Advance Adjusted - Invoices A-1, ") + n, "10"),
                            dr(AccDiscountEarned, "Discount Earned", d, "12.5"),
                        }));
    EXPECT_EQ(p.debits(), p.credits());

    // Money below 0 is named as its box shows it, without the box's lead.
    CashBankVoucher below = example();
    below.allocations.clear();
    setTotals(below, "0.00", "-20", "0.00", "0.00", "0.00", "-20");
    p = CashBankPosting::post(CashBankKind::bankPayments(), below, context());
    ASSERT_FALSE(p.ledger.isEmpty());
    EXPECT_EQ(p.ledger[0].desc, QStringLiteral("Cheque Paid - Invoices Chq Paid GBP(20.00)"));
}

TEST(PaymentPosting, APettyPaymentDebitsItsLinesThenCreditsTheirTotalLast)
{
    CashBankVoucher v = example();
    v.petty = true;
    v.pettyLines = {{QString::number(Rent), QStringLiteral("Office Rent"), QStringLiteral("May rent"), A("300")},
                    PettyLine(),
                    {QString::number(Xyz), QStringLiteral("XYZ Supplies"), QString(), A("45.5")}};
    v.pettyTotal = Amount::fromCents(34550);
    const DocumentPosting p = CashBankPosting::post(CashBankKind::bankPayments(), v, context());
    EXPECT_EQ(p.ledger, (QList<LedgerLine>{
                            dr(Rent, "Office Rent", QStringLiteral("May rent"), "300"),
                            dr(Xyz, "XYZ Supplies", QStringLiteral("May payment"), "45.5"),
                            cr(Bank, "City Bank", QStringLiteral("May payment"), "345.5"),
                        }));
    EXPECT_TRUE(p.settlements.isEmpty());
    EXPECT_EQ(p.header.text(QStringLiteral("Nature")), QStringLiteral("Petty Payment"));
    EXPECT_EQ(p.header.integer(QStringLiteral("PartyCode")), 0);
    // The bank window keeps the cheque in the petty mode as well.
    EXPECT_EQ(p.header.text(QStringLiteral("D1")), QStringLiteral("445501"));
    EXPECT_EQ(p.header.text(QStringLiteral("D1Date")), QStringLiteral("04-05-2026"));
    EXPECT_EQ(p.header.amount(QStringLiteral("TrAmount")), A("345.5"));
}

TEST(PaymentChecks, RefuseWithThePaymentTexts)
{
    CashBankChecks::Input in;
    in.partyCode = QString::number(Xyz);
    in.cashBankName = QStringLiteral("City Bank");
    in.pettyTotal = A("0.00");
    auto r = CashBankChecks::check(CashBankKind::bankPayments(), in);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->refusal, (Refusal{QStringLiteral("Cannot Save"),
                                   QStringLiteral("Select a correct account to whom payment has been made."), QString()}));

    in.partyName = QStringLiteral("XYZ Supplies");
    in.cashBankName.clear();
    r = CashBankChecks::check(CashBankKind::cashPayments(), in);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->refusal.text, QStringLiteral("Select correct cash account."));

    // Bill numbers are text: the last foreign bill is named, the grid goes
    // to the first row holding that number, whatever its case.
    in.cashBankName = QStringLiteral("City Bank");
    in.allocations = {bill("b-2", 9, "1", "1"), bill("A-1", 7, "1", "1"), bill("B-2", 9, "1", "1", "0", "0", "0", 21001011)};
    r = CashBankChecks::check(CashBankKind::bankPayments(), in);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->refusal.text, QStringLiteral("Purchase Invoice No. B-2 does not belong to XYZ Supplies."));
    EXPECT_EQ(r->refusal.focus, QStringLiteral("AgingGrid"));
    EXPECT_EQ(r->row, 0);

    // A petty payment of 0 is refused; a negative one passes.
    in.petty = true;
    r = CashBankChecks::check(CashBankKind::bankPayments(), in);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->refusal.text, QStringLiteral("Transaction must have some value greater than 0."));
    in.pettyTotal = A("-3.00");
    EXPECT_FALSE(CashBankChecks::check(CashBankKind::bankPayments(), in).has_value());
}
