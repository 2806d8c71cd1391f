#include "PostingFixture.h"

#include "cashbank/CashBankChecks.h"
#include "cashbank/CashBankPosting.h"
#include "core/documents/AmountInWords.h"
#include "data/Codes.h"

#include <gtest/gtest.h>

namespace {

using namespace PostingFixture;

constexpr qint64 Abc = 12001010;
constexpr qint64 Bank = 11001001;
constexpr qint64 Cash = 10001001;
constexpr qint64 Rent = 60001010;

AllocationRow row(const char* invoice, const char* payment, const char* total, const char* whTax = "0",
                  const char* advAdj = "0", const char* discount = "0", qint64 party = Abc)
{
    return allocation(invoice, payment, total, whTax, advAdj, discount, party);
}

// The receipt of the worked example: invoice 101 settled by 1000.00 of which
// tax 50.00, invoice 102 by 500.00 of which advance adjusted 100.00 and
// discount 20.00, and an advance of 200.00.
CashBankVoucher example()
{
    CashBankVoucher v;
    v.docNo = QStringLiteral("14");
    v.date = QDate(2026, 5, 4);
    v.remarks = QStringLiteral("May receipt");
    v.chequeNo = QStringLiteral("778812");
    v.chequeDate = QStringLiteral("03-05-2026");
    v.chequeBank = QStringLiteral("Harbour Bank");
    v.partyCode = QString::number(Abc);
    v.partyName = QStringLiteral("ABC Traders");
    v.cashBankCode = QString::number(Bank);
    v.cashBankName = QStringLiteral("City Bank");
    AllocationRow first = row("101", "950", "1000", "50");
    first.whTaxRate = A("5");
    v.allocations = {first, row("102", "380", "500", "0", "100", "20"), AllocationRow()};
    setExampleTotals(v);
    return v;
}

PostingContext context() { return PostingFixture::context(3, QDateTime(QDate(2026, 5, 4), QTime(10, 30))); }

} // namespace

TEST(CashBankPosting, ACustomerReceiptWritesItsLinesHeaderAndSettlementsInOrder)
{
    const DocumentPosting p = CashBankPosting::post(CashBankKind::bankReceipts(), example(), context());
    const QString note = QStringLiteral("Chq Rec GBP1530.00, WHT GBP50.00, Adv. Adj. GBP100.00, Disc. GBP20.00");
    const QString a = QStringLiteral("ABC Traders - Invoices 101, 102, ") + note;
    const QString b = QStringLiteral("Cheque Rcvd - Invoices 101, 102, ") + note;
    const QString c = QStringLiteral("Advance Adjusted - Invoices 101, 102, ") + note;
    const QList<LedgerLine> expected = {
        dr(Bank, "City Bank", a, "1530"),
        cr(Abc, "ABC Traders", b, "1700"),
        dr(AccAdvanceTax, "Advance Income Tax Deducted", a, "50"),
        dr(Abc, "ABC Traders", c, "100"),
        dr(AccDiscountGiven, "Discount Given to Parties", a, "20"),
    };
    EXPECT_EQ(p.ledger, expected);
    EXPECT_EQ(p.debits(), p.credits());

    const RowValues& h = p.header;
    EXPECT_EQ(h.size(), 47);
    const struct {
        const char* column;
        QVariant value;
    } header[] = {
        {"DocNo", 14},          {"DocNo2", 14},          {"Nature", "Customer Receipt"}, {"TranType", 38},
        {"D1", "778812"},       {"D1Date", "03-05-2026"}, {"D2", ""},                    {"PartyCode", Abc},
        {"PartyCode2", Bank},   {"Text1", "ABC Traders"}, {"Text2", "City Bank"},        {"Text3", "Cheque"},
        {"Text4", "Harbour Bank"}, {"Text8", "101, 102, "}, {"Desc", "May receipt"},     {"UserAdded", 3},
        {"UserEdited", 3},      {"FYID", 1},             {"LocationFrom", 0},           {"Cancel", 0},
        {"InvLedger", 0},
    };
    for (const auto& e : header) EXPECT_EQ(h.value(QString::fromLatin1(e.column)).toString(), e.value.toString()) << e.column;
    const struct {
        const char* column;
        const char* amount;
    } amounts[] = {{"Received", "1530"}, {"TrAmount", "1700"}, {"Carriage", "50"}, {"AdditionalTax", "100"},
                   {"Discount", "20"},   {"Balance", "200"},   {"Tax1", "0"},     {"Numeric1", "0"}};
    for (const auto& e : amounts) EXPECT_EQ(h.amount(QString::fromLatin1(e.column)), A(e.amount)) << e.column;
    EXPECT_EQ(h.text(QStringLiteral("WordsAmt")), AmountInWords(A("1700")) + QStringLiteral(" only."));
    EXPECT_EQ(p.keptOnEdit, (QStringList{QStringLiteral("UserAdded"), QStringLiteral("TimeAdded")}));

    ASSERT_EQ(p.settlements.size(), 2);
    const RowValues& s = p.settlements[0];
    EXPECT_FALSE(s.contains(QStringLiteral("Serial")));
    EXPECT_EQ(s.integer(QStringLiteral("DocNo")), 101);
    EXPECT_EQ(s.date(QStringLiteral("TranDate")), QDate(2026, 2, 1));
    EXPECT_EQ(s.integer(QStringLiteral("DocNo2")), 14);
    EXPECT_EQ(s.date(QStringLiteral("TranDate2")), QDate(2026, 5, 4));
    EXPECT_EQ(s.integer(QStringLiteral("PartyCode")), Abc);
    EXPECT_EQ(s.integer(QStringLiteral("TranType")), 38);
    EXPECT_EQ(s.amount(QStringLiteral("TrAmount")), Amount());
    EXPECT_EQ(s.amount(QStringLiteral("Payment")), A("950"));
    EXPECT_EQ(s.amount(QStringLiteral("WHTaxRt")), A("5"));
    EXPECT_EQ(s.amount(QStringLiteral("TotPayment")), A("1000"));
    EXPECT_EQ(s.integer(QStringLiteral("FYID")), 1);
    EXPECT_EQ(p.settlements[1].amount(QStringLiteral("TotPayment")), A("500"));
    EXPECT_EQ(p.settlements[1].amount(QStringLiteral("Discount")), A("20"));
}

TEST(CashBankPosting, TheCashWindowWritesCashTextsAndNoCheque)
{
    CashBankVoucher v = example();
    v.chequeNo.clear();
    v.chequeDate.clear();
    v.chequeBank.clear();
    v.cashBankCode = QString::number(Cash);
    v.cashBankName = QStringLiteral("Cash in Hand");
    const DocumentPosting p = CashBankPosting::post(CashBankKind::cashReceipts(), v, context());
    EXPECT_EQ(p.header.integer(QStringLiteral("TranType")), 39);
    EXPECT_EQ(p.header.text(QStringLiteral("Text3")), QStringLiteral("Cash"));
    for (const char* c : {"D1", "D1Date", "Text4"}) EXPECT_EQ(p.header.text(QString::fromLatin1(c)), QString()) << c;
    EXPECT_TRUE(p.ledger[0].desc.endsWith(QStringLiteral("101, 102, Cash Rec GBP1530.00, WHT GBP50.00, Adv. Adj. GBP100.00, Disc. GBP20.00")));
    EXPECT_TRUE(p.ledger[1].desc.startsWith(QStringLiteral("Cash Rcvd - Invoices 101, 102, Cash Rec GBP1530.00")));
    EXPECT_EQ(p.settlements[0].integer(QStringLiteral("TranType")), 39);
}

