#include "VoucherFixture.h"

#include "cashbank/AllocationGrid.h"
#include "cashbank/CashBankVoucher.h"
#include "common/controls/AmountEntryBox.h"
#include "core/documents/AmountInWords.h"
#include "common/documents/PettyLineGrid.h"

namespace {

Amount A(const char* s) { return *Amount::parse(QString::fromLatin1(s)); }

// The totals of every cash and bank window are figures computed once: the
// boxes show them, and the checks and the posting read the same figures.
class VoucherTotals : public VoucherFixture, public ::testing::WithParamInterface<QString> {
protected:
    bool bank() const { return GetParam() == WindowNames::BankReceipts || GetParam() == WindowNames::BankPayments; }
    bool payable() const { return GetParam() == WindowNames::BankPayments || GetParam() == WindowNames::CashPayments; }

    // A new voucher of the window with its cash or bank account chosen.
    CashBankVoucherForm* fresh()
    {
        CashBankVoucherForm* w = open(GetParam());
        if (w) chooseAccount(w->BankCode, bank() ? CityBank : AccCashInHand);
        return w;
    }

    struct Stored {
        Amount payment, toParty, whTax, advAdj, discount, advance;
        Amount debits, credits;
        QStringList descs;
    };

    Stored stored(qint64 tran) const
    {
        Stored r;
        Sql h(db(), QStringLiteral("SELECT Received, TrAmount, Carriage, AdditionalTax, Discount, Balance FROM Transactions "
                                   "WHERE TranNo = :t"));
        h.bind(QStringLiteral(":t"), tran).exec();
        EXPECT_TRUE(h.next());
        Amount* figures[] = {&r.payment, &r.toParty, &r.whTax, &r.advAdj, &r.discount, &r.advance};
        for (int i = 0; i < 6; ++i) *figures[i] = Amount::fromVariant(h.value(i));
        Sql l(db(), QStringLiteral("SELECT Debit, Credit, \"Desc\" FROM SubTransactions WHERE TranNo = :t ORDER BY Serial"));
        l.bind(QStringLiteral(":t"), tran).exec();
        while (l.next()) {
            if (!l.value(0).isNull()) r.debits += Amount::fromVariant(l.value(0));
            if (!l.value(1).isNull()) r.credits += Amount::fromVariant(l.value(1));
            r.descs << l.value(2).toString();
        }
        return r;
    }
};

} // namespace

