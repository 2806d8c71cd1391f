#include "InvoiceFixture.h"

namespace {

class SaleInvoiceCustomer : public InvoiceFixture {};

} // namespace

TEST_F(SaleInvoiceCustomer, ACustomersCodeFillsItsDetailsBeforeTheBoxIsLeft)
{
    invoice(1);
    SaleInvoicesSimple* w = open();
    ui::type(w, QStringLiteral("PartyCodeTxt"), QStringLiteral("12001005"));
    EXPECT_TRUE(w->PartyCodeTxt->hasFocus());
    EXPECT_EQ(w->PartyNameTxt->text(), QStringLiteral("Harbour Stores"));
    EXPECT_TRUE(w->PartyNameTxt->isReadOnly());
    EXPECT_EQ(w->PartyAddress->toPlainText(), QStringLiteral("12 Quay Road"));
    EXPECT_EQ(w->PartyTel->text(), QStringLiteral("555-0101"));
    EXPECT_EQ(w->Terms->text(), QStringLiteral("30 days"));
    EXPECT_EQ(w->lblTRN->text(), QStringLiteral("TRN-77"));
    EXPECT_EQ(w->EmpList->currentText(), QStringLiteral("General"));
    EXPECT_EQ(w->PartyCreditLimit, Amount::fromUnits(1000));
    EXPECT_EQ(w->PartyBal->text(), QStringLiteral("100.00 Dr"));
    EXPECT_EQ(w->PartyBalanceValue, Amount::fromUnits(100));

    // The walk-in customer: its own details, and a name the user types.
    ui::type(w, QStringLiteral("PartyCodeTxt"), QStringLiteral("12001001"));
    EXPECT_EQ(w->PartyNameTxt->text(), QStringLiteral("Walk-in Customer"));
    EXPECT_FALSE(w->PartyNameTxt->isReadOnly());
    EXPECT_EQ(w->PartyAddress->toPlainText(), QString());
    EXPECT_EQ(w->Terms->text(), QString());
    EXPECT_EQ(w->lblTRN->text(), QString());
    EXPECT_EQ(w->PartyCreditLimit, Amount());
    EXPECT_EQ(w->PartyBal->text(), QStringLiteral("0.00"));
    ui::type(w, QStringLiteral("PartyNameTxt"), QStringLiteral("Mr Lane"));
    EXPECT_EQ(w->PartyNameTxt->text(), QStringLiteral("Mr Lane"));
}

TEST_F(SaleInvoiceCustomer, OnlyACustomerIsRecognisedAndTheListOffersCustomersOnly)
{
    // A supplier's code is refused as a code of no account is: its open
    // invoice would stand where no receivables report reads it.
    SaleInvoicesSimple* w = open();
    ui::type(w, QStringLiteral("PartyCodeTxt"), QString::number(Supplier));
    EXPECT_EQ(w->PartyNameTxt->text(), QString());
    ui::leave(w->PartyCodeTxt);
    EXPECT_EQ(w->PartyCodeTxt->text(), QString());
    const auto* list = get<FloatingCodeList>(w, "PartyList");
    for (int r = 0; r < list->count(); ++r) EXPECT_TRUE(list->codeAt(r).startsWith(u"120")) << list->codeAt(r).toStdString();
}

TEST_F(SaleInvoiceCustomer, LettersListTheMatchingCustomersAndAreEmptiedOnLeaving)
{
    SaleInvoicesSimple* w = open();
    ui::type(w, QStringLiteral("PartyCodeTxt"), QStringLiteral("harb"));
    const auto* list = get<FloatingCodeList>(w, "PartyList");
    EXPECT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->codeAt(0), QStringLiteral("12001005"));
    EXPECT_EQ(w->PartyNameTxt->text(), QString());
    EXPECT_TRUE(w->PartyNameTxt->isReadOnly());

    ui::leave(w->PartyCodeTxt);
    EXPECT_EQ(w->PartyCodeTxt->text(), QString());
    EXPECT_EQ(w->PartyNameTxt->text(), QString());
    EXPECT_EQ(w->PartyBal->text(), QStringLiteral("0.00"));
    // A number no account has is emptied too.
    ui::type(w, QStringLiteral("PartyCodeTxt"), QStringLiteral("12009999"));
    ui::leave(w->PartyCodeTxt);
    EXPECT_EQ(w->PartyCodeTxt->text(), QString());
}

TEST_F(SaleInvoiceCustomer, APickFromTheIncomeListFillsTheIncomeBoxesOnly)
{
    build::account(db(), 40001009, QStringLiteral("Service Income"));
    s.ctx.reloadAccList();
    SaleInvoicesSimple* w = open();
    ui::type(w, QStringLiteral("PartyCodeTxt"), QStringLiteral("12001005"));
    ui::type(w, QStringLiteral("IncomeCode"), QStringLiteral("service"));
    auto* list = get<FloatingCodeList>(w, "IncomeList");
    ASSERT_EQ(list->count(), 1);
    ui::key(w->IncomeCode, Qt::Key_Down);
    ui::key(list, Qt::Key_Return);
    EXPECT_EQ(w->IncomeCode->text(), QStringLiteral("40001009"));
    EXPECT_EQ(w->IncomeAcc->text(), QStringLiteral("Service Income"));
    EXPECT_EQ(w->PartyNameTxt->text(), QStringLiteral("Harbour Stores"));
}