TEST(CashBankPosting, APureAdvanceHasNoInvoicesAndNoSettlement)
{
    CashBankVoucher v = example();
    v.allocations = {AllocationRow(), AllocationRow()};
    setTotals(v, "500.00", "500.00", "0.00", "0.00", "0.00", "500.00");
    const DocumentPosting p = CashBankPosting::post(CashBankKind::bankReceipts(), v, context());
    EXPECT_EQ(p.header.text(QStringLiteral("Text8")), QString());
    ASSERT_EQ(p.ledger.size(), 2);
    EXPECT_EQ(p.ledger[0], dr(Bank, "City Bank", QStringLiteral("ABC Traders - Invoices Chq Rec GBP500.00"), "500"));
    EXPECT_EQ(p.ledger[1], cr(Abc, "ABC Traders", QStringLiteral("Cheque Rcvd - Invoices Chq Rec GBP500.00"), "500"));
    EXPECT_TRUE(p.settlements.isEmpty());
    for (const char* c : {"Balance", "Received", "TrAmount"}) EXPECT_EQ(p.header.amount(QString::fromLatin1(c)), A("500")) << c;
}

TEST(CashBankPosting, NegativeDeductionsGoToTheOtherSideAndStayOutOfTheNote)
{
    // Invoice 101: total 100.00 less tax -5.00, advance -10.00 and discount
    // -12.50 leaves money of 127.50.
    CashBankVoucher v = example();
    v.allocations = {row("101", "127.5", "100", "-5", "-10", "-12.5")};
    setNegativeTotals(v);
    const DocumentPosting p = CashBankPosting::post(CashBankKind::bankReceipts(), v, context());
    const QString a = QStringLiteral("ABC Traders - Invoices 101, Chq Rec GBP127.50");
    const QList<LedgerLine> expected = {
        dr(Bank, "City Bank", a, "127.5"),
        cr(Abc, "ABC Traders", QStringLiteral("Cheque Rcvd - Invoices 101, Chq Rec GBP127.50"), "100"),
        cr(AccAdvanceTax, "Advance Income Tax Deducted", a, "5"),
        cr(Abc, "ABC Traders", QStringLiteral("Advance Adjusted - Invoices 101, Chq Rec GBP127.50"), "10"),
        cr(AccDiscountGiven, "Discount Given to Parties", a, "12.5"),
    };
    EXPECT_EQ(p.ledger, expected);
    EXPECT_EQ(p.debits(), p.credits());
    EXPECT_EQ(p.header.amount(QStringLiteral("Discount")), A("-12.5"));
}

TEST(CashBankPosting, APettyReceiptCreditsItsLinesAndDebitsTheirTotal)
{
    CashBankVoucher v = example();
    v.petty = true;
    v.pettyLines = {{QString::number(Rent), QStringLiteral("Office Rent"), QStringLiteral("May rent back"), A("300")},
                    {QString::number(Abc), QStringLiteral("ABC Traders"), QString(), A("45.5")},
                    {QString::number(Rent), QStringLiteral("Office Rent"), QStringLiteral("no amount"), std::nullopt},
                    PettyLine()};
    v.pettyTotal = Amount::fromCents(34550);
    const DocumentPosting p = CashBankPosting::post(CashBankKind::bankReceipts(), v, context());
    const QList<LedgerLine> expected = {
        cr(Rent, "Office Rent", QStringLiteral("May rent back"), "300"),
        cr(Abc, "ABC Traders", QStringLiteral("May receipt"), "45.5"),
        {Rent, QStringLiteral("Office Rent"), QStringLiteral("no amount"), std::nullopt, std::nullopt},
        dr(Bank, "City Bank", QStringLiteral("May receipt"), "345.5"),
    };
    EXPECT_EQ(p.ledger, expected);
    EXPECT_TRUE(p.settlements.isEmpty());
    const RowValues& h = p.header;
    EXPECT_EQ(h.text(QStringLiteral("Nature")), QStringLiteral("Petty Receipt"));
    EXPECT_EQ(h.integer(QStringLiteral("PartyCode")), 0);
    EXPECT_EQ(h.text(QStringLiteral("Text1")), QString());
    EXPECT_EQ(h.text(QStringLiteral("Text8")), QString());
    // A bank petty receipt keeps its cheque.
    EXPECT_EQ(h.text(QStringLiteral("D1")), QStringLiteral("778812"));
    EXPECT_EQ(h.text(QStringLiteral("Text3")), QStringLiteral("Cheque"));
    for (const char* c : {"Discount", "AdditionalTax", "Carriage", "Balance"})
        EXPECT_EQ(h.amount(QString::fromLatin1(c)), Amount()) << c;
    EXPECT_EQ(h.amount(QStringLiteral("TrAmount")), A("345.5"));
    EXPECT_EQ(h.amount(QStringLiteral("Received")), A("345.5"));
    EXPECT_EQ(h.text(QStringLiteral("WordsAmt")), AmountInWords(A("345.5")) + QStringLiteral(" only."));
}

// A total below zero is stored and printed in the words of its size, as
// its figures read between their parentheses, in every cash and bank
// voucher, petty or a party's.
TEST(CashBankPosting, TheWordsOfATotalBelowZeroAreThoseOfItsSize)
{
    const struct {
        const char* what;
        CashBankKind kind;
        bool petty;
        const char* total;
        const char* words;
    } cases[] = {
        {"petty receipt", CashBankKind::bankReceipts(), true, "-5.25", "five and 25/100 only."},
        {"petty payment", CashBankKind::cashPayments(), true, "-100", "one hundred and 00/100 only."},
        {"party receipt", CashBankKind::cashReceipts(), false, "-100", "one hundred and 00/100 only."},
        {"party payment", CashBankKind::bankPayments(), false, "-5.25", "five and 25/100 only."},
    };
    for (const auto& c : cases) {
        CashBankVoucher v = example();
        v.petty = c.petty;
        if (c.petty) {
            v.pettyLines = {{QString::number(Rent), QStringLiteral("Office Rent"), QString(), A(c.total)}};
            v.pettyTotal = A(c.total);
        } else {
            v.allocations = {};
            setTotals(v, "0.00", c.total, "0.00", "0.00", "0.00", c.total);
        }
        const DocumentPosting p = CashBankPosting::post(c.kind, v, context());
        EXPECT_EQ(p.header.text(QStringLiteral("WordsAmt")), QString::fromLatin1(c.words)) << c.what;
    }
}

TEST(CashBankChecks, RefuseInOrderWithTheWindowsTexts)
{
    const auto good = [] {
        CashBankChecks::Input in;
        in.partyCode = QString::number(Abc);
        in.partyName = QStringLiteral("ABC Traders");
        in.cashBankName = QStringLiteral("City Bank");
        in.job = {QString(), {QStringLiteral("7 (Roof)")}};
        in.employee = {QStringLiteral("sam seller"), {QStringLiteral("Sam Seller")}};
        in.allocations = {row("101", "10", "10"), AllocationRow()};
        in.pettyTotal = A("0.00");
        OpenItem open;
        open.docNo = 101;
        open.date = QDate(2026, 2, 1);
        open.partyCode = Abc;
        open.balance = A("10");
        in.openItems = {open};
        return in;
    };
    const CashBankKind bank = CashBankKind::bankReceipts();
    const CashBankKind cash = CashBankKind::cashReceipts();
    EXPECT_FALSE(CashBankChecks::check(bank, good()).has_value());

    const struct {
        const char* what;
        const CashBankKind& kind;
        std::function<void(CashBankChecks::Input&)> change;
        QString text;
    } cases[] = {
        {"no party", bank, [](auto& in) { in.partyName.clear(); in.cashBankName.clear(); },
         QStringLiteral("Select a correct account from where payment has been received.")},
        {"no bank", bank, [](auto& in) { in.cashBankName.clear(); in.job.text = QStringLiteral("x"); },
         QStringLiteral("Select correct bank account.")},
        {"no cash, petty", cash, [](auto& in) { in.petty = true; in.partyName.clear(); in.cashBankName.clear(); },
         QStringLiteral("Select correct cash account.")},
        {"job", bank, [](auto& in) { in.job.text = QStringLiteral("8 (Wall)"); in.employee.text = QStringLiteral("x"); },
         QStringLiteral("Select a correct job or leave it blank if you do not want to save a job reference.")},
        {"employee", bank, [](auto& in) { in.employee.text = QStringLiteral("Nobody"); },
         QStringLiteral("Select a correct employee or leave it blank if you do not want to save an employee reference.")},
        {"petty zero", bank, [](auto& in) { in.petty = true; },
         QStringLiteral("Transaction must have some value greater than 0.")},
    };
    for (const auto& c : cases) {
        CashBankChecks::Input in = good();
        c.change(in);
        const auto r = CashBankChecks::check(c.kind, in);
        ASSERT_TRUE(r.has_value()) << c.what;
        EXPECT_EQ(r->refusal, (Refusal{QStringLiteral("Cannot Save"), c.text, QString()})) << c.what;
        EXPECT_EQ(r->row, -1) << c.what;
    }

    // Invoice 101 is open for 10.00: its rows together may settle that much,
    // not a cent more (a cancelled voucher settles nothing); an invoice no
    // longer open has nothing to settle.
    const struct {
        const char* what;
        QList<AllocationRow> rows;
        bool cancelled;
        int refusedRow;
        const char* text;
    } allocations[] = {
        {"one row over", {AllocationRow(), row("101", "10.01", "10.01")}, false, 1,
         "Sale Invoice No. 101 is open for 10.00 only; the amount credited to party against it (10.01) cannot be more "
         "than that."},
        {"two rows over", {row("101", "6", "6"), row("101", "4.01", "4.01")}, false, 0,
         "Sale Invoice No. 101 is open for 10.00 only; the amount credited to party against it (10.01) cannot be more "
         "than that."},
        {"not open", {row("101", "10", "10"), row("102", "1", "1")}, false, 1,
         "Sale Invoice No. 102 is open for 0.00 only; the amount credited to party against it (1.00) cannot be more "
         "than that."},
        {"two rows in full", {row("101", "6", "6"), row("101", "4", "4")}, false, -1, nullptr},
        {"cancelled", {row("101", "20", "20")}, true, -1, nullptr},
    };
    for (const auto& c : allocations) {
        CashBankChecks::Input in = good();
        in.allocations = c.rows;
        in.cancelled = c.cancelled;
        const auto r = CashBankChecks::check(bank, in);
        if (!c.text) {
            EXPECT_FALSE(r.has_value()) << c.what;
            continue;
        }
        ASSERT_TRUE(r.has_value()) << c.what;
        EXPECT_EQ(r->refusal, (Refusal{QStringLiteral("Cannot Save"), QString::fromLatin1(c.text), QStringLiteral("AgingGrid")}))
            << c.what;
        EXPECT_EQ(r->row, c.refusedRow) << c.what;
    }

    // A negative petty total passes; so does a petty receipt without a party.
    CashBankChecks::Input petty = good();
    petty.petty = true;
    petty.partyName.clear();
    petty.pettyTotal = A("-5.00");
    EXPECT_FALSE(CashBankChecks::check(bank, petty).has_value());
}

TEST(CashBankChecks, AnInvoiceOfAnotherPartyNamesTheLastAndPutsTheGridOnItsFirstRow)
{
    CashBankChecks::Input in;
    in.partyCode = QString::number(Abc);
    in.partyName = QStringLiteral("ABC Traders");
    in.cashBankName = QStringLiteral("City Bank");
    in.allocations = {row("57", "1", "1", "0", "0", "0", 12001011), row("101", "1", "1"), row("57", "1", "1", "0", "0", "0", 12001011),
                      row("60", "1", "1", "0", "0", "0", 12001012), row("57", "1", "1"), AllocationRow()};
    // Invoice 60 is the last foreign row.
    auto r = CashBankChecks::check(CashBankKind::bankReceipts(), in);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->refusal.text, QStringLiteral("Sale Invoice No. 60 does not belong to ABC Traders."));
    EXPECT_EQ(r->refusal.focus, QStringLiteral("AgingGrid"));
    EXPECT_EQ(r->row, 3);
    // Without it, 57 is named and the grid goes to its first row.
    in.allocations.removeAt(3);
    r = CashBankChecks::check(CashBankKind::bankReceipts(), in);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->refusal.text, QStringLiteral("Sale Invoice No. 57 does not belong to ABC Traders."));
    EXPECT_EQ(r->row, 0);
    // The petty mode does not look at the allocation.
    in.petty = true;
    in.pettyTotal = A("1.00");
    EXPECT_FALSE(CashBankChecks::check(CashBankKind::bankReceipts(), in).has_value());
}