// One settled invoice with a rate, a negative advance adjusted and a
// discount typed to a tenth of a cent, and an advance beyond it; then a
// petty voucher with a negative line. Each figure is what its box shows, the
// voucher carries it, and the save stores it.
TEST_P(VoucherTotals, EveryFigureIsWhatItsBoxShowsAndWhatIsStored)
{
    if (payable())
        purchaseBill(7, QStringLiteral("A-1"), A("2000"), 3);
    else
        saleInvoice(101, A("2000"), 3);
    CashBankVoucherForm* w = fresh();
    ASSERT_NE(w, nullptr);
    chooseAccount(w->PartyCode, payable() ? Xyz : Abc);
    ui::typeCell(w->AgingGrid, 0, AllocationModel::ColInvoice, payable() ? QStringLiteral("A-1") : QStringLiteral("101"));
    ui::typeCell(w->AgingGrid, 0, AllocationModel::ColTotal, QStringLiteral("1000.50"));
    ui::typeCell(w->AgingGrid, 0, AllocationModel::ColRate, QStringLiteral("5"));
    ui::typeCell(w->AgingGrid, 0, AllocationModel::ColAdvAdj, QStringLiteral("-10"));
    ui::typeCell(w->AgingGrid, 0, AllocationModel::ColDiscount, QStringLiteral("12.345"));
    ui::type(w, QStringLiteral("AdvTxt"), QStringLiteral("1250.5"));
    ui::leave(w->AdvTxt);

    // Tax 5% of 1000.50 is 50 (whole, half to even); the money of the row
    // 1000.50 - 50 + 10 - 12.35 = 948.15, with the advance 2198.65.
    const CashBankTotals t = w->voucher().totals;
    const struct {
        const char* box;
        Amount figure;
        const char* expected;
    } boxes[] = {
        {"Amt", t.payment, "2198.65"}, {"WHTax", t.whTax, "50.00"},         {"AdvAdj", t.advAdj, " (10.00)"},
        {"Disc", t.discount, "12.35"}, {"Amt2Party", t.toParty, "2251.00"}, {"AdvTtl", t.advance, "1250.50"},
    };
    for (const auto& b : boxes) {
        EXPECT_EQ(CashBankTotals::shown(b.figure), QString::fromLatin1(b.expected)) << b.box;
        EXPECT_EQ(Amount::parse(ui::child<QLineEdit>(w, QString::fromLatin1(b.box))->text()), b.figure) << b.box;
    }
    EXPECT_EQ(w->AmtWords->text(), words("2251"));

    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    ASSERT_GT(w->LastSavedTranNo, 0);
    const Stored party = stored(w->LastSavedTranNo);
    EXPECT_EQ(party.payment, A("2198.65"));
    EXPECT_EQ(party.toParty, A("2251"));
    EXPECT_EQ(party.whTax, A("50"));
    EXPECT_EQ(party.advAdj, A("-10"));
    EXPECT_EQ(party.discount, A("12.35"));
    EXPECT_EQ(party.advance, A("1250.50"));
    EXPECT_EQ(party.debits, party.credits);
    // The amount note names the money and the deductions above 0 as their
    // boxes showed them.
    const QString note = s.ctx.CurrencySymbol + QStringLiteral("2198.65, WHT ") + s.ctx.CurrencySymbol
                       + QStringLiteral("50.00, Disc. ") + s.ctx.CurrencySymbol + QStringLiteral("12.35");
    ASSERT_FALSE(party.descs.isEmpty());
    EXPECT_TRUE(party.descs.first().endsWith(note)) << party.descs.first().toStdString();

    // The petty mode: its total as shown, carried and stored.
    w = fresh();
    ASSERT_NE(w, nullptr);
    ui::tick(w, QStringLiteral("RecOpt1"));
    ui::typeCell(w->Grid, 0, PettyLineModel::ColAccCode, QString::number(Rent));
    ui::typeCell(w->Grid, 0, PettyLineModel::ColAmount, QStringLiteral("1000"));
    ui::typeCell(w->Grid, 1, PettyLineModel::ColAccCode, QString::number(Rent));
    ui::typeCell(w->Grid, 1, PettyLineModel::ColAmount, QStringLiteral("-5.25"));
    EXPECT_EQ(w->TAmt->text(), QStringLiteral("994.75"));
    EXPECT_EQ(w->voucher().pettyTotal, A("994.75"));
    EXPECT_EQ(w->AmtWords->text(), words("994.75"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    ASSERT_GT(w->LastSavedTranNo, 0);
    const Stored petty = stored(w->LastSavedTranNo);
    EXPECT_EQ(petty.payment, A("994.75"));
    EXPECT_EQ(petty.toParty, A("994.75"));
    EXPECT_EQ(petty.debits, petty.credits);
}

// Lines that cancel leave a petty total of 0, which no window saves.
TEST_P(VoucherTotals, APettyTotalOfZeroIsRefused)
{
    CashBankVoucherForm* w = fresh();
    ASSERT_NE(w, nullptr);
    ui::tick(w, QStringLiteral("RecOpt1"));
    ui::typeCell(w->Grid, 0, PettyLineModel::ColAccCode, QString::number(Rent));
    ui::typeCell(w->Grid, 0, PettyLineModel::ColAmount, QStringLiteral("7.50"));
    ui::typeCell(w->Grid, 1, PettyLineModel::ColAccCode, QString::number(Rent));
    ui::typeCell(w->Grid, 1, PettyLineModel::ColAmount, QStringLiteral("-7.5"));
    EXPECT_EQ(w->voucher().pettyTotal, Amount());
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectInformation(QStringLiteral("Transaction must have some value greater than 0."), QStringLiteral("Cannot Save"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE Nature LIKE 'Petty%'")), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, VoucherTotals,
                         ::testing::Values(WindowNames::BankReceipts, WindowNames::CashReceipts, WindowNames::BankPayments,
                                           WindowNames::CashPayments),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });
