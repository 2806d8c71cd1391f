/*
 * Tests the windows that search stored bank and cash payments: their columns, their search
 * criteria, and opening a payment from a row. The fixture stores three bank payments and one cash
 * payment, chosen so that a criterion can single one out, and the tests compare the listed serial
 * numbers with them. A last test repeats the search for a login that lacks the view right.
 */
#include "VoucherFixture.h"

#include "cashbank/CashBankFindWindows.h"
#include "common/controls/AmountEntryBox.h"
#include "common/documents/FindDocumentForm.h"

#include <QTableView>

namespace {

// Meant for well-formed number literals, since the parse result is dereferenced directly.
Amount A(const char* s) { return *Amount::parse(QString::fromLatin1(s)); }

class PaymentFind : public VoucherFixture {
protected:
    // The user is a parameter so that the same stored payments can also be searched under another
    // login.
    explicit PaymentFind(int user = 1)
        : VoucherFixture(user)
    {
    }

    void SetUp() override
    {
        VoucherFixture::SetUp();
        purchaseBill(7, QStringLiteral("A-1"), A("1000"), 3);
        const CashBankKind bank = CashBankKind::bankPayments();
        // The lambda adjusts the voucher that gets stored. The 100.00 allocated to A-1 is split
        // into 95.00 paid and 5.00 tax withheld, and the totals are changed with it so that lines
        // and totals agree.
        storePayment(bank, 1, {{QStringLiteral("A-1"), 7, A("100")}}, {}, [](CashBankVoucher& v) {
            v.chequeNo = QStringLiteral("CH-55");
            v.allocations[0].payment = A("95");
            v.allocations[0].whTax = A("5");
            v.totals.payment = A("95");
            v.totals.whTax = A("5");
        });
        // Names no bill, so the 250.00 is an advance. The apostrophe in the vendor's name puts a
        // quote character into the search text used later.
        storePayment(bank, 2, {}, A("250"), [](CashBankVoucher& v) { v.partyName = QStringLiteral("O'Hara Mills"); });
        storePayment(bank, 3, {}, A("75"), [](CashBankVoucher& v) { v.cancelled = true; });
        // Has the same serial number as the first bank payment, so a window that mixed the two
        // kinds would list it twice.
        storePayment(CashBankKind::cashPayments(), 1, {}, A("5"), [](CashBankVoucher& v) {
            v.cashBankCode = QString::number(AccCashInHand);
            v.cashBankName = QStringLiteral("Cash in Hand");
        });
    }

};

using PaymentFindOperator = AsOperator<PaymentFind>;

} // namespace

TEST_F(PaymentFind, BothWindowsListTheYearsPaymentsWithTheirColumnsAndCriteria)
{
    FindDocumentForm* f = openFind(WindowNames::BankPayments);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Find Bank Payments"));
    EXPECT_EQ(listed(f), (QStringList{"1", "2", "3"}));
    QStringList row;
    for (int c = 0; c < 11; ++c) row << ui::cell(f->TranGrid, 0, c);
    EXPECT_EQ(row, (QStringList{"1", day(40).toString(QStringLiteral("dd-MM-yyyy")), "XYZ Supplies", "City Bank", "CH-55",
                                "", "5.00", "0.00", "0.00", "95.00", ""}));
    EXPECT_EQ(f->TranGrid->model()->headerData(2, Qt::Horizontal).toString().trimmed(), QStringLiteral("Vendor"));
    EXPECT_EQ(f->TranGrid->model()->headerData(9, Qt::Horizontal).toString().trimmed(), QStringLiteral("Amount Paid"));
    // A cancelled payment stays in the list and is marked in the last column.
    EXPECT_EQ(ui::cell(f->TranGrid, 2, 10), QStringLiteral("Cancelled"));
    // Nine criteria stand against eleven grid columns; the sixth column and the one showing
    // "Cancelled" cannot be searched by.
    EXPECT_EQ(ui::entries(f->ColList), (QStringList{"Serial No.", "Date", "Vendor Name", "Bank", "Cheque No.",
                                                    "With-holding Tax", "Sales Tax", "Discount", "Amount Paid"}));
    f->close();

    FindDocumentForm* c = openFind(WindowNames::CashPayments);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Find Cash Payments"));
    EXPECT_EQ(listed(c), QStringList{"1"});
    EXPECT_EQ(c->TranGrid->model()->columnCount(), 9);
    EXPECT_EQ(ui::entries(c->ColList), (QStringList{"Serial No.", "Date", "Vendor Name", "Cash Account", "With-holding Tax",
                                                    "Sales Tax", "Discount", "Amount Paid"}));
}

TEST_F(PaymentFind, EachCriterionFindsOrRefusesWithItsMessage)
{
    FindDocumentForm* f = openFind(WindowNames::BankPayments);
    ASSERT_NE(f, nullptr);
    // A row gives the criterion, the typed text, the serial numbers expected and the refusal, if
    // any. Lower-case "o'hara" must find "O'Hara Mills", and a sales tax of 0 matches all three
    // payments, the cancelled one included.
    expectCriteria(f,
                   {
                       {"Vendor Name", "o'hara", {"2"}, nullptr},
                       {"Vendor Name", "", {}, "Give vendor name to find."},
                       {"With-holding Tax", "5", {"1"}, nullptr},
                       {"Sales Tax", "0", {"1", "2", "3"}, nullptr},
                       {"Sales Tax", "1", {}, nullptr},
                       {"Amount Paid", "250", {"2"}, nullptr},
                       {"Amount Paid", "", {}, "Give amount paid to find."},
                   },
                   {"1", "2", "3"});

    // A row opens its payment in the bank payments window.
    ui::click(f, QStringLiteral("RefBttn"));
    // Row 1 is payment 2 only while the full list is showing, hence the click on RefBttn first.
    ui::doubleClickCell(f->TranGrid, 1, 2);
    auto* w = qobject_cast<CashBankVoucherForm*>(s.host->find(WindowNames::BankPayments));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    // The advance was stored without an allocation, so its whole 250.00 appears here.
    EXPECT_EQ(w->AdvTxt->text(), QStringLiteral("250.00"));
}

TEST_F(PaymentFindOperator, AnOperatorWithoutTheViewRightSearchesButCannotOpen)
{
    // The cash payment stored in SetUp gives this login a row to find and try to open.
    expectSearchedButNotOpened(WindowNames::CashPayments, RightViewCashPayments);
}
