#include "VoucherFixture.h"

#include "cashbank/CashBankFindWindows.h"
#include "common/controls/AmountEntryBox.h"
#include "common/documents/FindDocumentForm.h"

#include <QTableView>

namespace {

Amount A(const char* s) { return *Amount::parse(QString::fromLatin1(s)); }

class ReceiptFind : public VoucherFixture {
protected:
    explicit ReceiptFind(int user = 1)
        : VoucherFixture(user)
    {
    }

    void SetUp() override
    {
        VoucherFixture::SetUp();
        saleInvoice(101, A("1000"), 3);
        const CashBankKind bank = CashBankKind::bankReceipts();
        first = storeReceipt(bank, 1, {{101, A("100")}}, {}, [](CashBankVoucher& v) {
            v.chequeNo = QStringLiteral("CH-55");
            v.totals.discount = Amount();
        });
        obrien = storeReceipt(bank, 2, {}, A("250"), [](CashBankVoucher& v) { v.partyName = QStringLiteral("O'Brien Stores"); });
        storeReceipt(bank, 3, {}, A("75"), [](CashBankVoucher& v) { v.cancelled = true; });
        // Not listed in the bank window: a cash receipt, another year.
        storeReceipt(CashBankKind::cashReceipts(), 1, {}, A("5"), [](CashBankVoucher& v) {
            v.cashBankCode = QString::number(AccCashInHand);
            v.cashBankName = QStringLiteral("Cash in Hand");
        });
        build::Document other;
        other.type = TranBankReceipt;
        other.docNo = 9;
        other.fyid = 2;
        build::document(db(), other);
    }

    qint64 first = 0;
    qint64 obrien = 0;
};

using ReceiptFindOperator = AsOperator<ReceiptFind>;

} // namespace

TEST_F(ReceiptFind, BothWindowsListTheYearsReceiptsOfTheirTypeWithTheirColumns)
{
    FindDocumentForm* f = openFind(WindowNames::BankReceipts);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Find Bank Receipts"));
    EXPECT_EQ(listed(f), (QStringList{"1", "2", "3"}));
    QStringList row;
    for (int c = 0; c < 11; ++c) row << ui::cell(f->TranGrid, 0, c);
    EXPECT_EQ(row, (QStringList{"1", day(40).toString(QStringLiteral("dd-MM-yyyy")), "ABC Traders", "City Bank", "CH-55", "",
                                "0.00", "0.00", "0.00", "100.00", ""}));
    EXPECT_EQ(ui::cell(f->TranGrid, 2, 10), QStringLiteral("Cancelled"));
    EXPECT_EQ(ui::entries(f->ColList), (QStringList{"Serial No.", "Date", "Customer Name", "Bank", "Cheque No.",
                                                    "With-holding Tax", "Sales Tax", "Discount", "Amount Received"}));
    f->close();

    FindDocumentForm* c = openFind(WindowNames::CashReceipts);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Find Cash Receipts"));
    EXPECT_EQ(listed(c), QStringList{"1"});
    EXPECT_EQ(c->TranGrid->model()->columnCount(), 9);
    EXPECT_EQ(ui::entries(c->ColList), (QStringList{"Serial No.", "Date", "Customer Name", "Cash Account", "With-holding Tax",
                                                    "Sales Tax", "Discount", "Amount Received"}));
}

TEST_F(ReceiptFind, EachCriterionFindsOrRefusesWithItsMessage)
{
    FindDocumentForm* f = openFind(WindowNames::BankReceipts);
    ASSERT_NE(f, nullptr);
    expectCriteria(f,
                   {
                       {"Serial No.", "2", {"2"}, nullptr},
                       {"Serial No.", "2a", {}, "Give serial no. to find."},
                       {"Customer Name", "brien", {"2"}, nullptr},
                       {"Customer Name", "O'Brien", {"2"}, nullptr},
                       {"Customer Name", "", {}, "Give customer name to find."},
                       {"Bank", "city", {"1", "2", "3"}, nullptr},
                       {"Bank", "", {}, "Give cash or bank name to find."},
                       {"Cheque No.", "55", {"1"}, nullptr},
                       {"Cheque No.", "", {}, "Give cheque no. to find."},
                       {"With-holding Tax", "x", {}, "Give with-holding tax amount to find."},
                       {"Sales Tax", "0", {"1", "2", "3"}, nullptr},
                       {"Sales Tax", "", {}, "Give sales tax amount to find."},
                       {"Discount", "", {}, "Give discount amount to find."},
                       {"Amount Received", "250", {"2"}, nullptr},
                       {"Amount Received", "", {}, "Give amount received to find."},
                   },
                   {"1", "2", "3"});
    // The date criterion takes the picker's date.
    ui::pick(f, QStringLiteral("ColList"), QStringLiteral("Date"));
    f->TrDate->setDate(day(40));
    ui::click(f, QStringLiteral("FindBttn"));
    EXPECT_EQ(listed(f), (QStringList{"1", "2", "3"}));
    f->TrDate->setDate(day(41));
    ui::click(f, QStringLiteral("FindBttn"));
    EXPECT_TRUE(listed(f).isEmpty());
}

TEST_F(ReceiptFind, OpeningARowLoadsTheReceiptAndClosesTheWindow)
{
    FindDocumentForm* f = openFind(WindowNames::BankReceipts);
    ASSERT_NE(f, nullptr);
    ui::doubleClickCell(f->TranGrid, 1, 2);
    auto* w = qobject_cast<CashBankVoucherForm*>(s.host->find(WindowNames::BankReceipts));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    EXPECT_EQ(w->AdvTxt->text(), QStringLiteral("250.00"));
    EXPECT_TRUE(ui::waitFor([&] { return s.host->find(CashBankFindWindows::FindBankReceipts) == nullptr || !f->isVisible(); }));
}

TEST_F(ReceiptFindOperator, AnOperatorWithoutTheViewRightSearchesButCannotOpen)
{
    expectSearchedButNotOpened(WindowNames::BankReceipts, RightViewBankReceipts);
}
