#include "cashbank/AllocationModel.h"

#include <gtest/gtest.h>

namespace {

Amount A(const char* s) { return *Amount::parse(QString::fromLatin1(s)); }

OpenItem item(qint64 docNo, QDate date, const char* balance, qint64 tranNo = 1)
{
    OpenItem i;
    i.tranNo = tranNo;
    i.docNo = docNo;
    i.date = date;
    i.partyCode = 12001010;
    i.trAmounts = A(balance);
    i.balance = A(balance);
    return i;
}

class AllocationModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.setOpenItems({item(101, QDate(2026, 1, 5), "1000"), item(102, QDate(2026, 2, 1), "500"),
                            item(101, QDate(2026, 3, 1), "75", 9)});
    }

    QString cell(int row, int column) const { return model.index(row, column).data().toString(); }
    bool take(int column, const QString& text, int row = 0) { return model.apply(row, column, text); }

    AllocationModel model{{OpenItemTable::Receivable, 50, QStringLiteral("Cheque Received for Amt.")}};
};

} // namespace

TEST_F(AllocationModelTest, ATypedInvoiceNumberBringsItsOpenInvoiceAndANumberOfTwoChoosesNeither)
{
    EXPECT_EQ(model.rowCount(), 50);
    // Unknown, empty and not whole numbers are refused without a word.
    for (const char* typed : {"57", "", "10 1", "101.0", "-101", "abc"}) EXPECT_FALSE(take(0, QString::fromLatin1(typed))) << typed;
    EXPECT_TRUE(model.rows()[0].isBlank());

    ASSERT_TRUE(take(AllocationModel::ColInvoice, QStringLiteral("102")));
    EXPECT_EQ(cell(0, AllocationModel::ColInvoice), QStringLiteral("102"));
    EXPECT_EQ(cell(0, AllocationModel::ColDate), QStringLiteral("01-02-2026"));
    EXPECT_EQ(cell(0, AllocationModel::ColPayment), QStringLiteral("500.00"));
    EXPECT_EQ(cell(0, AllocationModel::ColTotal), QStringLiteral("500.00"));
    for (int c : {AllocationModel::ColWHTax, AllocationModel::ColAdvAdj, AllocationModel::ColDiscount})
        EXPECT_EQ(cell(0, c), QStringLiteral("0.00"));
    EXPECT_EQ(cell(0, AllocationModel::ColParty), QStringLiteral("12001010"));

    // 101 names two open invoices: the row keeps the number, takes neither
    // (no date, no amounts, no item) and asks for the list; its rate stays.
    ASSERT_TRUE(take(AllocationModel::ColRate, QStringLiteral("10")));
    QList<int> asked;
    QObject::connect(&model, &AllocationModel::severalItemsTyped, [&](int row) { asked << row; });
    ASSERT_TRUE(take(AllocationModel::ColInvoice, QStringLiteral("101")));
    EXPECT_EQ(asked, QList<int>{0});
    const AllocationRow& undecided = model.rows()[0];
    EXPECT_TRUE(undecided.undecided);
    EXPECT_EQ(undecided.invoice, QStringLiteral("101"));
    EXPECT_FALSE(undecided.date.isValid());
    EXPECT_EQ(undecided.item, 0);
    EXPECT_EQ(undecided.named, 0);
    EXPECT_EQ(model.sums().totPayment, Amount());
    EXPECT_EQ(cell(0, AllocationModel::ColRate), QStringLiteral("10.00"));
    EXPECT_EQ(model.numbered(QStringLiteral(" 101")).size(), 2);
    // Amounts wait for an invoice chosen.
    EXPECT_FALSE(model.beforeEdit(0, AllocationModel::ColTotal).allowed);

    // The one picked fills the row, resetting the deductions and keeping the rate.
    model.fillFromOpenItem(0, model.numbered(QStringLiteral("101")).last());
    EXPECT_FALSE(model.rows()[0].undecided);
    EXPECT_EQ(model.rows()[0].named, 9);
    EXPECT_EQ(cell(0, AllocationModel::ColRate), QStringLiteral("10.00"));
    EXPECT_EQ(cell(0, AllocationModel::ColDate), QStringLiteral("01-03-2026"));
    EXPECT_EQ(cell(0, AllocationModel::ColTotal), QStringLiteral("75.00"));
    EXPECT_TRUE(model.beforeEdit(0, AllocationModel::ColTotal).allowed);
}

TEST_F(AllocationModelTest, CellsOfABlankRowAndTheComputedCellsRefuseWithTheirMessages)
{
    const struct {
        int column;
        const char* title;
        const char* text;
    } cases[] = {
        {AllocationModel::ColPayment, "Cannot Modify",
         "You can give amount in last column 'Amount Credited to Party'. This column is calculated automatically after "
         "adjusting taxes and other deductions."},
        {AllocationModel::ColRate, "Select Invoice", "Select invoice no. before entering with-holding tax rate."},
        {AllocationModel::ColWHTax, "Select Invoice", "Select invoice no. before entering with-holding tax amount."},
        {AllocationModel::ColAdvAdj, "Select Invoice", "Select invoice no. before entering advance adjustment."},
        {AllocationModel::ColDiscount, "Select Invoice", "Select invoice no. before entering discount."},
        {AllocationModel::ColTotal, "Select Invoice", "Select invoice no. before entering amount credited to party."},
    };
    for (const auto& c : cases) {
        const auto d = model.beforeEdit(0, c.column);
        EXPECT_FALSE(d.allowed) << c.column;
        EXPECT_EQ(d.message, (Refusal{QString::fromLatin1(c.title), QString::fromLatin1(c.text)})) << c.column;
    }
    EXPECT_FALSE(model.beforeEdit(0, AllocationModel::ColDate).allowed);
    EXPECT_FALSE(model.beforeEdit(0, AllocationModel::ColDate).message.has_value());
    EXPECT_TRUE(model.beforeEdit(0, AllocationModel::ColInvoice).allowed);

    take(AllocationModel::ColInvoice, QStringLiteral("102"));
    EXPECT_TRUE(model.beforeEdit(0, AllocationModel::ColTotal).allowed);
    EXPECT_FALSE(model.beforeEdit(0, AllocationModel::ColPayment).allowed); // never, not even with an invoice
}

TEST_F(AllocationModelTest, AmountsRatesAndTheWithholdingTax)
{
    take(AllocationModel::ColInvoice, QStringLiteral("102"));
    struct Case {
        int column;
        const char* typed;
        bool taken;
    };
    const Case cases[] = {
        {AllocationModel::ColRate, "100", true},       {AllocationModel::ColRate, "100.01", false},
        {AllocationModel::ColRate, "-5", true},        {AllocationModel::ColRate, "five", false},
        {AllocationModel::ColWHTax, "99999999", true}, {AllocationModel::ColWHTax, "99999999.01", false},
        {AllocationModel::ColAdvAdj, "99999999", true}, {AllocationModel::ColAdvAdj, "99999999.01", false},
        {AllocationModel::ColDiscount, "99999999", true}, {AllocationModel::ColDiscount, "99999999.01", false},
        {AllocationModel::ColTotal, "99999999", true}, {AllocationModel::ColTotal, "99999999.01", false},
        {AllocationModel::ColTotal, "", false},        {AllocationModel::ColTotal, "1,000", false},
        {AllocationModel::ColTotal, "-20", true},      {AllocationModel::ColDate, "01-01-2026", false},
    };
    for (const Case& c : cases) EXPECT_EQ(model.accepts(0, c.column, QString::fromLatin1(c.typed)), c.taken) << c.column << " " << c.typed;

    // The tax follows the total at the rate, a half going to the even unit.
    take(AllocationModel::ColRate, QStringLiteral("25"));
    take(AllocationModel::ColTotal, QStringLiteral("50"));
    EXPECT_EQ(cell(0, AllocationModel::ColWHTax), QStringLiteral("12.00"));
    take(AllocationModel::ColTotal, QStringLiteral("54"));
    EXPECT_EQ(cell(0, AllocationModel::ColWHTax), QStringLiteral("14.00"));
    EXPECT_EQ(cell(0, AllocationModel::ColPayment), QStringLiteral("40.00"));
    // A new rate works on the row's total; clearing it leaves the tax.
    take(AllocationModel::ColRate, QStringLiteral("50"));
    EXPECT_EQ(cell(0, AllocationModel::ColWHTax), QStringLiteral("27.00"));
    take(AllocationModel::ColRate, QString());
    EXPECT_EQ(cell(0, AllocationModel::ColRate), QString());
    take(AllocationModel::ColTotal, QStringLiteral("80"));
    EXPECT_EQ(cell(0, AllocationModel::ColWHTax), QStringLiteral("27.00"));

    // Money is the total less the deductions, negative in brackets.
    take(AllocationModel::ColAdvAdj, QStringLiteral("40"));
    take(AllocationModel::ColDiscount, QStringLiteral("20.5"));
    EXPECT_EQ(cell(0, AllocationModel::ColPayment), QStringLiteral("(7.50)"));
    const AllocationModel::Sums s = model.sums();
    EXPECT_EQ(s.payment, A("-7.5"));
    EXPECT_EQ(s.totPayment, A("80"));
    EXPECT_EQ(s.whTax, A("27"));
}

// Every amount cell takes its value to the cent, as the totals and the
// postings count it, so the money column and the sums agree with what the
// voucher posts.
TEST_F(AllocationModelTest, AmountsAreTakenToTheCent)
{
    take(AllocationModel::ColInvoice, QStringLiteral("102"));
    const struct {
        int column;
        const char* typed;
        const char* shown;
    } cases[] = {
        {AllocationModel::ColDiscount, "0.005", "0.01"},
        {AllocationModel::ColAdvAdj, "1.0049", "1.00"},
        {AllocationModel::ColWHTax, "-0.005", "(0.01)"},
        {AllocationModel::ColTotal, "500.005", "500.01"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(take(c.column, QString::fromLatin1(c.typed))) << c.typed;
        EXPECT_EQ(cell(0, c.column), QString::fromLatin1(c.shown)) << c.typed;
    }
    // 500.01 less 0.01 tax back, 1.00 advance and 0.01 discount.
    EXPECT_EQ(model.rows()[0].payment, A("499.01"));
    EXPECT_EQ(model.sums().discount, A("0.01"));
}
